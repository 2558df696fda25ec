#include "WorkingAreaEdit.h"

#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskChange.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
const QString kBack = QStringLiteral("workingAreaEditBack_btn");
const QString kDelete = QStringLiteral("workEditDelete_btn");
} // namespace

WorkingAreaEdit::WorkingAreaEdit() : Screen(QStringLiteral("WorkingAreaEdit"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<WorkingAreaEdit> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        ++self->m_session;
        self->m_record = {};
        self->m_changed = false;
        self->Screen::disposeTemporarily();
        if (self->m_list)
            self->m_list->clear();
    });
}

void WorkingAreaEdit::onAddedToStage()
{
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(App::top_height, 0, rowClass<WorkingAreaEditList>(), 1);
    m_list->setName(QStringLiteral("working_edit_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_bar = new NavigationBar(App::top_height, QStringLiteral("Çalışma Planı Düzenle"), QStringLiteral("icon_close_32"),
                              kBack, QStringLiteral("icon_delete_32"), kDelete);
    addChild(m_bar);
    m_bar->colorChange(0x222B37, 0xFFFFFF);
}

void WorkingAreaEdit::initialize(const WorkingPlanRecord &record)
{
    m_record = record;
    m_changed = false;
    rebuild();
    Screen::initialize();
}

void WorkingAreaEdit::disposeTemporarily()
{
    Screen::disposeTemporarily();
}

void WorkingAreaEdit::backClick()
{
    send(m_changed ? QStringLiteral("WorkingAreaEditSuccess") : QStringLiteral("WorkingAreaBackSuccess"));
    m_changed = false;
    disposeTemporarily();
}

void WorkingAreaEdit::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void WorkingAreaEdit::rebuild()
{
    if (m_list)
        m_list->initialize(1, QVariant::fromValue(m_record));
}

void WorkingAreaEdit::onTouch(platform::TouchEvent &e)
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
    if (name == QLatin1String("editName_btn"))
        editText(true, Task_db::workarea_edit_name);
    else if (name == QLatin1String("editDsc_btn"))
        editText(false, m_record.dsc);
}

void WorkingAreaEdit::editText(bool name, const QString &text)
{
    QPointer<WorkingAreaEdit> self(this);
    Dialog_db::inputShow(name ? QStringLiteral("Çalışma Planı İsmi") : QStringLiteral("Çalışma Planı Açıklaması"),
                         name ? QStringLiteral("Çalışma planı ismini düzenle")
                              : QStringLiteral("Çalışma planı açıklamasını düzenle"),
                         text, QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, name](bool confirmed, const QString &typed) {
                             if (self && confirmed)
                                 self->sendText(name, typed);
                         });
}

void WorkingAreaEdit::sendText(bool name, const QString &text)
{
    // A plan is never left without a name; blanks alone are none either.
    if (name && text.trimmed().isEmpty()) {
        Alert::show(QStringLiteral("Uyarı"), NAME_EMPTY, QStringLiteral("Kapat"));
        return;
    }
    const QString id = name ? Task_db::workarea_edit_id : m_record.workingAreaId;
    if (id.isEmpty())
        return;
    const int session = m_session;
    QPointer<WorkingAreaEdit> self(this);
    TaskChange::send(
        this,
        {{QStringLiteral("do"), name ? QStringLiteral("update-workingarea-name") : QStringLiteral("update-workingarea-dsc")},
         {QStringLiteral("id"), id},
         {name ? QStringLiteral("name") : QStringLiteral("dsc"), text}},
        [self, session, id, name, text] {
            if (!self || self->m_session != session || self->m_record.workingAreaId != id)
                return;
            auto entry = Task_db::workarea_dict.find(id);
            if (name) {
                Task_db::workarea_edit_name = text;
                self->m_record.workingAreaName = text;
                if (entry != Task_db::workarea_dict.end())
                    entry->name = text;
            } else {
                self->m_record.dsc = text;
                if (entry != Task_db::workarea_dict.end())
                    entry->dsc = text;
            }
            self->m_changed = true;
            self->rebuild();
        },
        // What was typed comes back in the dialog after the failure alert.
        [self, session, name, text] {
            if (!self || self->m_session != session)
                return;
            Alert::show(QStringLiteral("Uyarı"), name ? NAME_FAILED : DSC_FAILED, QStringLiteral("Kapat"), [self, name, text] {
                if (self && self->isVisible())
                    self->editText(name, text);
            });
        });
}

void WorkingAreaEdit::askDelete()
{
    QPointer<WorkingAreaEdit> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Çalışma planını silmek istediğine emin misin?"),
                     QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             self->sendDelete();
                     });
}

void WorkingAreaEdit::sendDelete()
{
    const QString id = Task_db::workarea_edit_id;
    if (id.isEmpty())
        return;
    const int session = m_session;
    QPointer<WorkingAreaEdit> self(this);
    TaskChange::send(
        this,
        {{QStringLiteral("do"), QStringLiteral("working-area-delete")},
         {QStringLiteral("id"), id},
         {QStringLiteral("members"), User_db::SICIL_NO},
         {QStringLiteral("zone"), User_db::ZONE}},
        [self, session] {
            if (!self || self->m_session != session)
                return;
            Alert::show(QStringLiteral("Bilgi"), DELETED, QStringLiteral("Kapat"));
            self->send(QStringLiteral("WorkingAreaDeleteSuccess"));
            self->m_changed = false;
            self->backClick();
        },
        [self, session] {
            if (self && self->m_session == session)
                Alert::show(QStringLiteral("Uyarı"), DELETE_FAILED, QStringLiteral("Kapat"));
        });
}
