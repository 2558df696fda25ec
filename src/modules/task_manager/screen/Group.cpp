/*
 * Drives two levels of one screen, the group list and one group's tasks, with m_open telling which
 * is current. A tapped group row reports its index, openGroup switches the bar and loadTasks
 * fetches the tasks. The raw answer stays in task_full_data, so applyFilter can build the rows
 * again for another status without a new request. Both levels share the notice label and m_load.
 * Which group is open is held in Task_db, whose project_id and project_name the row must have set
 * before openGroup runs. Messages for the shell leave through send.
 */
#include "Group.h"

#include "FormFlow.h"
#include "MyTask.h"
#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/GroupTasks.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/GroupList.h"
#include "modules/task_manager/list/GroupTaskList.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/ActionSheet.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
const QString kTitle = QStringLiteral("Gruplar");
} // namespace

Group::Group() : Screen(QStringLiteral("Group"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // The forget callback is handed to User_db and not withdrawn here, so it holds a QPointer:
    // once the screen is deleted the call does nothing instead of reaching a dead object.
    QPointer<Group> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void Group::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    // Builds either list hidden, so nothing shows until showGroups or applyFilter has rows for it.
    // The groups flag decides what a row's message means: a group row's text goes on to
    // onGroupRow, while a task row's text is not read and whatever it says becomes "showDetails".
    const auto list = [this, top, bottom](RowFactory rows, const QString &name, bool groups) {
        auto *l = new ListLoader(top, bottom, std::move(rows), 1);
        l->setName(name);
        addChild(l);
        l->disposeTemporarily();
        l->addEventListener(ListRow::DATA, [this, groups](platform::Event &e) {
            const QString message = static_cast<platform::DataEvent &>(e).data;
            if (groups)
                onGroupRow(message);
            else
                send(QStringLiteral("showDetails"));
        });
        return l;
    };
    m_groupList = list(rowClass<GroupList>(), QStringLiteral("group_list"), true);
    m_taskList = list(rowClass<GroupTaskList>(), QStringLiteral("group_task_list"), false);

    m_notice = Create::text_field(this, QStringLiteral("notice_txt"), QString(), Theme::fontSize(0),
                                  platform::Label::Align::Center, Theme::regularFontName, 0x848F99,
                                  QRectF(px(40), top + px(80), App::width - px(80), 0), false);
    if (m_notice)
        m_notice->setVisible(false);

    m_bar = new NavigationBar(top, kTitle, QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
    addChild(m_bar);

    // The "+" in the corner over the module's bottom bar.
    const double barTop = App::height - bottom;
    // The icon's position lies W_MEDIUM plus px(30) in from the right edge and up from the bottom
    // bar.
    const double inset = IconSize::W_MEDIUM() + px(30);
    platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1, QRectF(),
                                          false, true, true, 0x3CB371, IconSize::SMALL);
    if (plus)
        plus->setXY(App::width - inset, barTop - inset);
    // The tap zone is drawn with alpha 0 and is larger than the icon needs: it starts px(30)
    // further left and higher than the icon's position and runs to the corner. Its name, not the
    // icon's, is what onTouch looks for.
    const double side = IconSize::W_MEDIUM() + px(60);
    Create::movie_clip(this, QStringLiteral("groupAddButton_btn"), 0x000000,
                       QRectF(App::width - side, barTop - side, side, side), 0, true);

    // Added after the lists, the bar and the "+", so the form lies over them when it is shown.
    m_form = new TaskNew;
    addChild(m_form);
    m_form->disposeTemporarily();
    m_form->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onForm(static_cast<platform::DataEvent &>(e).data);
    });
}

void Group::initialize()
{
    Screen::initialize();
    // disposeTemporarily closes an open group, so this branch is taken only when the screen is
    // initialized again without having been hidden. The chosen filter survives such a reload, as
    // only the task data is fetched again.
    if (m_open) {
        loadTasks();
        return;
    }
    showGroupLevel();
    loadGroups();
}

void Group::disposeTemporarily()
{
    // The running load is given up before the state is reset, as its answer belongs to the level
    // being left.
    m_load.drop();
    if (m_open)
        showGroupLevel();
    // openForm asked the shell to hide the bottom menu. If the screen goes away with the form
    // still up, the menu has to be asked back here, since the form's own close message will not
    // come.
    if (m_form && m_form->isVisible()) {
        m_form->disposeTemporarily();
        send(QStringLiteral("ShowBottomMenu"));
    }
    Screen::disposeTemporarily();
}

void Group::backClick()
{
    if (!m_open) {
        send(QStringLiteral("groupBackDashboard"));
        return;
    }
    // The groups are drawn again from m_groups, without a request. loadTasks also relies on this
    // path when the tasks can't be fetched.
    m_load.drop();
    showGroupLevel();
    showGroups();
}

void Group::send(const QString &message)
{
    // The event lives on the stack, so a listener may read it during the dispatch but must not
    // keep a reference to it.
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

QString Group::noticeShown() const
{
    return m_notice && m_notice->isVisible() ? m_notice->text() : QString();
}

QString Group::title() const
{
    // Until onAddedToStage has built the bar there is no label to read, and the group list's title
    // stands in.
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : kTitle;
}

// The group list's bar, no task rows, the filter back at "all".
void Group::showGroupLevel()
{
    // Clears the tasks and their raw answer but leaves m_groups alone, so that backClick can show
    // the groups again at once. It shows no list itself: the caller follows up with showGroups or
    // loadGroups where one is wanted.
    m_open = false;
    filter_status = QStringLiteral("4");
    task_full_data.clear();
    m_rows.clear();
    if (m_bar) {
        m_bar->titleUpdate(kTitle);
        m_bar->iconLeftLoad(QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
        m_bar->deleteRightIcon();
    }
    if (m_taskList)
        m_taskList->disposeTemporarily();
    if (m_notice)
        m_notice->setVisible(false);
}

void Group::onTouch(platform::TouchEvent &e)
{
    // Taps inside the new-task form are its own.
    if (m_form && e.target() && (e.target() == m_form || m_form->isAncestorOf(e.target())))
        return;
    // Taps are told apart by the target's name. The bar's left icon is named "home_btn" at the
    // group list and "groupTaskBack_btn" in a group, yet both end in backClick, which decides by
    // m_open.
    const QString name = e.targetName();
    if (name == QLatin1String("home_btn") || name == QLatin1String("groupTaskBack_btn"))
        backClick();
    else if (name == QLatin1String("projectFilter_btn") && m_open)
        openFilter();
    else if (name == QLatin1String("groupAddButton_btn"))
        m_open ? openForm() : send(QStringLiteral("createProject"));
}

void Group::onGroupRow(const QString &message)
{
    // A group row sends either the word "editGroup" or its index as decimal text: "2" opens the
    // third group. Text that is not a number is ignored.
    if (message == QLatin1String("editGroup")) {
        send(QStringLiteral("GroupEdit"));
        return;
    }
    bool ok = false;
    const int index = message.toInt(&ok);
    if (ok)
        openGroup(index);
}

void Group::loadGroups()
{
    m_load.send({{QStringLiteral("do"), QStringLiteral("get-group")},
                 {QStringLiteral("reg-id"), User_db::SICIL_NO},
                 {QStringLiteral("zone"), User_db::ZONE}},
                [this](const QString &answer) { groupsLoaded(answer); }, [this] { groupsFailed(true); });
}

void Group::groupsLoaded(const QString &answer)
{
    // "r=x" is a refusal, not an empty list. It has to be caught before parsing, so that the
    // stored groups are not replaced.
    if (answer == QLatin1String("r=x")) {
        groupsFailed(false);
        return;
    }
    Task_db::storeGroups(TaskAnswer::groups(answer, &Task_db::personObjName));
    // m_groups is a copy taken from the store after storeGroups, so the row indexes and the bounds
    // check in openGroup refer to the list that was shown.
    m_groups = Task_db::project_ar;
    showGroups();
}

// The groups of the last load stay; nothing claims there are none.
void Group::groupsFailed(bool lost)
{
    FormFlow::loadFailed(lost);
    // With no groups of its own yet, the screen falls back on those the store still holds. If that
    // is empty too, list and notice are both hidden: NO_GROUP would be a false claim after a
    // failed load.
    if (m_groups.isEmpty())
        m_groups = Task_db::project_ar;
    if (m_groups.isEmpty()) {
        if (m_groupList)
            m_groupList->disposeTemporarily();
        if (m_notice)
            m_notice->setVisible(false);
        return;
    }
    showGroups();
}

void Group::showGroups()
{
    // Reached with an empty list after a load that went through, so here NO_GROUP may be said.
    if (m_groups.isEmpty()) {
        if (m_groupList)
            m_groupList->disposeTemporarily();
        showNotice(NO_GROUP);
        return;
    }
    if (m_notice)
        m_notice->setVisible(false);
    if (m_groupList) {
        m_groupList->setVisible(true);
        m_groupList->initialize(int(m_groups.size()), QVariant::fromValue(m_groups));
    }
}

void Group::openGroup(int index)
{
    // The index serves only as a bounds check. Title and request take the group from Task_db, so
    // calling this without the row's write would open whichever group was stored last.
    if (index < 0 || index >= m_groups.size())
        return;
    // The row has written the group's fields into the store.
    m_open = true;
    filter_status = QStringLiteral("4");
    if (m_bar) {
        m_bar->titleUpdate(Task_db::project_name);
        m_bar->iconLeftLoad(QStringLiteral("icon_back_32"), QStringLiteral("groupTaskBack_btn"));
        m_bar->iconRightLoad(QStringLiteral("icon_filter_32"), QStringLiteral("projectFilter_btn"));
    }
    if (m_groupList)
        m_groupList->disposeTemporarily();
    if (m_notice)
        m_notice->setVisible(false);
    loadTasks();
}

void Group::loadTasks()
{
    // Both kinds of failure end here. The callers have checked m_open, so backClick takes its
    // in-group branch and returns to the group list instead of leaving for the dashboard.
    const auto failed = [this] {
        Alert::show(QStringLiteral("Uyarı"), TASKS_FAILED, QStringLiteral("Kapat"));
        backClick();
    };
    m_load.send(
        {{QStringLiteral("do"), QStringLiteral("group-task-list")}, {QStringLiteral("group-id"), Task_db::project_id}},
        [this, failed](const QString &answer) {
            // The group may have been closed while the request ran, and its answer must not bring
            // the task list up over the group list.
            if (!m_open)
                return;
            if (answer == QLatin1String("r=x")) {
                failed();
                return;
            }
            // Kept unparsed and unfiltered, because each filter change reads it again from the
            // start.
            task_full_data = answer;
            applyFilter();
        },
        [this, failed] {
            if (m_open)
                failed();
        });
}

void Group::applyFilter()
{
    // The current time is passed at every pass, so rows made after a later filter change are read
    // against that moment and not against the time of loading.
    m_rows = GroupTasks::read(task_full_data, filter_status, platform::Clock::nowMs());
    if (m_groupList)
        m_groupList->disposeTemporarily();
    if (m_rows.isEmpty()) {
        if (m_taskList)
            m_taskList->disposeTemporarily();
        // The text depends on the filter, so an empty result under one status does not read as a
        // group without tasks.
        showNotice(GroupTasks::emptyText(filter_status));
        return;
    }
    if (m_notice)
        m_notice->setVisible(false);
    if (m_taskList) {
        m_taskList->setVisible(true);
        m_taskList->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
    }
}

void Group::openFilter()
{
    QList<ActionSheet::Action> entries;
    for (const QString &label : MyTask::FILTER_LABELS)
        entries.append({label});
    QPointer<Group> self(this);
    ActionSheet::show(QStringLiteral("Filtre Seçenekleri"), QString(), entries, [self](const QString &chosen) {
        bool ok = false;
        const int n = chosen.toInt(&ok);
        // The sheet answers later, when the screen may be gone or the group closed. The answer
        // counts from 1 and the filter from 0: the first entry "1" gives "0", the fifth "5" gives
        // "4", which is "all". Anything outside 1 to 5 changes nothing.
        if (!self || !self->m_open || !ok || n < 1 || n > 5)
            return;
        self->filter_status = QString::number(n - 1);
        self->applyFilter();
    });
}

void Group::openForm()
{
    if (!m_form)
        return;
    send(QStringLiteral("HideBottomMenu"));
    // The form gets the group as id and cleaned name joined by "~": id "12" and cleaned name
    // "Depo" give "12~Depo".
    m_form->initialize(Task_db::project_id + QLatin1Char('~') + Task_db::cleanName(Task_db::project_name), QString());
}

void Group::onForm(const QString &message)
{
    // Closing the form creates nothing; only "NewTaskDataSuccess" goes on to the request, and
    // other messages are ignored.
    if (message == QLatin1String("NewTaskBackClose")) {
        send(QStringLiteral("ShowBottomMenu"));
        if (m_form)
            m_form->disposeTemporarily();
        return;
    }
    if (message != QLatin1String("NewTaskDataSuccess"))
        return;
    send(QStringLiteral("ShowBottomMenu"));
    if (m_form)
        m_form->disposeTemporarily();
    // The id is remembered now because another group may be open when the answer arrives. The
    // success alert still appears then, but that group's tasks and filter are left as they are.
    const QString group = Task_db::project_id;
    const LatestLoad::Guard live = m_load.session();
    TaskCreate::send(
        this, QStringLiteral("0"), QString(),
        [this, live, group] {
            if (!live())
                return;
            Alert::show(QStringLiteral("Bilgi"), CREATED, QStringLiteral("Kapat"));
            // Still on the same group: its tasks again, all of them.
            if (m_open && Task_db::project_id == group) {
                // The filter goes back to "all" so that the new task is not hidden by a status
                // chosen earlier.
                filter_status = QStringLiteral("4");
                loadTasks();
            }
        },
        [this, live](TaskCreate::Failure) {
            if (!live())
                return;
            Alert::show(QStringLiteral("Uyarı"), CREATE_FAILED, QStringLiteral("Kapat"));
            // The form comes back with what was typed.
            if (!m_form || !isVisible())
                return;
            // The menu came back when the form was closed for sending, so it has to be hidden
            // again before the form reopens.
            send(QStringLiteral("HideBottomMenu"));
            m_form->reopen();
        });
}

void Group::showNotice(const QString &text)
{
    if (!m_notice)
        return;
    m_notice->setText(text);
    m_notice->setVisible(true);
}

void Group::forget()
{
    // Unlike showGroupLevel this also drops m_groups and empties both lists, so no group or task
    // of the previous user remains to be shown or used as a fallback by groupsFailed.
    m_open = false;
    filter_status = QStringLiteral("4");
    task_full_data.clear();
    m_groups.clear();
    m_rows.clear();
    if (m_groupList)
        m_groupList->clear();
    if (m_taskList)
        m_taskList->clear();
    if (m_notice)
        m_notice->setVisible(false);
    if (m_form)
        m_form->disposeTemporarily();
    if (m_bar) {
        m_bar->titleUpdate(kTitle);
        m_bar->iconLeftLoad(QStringLiteral("icon_home_32"), QStringLiteral("home_btn"));
        m_bar->deleteRightIcon();
    }
}
