#pragma once
// The task module's landing screen ("Görev Yöneticisi"): for the projects, the own tasks and
// the tasks assigned to the staff member, done over all and four rings (open, in progress,
// done, overdue). A ring opens its column's list at the ring's status; the bar's icons open
// the working plans, the projects and the groups. It reloads at every opening and tells the
// shell everything with data messages.

#include "component/Screen.h"
#include "modules/task_manager/data/LatestLoad.h"
#include "modules/task_manager/data/TaskAnswer.h"

#include <QPointer>
#include <array>
#include <optional>

namespace platform {
class Label;
class Symbol;
class TouchEvent;
}
class NavigationBar;

class Dashboard : public Screen {
    Q_OBJECT
public:
    using Counts = TaskAnswer::DashboardCounts;
    using Sections = TaskAnswer::DashboardSections;

    static inline const QStringList ROW_TITLES{QStringLiteral("Açıkta"), QStringLiteral("İşlemde"),
                                               QStringLiteral("Kapandı"), QStringLiteral("T. Geçmiş")};
    // The status filter a ring of each row opens its list with.
    static inline const QStringList ROW_FILTERS{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("0")};

    Dashboard();

    void initialize() override;
    // Shown with the counts it holds (0 before any load), asking nothing.
    void showHeld();
    void disposeTemporarily() override;
    void backClick() override;

    // The frame of a ring: its share of the total in per cent, at least 1.
    [[nodiscard]] static int ringFrame(int count, int total);

    [[nodiscard]] const Sections &counts() const { return m_counts; }
    [[nodiscard]] QString summaryText(int column) const;
    [[nodiscard]] QString countText(int column, int row) const;
    [[nodiscard]] int shownFrame(int column, int row) const;

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void load();
    void loaded(const QString &answer);
    void failed();
    void show(const Sections &counts);
    void tell(const QString &message);
    void forget();

    Sections m_counts{};
    QPointer<NavigationBar> m_bar;
    std::array<QPointer<platform::Label>, 3> m_summary;
    std::array<std::array<QPointer<platform::Label>, 4>, 3> m_count;
    std::array<std::array<QPointer<platform::Symbol>, 4>, 3> m_ring;
    LatestLoad m_load;
};
