#pragma once
// The task module's row of equal tabs along the screen's foot: an icon and an optional
// caption per tab, the marked tab white and the others grey-blue. It only marks: the holder
// gets the tap under the tab's name and switches its content.

#include "platform/Label.h"
#include "platform/Symbol.h"

#include <QPointer>
#include <QStringList>

class NavigationBottomBar : public platform::Node {
    Q_OBJECT
public:
    static constexpr quint32 MARKED = 0xFFFFFF;
    static constexpr quint32 UNMARKED = 0x939DA7;

    // One element per tab, left to right; the icons decide the number of tabs. A caption of ""
    // shows none.
    NavigationBottomBar(double height, const QStringList &captions, const QStringList &icons, const QStringList &names);

    // Marks the tab of that name alone; a name no tab bears leaves every tab unmarked.
    void updateMenuSelect(const QString &name);
    void menuSelectClear();
    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }
    // Draws the bar again, keeping the mark.
    void screenSizeUpdate();

    // The marked tab, -1 for none.
    [[nodiscard]] int selectedIndex() const { return m_selected; }
    [[nodiscard]] int tabCount() const { return int(m_icons.size()); }
    [[nodiscard]] platform::Symbol *tabIcon(int i) const;
    [[nodiscard]] platform::Label *tabCaption(int i) const;
    [[nodiscard]] platform::Node *tabArea(int i) const;

protected:
    void onAddedToStage() override;

private:
    struct Tab {
        QPointer<platform::Symbol> icon;
        QPointer<platform::Label> caption;
        QPointer<platform::Node> area;
    };
    void draw();
    void paintMarks();

    double m_height;
    QStringList m_captions;
    QStringList m_icons;
    QStringList m_names;
    QVector<Tab> m_tabs;
    QPointer<platform::Node> m_content;
    int m_selected = 0;
};
