#pragma once
// The dark blue top bar of the main screens: a white title and up to two white icon buttons,
// each an icon under a transparent hit area named by the screen, whose tap handler gets the
// name. The bar handles no taps itself.

#include "platform/Label.h"

#include <QPointer>

class NavigationBarLoader : public platform::Node {
    Q_OBJECT
public:
    // An empty icon name means no icon on that side.
    NavigationBarLoader(double height, const QString &title, const QString &leftIcon = QString(),
                        const QString &leftName = QString(), const QString &rightIcon = QString(),
                        const QString &rightName = QString());

    // Shows or hides one side's icon and hit area; a side without an icon is left alone.
    void btnShowControl(bool left, bool visible);
    // Replaces one side's icon and hit area (or adds them, on a side that had none).
    void changeIcon(bool left = false, const QString &icon = QString(), const QString &name = QString());
    // A long title wraps and stays centred on the bar; one taller than the bar ends in "…".
    void titleUpdate(const QString &text);
    // "center", "left" or "right"; kept for later redraws.
    void titleAlign(const QString &align = QStringLiteral("center"));
    // Draws the bar again with the title on show and the icons of the last changeIcon.
    void screenSizeUpdate();
    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    [[nodiscard]] platform::Label *titleLabel() const { return m_title; }
    [[nodiscard]] platform::Node *content() const { return m_content; }

    double titleBgHeight;
    QString title;
    QString leftIconName;
    QString rightIconName;
    QString align = QStringLiteral("center");

protected:
    void onAddedToStage() override;

private:
    // Shows `title` in the label, cut to the lines the bar holds.
    void fitTitle();
    struct Side {
        QString icon;
        QPointer<platform::Node> container;
        QPointer<platform::Node> hit;
    };
    void draw();
    void placeTitle();
    void addButton(bool left);
    Side &side(bool left) { return left ? m_left : m_right; }

    Side m_left;
    Side m_right;
    QPointer<platform::Node> m_content;
    QPointer<platform::Label> m_title;
};
