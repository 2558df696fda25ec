#include "TaskNew.h"

#include "TaskNewAssignedUser.h"
#include "TaskNewCCUser.h"
#include "TaskNewGroupEdit.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/TaskNewList.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QDateTime>

namespace {
constexpr quint32 kGreen = 0x3EB53A;

QDate today()
{
    return QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
}

} // namespace

TaskNew::TaskNew() : Screen(QStringLiteral("TaskNew"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<TaskNew> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        // new_task is blank by now: the body drops what it showed.
        self->disposeTemporarily();
        self->rebuild();
    });
}


ListLoader *TaskNew::body() const
{
    return m_list;
}

TaskNewAssignedUser *TaskNew::assignedList() const
{
    return m_assigned;
}

TaskNewCCUser *TaskNew::ccList() const
{
    return m_cc;
}

TaskNewGroupEdit *TaskNew::groupList() const
{
    return m_group;
}

QString TaskNew::dateText(const QDate &day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day());
}

void TaskNew::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_list = new ListLoader(top, bottom, rowClass<TaskNewList>(), 1);
    m_list->setName(QStringLiteral("task_new_list"));
    addChild(m_list);
    m_list->disposeTemporarily();

    m_bar = new NavigationBar(top, QStringLiteral("Yeni Görev Oluştur"), QStringLiteral("icon_close_32"),
                              QStringLiteral("taskNewBack_btn"));
    addChild(m_bar);
    m_bar->colorChange(0x222B37, 0xFFFFFF);

    // The create bar: a green line along its top, the check and the text centred.
    const double y = App::height - bottom;
    Create::movie_clip(this, QStringLiteral("create_bg"), 0xFFFFFF, QRectF(0, y, App::width, bottom), 1);
    Create::movie_clip(this, QStringLiteral("create_line"), kGreen, QRectF(0, y, App::width, 2), 1);
    platform::Label *label =
        Create::text_field(this, QStringLiteral("create_txt"), QStringLiteral("Görevi Oluştur"), Theme::fontSize(0),
                           platform::Label::Align::Left, Theme::regularFontName, kGreen, QRectF(0, y, App::width, bottom));
    platform::Symbol *check = Create::icon(this, QStringLiteral("icon_circle_check_32"), QStringLiteral("create_icon"), 1,
                                           QRectF(), false, true, true, kGreen, IconSize::SMALL);
    if (label && check) {
        const double gap = px(12);
        const double textW = label->textWidth();
        const double x = (App::width - (check->width() + gap + textW)) / 2;
        check->setXY(x, y + bottom / 2 - check->height() / 2);
        label->setX(x + check->width() + gap);
    }
    Create::movie_clip(this, QStringLiteral("taskNew_btn"), 0x000000, QRectF(0, y, App::width, bottom), 0, true);

    // The lists lie above the body and the bars.
    const auto hold = [this](auto *list) {
        addChild(list);
        list->disposeTemporarily();
        list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
            onList(static_cast<platform::DataEvent &>(e).data);
        });
        return list;
    };
    m_assigned = hold(new TaskNewAssignedUser);
    m_cc = hold(new TaskNewCCUser);
    m_group = hold(new TaskNewGroupEdit);
}

void TaskNew::initialize(const QString &group, const QString &date)
{
    Task_db::new_task = {};
    Task_db::new_task.createdBy = User_db::SICIL_NO;
    // Today unless the opener gives a day, so that no new task is born overdue.
    Task_db::new_task.taskDate = date.isEmpty() ? dateText(today()) : date;
    Task_db::new_task.taskGroup = group;
    for (Screen *list : {static_cast<Screen *>(m_assigned), static_cast<Screen *>(m_cc), static_cast<Screen *>(m_group)})
        if (list)
            list->disposeTemporarily();
    reopen();
}

void TaskNew::reopen()
{
    rebuild();
    Screen::initialize();
}

void TaskNew::disposeTemporarily()
{
    // A date chosen after the form has gone would land in another opening's record.
    m_date.cancel();
    Screen::disposeTemporarily();
}

void TaskNew::backClick()
{
    send(QStringLiteral("NewTaskBackClose"));
}

void TaskNew::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void TaskNew::rebuild()
{
    if (m_list)
        m_list->initialize(1);
}

void TaskNew::onTouch(platform::TouchEvent &e)
{
    // Taps inside an open list are the list's own.
    for (Screen *list : {static_cast<Screen *>(m_assigned), static_cast<Screen *>(m_cc), static_cast<Screen *>(m_group)})
        if (list && e.target() && (e.target() == list || list->isAncestorOf(e.target())))
            return;
    const QString name = e.targetName();
    if (name == QLatin1String("taskNewBack_btn")) {
        backClick();
        return;
    }
    if (name == QLatin1String("taskNew_btn")) {
        check();
        return;
    }
    // A drag of the body is no tap on the band it ends over.
    if (!m_list || m_list->scrollListMoving())
        return;
    if (name == QLatin1String("editName_btn")) {
        editText(true);
    } else if (name == QLatin1String("editDsc_btn")) {
        editText(false);
    } else if (name == QLatin1String("editAssigned_btn")) {
        m_list->disposeTemporarily();
        m_assigned->initialize();
    } else if (name == QLatin1String("editCC_btn")) {
        m_list->disposeTemporarily();
        m_cc->initialize();
    } else if (name == QLatin1String("editGroup_btn")) {
        if (Task_db::project_ar.isEmpty())
            Alert::show(QStringLiteral("Bilgi"),
                        QStringLiteral("Grup listesi boş. Göreve grup eklemek için, önce yeni bir grup oluşturmalısın."),
                        QStringLiteral("Kapat"));
        else
            m_group->initialize();
    } else if (name == QLatin1String("editDate_btn")) {
        openDate();
    }
}

void TaskNew::onList(const QString &message)
{
    Screen *list = nullptr;
    if (message == QLatin1String("AssignedUserListHide"))
        list = m_assigned;
    else if (message == QLatin1String("AssignedCCUserListHide"))
        list = m_cc;
    else if (message == QLatin1String("groupEditHide"))
        list = m_group;
    if (!list)
        return;
    list->disposeTemporarily();
    rebuild();
}

void TaskNew::editText(bool name)
{
    const QString current = name ? Task_db::new_task.taskName : Task_db::new_task.taskDsc;
    QPointer<TaskNew> self(this);
    // Only "Kaydet" (or Enter) stores: any other close keeps what was there.
    Dialog_db::inputShow(name ? QStringLiteral("Görev İsmi") : QStringLiteral("Görev Açıklaması"),
                         name ? QStringLiteral("Görev ismini ekle/düzenle") : QStringLiteral("Görev açıklamasını ekle/düzenle"),
                         current, QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, name](bool confirmed, const QString &text) {
                             if (!self || !confirmed)
                                 return;
                             (name ? Task_db::new_task.taskName : Task_db::new_task.taskDsc) = text;
                             self->rebuild();
                         });
}

void TaskNew::openDate()
{
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    const std::optional<QDate> shown = Task_db::dueDay(Task_db::new_task.taskDate);
    request.date = shown ? *shown : today();
    request.acceptLabel = QStringLiteral("Tamam");
    request.cancelLabel = QStringLiteral("Vazgeç");
    m_date.open(this, request, [this](const QDate &day) {
        Task_db::new_task.taskDate = dateText(day);
        rebuild();
    });
}

void TaskNew::check()
{
    const NewTaskRecord &t = Task_db::new_task;
    QString problem;
    if (t.taskName.isEmpty())
        problem = QStringLiteral("Lütfen bir görev adı yazın.");
    else if (t.taskDate.isEmpty())
        problem = QStringLiteral("Lütfen görev tarihini belirleyin.");
    else if (t.taskGroup.isEmpty() && t.taskAssigned.isEmpty())
        problem = QStringLiteral("Lütfen görevi bir kişiye veya bir gruba atamalısın.");
    if (!problem.isEmpty()) {
        Alert::show(QStringLiteral("Bilgi"), problem, QStringLiteral("Kapat"));
        return;
    }
    send(QStringLiteral("NewTaskDataSuccess"));
}
