#include "WorkingAreaTargetEdit.h"

#include "data/User_db.h"
#include "modules/task_manager/data/TaskChange.h"
#include "modules/task_manager/data/Task_db.h"
#include "screens/dialog/Alert.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QPointer>

namespace {
void warn(const QString &message, std::function<void()> after = {})
{
    Alert::show(QStringLiteral("Uyarı"), message, QStringLiteral("Kapat"), std::move(after));
}
} // namespace

WorkingAreaTargetEdit::WorkingAreaTargetEdit()
    : WorkingAreaTargetForm(QStringLiteral("WorkingAreaTargetEdit"), QStringLiteral("Hedefi Düzenle"))
{
}

void WorkingAreaTargetEdit::onAddedToStage()
{
    WorkingAreaTargetForm::onAddedToStage();
    if (m_bar)
        m_bar->iconRightLoad(QStringLiteral("icon_delete_32"), QStringLiteral("targetEditDelete_btn"));
    if (m_bar)
        m_bar->colorChange(0x222B37, 0xFFFFFF);
}

void WorkingAreaTargetEdit::initialize()
{
    const QString id = Task_db::target_list_id;
    NewTargetRecord &t = Task_db::new_target;
    t = {};
    t.workingId = Task_db::workarea_list_id;
    t.targetId = id;
    t.targetName = Task_db::target_edit_name;
    t.createdBy = User_db::SICIL_NO;
    t.createdByName = User_db::NAME;
    t.date = Task_db::targetDate(id);
    t.dsc = Task_db::targetDsc(id);
    rebuild();
    Screen::initialize();
}

void WorkingAreaTargetEdit::backClick()
{
    send(QStringLiteral("EditTargetBackClose"));
}

void WorkingAreaTargetEdit::textSaved(bool name, const QString &text)
{
    if (name && text.trimmed().isEmpty()) {
        warn(NAME_EMPTY);
        return;
    }
    const QString id = Task_db::new_target.targetId;
    const int session = this->session();
    QPointer<WorkingAreaTargetEdit> self(this);
    const auto current = [self, session, id] {
        return self && self->session() == session && Task_db::new_target.targetId == id;
    };
    TaskChange::send(
        this,
        {{QStringLiteral("do"), name ? QStringLiteral("update-target-name") : QStringLiteral("update-target-dsc")},
         {QStringLiteral("id"), id},
         {name ? QStringLiteral("name") : QStringLiteral("dsc"), text}},
        [self, current, id, name, text] {
            if (!current())
                return;
            if (name) {
                Task_db::target_edit_name = text;
                Task_db::new_target.targetName = text;
            } else {
                Task_db::new_target.dsc = text;
            }
            const auto entry = Task_db::target_dict.find(id);
            if (entry != Task_db::target_dict.end())
                (name ? entry->name : entry->dsc) = text;
            self->rebuild();
        },
        [self, current, name, text] {
            if (!current())
                return;
            // What was typed comes back in the dialog after the alert.
            warn(name ? NAME_FAILED : DSC_FAILED, [self, name, text] {
                if (self && self->isVisible())
                    self->editText(name, text);
            });
        });
}

void WorkingAreaTargetEdit::dateSaved(const QString &text)
{
    const QString id = Task_db::new_target.targetId;
    const int session = this->session();
    QPointer<WorkingAreaTargetEdit> self(this);
    const auto current = [self, session, id] {
        return self && self->session() == session && Task_db::new_target.targetId == id;
    };
    TaskChange::send(
        this,
        {{QStringLiteral("do"), QStringLiteral("update-target-date")},
         {QStringLiteral("id"), id},
         {QStringLiteral("date"), text}},
        [self, current, id, text] {
            if (!current())
                return;
            Task_db::new_target.date = text;
            const auto entry = Task_db::target_dict.find(id);
            if (entry != Task_db::target_dict.end())
                entry->due_date = text;
            self->rebuild();
        },
        [current] {
            if (current())
                warn(DATE_FAILED);
        });
}

void WorkingAreaTargetEdit::controlTapped(const QString &name)
{
    if (name == QLatin1String("targetEditDelete_btn"))
        askDelete();
}

void WorkingAreaTargetEdit::askDelete()
{
    QPointer<WorkingAreaTargetEdit> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Hedefi silmek istediğine emin misin?"),
                     QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             self->sendDelete();
                     });
}

void WorkingAreaTargetEdit::sendDelete()
{
    const QString id = Task_db::new_target.targetId;
    const int session = this->session();
    QPointer<WorkingAreaTargetEdit> self(this);
    const auto current = [self, session, id] {
        return self && self->session() == session && Task_db::new_target.targetId == id;
    };
    TaskChange::send(
        this,
        {{QStringLiteral("do"), QStringLiteral("delete-target")},
         {QStringLiteral("id"), id},
         {QStringLiteral("members"), User_db::SICIL_NO},
         {QStringLiteral("zone"), User_db::ZONE}},
        [self, current] {
            if (!current())
                return;
            Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Hedef başarıyla silindi."), QStringLiteral("Kapat"));
            self->send(QStringLiteral("EditTargetDeleteSuccess"));
            self->send(QStringLiteral("EditTargetBackClose"));
        },
        [current] {
            if (current())
                warn(DELETE_FAILED);
        });
}
