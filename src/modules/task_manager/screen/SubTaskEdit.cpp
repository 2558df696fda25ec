/*
 * Shows the sub-tasks of the open task and lets the user add one, set its due date or turn its
 * status. The rows are a parsed copy of the sub-task text in the top detail record: rowsFromRecord
 * reads it, showRows hands it to the list, and changes go back through storeField or create. Row
 * messages and taps lead to a dialog, a sheet or the shared date picker, and from there to the
 * service. Answers may come late, so callbacks find a row by its id and check that the same parent
 * task is still open.
 */
#include "SubTaskEdit.h"

#include "TaskSheet.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/TaskDueDate.h"
#include "modules/task_manager/data/TaskStatus.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QDateTime>

namespace {
// These names are given to the two controls in onAddedToStage and compared in onTouch, so both
// places must use the constants.
const QString kBack = QStringLiteral("subTaskBack_btn");
const QString kAdd = QStringLiteral("subTaskAdd_btn");
// Positions within one entry, counted from 0: in 57~Rapor~0000-00-00~1 field 2 is the date
// 0000-00-00 and field 3 the status 1.
constexpr int kDateField = 2;
constexpr int kStatusField = 3;
} // namespace

SubTaskEdit::SubTaskEdit() : Screen(QStringLiteral("SubTaskEdit"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<SubTaskEdit> self(this);
    // Clears what belongs to the signed-in user. The callback can be called after this screen is
    // gone, hence the QPointer.
    User_db::registerForget([self] {
        if (!self)
            return;
        self->m_rows.clear();
        self->send_data.clear();
        self->disposeTemporarily();
        // The list gets a bare placeholder row while m_rows stays empty, so rowSettings turns down
        // every index until rowsFromRecord runs again.
        if (self->m_list)
            self->m_list->initialize(1, QVariant::fromValue(QList<SubTaskRow>{{QStringLiteral("-1"), {}, {}, {}}}));
    });
}

SubTaskEdit::~SubTaskEdit()
{
    releaseDate();
}

void SubTaskEdit::onAddedToStage()
{
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(App::top_height, App::bottom_height, rowClass<SubTaskList>(), 1);
    m_list->setName(QStringLiteral("subtask_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    // The cast is unchecked: whoever dispatches ListRow::DATA must do so with a DataEvent.
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onRow(static_cast<platform::DataEvent &>(e).data);
    });
    m_bar = new NavigationBar(App::top_height, QStringLiteral("Alt Görevler"), QStringLiteral("icon_back_32"), kBack);
    addChild(m_bar);
    if (platform::Symbol *plus = Create::icon(this, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1,
                                              QRectF(), false, true, true, 0x3CB371, IconSize::MEDIUM))
        plus->setXY(App::width - px(94), App::height - px(94));
    // The tap area is a square of px(124) in the bottom right corner, larger than the icon's inset
    // of px(94) and added after it. Taps are recognised by its name, not by the icon.
    const double side = px(124);
    Create::movie_clip(this, kAdd, 0x000000, QRectF(App::width - side, App::height - side, side, side), 0, true);
}

void SubTaskEdit::initialize()
{
    rowsFromRecord();
    showRows();
    Screen::initialize();
    // The id -1 marks the placeholder that rowsFromRecord puts in for an empty list, so a task
    // without sub-tasks goes straight to the name dialog. This comes after Screen::initialize, so
    // the dialog opens over a page that is already set up.
    if (m_rows.size() == 1 && m_rows.first().id == QLatin1String("-1"))
        askName(QString());
}

void SubTaskEdit::disposeTemporarily()
{
    // The picker is one shared instance. m_picker is set only while this screen's own request is
    // running, so a picker opened by another screen is not cancelled here.
    if (m_picker && m_picker->isOpen())
        m_picker->cancel();
    // If cancelling has already led to releaseDate through the closed signal, this second call
    // does no harm: disconnecting an empty connection has no effect.
    releaseDate();
    Screen::disposeTemporarily();
}

void SubTaskEdit::backClick()
{
    platform::DataEvent event(ListRow::DATA, QStringLiteral("subTaskEditListHide"));
    dispatchEvent(event);
}

// Rebuilds m_rows from the record and drops any row state not stored there. It leaves at least one
// row: a missing record or an empty list gives the placeholder with id -1. Reading e[0] to e[3]
// relies on the 4 passed to entries.
void SubTaskEdit::rowsFromRecord()
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    m_rows.clear();
    for (const QStringList &e : TaskDetail::entries(top ? TaskDetail::field(*top, TaskDetail::subTask) : QString(), 4))
        m_rows.append({e[0], e[1], e[2], e[3]});
    if (m_rows.isEmpty())
        m_rows = {{QStringLiteral("-1"), QStringLiteral("Alt görev bulunamadı. Görev ekleme için tıkla.."), {}, {}}};
}

void SubTaskEdit::showRows()
{
    if (m_list)
        m_list->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
}

void SubTaskEdit::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == kBack)
        backClick();
    else if (name == kAdd)
        askName(QString());
}

void SubTaskEdit::onRow(const QString &message)
{
    // A row sends either NewSubTask or its index after a tilde: subTaskMenu~2 opens the settings
    // of m_rows[2].
    if (message == QLatin1String("NewSubTask"))
        askName(QString());
    else if (message.startsWith(QLatin1String("subTaskMenu~")))
        rowSettings(message.section(QLatin1Char('~'), 1).toInt());
}

// The text argument prefills the dialog: empty for a new sub-task, the earlier name after a failed
// attempt.
void SubTaskEdit::askName(const QString &text)
{
    QPointer<SubTaskEdit> self(this);
    Dialog_db::inputShow(QStringLiteral("Yeni Görev Oluştur"),
                         QStringLiteral("Yeni görev oluşturduktan sonra görev ayarlarından görevi düzenleyebilirsin."),
                         text, QStringLiteral("Görev Oluştur"), QStringLiteral("Vazgeç"),
                         [self](bool confirmed, const QString &typed) {
                             if (!self)
                                 return;
                             if (confirmed) {
                                 self->create(typed);
                                 return;
                             }
                             // Cancelling closes the whole editor if the record has no sub-tasks,
                             // as only the placeholder would be left to show. Otherwise the user
                             // returns to the list.
                             const TaskDetailRecord *top = Task_db::detailsObject();
                             if (!top || TaskDetail::field(*top, TaskDetail::subTask).isEmpty())
                                 self->backClick();
                         });
}

void SubTaskEdit::create(const QString &name)
{
    // Trimming serves only this test; the name is sent as typed.
    if (name.trimmed().isEmpty()) {
        Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Görev adı boş olamaz."), QStringLiteral("Kapat"));
        return;
    }
    const QString parent = Task_db::detailsTaskId();
    if (!Scn::SERVICE || parent.isEmpty())
        return;
    // Kept for the answer, which carries only the new id; the success callback takes the name from
    // here to build the entry.
    send_data = name;
    QPointer<SubTaskEdit> self(this);
    // What was typed comes back in the dialog after the failure alert.
    const auto fail = [self, name] {
        // By the time the alert is closed the screen may be deleted or hidden, and then the dialog
        // must not come up again.
        Alert::show(QStringLiteral("Uyarı"), CREATE_FAILED, QStringLiteral("Kapat"), [self, name] {
            if (self && self->isVisible())
                self->askName(name);
        });
    };
    m_session.sendInSession(
        {{QStringLiteral("do"), QStringLiteral("new-task")},
         {QStringLiteral("task-name"), name},
         {QStringLiteral("created-id"), User_db::SICIL_NO},
         {QStringLiteral("created-name"), User_db::NAME},
         {QStringLiteral("dsc"), QString()},
         {QStringLiteral("due-date"), QString()},
         {QStringLiteral("parent-task-id"), parent},
         {QStringLiteral("assigner"), QString()},
         {QStringLiteral("assignee"), QString()},
         {QStringLiteral("assigneeName"), QString()},
         {QStringLiteral("type"), QString()},
         {QStringLiteral("zone"), User_db::ZONE}},
        [this, parent, fail](const QString &answer) {
            // The answer is the id of the new task as plain text: 57 is accepted, while an empty
            // text, words, 0 or a negative number count as a failure.
            bool ok = false;
            const qlonglong id = answer.trimmed().toLongLong(&ok);
            if (!ok || id <= 0) {
                fail();
                return;
            }
            // If another task was opened meanwhile, the entry would land in the wrong record. The
            // sub-task exists on the service all the same, so no failure is shown.
            const TaskDetailRecord *top = Task_db::detailsObject();
            if (!top || top->taskId != parent)
                return;
            TaskDetailRecord r = *top;
            const QString list = TaskDetail::field(r, TaskDetail::subTask);
            // Builds the entry in the order id, name, date, status. Id 57 and the name Rapor give
            // 57~Rapor~0000-00-00~0, which means no date and not done, provided cleanName leaves
            // the name as it is. A list that already has entries gets it after a bar.
            const QString entry = QStringList{QString::number(id), Task_db::cleanName(send_data),
                                              QStringLiteral("0000-00-00"), QStringLiteral("0")}
                                      .join(QLatin1Char('~'));
            TaskDetail::setField(r, TaskDetail::subTask, list.isEmpty() ? entry : list + QLatin1Char('|') + entry);
            Task_db::detailsUpdate(r);
            rowsFromRecord();
            showRows();
        },
        fail);
}

void SubTaskEdit::rowSettings(int index)
{
    // The placeholder is no task, so it has no settings; an index outside the rows is ignored too.
    if (index < 0 || index >= m_rows.size() || m_rows[index].id == QLatin1String("-1"))
        return;
    const SubTaskRow &row = m_rows[index];
    // Both an empty date and 0000-00-00, which create writes, mean that no date is set. This
    // changes only the label, not the action.
    const bool noDate = row.date.isEmpty() || row.date == QLatin1String("0000-00-00");
    const QList<ActionSheet::Action> entries{
        {noDate ? QStringLiteral("Görev Tarihi Ekle") : QStringLiteral("Görev Tarihini Düzenle")},
        {row.complete == QLatin1String("1") ? QStringLiteral("Görevi Devam Ettir") : QStringLiteral("Görevi Tamamla")}};
    // Copied because row refers into m_rows, which may be replaced while the sheet is open.
    const QString id = row.id;
    QPointer<SubTaskEdit> self(this);
    TaskSheet::show(
        QStringLiteral("Görev Ayarları"), entries,
        [self, id](const QString &chosen) {
            if (!self)
                return;
            // The rows may have been rebuilt meanwhile: find the sub-task again.
            int at = -1;
            for (int i = 0; i < self->m_rows.size(); ++i)
                if (self->m_rows[i].id == id)
                    at = i;
            if (at < 0)
                return;
            // The sheet answers with the position of the entry counted from 1, so the order in
            // entries must match these cases: 1 is the date, 2 the status.
            if (chosen == QLatin1String("1"))
                self->openDate(at);
            else if (chosen == QLatin1String("2"))
                self->toggleStatus(at);
        },
        {});
}

void SubTaskEdit::openDate(int index)
{
    if (m_picker && m_picker->isOpen())
        return;
    const SubTaskRow row = m_rows.value(index);
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    // The shared picker may still be open for another screen; that request is cancelled before
    // this one starts.
    if (picker->isOpen())
        picker->cancel();
    // Old connections must go before new ones are made. Otherwise one chosen day would also be
    // sent for the sub-task picked earlier.
    releaseDate();
    m_picker = picker;
    const QString id = row.id;
    // Captures the id and not the index, which may point at another row by the time a day is
    // chosen.
    m_chosen = connect(picker, &platform::DateTimePicker::dateChosen, this, [this, id](const QDate &day) {
        if (day.isValid())
            sendDate(id, TaskDueDate::text(day));
    });
    m_closed = connect(picker, &platform::DateTimePicker::closed, this, &SubTaskEdit::releaseDate);
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    // Without a usable due date the picker starts at today, taken from the platform clock.
    const std::optional<QDate> due = Task_db::dueDay(row.date);
    request.date = due ? *due : QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    request.acceptLabel = QStringLiteral("Tamam");
    request.cancelLabel = QStringLiteral("Vazgeç");
    picker->open(request);
}

// Ends this screen's tie to the shared picker. A connection left behind would treat a day chosen
// for another screen as the date of this sub-task. It may run any number of times.
void SubTaskEdit::releaseDate()
{
    QObject::disconnect(m_chosen);
    QObject::disconnect(m_closed);
    m_chosen = {};
    m_closed = {};
    m_picker = nullptr;
}

// Splits the list at bars and the entries at tildes, changes the field where the id matches and
// joins all again. For 12~Plan~0000-00-00~0|57~Rapor~0000-00-00~0 with id 57, field 3 and value 1
// only the last 0 turns into 1. An entry too short to have the field stays as it is, and an
// unknown id leaves the list unchanged.
QString SubTaskEdit::setEntryField(const QString &list, const QString &id, int field, const QString &value)
{
    QStringList entries = list.split(QLatin1Char('|'));
    for (QString &entry : entries) {
        QStringList f = entry.split(QLatin1Char('~'));
        if (f.size() > field && f.first() == id) {
            f[field] = value;
            entry = f.join(QLatin1Char('~'));
        }
    }
    return entries.join(QLatin1Char('|'));
}

// Works on a copy of the record and hands it to detailsUpdate. The open task must be the parent of
// the sub-task, so callers compare the task id first.
void SubTaskEdit::storeField(const QString &id, int field, const QString &value)
{
    const TaskDetailRecord *top = Task_db::detailsObject();
    if (!top)
        return;
    TaskDetailRecord r = *top;
    TaskDetail::setField(r, TaskDetail::subTask, setEntryField(TaskDetail::field(r, TaskDetail::subTask), id, field, value));
    Task_db::detailsUpdate(r);
}

// The date is the service's first: the row shows it once the service has taken it.
void SubTaskEdit::sendDate(const QString &id, const QString &date)
{
    const QString parent = Task_db::detailsTaskId();
    const LatestLoad::Guard live = m_session.session();
    QPointer<SubTaskEdit> self(this);
    TaskDueDate::send(
        this, id, date,
        [self, live, parent, id, date] {
            // The answer is dropped if the session has ended or another task is open, since
            // storeField writes to whichever record is on top.
            if (!live() || Task_db::detailsTaskId() != parent)
                return;
            self->storeField(id, kDateField, date);
            self->rowsFromRecord();
            self->showRows();
        },
        [self, live] {
            if (live())
                Alert::show(QStringLiteral("Uyarı"), DATE_FAILED, QStringLiteral("Kapat"));
        });
}

void SubTaskEdit::toggleStatus(int index)
{
    // The index is not checked here; rowSettings has just looked it up. From here on only the id
    // is used, as rows may move before the answer comes.
    const QString id = m_rows[index].id;
    const QString before = m_rows[index].complete;
    // Whatever is not 1 counts as open, so an empty status also becomes 1.
    const QString status = before == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    // The row turns at once and back on a failure.
    m_rows[index].complete = status;
    showRows();
    Task_db::status_change_task_id = id;
    const QString parent = Task_db::detailsTaskId();
    const LatestLoad::Guard live = m_session.session();
    QPointer<SubTaskEdit> self(this);
    // Puts back the exact earlier value, not the opposite of the new one. If the rows were rebuilt
    // without this sub-task, nothing matches and they stay as they are.
    const auto restore = [self, id, before] {
        if (!self)
            return;
        for (SubTaskRow &r : self->m_rows)
            if (r.id == id)
                r.complete = before;
        self->showRows();
    };
    TaskStatus::send(
        this, id, status,
        [self, live, parent, id, status, restore] {
            if (!live())
                return;
            // The service took the change, but the record on top belongs to another task and must
            // not be written. The row still held here goes back to its earlier value.
            if (Task_db::detailsTaskId() != parent) {
                restore();
                return;
            }
            // Only the record is left to update; the row has shown the new status since the tap.
            self->storeField(id, kStatusField, status);
        },
        [self, live, restore] {
            if (!live())
                return;
            restore();
            Alert::show(QStringLiteral("Uyarı"), STATUS_FAILED, QStringLiteral("Kapat"));
        });
}
