#pragma once
// The tab bar at the foot of the self-service screens: equal cells, each a label over its icon
// and an invisible tap area named after the tab with "_btn"; the chosen cell is blue with a
// white label and the filled icon, the others light grey.

#include "platform/Node.h"

#include <QList>
#include <QString>

class SelfServiceTabBar : public platform::Node {
    Q_OBJECT
public:
    struct Tab {
        QString name;
        QString label;
        QString icon;      // outline, on a plain cell
        QString fillIcon;  // filled, on the chosen cell
    };

    static constexpr double HEIGHT = 100;  // design pixels
    static constexpr quint32 SELECTED_FILL = 0x007CFF;
    static constexpr quint32 REST_FILL = 0xF8F8F8;
    static constexpr quint32 REST_INK = 0x848484;
    static constexpr quint32 OUTLINE = 0xE8E8E8;

    // The name is the bar's node name, as each screen calls its bar.
    explicit SelfServiceTabBar(QList<Tab> tabs, const QString &name = QStringLiteral("tab_mc"));

    // Draws every cell again with that tab chosen; an unknown name leaves every cell plain.
    void select(const QString &name);
    [[nodiscard]] QString selected() const { return m_selected; }
    // Draws again at the foot of the screen, as it is now.
    void screenSizeUpdate();

protected:
    void onAddedToStage() override;

private:
    void draw();

    QList<Tab> m_tabs;
    QString m_selected;
};
