#include "TaskEdit.h"

#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/TaskDueDate.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskDetailsList.h"
#include "modules/task_manager/list/TaskEditList.h"
#include "net/service/Service.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QDateTime>

namespace {
const QString kBack = QStringLiteral("taskEditBack_btn");
const QString kDelete = QStringLiteral("taskEditDelete_btn");
} // namespace

TaskEdit::TaskEdit() : Screen(QStringLiteral("TaskEdit"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<TaskEdit> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        ++self->m_session;
        self->disposeTemporarily();
        if (self->m_list)
            self->m_list->initialize(1, QVariant::fromValue(TaskDetailRecord{}));
    });
}

TaskEdit::~TaskEdit()
{
    releaseDate();
}

void TaskEdit::onAddedToStage()
{
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(App::top_height, 0, rowClass<TaskEditList>(), 1);
    m_list->setName(QStringLiteral("task_edit_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_bar = new NavigationBar(App::top_height, QStringLiteral("Görevi Düzenle"), QStringLiteral("icon_close_32"), kBack,
                              QStringLiteral("icon_delete_32"), kDelete);
    addChild(m_bar);
    m_bar->colorChange(0x222B37, 0xFFFFFF);
}

QString TaskEdit::taskId() const
{
    return Task_db::detailsTaskId();
}

void TaskEdit::initialize()
{
    rebuild();
    Screen::initialize();
}

void TaskEdit::disposeTemporarily()
{
    // A date chosen after the form has gone would change a task no longer on view.
    if (m_picker && m_picker->isOpen())
        m_picker->cancel();
    releaseDate();
    Screen::disposeTemporarily();
}

void TaskEdit::backClick()
{
    send(QStringLiteral("taskEditHide"));
}

void TaskEdit::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void TaskEdit::rebuild()
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (m_list)
        m_list->initialize(1, QVariant::fromValue(top ? *top : TaskDetailRecord{}));
}

void TaskEdit::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == kBack) {
        backClick();
        return;
    }
    if (name == kDelete) {
        askDelete();
        return;
    }
    // A drag of the body is no tap on the band it ends over.
    if (!m_list || m_list->scrollListMoving())
        return;
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!top)
        return;
    if (name == QLatin1String("editName_btn"))
        editText(true, TaskDetail::field(*top, TaskDetail::taskName));
    else if (name == QLatin1String("editDsc_btn"))
        editText(false, TaskDetail::field(*top, TaskDetail::taskDsc));
    else if (name == QLatin1String("editDate_btn"))
        openDate();
    else if (name == QLatin1String("editProject_btn"))
        send(QStringLiteral("projectEditShow"));
    else if (name == QLatin1String("editGroup_btn"))
        send(QStringLiteral("groupEditShow"));
    else if (name == QLatin1String("editAssigned_btn"))
        send(QStringLiteral("AssignedUserListShow"));
    else if (name == QLatin1String("editInfo_btn"))
        send(QStringLiteral("InfoUserListShow"));
}

void TaskEdit::editText(bool name, const QString &text)
{
    QPointer<TaskEdit> self(this);
    Dialog_db::inputShow(name ? QStringLiteral("Görev İsmi") : QStringLiteral("Görev Açıklaması"),
                         name ? QStringLiteral("Görev ismini düzenle") : QStringLiteral("Görev açıklamasını düzenle"), text,
                         QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, name](bool confirmed, const QString &typed) {
                             if (self && confirmed)
                                 self->sendText(name, typed);
                         });
}

void TaskEdit::failed(const QString &message, std::function<void()> after)
{
    Alert::show(QStringLiteral("Uyarı"), message, QStringLiteral("Kapat"), std::move(after));
}

void TaskEdit::sendText(bool name, const QString &text)
{
    // A task is never left without a name.
    if (name && text.trimmed().isEmpty()) {
        Alert::show(QStringLiteral("Bilgi"), NAME_EMPTY, QStringLiteral("Kapat"));
        return;
    }
    const QString id = taskId();
    if (!Scn::SERVICE || id.isEmpty())
        return;
    const int session = m_session;
    QPointer<TaskEdit> self(this);
    // What was typed comes back in the dialog after the failure alert.
    const auto fail = [self, session, name, text] {
        if (!self || self->m_session != session)
            return;
        self->failed(name ? NAME_FAILED : DSC_FAILED, [self, name, text] {
            if (self && self->isVisible())
                self->editText(name, text);
        });
    };
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), name ? QStringLiteral("update-task-name") : QStringLiteral("update-task-dsc")},
         {QStringLiteral("id"), id},
         {name ? QStringLiteral("task-name") : QStringLiteral("dsc"), text}},
        Domain::app, true,
        [self, session, id, name, text, fail](const QString &answer) {
            if (!self || self->m_session != session)
                return;
            if (answer != QLatin1String("r=s")) {
                fail();
                return;
            }
            const TaskDetailRecord *top = Task_db::detailsObject();
            if (!top || top->taskId != id)
                return;
            TaskDetailRecord r = *top;
            TaskDetail::setField(r, name ? TaskDetail::taskName : TaskDetail::taskDsc, text);
            if (name)
                Task_db::task_name = text;
            Task_db::detailsUpdate(r);
            self->rebuild();
            if (name)
                self->send(QStringLiteral("TaskRefreshSuccess"));
        },
        fail);
}

void TaskEdit::openDate()
{
    if (m_picker && m_picker->isOpen())
        return;
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!top)
        return;
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    if (picker->isOpen())
        picker->cancel();
    releaseDate();
    m_picker = picker;
    m_chosen = connect(picker, &platform::DateTimePicker::dateChosen, this, [this](const QDate &day) {
        if (day.isValid())
            sendDate(TaskDueDate::text(day));
    });
    m_closed = connect(picker, &platform::DateTimePicker::closed, this, &TaskEdit::releaseDate);

    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    const std::optional<QDate> due = Task_db::dueDay(TaskDetail::field(*top, TaskDetail::taskDate));
    request.date = due ? *due : QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    request.acceptLabel = QStringLiteral("Tamam");
    request.cancelLabel = QStringLiteral("Vazgeç");
    picker->open(request);
}

void TaskEdit::releaseDate()
{
    QObject::disconnect(m_chosen);
    QObject::disconnect(m_closed);
    m_chosen = {};
    m_closed = {};
    m_picker = nullptr;
}

void TaskEdit::sendDate(const QString &date)
{
    const QString id = taskId();
    if (id.isEmpty())
        return;
    const int session = m_session;
    QPointer<TaskEdit> self(this);
    TaskDueDate::send(
        this, id, date,
        [self, session, id, date] {
            if (!self || self->m_session != session)
                return;
            const TaskDetailRecord *top = Task_db::detailsObject();
            if (!top || top->taskId != id)
                return;
            TaskDetailRecord r = *top;
            TaskDetail::setField(r, TaskDetail::taskDate, date);
            Task_db::detailsUpdate(r);
            self->rebuild();
            self->send(QStringLiteral("TaskRefreshSuccess"));
        },
        [self, session] {
            if (self && self->m_session == session)
                self->failed(DATE_FAILED);
        });
}

void TaskEdit::askDelete()
{
    if (taskId().isEmpty())
        return;
    QPointer<TaskEdit> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Görevi silmek istediğine emin misin?"),
                     QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             self->sendDelete();
                     });
}

void TaskEdit::sendDelete()
{
    const QString id = taskId();
    if (!Scn::SERVICE || id.isEmpty())
        return;
    const int session = m_session;
    QPointer<TaskEdit> self(this);
    Scn::SERVICE->sendData(
        {{QStringLiteral("do"), QStringLiteral("delete-task")}, {QStringLiteral("task-id"), id}}, Domain::app, true,
        [self, session, id](const QString &answer) {
            if (!self || self->m_session != session)
                return;
            if (answer == QLatin1String("r=x")) {
                self->failed(DELETE_REFUSED);
                return;
            }
            if (answer != QLatin1String("r=s")) {
                self->failed(DELETE_FAILED);
                return;
            }
            if (Task_db::detailsTaskId() != id)
                return;
            Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Görev başarıyla silindi."), QStringLiteral("Kapat"));
            self->send(QStringLiteral("TaskDeleteSuccess"));
        },
        [self, session] {
            if (self && self->m_session == session)
                self->failed(DELETE_FAILED);
        });
}
