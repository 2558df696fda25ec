/*
 * Keeps the service's whole answer as text and derives the visible rows from it, so a new filter
 * needs no request. The path is initialize, load, loaded, applyFilter; failed takes the place of
 * loaded when the request does not succeed. Type and filter are the shared state: the type picks
 * title, request and plus button, the filter picks rows, and both pick the empty text. Messages
 * from the rows and the form go to the inherited onChild.
 */
#include "MyTask.h"

#include "TaskList.h"
#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/ActionSheet.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {

// Every type other than "1" and "2" counts as the own list. actionOf falls back the same way, so a
// new type must be added to both or title and rows will disagree.
QString titleOf(const QString &type)
{
    if (type == QLatin1String("1"))
        return QStringLiteral("Bana Atananlar");
    if (type == QLatin1String("2"))
        return QStringLiteral("Bilgi(CC)");
    return QStringLiteral("Görevlerim");
}

QString actionOf(const QString &type)
{
    if (type == QLatin1String("1"))
        return QStringLiteral("assignee-task-list");
    if (type == QLatin1String("2"))
        return QStringLiteral("info-task-list");
    return QStringLiteral("new-my-task-list");
}

} // namespace

MyTask::MyTask() : NewTaskHost(QStringLiteral("MyTask"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // The registered callback may outlive the screen, so it holds a guarded pointer and does
    // nothing once that is null.
    QPointer<MyTask> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void MyTask::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    // The extra px(100) at the bottom makes the list end above the bottom bar's height by that
    // much.
    m_list = new ListLoader(top, bottom + px(100), rowClass<TaskList>(), 1);
    m_list->setName(QStringLiteral("task_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    listen(m_list);

    m_empty = Create::text_field(this, QStringLiteral("empty_txt"), QString(), Theme::fontSize(-2),
                                 platform::Label::Align::Center, Theme::regularFontName, 0x8A939D,
                                 QRectF(px(40), top, App::width - px(80), App::height - top - bottom));
    if (m_empty)
        m_empty->setVisible(false);

    m_bar = new NavigationBar(top, titleOf(taskListType), QStringLiteral("icon_home_32"), QStringLiteral("home_btn"),
                              QStringLiteral("icon_filter_32"), QStringLiteral("myTaskFilter_btn"));
    addChild(m_bar);

    addPlus(QStringLiteral("newAdd_btn"));
    addForm();
    // The screen's type may have been set before the stage was reached; this hides the plus button
    // again if the list is not the own one.
    applyType();
}

void MyTask::initialize(const QString &listType, const QString &filter)
{
    // With "-1" the filter argument is ignored as well: initialize("-1", "2") keeps the old
    // filter. A real type with no filter, as initialize("1"), shows filter "4", all tasks.
    if (listType != QLatin1String("-1")) {
        taskListType = listType;
        filter_status = filter == QLatin1String("-1") ? QStringLiteral("4") : filter;
        applyType();
    }
    Screen::initialize();
    load();
}

void MyTask::disposeTemporarily()
{
    Screen::disposeTemporarily();
}

// Touches only parts that already exist, so it may run before the stage is reached and again on
// each change of type.
void MyTask::applyType()
{
    if (m_bar)
        m_bar->titleUpdate(titleOf(taskListType));
    if (m_plus)
        m_plus->setVisible(taskListType == QLatin1String("0"));
}

QString MyTask::title() const
{
    // Reads the label as drawn, and works the title out from the type while there is no bar.
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : titleOf(taskListType);
}

QString MyTask::emptyTextShown() const
{
    return m_empty && m_empty->isVisible() ? m_empty->text() : QString();
}

void MyTask::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("home_btn"))
        send(QStringLiteral("taskBackDashboard"));
    else if (name == QLatin1String("myTaskFilter_btn"))
        openFilter();
    else if (name == QLatin1String("newAdd_btn") && plusShown())
        openForm();
}

void MyTask::openForm()
{
    // Checked before the message: without a form nothing would later ask for the bottom menu back.
    if (!m_form)
        return;
    send(QStringLiteral("HideBottomMenu"));
    m_form->initialize(QString(), QString());
}

void MyTask::openFilter()
{
    QList<ActionSheet::Action> entries;
    for (const QString &label : FILTER_LABELS)
        entries.append({label});
    QPointer<MyTask> self(this);
    ActionSheet::show(QStringLiteral("Filtre Seçenekleri"), QString(), entries, [self](const QString &chosen) {
        bool ok = false;
        const int n = chosen.toInt(&ok);
        // The choice counts from 1 and the filter from 0, so "1" becomes "0" (overdue) and "5"
        // becomes "4" (all). Text that is no number, or one outside 1 to 5, leaves the filter
        // alone.
        if (!self || !ok || n < 1 || n > 5)
            return;
        self->filter_status = QString::number(n - 1);
        self->applyFilter();
    });
}

void MyTask::load()
{
    // The type is copied at the time of asking, so the answer is labelled with the list it was
    // requested for even if taskListType changes meanwhile.
    const QString type = taskListType;
    m_load.send({{QStringLiteral("do"), actionOf(type)}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
                [this, type](const QString &answer) { loaded(answer, type); }, [this] { failed(); });
}

void MyTask::loaded(const QString &answer, const QString &type)
{
    list_full_data = answer;
    // Set together with the text; failed compares it with the current type to decide whether the
    // old rows may stay.
    m_dataType = type;
    applyFilter();
}

void MyTask::failed()
{
    // Rows of another list never stand under this list's title.
    if (m_dataType != taskListType) {
        // If the own list is loaded and the request for type "1" fails, the own rows are dropped
        // here. A failed reload of the same type skips this and keeps them.
        list_full_data.clear();
        list_ar.clear();
        m_dataType = taskListType;
        if (m_list)
            m_list->disposeTemporarily();
    }
    // Rows already shown stay; the text stands only where there are none.
    if (!m_list || !m_list->isVisible())
        showEmpty(LIST_FAILED);
    askRetry();
}

void MyTask::applyFilter()
{
    // Always starts from the full answer, not from the rows shown, so going from a narrow filter
    // back to "4" brings all rows back. The clock is read anew each time.
    list_ar = TaskRows::read(list_full_data, filter_status, platform::Clock::nowMs());
    if (list_ar.isEmpty()) {
        if (m_list)
            m_list->disposeTemporarily();
        // The text depends on type and filter, so it is set again on each empty result.
        showEmpty(TaskRows::emptyText(taskListType, filter_status));
        return;
    }
    if (m_empty)
        m_empty->setVisible(false);
    if (m_list) {
        m_list->setVisible(true);
        // The list gets the count and the rows together; both must come from the same list_ar.
        m_list->initialize(int(list_ar.size()), QVariant::fromValue(list_ar));
    }
}

void MyTask::showEmpty(const QString &text)
{
    if (!m_empty)
        return;
    m_empty->setText(text);
    m_empty->setVisible(true);
}

void MyTask::forget()
{
    // Back to the values the fields start with, so the next user begins on the own list with all
    // tasks.
    taskListType = QStringLiteral("0");
    filter_status = QStringLiteral("4");
    list_full_data.clear();
    m_dataType.clear();
    list_ar.clear();
    if (m_list)
        m_list->disposeTemporarily();
    if (m_empty)
        m_empty->setVisible(false);
    if (m_form)
        m_form->disposeTemporarily();
    // Comes after the type is reset, since title and plus button are read from it.
    applyType();
}
