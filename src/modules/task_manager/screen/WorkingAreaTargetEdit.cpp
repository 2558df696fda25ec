#include "WorkingAreaTargetEdit.h"

#include "FormFlow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "theme/navigationBar/NavigationBar.h"

WorkingAreaTargetEdit::WorkingAreaTargetEdit()
    : WorkingAreaTargetForm(QStringLiteral("WorkingAreaTargetEdit"), QStringLiteral("Hedefi Düzenle"))
{
}

void WorkingAreaTargetEdit::onAddedToStage()
{
    WorkingAreaTargetForm::onAddedToStage();
    if (m_bar) {
        m_bar->iconRightLoad(QStringLiteral("icon_delete_32"), QStringLiteral("targetEditDelete_btn"));
        m_bar->colorChange(0x222B37, 0xFFFFFF);
    }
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

std::function<bool()> WorkingAreaTargetEdit::current()
{
    const QString id = Task_db::new_target.targetId;
    const LatestLoad::Guard live = session();
    return [live, id] { return live() && Task_db::new_target.targetId == id; };
}

void WorkingAreaTargetEdit::textSaved(bool name, const QString &text)
{
    if (!FormFlow::named(name, text, QStringLiteral("Uyarı"), NAME_EMPTY))
        return;
    const QString id = Task_db::new_target.targetId;
    FormFlow::change(
        this,
        {{QStringLiteral("do"), name ? QStringLiteral("update-target-name") : QStringLiteral("update-target-dsc")},
         {QStringLiteral("id"), id},
         {name ? QStringLiteral("name") : QStringLiteral("dsc"), text}},
        current(),
        [this, id, name, text] {
            if (name) {
                Task_db::target_edit_name = text;
                Task_db::new_target.targetName = text;
            } else {
                Task_db::new_target.dsc = text;
            }
            const auto entry = Task_db::target_dict.find(id);
            if (entry != Task_db::target_dict.end())
                (name ? entry->name : entry->dsc) = text;
            rebuild();
        },
        // What was typed comes back in the dialog after the alert.
        FormFlow::retry(this, name ? NAME_FAILED : DSC_FAILED, [this, name, text] { editText(name, text); }));
}

void WorkingAreaTargetEdit::dateSaved(const QString &text)
{
    const QString id = Task_db::new_target.targetId;
    FormFlow::change(
        this,
        {{QStringLiteral("do"), QStringLiteral("update-target-date")},
         {QStringLiteral("id"), id},
         {QStringLiteral("date"), text}},
        current(),
        [this, id, text] {
            Task_db::new_target.date = text;
            const auto entry = Task_db::target_dict.find(id);
            if (entry != Task_db::target_dict.end())
                entry->due_date = text;
            rebuild();
        },
        [] { FormFlow::warn(DATE_FAILED); });
}

void WorkingAreaTargetEdit::controlTapped(const QString &name)
{
    if (name == QLatin1String("targetEditDelete_btn"))
        askDelete();
}

void WorkingAreaTargetEdit::askDelete()
{
    FormFlow::confirm(this, QStringLiteral("Hedefi silmek istediğine emin misin?"), [this] {
        FormFlow::change(
            this,
            {{QStringLiteral("do"), QStringLiteral("delete-target")},
             {QStringLiteral("id"), Task_db::new_target.targetId},
             {QStringLiteral("members"), User_db::SICIL_NO},
             {QStringLiteral("zone"), User_db::ZONE}},
            current(),
            [this] {
                FormFlow::inform(QStringLiteral("Hedef başarıyla silindi."));
                send(QStringLiteral("EditTargetDeleteSuccess"));
                send(QStringLiteral("EditTargetBackClose"));
            },
            [] { FormFlow::warn(DELETE_FAILED); });
    });
}
