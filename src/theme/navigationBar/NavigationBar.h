#pragma once
// The top bar of the task module's screens: light by default with a dark title cut with
// "..." and dark icon buttons, which the screens swap, remove and recolour. Each icon lies
// under a transparent hit area named by the screen; the bar handles no taps itself.

#include "platform/Label.h"
#include "platform/Symbol.h"

#include <QPointer>

class NavigationBar : public platform::Node {
    Q_OBJECT
public:
    // An empty icon name means no icon on that side.
    NavigationBar(double height, const QString &title, const QString &leftIcon = QString(),
                  const QString &leftName = QString(), const QString &rightIcon = QString(),
                  const QString &rightName = QString(), bool titleCenter = true);

    // Cuts the new title with "..."; its height on the bar stays.
    void titleUpdate(const QString &text);
    // Replace (or add) the icon and hit area of one side, 30 px from its edge.
    void iconLeftLoad(const QString &icon = QString(), const QString &name = QString());
    void iconRightLoad(const QString &icon = QString(), const QString &name = QString());
    void deleteRightIcon();
    // New background and title colours; the icons take the title colour.
    void colorChange(quint32 background, quint32 text);
    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    // The task icons carry their design size in their name ("icon_back_32"); shows the frame
    // of that size, so a bar icon is as large as its name says.
    static void showNamedSize(platform::Symbol *icon);

    [[nodiscard]] platform::Label *titleLabel() const { return m_title; }
    [[nodiscard]] platform::Symbol *leftIcon() const;
    [[nodiscard]] platform::Symbol *rightIcon() const;
    [[nodiscard]] quint32 backgroundColor() const { return m_bgColor; }
    [[nodiscard]] quint32 titleColor() const { return m_titleColor; }

    double titleBgHeight;
    QString title;
    QString leftIconName;
    QString rightIconName;
    bool title_center;

protected:
    void onAddedToStage() override;

private:
    struct Side {
        QString icon;
        QPointer<platform::Node> container;
        QPointer<platform::Node> hit;
    };
    void drawBackground();
    void removeSide(bool left);
    void addSide(bool left, double inset);
    void placeIcon(bool left, double inset);
    [[nodiscard]] platform::Symbol *iconOf(const Side &s) const;

    Side m_left;
    Side m_right;
    QPointer<platform::Node> m_bg;
    QPointer<platform::Label> m_title;
    quint32 m_bgColor;
    quint32 m_titleColor;
};
