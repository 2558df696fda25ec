/*
 * Loads one plan, draws it as a single list row and keeps two child screens over it, the targets
 * and the edit form. initialize() sends the request, loaded() stores the targets in Task_db,
 * builds m_record and only then shows the screen; failed() closes it. Taps come in through
 * onTouch(), while the children answer with text messages that onTargets() and onEdit() act on or
 * pass to the owner. The plan is whichever one Task_db::workarea_list_id names, so that id must be
 * set before initialize().
 */
#include "WorkingAreaDetails.h"

#include "WorkingAreaEdit.h"
#include "WorkingAreaTarget.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaDetailsList.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
const QString kBack = QStringLiteral("workingDetailsBack_btn");
const QString kEdit = QStringLiteral("workingAreaEdit_btn");
const QString kTargets = QStringLiteral("editWorkingAreaTarget_btn");

// True for the screen itself and for whatever lies under it in the display tree. A null screen or
// target gives false, so the tap is then handled as one on the details.
bool inside(platform::Node *screen, platform::Node *target)
{
    return screen && target && (target == screen || screen->isAncestorOf(target));
}
} // namespace

WorkingAreaDetails::WorkingAreaDetails() : Screen(QStringLiteral("WorkingAreaDetails"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<WorkingAreaDetails> self(this);
    // The callback can outlive this screen, so it holds a QPointer: once the screen is destroyed
    // it finds null and does nothing. It empties the record and the rows so that one user's plan
    // does not stay for the next.
    User_db::registerForget([self] {
        if (!self)
            return;
        self->m_record = {};
        self->m_changed = false;
        if (self->m_list)
            self->m_list->clear();
    });
}

void WorkingAreaDetails::onAddedToStage()
{
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(App::top_height, App::bottom_height, rowClass<WorkingAreaDetailsList>(), 1);
    m_list->setName(QStringLiteral("working_details_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_bar = new NavigationBar(App::top_height, QStringLiteral("Çalışma Planı Detayları"), QStringLiteral("icon_back_32"),
                              kBack);
    addChild(m_bar);

    // The children are added after the list and the bar, so they lie above both, with the edit
    // form on top. Each is hidden before its listener is attached, so nothing sent during that
    // first hiding reaches the handlers.
    m_target = new WorkingAreaTarget;
    addChild(m_target);
    m_target->disposeTemporarily();
    m_target->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onTargets(static_cast<platform::DataEvent &>(e).data);
    });
    m_edit = new WorkingAreaEdit;
    addChild(m_edit);
    m_edit->disposeTemporarily();
    m_edit->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onEdit(static_cast<platform::DataEvent &>(e).data);
    });
}

bool WorkingAreaDetails::creator() const
{
    // Without the first test, an empty user id would match a plan whose creator is empty too, and
    // the edit icon would appear with nobody signed in.
    return !User_db::SICIL_NO.isEmpty() && Task_db::workingCreatedBy(Task_db::workarea_list_id) == User_db::SICIL_NO;
}

void WorkingAreaDetails::initialize()
{
    // Changes count from this opening on, so a plan edited earlier does not make a plain close
    // report a refresh.
    m_changed = false;
    if (m_bar) {
        if (creator())
            m_bar->iconRightLoad(QStringLiteral("icon_edit_32"), kEdit);
        else
            m_bar->deleteRightIcon();
    }
    // The screen is not shown here: loaded() does that once the rows are built, so no old plan
    // appears meanwhile.
    load();
}

void WorkingAreaDetails::disposeTemporarily()
{
    // A late answer would reach loaded(), whose Screen::initialize() would bring the hidden screen
    // back.
    m_load.drop();
    if (m_target)
        m_target->disposeTemporarily();
    if (m_edit && m_edit->isVisible())
        m_edit->disposeTemporarily();
    Screen::disposeTemporarily();
}

void WorkingAreaDetails::backClick()
{
    send(m_changed ? QStringLiteral("WorkingRefreshSuccess") : QStringLiteral("WorkingEditClose"));
}

// A hidden targets screen can be passed over, since its next initialize() draws the targets afresh
// from Task_db.
void WorkingAreaDetails::refreshUpdate()
{
    if (m_target && m_target->isVisible())
        m_target->refreshUpdate();
}

void WorkingAreaDetails::deleteUpdate()
{
    // The visibility test matters here: the child's deleteUpdate() moves to its project level and
    // sends a request, which must not happen behind a closed screen.
    if (m_target && m_target->isVisible())
        m_target->deleteUpdate();
}

void WorkingAreaDetails::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void WorkingAreaDetails::onTouch(platform::TouchEvent &e)
{
    // Taps inside the targets or the edit screen are theirs.
    if (inside(m_target, e.target()) || inside(m_edit, e.target()))
        return;
    const QString name = e.targetName();
    if (name == kBack) {
        backClick();
    } else if (name == kEdit) {
        // The icon was chosen at initialize(); the right to edit is tested again against the user
        // and plan of this moment.
        if (!creator() || !m_edit)
            return;
        // The edit form opens with the bottom menu hidden; onEdit() sends "ShowBottomMenu" for
        // every message that ends the editing.
        send(QStringLiteral("HideBottomMenu"));
        // The form takes a copy of the record. What it changes comes back through onEdit(), not
        // through this object.
        m_edit->initialize(m_record);
    } else if (name == kTargets) {
        // A tap that lands while the list is still scrolling does not open the targets.
        if (m_list && !m_list->scrollListMoving() && m_target)
            m_target->initialize();
    }
}

void WorkingAreaDetails::onTargets(const QString &message)
{
    if (message == QLatin1String("WorkingAreaTargetBack")) {
        if (m_target)
            m_target->disposeTemporarily();
        // Targets may have been added or edited there, and m_record.targetList holds their names,
        // so the plan is loaded again.
        load();
    } else if (message == QLatin1String("HideBottomMenu") || message == QLatin1String("ShowBottomMenu") ||
               message == QLatin1String("showDetails") || message == QLatin1String("EditProject")) {
        // These four go to the owner unchanged; other messages are dropped.
        send(message);
    }
}

void WorkingAreaDetails::onEdit(const QString &message)
{
    // The form stays up at this point. Its own backClick() follows with "WorkingAreaBackSuccess",
    // which comes through here again and hides it.
    if (message == QLatin1String("WorkingAreaDeleteSuccess")) {
        send(QStringLiteral("ShowBottomMenu"));
        send(QStringLiteral("WorkingRefreshSuccess"));
        return;
    }
    const bool changed = message == QLatin1String("WorkingAreaEditSuccess");
    if (!changed && message != QLatin1String("WorkingAreaBackSuccess"))
        return;
    send(QStringLiteral("ShowBottomMenu"));
    if (m_edit) {
        m_edit->disposeTemporarily();
        // The edit screen worked on the record: the body shows what it changed.
        if (changed && m_edit->record().workingAreaId == m_record.workingAreaId) {
            // Only the two fields the form can change are copied; the creator and the target names
            // stay as loaded. The ids must agree, so that a form still holding another plan cannot
            // overwrite this one.
            m_record.workingAreaName = m_edit->record().workingAreaName;
            m_record.dsc = m_edit->record().dsc;
            // From now on backClick() answers "WorkingRefreshSuccess" instead of
            // "WorkingEditClose".
            m_changed = true;
            if (isVisible())
                rebuild();
        }
    }
}

void WorkingAreaDetails::load()
{
    m_load.send({{QStringLiteral("do"), QStringLiteral("details-workingarea")},
                 {QStringLiteral("working-area-id"), Task_db::workarea_list_id},
                 {QStringLiteral("zone"), User_db::ZONE}},
                [this](const QString &answer) { loaded(answer); }, [this] { failed(); });
}

void WorkingAreaDetails::loaded(const QString &answer)
{
    // A refusal or a garbled answer says nothing of the plan: the same as a failed load.
    const auto targets = answer == QLatin1String("r=x") ? std::nullopt : TaskAnswer::workareaTargets(answer);
    // Only a missing value counts as failure. A list with no entries goes on and shows a plan
    // without targets.
    if (!targets) {
        failed();
        return;
    }
    // The targets screen draws from this same list, so opening it needs no request of its own.
    Task_db::workarea_target_list = *targets;
    QString list;
    for (const TaskWorkareaTargetRecord &t : *targets)
        list = Task_db::nameListAdd(list, t.id, t.name);
    const QString plan = Task_db::workarea_list_id;
    // Emptied first, so a field not set below cannot keep the previous plan's value.
    m_record = {};
    m_record.workingAreaId = plan;
    m_record.workingAreaName = Task_db::workingName(plan);
    m_record.createdBy = Task_db::workingCreatedBy(plan);
    m_record.dsc = Task_db::workingDsc(plan);
    m_record.targetList = list;
    rebuild();
    Screen::initialize();
}

// The details close; the plan screen is back at its list.
void WorkingAreaDetails::failed()
{
    // Reached by the reload after the targets screen as well: if that one fails, details already
    // on view close too.
    Alert::show(QStringLiteral("Uyarı"), LOAD_FAILED, QStringLiteral("Kapat"));
    disposeTemporarily();
    send(QStringLiteral("WorkingEditClose"));
}

void WorkingAreaDetails::rebuild()
{
    if (m_list) {
        m_list->setVisible(true);
        // The body is one row that gets the whole record. fromValue() copies it, so a later change
        // to m_record shows only after another rebuild().
        m_list->initialize(1, QVariant::fromValue(m_record));
    }
}
