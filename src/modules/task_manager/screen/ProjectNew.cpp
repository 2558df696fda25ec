#include "ProjectNew.h"

#include "ProjectNewAssignedUser.h"
#include "ProjectNewGroupEdit.h"
#include "ProjectNewTargetEdit.h"
#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/ProjectNewList.h"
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

ProjectNew::ProjectNew() : Screen(QStringLiteral("ProjectNew"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<ProjectNew> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        // new_project is blank by now: the body drops what it showed.
        self->disposeTemporarily();
        self->rebuild();
    });
}


ListLoader *ProjectNew::body() const
{
    return m_list;
}

ProjectNewAssignedUser *ProjectNew::assignedList() const
{
    return m_assigned;
}

ProjectNewGroupEdit *ProjectNew::groupList() const
{
    return m_group;
}

ProjectNewTargetEdit *ProjectNew::targetList() const
{
    return m_target;
}

QList<Screen *> ProjectNew::lists() const
{
    QList<Screen *> out;
    for (Screen *list : {static_cast<Screen *>(m_assigned), static_cast<Screen *>(m_group),
                         static_cast<Screen *>(m_target)})
        if (list)
            out.append(list);
    return out;
}

void ProjectNew::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_list = new ListLoader(top, bottom, rowClass<ProjectNewList>(), 1);
    m_list->setName(QStringLiteral("project_new_list"));
    addChild(m_list);
    m_list->disposeTemporarily();

    m_bar = new NavigationBar(top, QStringLiteral("Proje Oluştur"), QStringLiteral("icon_close_32"),
                              QStringLiteral("projectNewBack_btn"));
    addChild(m_bar);
    m_bar->colorChange(0x222B37, 0xFFFFFF);

    // The create band: a green line along its top, the check and the text centred.
    const double y = App::height - bottom;
    Create::movie_clip(this, QStringLiteral("create_bg"), 0xFFFFFF, QRectF(0, y, App::width, bottom), 1);
    Create::movie_clip(this, QStringLiteral("create_line"), kGreen, QRectF(0, y, App::width, 1), 1);
    platform::Label *label =
        Create::text_field(this, QStringLiteral("create_txt"), QStringLiteral("Projeyi Oluştur"), Theme::fontSize(2),
                           platform::Label::Align::Left, Theme::regularFontName, kGreen, QRectF(0, y, App::width, bottom));
    platform::Symbol *check = Create::icon(this, QStringLiteral("icon_circle_check_32"), QStringLiteral("create_icon"), 1,
                                           QRectF(), false, true, true, kGreen, IconSize::SMALL);
    if (label && check) {
        const double gap = px(12);
        const double x = (App::width - (check->width() + gap + label->textWidth())) / 2;
        check->setXY(x, y + bottom / 2 - check->height() / 2);
        label->setX(x + check->width() + gap);
    }
    Create::movie_clip(this, QStringLiteral("projectNew_btn"), 0x000000, QRectF(0, y, App::width, bottom), 0, true);

    // The lists lie above the body and the bars.
    const auto hold = [this](auto *list) {
        addChild(list);
        list->disposeTemporarily();
        list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
            onList(static_cast<platform::DataEvent &>(e).data);
        });
        return list;
    };
    m_assigned = hold(new ProjectNewAssignedUser);
    m_group = hold(new ProjectNewGroupEdit);
    m_target = hold(new ProjectNewTargetEdit);
}

void ProjectNew::initialize()
{
    NewProjectRecord &p = Task_db::new_project;
    p = {};
    p.createdBy = User_db::SICIL_NO;
    p.createdByName = User_db::NAME;
    // Today, as new tasks are: a fixed day would send a due date long past.
    p.date = TaskNew::dateText(today());
    p.projectUser = Task_db::nameListAdd(QString(), User_db::SICIL_NO, User_db::NAME);
    const QString target = Task_db::target_list_id;
    if (!target.isEmpty())
        p.projectTarget = Task_db::nameListAdd(QString(), target, Task_db::targetName(target));
    for (Screen *list : lists())
        list->disposeTemporarily();
    rebuild();
    Screen::initialize();
}

void ProjectNew::disposeTemporarily()
{
    // A date chosen after the form has gone would land in another opening's record.
    m_date.cancel();
    for (Screen *list : lists())
        list->disposeTemporarily();
    Screen::disposeTemporarily();
}

void ProjectNew::backClick()
{
    send(QStringLiteral("NewProjectBackClose"));
}

void ProjectNew::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void ProjectNew::rebuild()
{
    if (m_list)
        m_list->initialize(1);
}

void ProjectNew::onTouch(platform::TouchEvent &e)
{
    // Taps inside an open list are the list's own.
    for (Screen *list : lists())
        if (e.target() && (e.target() == list || list->isAncestorOf(e.target())))
            return;
    const QString name = e.targetName();
    if (name == QLatin1String("projectNewBack_btn")) {
        backClick();
        return;
    }
    if (name == QLatin1String("projectNew_btn")) {
        check();
        return;
    }
    // A drag of the body is no tap on the band it ends over.
    if (!m_list || m_list->scrollListMoving())
        return;
    Screen *list = nullptr;
    if (name == QLatin1String("editName_btn"))
        editText(true);
    else if (name == QLatin1String("editDsc_btn"))
        editText(false);
    else if (name == QLatin1String("editDate_btn"))
        openDate();
    else if (name == QLatin1String("editAssigned_btn"))
        list = m_assigned;
    else if (name == QLatin1String("editTarget_btn"))
        list = m_target;
    else if (name == QLatin1String("editProject_btn"))
        list = m_group;
    if (list) {
        // The body steps out while a list covers it.
        m_list->disposeTemporarily();
        list->initialize();
    }
}

void ProjectNew::onList(const QString &message)
{
    Screen *list = nullptr;
    if (message == QLatin1String("AssignedUserListHide"))
        list = m_assigned;
    else if (message == QLatin1String("AssignedGroupListHide"))
        list = m_group;
    else if (message == QLatin1String("AssignedTargetListHide"))
        list = m_target;
    if (!list)
        return;
    list->disposeTemporarily();
    rebuild();
}

void ProjectNew::editText(bool name)
{
    const QString current = name ? Task_db::new_project.projectName : Task_db::new_project.dsc;
    QPointer<ProjectNew> self(this);
    // Only "Kaydet" (or Enter) stores: any other close keeps what was there.
    Dialog_db::inputShow(name ? QStringLiteral("Proje İsmi") : QStringLiteral("Proje Açıklaması"),
                         name ? QStringLiteral("Proje ismini düzenle") : QStringLiteral("Proje açıklamasını düzenle"),
                         current, QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, name](bool confirmed, const QString &text) {
                             if (!self || !confirmed)
                                 return;
                             (name ? Task_db::new_project.projectName : Task_db::new_project.dsc) = text;
                             self->rebuild();
                         });
}

void ProjectNew::openDate()
{
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    const std::optional<QDate> shown = Task_db::dueDay(Task_db::new_project.date);
    request.date = shown ? *shown : today();
    request.acceptLabel = QStringLiteral("Tamam");
    request.cancelLabel = QStringLiteral("Vazgeç");
    m_date.open(this, request, [this](const QDate &day) {
        Task_db::new_project.date = TaskNew::dateText(day);
        rebuild();
    });
}

void ProjectNew::check()
{
    const NewProjectRecord &p = Task_db::new_project;
    QString problem;
    if (p.projectName.isEmpty())
        problem = QStringLiteral("Lütfen bir proje adı yazın.");
    else if (p.date.isEmpty())
        problem = QStringLiteral("Lütfen proje tarihini belirleyin.");
    if (!problem.isEmpty()) {
        Alert::show(QStringLiteral("Bilgi"), problem, QStringLiteral("Kapat"));
        return;
    }
    send(QStringLiteral("NewProjectDataSuccess"));
}
