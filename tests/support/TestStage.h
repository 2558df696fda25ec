#pragma once
// A device stage for widget tests: sets the screen metrics, the embedded fonts and the title
// font of the bars as the start-up does, and shows a stage of that size offscreen.

#include "platform/Stage.h"

#include <QSize>
#include <memory>

class TestStage {
public:
    explicit TestStage(QSize size = QSize(540, 960));
    ~TestStage();

    [[nodiscard]] platform::Stage &stage() { return *m_stage; }
    [[nodiscard]] platform::Node *root() { return m_stage->root(); }
    // Adds the node on top of what the stage holds, as the shell adds its screens.
    template <typename T>
    T *add(T *node)
    {
        root()->addChild(node);
        return node;
    }
    // Writes what the stage shows to TESTS_OUTPUT_DIR (of the test that calls it) as name.png,
    // after the layout check (LayoutCheck) whose faults fail the running test.
    QString savePng(const QString &name)
    {
#ifdef TESTS_OUTPUT_DIR
        return saveImage(QStringLiteral(TESTS_OUTPUT_DIR), name);
#else
        return saveImage(QString(), name);
#endif
    }
    QString saveImage(const QString &dir, const QString &name);

private:
    std::unique_ptr<platform::Stage> m_stage;
};
