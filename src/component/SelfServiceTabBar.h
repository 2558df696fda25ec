#pragma once
// The tab bar across the foot of the self-service screens: equal cells, each a label over an
// icon under an invisible hit area named after the tab followed by "_btn". The selected cell
// is blue with its filled icon in white; the others are pale with their outline icon.

#include "platform/Node.h"

#include <QList>
#include <QString>

class SelfServiceTabBar : public platform::Node {
    Q_OBJECT
public:
    struct Tab {
        QString name;
        QString label;
        QString icon;      // outline form, for a tab at rest
        QString fillIcon;  // filled form, for the selected tab
    };

    explicit SelfServiceTabBar(QList<Tab> tabs);

    // Draws every cell again with this tab as the selected one; an unknown name selects none.
    void select(const QString &name);
    [[nodiscard]] QString selected() const { return m_selected; }
    // Places the bar at the foot of the screen again, at the screen's current size.
    void layout();

    static constexpr quint32 SELECTED_FILL = 0x007CFF;
    static constexpr quint32 REST_FILL = 0xF8F8F8;
    static constexpr quint32 REST_INK = 0x848484;
    static constexpr quint32 OUTLINE = 0xE8E8E8;

protected:
    void onAddedToStage() override;

private:
    void draw();

    QList<Tab> m_tabs;
    QString m_selected;
};
