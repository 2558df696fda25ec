#pragma once
// Start-up timing: reports the first frame the stage draws while a named node is shown, then
// ends the run. Set by STAFFAPP_FIRST_FRAME=<node name> (the benchmarks launch the app so).

#include <QObject>
#include <QString>
#include <chrono>

namespace platform {

class Stage;

class FirstFrameProbe : public QObject {
    Q_OBJECT
public:
    // Watches the stage when STAFFAPP_FIRST_FRAME names a node; otherwise does nothing.
    static void installFromEnvironment(Stage &stage);

    FirstFrameProbe(Stage &stage, const QString &nodeName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    Stage &m_stage;
    QString m_nodeName;
    bool m_reported = false;
    bool m_painting = false;
    std::chrono::steady_clock::time_point m_drawn;
};

} // namespace platform
