/*
 * Shows one task as a card and opens the forms and editors that change it. Task_db holds a stack
 * of task records whose top is the open task, while m_shown is this screen's copy of what the card
 * displays; shown() gives a record only when both name the same task, which the editing controls
 * require. load() asks for Task_db::task_id, loaded() adds the record, and taskShowDetails() draws
 * the top. Rows and panels report to onChild() with text messages, and backClick() removes the top
 * and goes to the parent or closes. refresh_list remembers that the opener must hear of a change.
 */
#include "TaskDetails.h"

#include "AddUser.h"
#include "AssignedUser.h"
#include "GroupEdit.h"
#include "InfoUser.h"
#include "MessageInputClip.h"
#include "ProjectTaskEdit.h"
#include "SubTaskEdit.h"
#include "TaskComment.h"
#include "TaskEdit.h"
#include "TaskNew.h"
#include "TaskSheet.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/TaskStatus.h"
#include "modules/task_manager/list/TaskDetailsList.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"
#include "utils/AppSharedObject.h"

namespace {

constexpr quint32 kIconGrey = 0x9CA6AF;
constexpr quint32 kScreenBg = 0xF2F4F6;

// Each name serves twice: for the tap area, which onTouch() compares, and with "_icon" added for
// the picture in the bar.
const QString kClose = QStringLiteral("taskDetailsClose_btn");
const QString kSubTask = QStringLiteral("taskSubTaskAdd_btn");
const QString kEdit = QStringLiteral("taskEdit_btn");
const QString kPreview = QStringLiteral("taskPreview_btn");
const QString kStatus = QStringLiteral("taskStatus_btn");
const QString kRedirect = QStringLiteral("taskRedirect_btn");

// Adds the panel, puts it away until it is needed and routes its messages to onMessage. The
// handler holds its own copy of that function, because the caller's one ends with
// onAddedToStage().
template <class T>
T *addPanel(TaskDetails *owner, T *screen, const std::function<void(const QString &)> &onMessage)
{
    owner->addChild(screen);
    screen->disposeTemporarily();
    screen->addEventListener(ListRow::DATA, [onMessage](platform::Event &e) {
        onMessage(static_cast<platform::DataEvent &>(e).data);
    });
    return screen;
}

// Null and screens already put away are passed over, so callers can close a panel without knowing
// whether it is open.
void hideScreen(Screen *screen)
{
    if (screen && screen->isVisible())
        screen->disposeTemporarily();
}

} // namespace

TaskDetails::TaskDetails() : Screen(QStringLiteral("TaskDetails"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<TaskDetails> self(this);
    User_db::registerForget(
        [self] {
            if (self)
                self->forget();
        },
        User_db::Forgetter::Screen);
}

void TaskDetails::onAddedToStage()
{
    const double top = App::top_height;
    Create::movie_clip(this, QStringLiteral("bg"), kScreenBg, QRectF(0, 0, App::width, App::height), 1, true);

    m_topBar = Create::movie_clip(this, QStringLiteral("details_bar"), 0xFFFFFF, QRectF(0, 0, App::width, top), 1);
    Create::movie_clip(m_topBar, QStringLiteral("details_bar_line"), 0xE4E8EB, QRectF(0, top - 1, App::width, 1), 1);
    // Places one picture and a separate tap area over the bar's full height, both in a slot of 80
    // design pixels beginning at slotX. The icon may be missing; the tap area is made regardless.
    const auto barIcon = [&](const QString &symbol, const QString &hit, double slotX, quint32 tint, int frame = 1) {
        platform::Symbol *icon = Create::icon(m_topBar, symbol, hit + QStringLiteral("_icon"), 1, QRectF(), false, true,
                                              true, tint, frame);
        if (frame == 1)
            NavigationBar::showNamedSize(icon);
        const double slot = px(80);
        if (icon) {
            icon->setScaleXY(App::scale * 0.8, App::scale * 0.8);
            icon->setXY(slotX + slot / 2 - icon->width() / 2, top / 2 - icon->height() / 2);
        }
        platform::Node *area = Create::movie_clip(m_topBar, hit, 0x000000, QRectF(slotX, 0, slot, top), 0, true);
        return std::make_pair(icon, area);
    };
    barIcon(QStringLiteral("icon_close_32"), kClose, px(10), 0x222B37);
    // The other slots are counted from the right edge: sub-task first, then edit, preview and
    // status, with redirect fifth, starting 5 times 80 design pixels left of this point.
    const double right = App::width - px(10);
    barIcon(QStringLiteral("icon_plus_circle_stroke_50"), kSubTask, right - px(80), kIconGrey);
    barIcon(QStringLiteral("icon_edit_50"), kEdit, right - 2 * px(80), kIconGrey);
    m_preview = barIcon(QStringLiteral("icon_desc_sort_50"), kPreview, right - 3 * px(80), kIconGrey).first;
    m_status = barIcon(QStringLiteral("icon_task_status_50"), kStatus, right - 4 * px(80), 0, 1).first;
    auto redirect = barIcon(QStringLiteral("icon_change_user_50"), kRedirect, right - 5 * px(80), kIconGrey);
    m_redirectIcon = redirect.first;
    // The close icon is drawn at its own size; the rest of the bar is a little smaller.
    if (platform::Node *close = m_topBar->getChildByName(kClose + QStringLiteral("_icon"))) {
        close->setScaleXY(App::scale, App::scale);
        close->setXY(px(10) + px(40) - close->width() / 2, top / 2 - close->height() / 2);
    }

    m_list = new ListLoader(top, App::bottom_height, rowClass<TaskDetailsList>(), 1);
    m_list->setName(QStringLiteral("task_details_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onChild(static_cast<platform::DataEvent &>(e).data);
    });
    // The bar above the list, so that the list scrolls under it.
    bringToFront(m_topBar);

    m_bar = new MessageInputClip(App::height - App::bottom_height, QStringLiteral("Yorum Ekle"));
    addChild(m_bar);
    m_bar->disposeTemporarily();
    m_bar->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        const QString message = static_cast<platform::DataEvent &>(e).data;
        if (message.startsWith(QLatin1String("send~")))
            commentSend(TaskDetail::sentText(message));
    });

    const auto hear = [this](const QString &m) { onChild(m); };
    m_edit = addPanel(this, new TaskEdit, hear);
    m_info = addPanel(this, new InfoUser, hear);
    m_assigned = addPanel(this, new AssignedUser, hear);
    m_comments = addPanel(this, new TaskComment, hear);
    m_project = addPanel(this, new ProjectTaskEdit, hear);
    m_group = addPanel(this, new GroupEdit, hear);
    m_subTaskEdit = addPanel(this, new SubTaskEdit, hear);
    m_taskNew = addPanel(this, new TaskNew, hear);
    // The preview icon above was made without looking at the preference; this swaps it if the full
    // preview is off.
    updatePreviewIcon();
}

TaskDetails::~TaskDetails() = default;

ListLoader *TaskDetails::cardList() const { return m_list; }
MessageInputClip *TaskDetails::commentBar() const { return m_bar; }
TaskComment *TaskDetails::comments() const { return m_comments; }
TaskNew *TaskDetails::newTaskForm() const { return m_taskNew; }
TaskEdit *TaskDetails::editForm() const { return m_edit; }
AssignedUser *TaskDetails::assignedEditor() const { return m_assigned; }
InfoUser *TaskDetails::infoEditor() const { return m_info; }
ProjectTaskEdit *TaskDetails::projectEditor() const { return m_project; }
GroupEdit *TaskDetails::groupEditor() const { return m_group; }
SubTaskEdit *TaskDetails::subTaskEditor() const { return m_subTaskEdit; }

// Searches the list's items depth first, since the card may lie under containers of the list. Null
// when the list is put away or has no card.
TaskDetailsList *TaskDetails::card() const
{
    if (!m_list || !m_list->isVisible())
        return nullptr;
    for (QGraphicsItem *item : m_list->childItems()) {
        std::function<TaskDetailsList *(QGraphicsItem *)> find = [&](QGraphicsItem *i) -> TaskDetailsList * {
            if (auto *card = dynamic_cast<TaskDetailsList *>(i))
                return card;
            for (QGraphicsItem *c : i->childItems()) {
                if (TaskDetailsList *found = find(c))
                    return found;
            }
            return nullptr;
        };
        if (TaskDetailsList *found = find(item))
            return found;
    }
    return nullptr;
}

bool TaskDetails::redirectShown() const
{
    return m_redirectIcon && m_redirectIcon->isVisible();
}

// Frames count from 1, so 0 is free to mean that no status is shown; a task with status "2" gives
// 3.
int TaskDetails::statusFrame() const
{
    return m_status && m_status->isVisible() ? m_status->currentFrame() : 0;
}

QString TaskDetails::previewIcon() const
{
    return m_preview ? m_preview->symbolName() : QString();
}

void TaskDetails::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

// Forgetting m_shown before load() is what lets loadFailed() tell a first opening, which closes
// the screen again, from a failed reload, which keeps a card.
void TaskDetails::initialize()
{
    updatePreviewIcon();
    if (m_redirectIcon)
        m_redirectIcon->setVisible(false);
    // No status picture until this task's answer brings one.
    if (m_status)
        m_status->setVisible(false);
    refresh_list = false;
    m_shown.reset();
    hideCard();
    Screen::initialize();
    load();
}

void TaskDetails::disposeTemporarily()
{
    hideCard();
    hideScreen(m_edit);
    hideScreen(m_subTaskEdit);
    hideScreen(m_comments);
    hideScreen(m_assigned);
    hideScreen(m_info);
    Screen::disposeTemporarily();
}

// m_shown is left as it is, so that showCardAgain() can bring the same card back without a
// request.
void TaskDetails::hideCard()
{
    if (m_list)
        m_list->disposeTemporarily();
    if (m_bar)
        m_bar->disposeTemporarily();
}

void TaskDetails::showBar()
{
    if (!m_bar)
        return;
    m_bar->initialize();
    // A field lies above everything: under an open alert it waits for the alert to close.
    if (Alert::clip && Alert::clip->isOpen() && m_bar->field())
        m_bar->field()->setVisible(false);
}

// Null also during a step back: with task 9 on the card and its parent 7 already on top, the
// editing controls do nothing until the parent is drawn. The pointer leads into Task_db, so code
// that waits for an answer keeps the id and asks again.
const TaskDetailRecord *TaskDetails::shown() const
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!m_shown || !top || top->taskId != m_shown->taskId)
        return nullptr;
    return top;
}

void TaskDetails::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == kClose)
        backClick();
    else if (name == kSubTask || name == QLatin1String("subTask_btn"))
        subTaskOpen();
    else if (name == kEdit)
        editOpen();
    else if (name == kPreview)
        previewToggle();
    else if (name == kStatus)
        statusSheet();
    else if (name == kRedirect)
        redirectOpen();
}

// Each message has to match exactly; unknown ones are ignored. The Show messages take the card or
// form aside for an editor, the Hide messages close it and bring back what was under it.
void TaskDetails::onChild(const QString &message)
{
    if (message == QLatin1String("FieldsAside")) {
        if (m_bar && m_bar->field())
            m_bar->field()->setVisible(false);
    } else if (message == QLatin1String("FieldsBack")) {
        if (m_bar && m_bar->isVisible() && m_bar->field() && !(Alert::clip && Alert::clip->isOpen()))
            m_bar->field()->setVisible(true);
    } else if (message == QLatin1String("TaskShowDetails")) {
        // Asks the server for task_id, whereas TaskDetailsListRefresh below only redraws the
        // record already in Task_db.
        load();
    } else if (message == QLatin1String("TaskDetailsListRefresh")) {
        taskShowDetails();
    } else if (message == QLatin1String("TaskRefreshSuccess")) {
        refresh_list = true;
    } else if (message == QLatin1String("TaskDeleteSuccess")) {
        // Set before backClick(), which reads it to decide whether the opener is told.
        refresh_list = true;
        hideScreen(m_edit);
        backClick();
    } else if (message == QLatin1String("AssignedUserListShow")) {
        openEditor(m_assigned);
    } else if (message == QLatin1String("InfoUserListShow")) {
        openEditor(m_info);
    } else if (message == QLatin1String("projectEditShow")) {
        projectEditShow();
    } else if (message == QLatin1String("groupEditShow")) {
        groupEditShow();
    } else if (message == QLatin1String("taskTotalMessageShow")) {
        hideCard();
        if (m_comments)
            m_comments->initialize();
    } else if (message == QLatin1String("AssignedUserListHide")) {
        editorClosed(m_assigned);
    } else if (message == QLatin1String("InfoUserListHide")) {
        editorClosed(m_info);
    } else if (message == QLatin1String("projectEditHide")) {
        editorClosed(m_project);
    } else if (message == QLatin1String("groupEditHide")) {
        editorClosed(m_group);
    } else if (message == QLatin1String("subTaskEditListHide")) {
        editorClosed(m_subTaskEdit);
    } else if (message == QLatin1String("taskEditHide")) {
        taskShowDetails();
        hideScreen(m_edit);
    } else if (message == QLatin1String("taskTotalMessageHide")) {
        hideScreen(m_comments);
        showCardAgain();
    } else if (message == QLatin1String("taskTotalMessageHideRefresh")) {
        // The comments screen reports a change, so the kept record is out of date and the task is
        // loaded again; without a change the old card simply returns.
        hideScreen(m_comments);
        loadShown();
    } else if (message == QLatin1String("NewTaskBackClose")) {
        showBar();
        hideScreen(m_taskNew);
    } else if (message == QLatin1String("NewTaskDataSuccess")) {
        // The form is closed before the request goes out; if that fails, subTaskCreate() opens it
        // again.
        showBar();
        hideScreen(m_taskNew);
        subTaskCreate();
    } else if (message == QLatin1String("subTaskEditListShow")) {
        openEditor(m_subTaskEdit);
    }
}

void TaskDetails::load()
{
    // No task to ask for.
    if (Task_db::task_id.isEmpty())
        return;
    // Copied for the answer: task_id can change while the request runs, and the reply must be read
    // as the task it was asked for.
    const QString id = Task_db::task_id;
    m_load.send({{QStringLiteral("do"), QStringLiteral("details-task")},
                 {QStringLiteral("task-id"), id},
                 {QStringLiteral("zone"), User_db::ZONE}},
                [this, id](const QString &answer) { loaded(answer, id); }, [this] { loadFailed(); });
}

void TaskDetails::loadShown()
{
    // A row tap may have pointed task_id elsewhere: reload what is on screen.
    if (const TaskDetailRecord *record = shown()) {
        Task_db::task_id = record->taskId.value_or(QString());
        Task_db::task_name = TaskDetail::field(*record, TaskDetail::taskName);
    }
    load();
}

void TaskDetails::loaded(const QString &answer, const QString &taskId)
{
    const std::optional<TaskDetail::Read> read = TaskDetail::read(answer, taskId);
    if (!read) {
        loadFailed();
        return;
    }
    // Merged into the shared dictionary one by one; earlier entries under other keys stay.
    for (const TaskDetail::Assignment &a : read->assignments)
        Task_db::assignments_dict.insert(a.key, a.value);
    Task_db::task_admin_id = read->record.createdBy;
    Task_db::detailsAdd(read->record);
    taskShowDetails();
}

// Sorts out what is on view. With m_shown empty the screen closes. After a step back from task 9
// to 7, the top and task_id are 7 while m_shown is 9, so 7 is drawn from its kept record. After a
// failed tap from 7 to 9, top and m_shown are both 7, so the old card returns and task_id is set
// back from 9 to 7.
void TaskDetails::loadFailed()
{
    alert(QStringLiteral("Uyarı"), LOAD_FAILED);
    // What was shown stays; after a failed reload of a parent the card shows the parent's
    // record as it was kept, so that the controls act on what is on view.
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!m_shown) {
        // Nothing of this task was ever on screen: back to where it was opened from.
        m_load.drop();
        if (refresh_list)
            send(QStringLiteral("hideDetails"));
        disposeTemporarily();
        return;
    }
    if (top && top->taskId != m_shown->taskId && top->taskId == Task_db::task_id)
        taskShowDetails();
    else
        showCardAgain();
    // A failed forward load leaves the task on screen the one everything names.
    if (const TaskDetailRecord *record = shown()) {
        Task_db::task_id = record->taskId.value_or(QString());
        Task_db::task_name = TaskDetail::field(*record, TaskDetail::taskName);
    }
}

void TaskDetails::taskShowDetails()
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!top || !m_list)
        return;
    // A copy, not a pointer, so it keeps naming the task on view when Task_db's records change.
    m_shown = *top;
    m_list->initialize(1, QVariant::fromValue(*top));
    m_list->scrollListStartPosition();
    showBar();
    if (m_redirectIcon)
        m_redirectIcon->setVisible(Task_db::taskAssignedUser());
    updateStatusIcon(TaskDetail::field(*top, TaskDetail::taskComplete));
}

void TaskDetails::showCardAgain()
{
    // A closing panel or a failed load may report after the screen was closed; the bar must not
    // open then.
    if (!m_shown || !m_list || !isVisible())
        return;
    m_list->setVisible(true);
    showBar();
}

void TaskDetails::updateStatusIcon(const QString &status)
{
    if (!m_status)
        return;
    // toInt() alone would also accept texts such as "01" or "+1"; the length check below leaves
    // just "0", "1" and "2", shown as frames 1, 2 and 3.
    bool ok = false;
    const int code = status.toInt(&ok);
    // Only the three codes have a picture; anything else shows none.
    const bool known = ok && code >= 0 && code <= 2 && status.size() == 1;
    m_status->setVisible(known);
    if (known)
        m_status->gotoFrame(code + 1);
}

// The two directions are different symbols, so the icon is removed and made anew at the same place
// and under the same name. If the right one is there already nothing happens, which keeps the call
// cheap on each opening.
void TaskDetails::updatePreviewIcon()
{
    if (!m_topBar)
        return;
    const QString symbol = Task_db::taskFullPreview() ? QStringLiteral("icon_desc_sort_50") : QStringLiteral("icon_asc_sort_50");
    if (m_preview && m_preview->symbolName() == symbol)
        return;
    const QPointF at = m_preview ? m_preview->pos() : QPointF();
    if (m_preview)
        m_topBar->removeChild(m_preview);
    m_preview = Create::icon(m_topBar, symbol, kPreview + QStringLiteral("_icon"), 1, QRectF(), false, true, true,
                             kIconGrey);
    NavigationBar::showNamedSize(m_preview);
    if (m_preview) {
        m_preview->setScaleXY(App::scale * 0.8, App::scale * 0.8);
        m_preview->setPos(at);
    }
}

// Going up a level keeps the screen open; only at the last record does it close. refresh_list is
// left set while going up, so a change in a sub-task still reaches the opener at the end.
void TaskDetails::backClick()
{
    Task_db::removeDetails();
    if (const TaskDetailRecord *parent = Task_db::detailsObject()) {
        // The parent's record stays until its fresh one replaces it (same task id).
        Task_db::task_id = parent->taskId.value_or(QString());
        Task_db::task_name = TaskDetail::field(*parent, TaskDetail::taskName);
        load();
        return;
    }
    // A reply still under way must not draw a card on the closed screen.
    m_load.drop();
    if (refresh_list)
        send(QStringLiteral("hideDetails"));
    disposeTemporarily();
}

void TaskDetails::statusSheet()
{
    if (!shown())
        return;
    if (Task_db::taskInfoUser()) {
        alert(QStringLiteral("Bilgi"), INFO_ONLY_STATUS);
        return;
    }
    QList<ActionSheet::Action> entries;
    for (const QString &label : TaskStatus::LABELS)
        entries.append({label});
    QPointer<TaskDetails> self(this);
    TaskSheet::show(
        QStringLiteral("Görev Durumunu Değiştir"), entries,
        [self](const QString &chosen) {
            const QString code = TaskStatus::codeOfEntry(chosen.toInt());
            if (self && !code.isEmpty())
                self->changeStatus(code);
        },
        fieldAside());
}

void TaskDetails::changeStatus(const QString &code)
{
    const TaskDetailRecord *record = shown();
    if (!record)
        return;
    // Copied out of the record, because the callbacks run later, when the top may be another task.
    const QString id = record->taskId.value_or(QString());
    Task_db::status_change_task_id = id;
    Task_db::status_change_task_st = code;
    // Taken before sending, so that an answer coming after a sign-out changes nothing on screen.
    const LatestLoad::Guard live = m_load.session();
    TaskStatus::send(
        this, id, code,
        [this, live, id, code] {
            if (!live())
                return;
            // The card is redrawn only if the top is still the task that was sent. The change
            // counts either way: refresh_list and the message follow even after moving to another
            // task.
            const TaskDetailRecord *top = Task_db::detailsObject();
            if (top && top->taskId == id) {
                TaskDetailRecord r = *top;
                TaskDetail::setField(r, TaskDetail::taskComplete, code);
                Task_db::detailsUpdate(r);
                taskShowDetails();
            }
            refresh_list = true;
            send(QStringLiteral("TaskStatusUpdate"));
        },
        [this, live] {
            if (live())
                alert(QStringLiteral("Uyarı"), STATUS_FAILED);
        });
}

void TaskDetails::redirectOpen()
{
    if (!shown())
        return;
    if (!Task_db::taskAssignedUser()) {
        alert(QStringLiteral("Bilgi"), REDIRECT_REFUSED);
        return;
    }
    if (!Scn::ADD_USER)
        return;
    QPointer<TaskDetails> self(this);
    // The picker's close only closes it; the bar's field comes back either way.
    const auto restore = fieldAside();
    // When somebody is picked, restore runs first, so that the alerts of redirectPicked() start
    // with the field in its normal state and put it aside themselves.
    Scn::ADD_USER->initialize(
        [self, restore](const QString &id, const QString &name) {
            restore();
            if (self)
                self->redirectPicked(id, name);
        },
        QStringLiteral("Görevi Yönlendir"), restore);
}

void TaskDetails::redirectPicked(const QString &id, const QString &name)
{
    const TaskDetailRecord *record = shown();
    if (!record || !Task_db::taskAssignedUser())
        return;
    m_shown = *record;
    // Somebody on either name list of the task, or its creator, is refused; with creator 12,
    // picking 12 ends here without a request.
    if (Task_db::nameListHas(record->taskAssigned, id) || Task_db::nameListHas(record->taskInfo, id) ||
        id == record->createdBy) {
        alert(QStringLiteral("Uyarı"),
              name + QStringLiteral(" bu görevde zaten ekli görünüyor. Yönlendirmek için başka birini seçiniz."));
        return;
    }
    // Kept in a field because the user answers the question later and redirectSend() takes no
    // arguments.
    m_redirect = {id, name};
    QPointer<TaskDetails> self(this);
    const auto restore = fieldAside();
    Alert::showYesNo(
        QStringLiteral("Uyarı"), QStringLiteral("Görevi ") + name + QStringLiteral(" kişisine yönlendirmek istiyor musunuz?"),
        QStringLiteral("Evet, Yönlendir"), QStringLiteral("Vazgeç"),
        [self, restore] {
            restore();
            if (self)
                self->redirectSend();
        },
        restore);
}

void TaskDetails::redirectSend()
{
    const TaskDetailRecord *record = shown();
    if (!record)
        return;
    // A copy for the answer, so the alert names the person this request was for even if another is
    // picked meanwhile.
    const NameEntry who = m_redirect;
    m_load.sendInSession(
        {{QStringLiteral("do"), QStringLiteral("direct-task-to")},
         {QStringLiteral("task-id"), record->taskId.value_or(QString())},
         {QStringLiteral("assigner"), User_db::SICIL_NO},
         {QStringLiteral("assignerName"), User_db::NAME},
         {QStringLiteral("assignee"), who.id},
         {QStringLiteral("assigneeName"), who.name},
         {QStringLiteral("type"), QStringLiteral("0")},
         {QStringLiteral("zone"), User_db::ZONE}},
        [this, who](const QString &answer) {
            // Only the exact answer "r=s" counts as success; anything else shows the same alert as
            // a lost request.
            if (answer != QLatin1String("r=s")) {
                alert(QStringLiteral("Uyarı"), REDIRECT_FAILED);
                return;
            }
            alert(QStringLiteral("Uyarı"),
                  QStringLiteral("Görev ") + who.name + QStringLiteral(" kişisine başarıyla yönlendirildi."));
            refresh_list = true;
            loadShown();
        },
        [this] { alert(QStringLiteral("Uyarı"), REDIRECT_FAILED); });
}

void TaskDetails::subTaskOpen()
{
    if (!shown())
        return;
    if (Task_db::taskInfoUser()) {
        alert(QStringLiteral("Bilgi"), INFO_ONLY_SUBTASK);
        return;
    }
    // The card is not put away, just the bar; the handlers of the form's closing messages bring it
    // back.
    if (m_bar)
        m_bar->disposeTemporarily();
    // The parent's id is not passed here; subTaskCreate() takes it from the card when the form is
    // done.
    if (m_taskNew)
        m_taskNew->initialize(QString(), QString());
}

void TaskDetails::subTaskCreate()
{
    const TaskDetailRecord *record = shown();
    if (!record)
        return;
    const QString parent = record->taskId.value_or(QString());
    const LatestLoad::Guard live = m_load.session();
    TaskCreate::send(
        this, parent, QString(),
        [this, live, parent] {
            // The new task is not opened: the parent stays on screen and lists it.
            Task_db::task_id = parent;
            if (!live())
                return;
            alert(QStringLiteral("Bilgi"), QStringLiteral("Yeni görev başarıyla oluşturuldu."));
            load();
        },
        [this, live](TaskCreate::Failure how) {
            if (!live())
                return;
            alert(QStringLiteral("Uyarı"), how == TaskCreate::Failure::Lost ? TaskCreate::FAILED : SUBTASK_FAILED);
            // The form comes back with what was typed.
            if (!m_taskNew)
                return;
            // The function that runs when the alert closes shows the field only if the bar is
            // visible, so putting the bar away keeps the field from lying over the form.
            if (m_bar)
                m_bar->disposeTemporarily();
            m_taskNew->reopen();
        });
}

// Writes "1" when the full preview is on now and "0" otherwise, and saves it. The icon follows at
// once; the card is redrawn only if it shows the open task.
void TaskDetails::previewToggle()
{
    Task_db::TASK_PREVIEW = Task_db::taskFullPreview() ? QStringLiteral("1") : QStringLiteral("0");
    AppSharedObject::save(AppSharedObject::task_preview, Task_db::TASK_PREVIEW);
    updatePreviewIcon();
    if (shown())
        taskShowDetails();
}

void TaskDetails::editOpen()
{
    if (!shown())
        return;
    if (!Task_db::taskEditAdmin()) {
        alert(QStringLiteral("Uyarı"), EDIT_REFUSED);
        return;
    }
    // The card and its bar are put away, so the bar's text field does not lie over the form.
    hideCard();
    if (m_edit)
        m_edit->initialize();
}

// Opened from the card or from the edit form alike; editorClosed() finds out which by looking at
// whether the form is still visible.
void TaskDetails::openEditor(Screen *editor)
{
    if (!shown() || !editor)
        return;
    hideCard();
    // The form stays under the editor, its body out of the frames the editor covers; it is
    // built anew when the editor closes.
    if (m_edit && m_edit->isVisible() && m_edit->body())
        m_edit->body()->disposeTemporarily();
    editor->initialize();
}

void TaskDetails::editorClosed(Screen *editor)
{
    hideScreen(editor);
    // The form is started again rather than just shown, because openEditor() took its body away.
    if (m_edit && m_edit->isVisible()) {
        m_edit->initialize();
        return;
    }
    taskShowDetails();
}

void TaskDetails::projectEditShow()
{
    if (!shown())
        return;
    // With an empty list there is nothing to pick. The user is offered the projects screen
    // instead, and accepting goes out as a message.
    if (!Task_db::project_full_list.isEmpty()) {
        openEditor(m_project);
        return;
    }
    if (!Task_db::taskEditAdmin()) {
        alert(QStringLiteral("Bilgi"), QStringLiteral("Görevi projeye bağlama yetkiniz yok."));
        return;
    }
    QPointer<TaskDetails> self(this);
    const auto restore = fieldAside();
    Alert::showYesNo(QStringLiteral("Bilgi"),
                     QStringLiteral("Proje listesi boş. Görevi projeye bağlamak için, önce yeni bir proje oluşturmalısın."),
                     QStringLiteral("Projeler Ekranına Git"), QStringLiteral("Vazgeç"),
                     [self, restore] {
                         restore();
                         if (self)
                             self->send(QStringLiteral("GetProjectScreenStart"));
                     },
                     restore);
}

// Works like projectEditShow(), with project_ar as the list of groups and taskInfoUser() deciding
// who is not offered the groups screen.
void TaskDetails::groupEditShow()
{
    if (!shown())
        return;
    if (!Task_db::project_ar.isEmpty()) {
        openEditor(m_group);
        return;
    }
    if (Task_db::taskInfoUser()) {
        alert(QStringLiteral("Bilgi"), QStringLiteral("Göreve grup ekleme yetkiniz yok."));
        return;
    }
    QPointer<TaskDetails> self(this);
    const auto restore = fieldAside();
    Alert::showYesNo(QStringLiteral("Bilgi"),
                     QStringLiteral("Grup listesi boş. Göreve grup eklemek için, önce yeni bir grup oluşturmalısın."),
                     QStringLiteral("Gruplar Ekranına Git"), QStringLiteral("Vazgeç"),
                     [self, restore] {
                         restore();
                         if (self)
                             self->send(QStringLiteral("GetGroupScreenStart"));
                     },
                     restore);
}

void TaskDetails::commentSend(const QString &text)
{
    if (!Scn::SERVICE || !shown())
        return;
    m_commentText = text;
    // The id is fixed now, so the answer can be matched to the task even when another is on top by
    // then.
    const QString id = shown()->taskId.value_or(QString());
    const auto failed = [this, text] {
        alert(QStringLiteral("Uyarı"), COMMENT_FAILED, QStringLiteral("Tamam"));
        // The bar has emptied itself: give the text back unless something new was typed.
        if (m_bar && m_bar->field() && m_bar->field()->text().isEmpty())
            m_bar->field()->setText(text);
    };
    m_load.sendInSession(
        {{QStringLiteral("do"), QStringLiteral("add-task-comment")},
         {QStringLiteral("task-id"), id},
         {QStringLiteral("sender-id"), User_db::SICIL_NO},
         {QStringLiteral("comment"), text}},
        [this, id, text, failed](const QString &answer) {
            const auto got = TaskDetail::added(answer);
            if (!got) {
                failed();
                return;
            }
            const TaskDetailRecord *top = Task_db::detailsObject();
            // The comment has been accepted all the same; only the other task's card is left
            // alone. When this task is opened again it is loaded anew.
            if (!top || top->taskId != id)
                return;
            // The new entry is appended to the record's own comment text, so the card shows it
            // without a request.
            TaskDetailRecord r = *top;
            TaskDetail::setField(r, TaskDetail::comment,
                                 TaskDetail::appendComment(TaskDetail::field(r, TaskDetail::comment),
                                                           TaskDetail::commentEntry(got->id, User_db::SICIL_NO, text,
                                                                                    got->date)));
            Task_db::detailsUpdate(r);
            taskShowDetails();
        },
        failed);
}

// Hides the text field and returns the function that brings it back. That function looks up the
// bar only when called, so it does nothing once the screen is gone or the bar is put away, and
// calling it twice does no harm.
std::function<void()> TaskDetails::fieldAside()
{
    if (platform::TextInput *field = m_bar ? m_bar->field() : nullptr)
        field->setVisible(false);
    QPointer<TaskDetails> self(this);
    return [self] {
        if (self && self->m_bar && self->m_bar->isVisible() && self->m_bar->field())
            self->m_bar->field()->setVisible(true);
    };
}

// Passes fieldAside() as the closing step, so callers need not deal with the field.
void TaskDetails::alert(const QString &title, const QString &message, const QString &button)
{
    Alert::show(title, message, button, fieldAside());
}

// What names the last user's task is emptied first, then the panels that disposeTemporarily() does
// not close are put away.
void TaskDetails::forget()
{
    refresh_list = false;
    m_shown.reset();
    m_commentText.clear();
    m_redirect = {};
    hideScreen(m_taskNew);
    hideScreen(m_project);
    hideScreen(m_group);
    // The card of the last task goes with the session.
    if (m_list && m_list->isVisible())
        m_list->initialize(1, QVariant::fromValue(TaskDetailRecord{}));
    if (isVisible())
        disposeTemporarily();
    else
        hideCard();
}
