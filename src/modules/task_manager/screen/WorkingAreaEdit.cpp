/*
 * Edits one plan through dialogs and sends each change as its own request. initialize() copies the
 * owner's record; onTouch() leads to editText(), which hands the typed text to sendText(), and the
 * confirmed value is then written to m_record and Task_db and drawn by rebuild(). m_changed
 * collects whether anything was confirmed and decides which closing message backClick() sends.
 * Deleting goes through askDelete() and ends in the same backClick().
 */
#include "WorkingAreaEdit.h"

#include "FormFlow.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Event.h"

namespace {
const QString kBack = QStringLiteral("workingAreaEditBack_btn");
const QString kDelete = QStringLiteral("workEditDelete_btn");
} // namespace

WorkingAreaEdit::WorkingAreaEdit() : TaskForm(QStringLiteral("WorkingAreaEdit")) {}

void WorkingAreaEdit::forget()
{
    // Hides through Screen directly, without backClick(), so the owner gets no closing message for
    // a record that is already empty.
    m_record = {};
    m_changed = false;
    Screen::disposeTemporarily();
    if (m_list)
        m_list->clear();
}

void WorkingAreaEdit::onAddedToStage()
{
    // The 0 stands where WorkingAreaNew passes App::bottom_height: the details hide the bottom
    // menu before they open this form.
    m_list = FormFlow::body(this, 0, rowClass<WorkingAreaEditList>(), QStringLiteral("working_edit_list"));
    m_bar =
        FormFlow::bar(this, QStringLiteral("Çalışma Planı Düzenle"), kBack, QStringLiteral("icon_delete_32"), kDelete);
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
    // The message is chosen before m_changed is reset. m_record is left alone, because the owner
    // reads the new values from record() when the message arrives.
    send(m_changed ? QStringLiteral("WorkingAreaEditSuccess") : QStringLiteral("WorkingAreaBackSuccess"));
    m_changed = false;
    disposeTemporarily();
}

void WorkingAreaEdit::rebuild()
{
    if (m_list)
        m_list->initialize(1, QVariant::fromValue(m_record));
}

void WorkingAreaEdit::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    // A false result means the tap needs nothing more here; only a true one is looked up among the
    // body's fields.
    if (!bodyTap(name, kBack, kDelete, [this] { askDelete(); }))
        return;
    // The name offered for editing comes from Task_db and the description from the record.
    // sendText() updates both sources, so a second edit starts from the last confirmed text.
    if (name == QLatin1String("editName_btn"))
        editText(true, Task_db::workarea_edit_name);
    else if (name == QLatin1String("editDsc_btn"))
        editText(false, m_record.dsc);
}

void WorkingAreaEdit::editText(bool name, const QString &text)
{
    FormFlow::ask(this, {QStringLiteral("Çalışma Planı"), QStringLiteral("Çalışma planı")}, name, text,
                  [this, name](const QString &typed) { sendText(name, typed); });
}

void WorkingAreaEdit::sendText(bool name, const QString &text)
{
    // A plan is never left without a name; blanks alone are none either.
    if (!FormFlow::named(name, text, QStringLiteral("Uyarı"), NAME_EMPTY))
        return;
    // The id is fixed when the request goes out and travels into the answer, which may come after
    // another plan was opened.
    const QString id = name ? Task_db::workarea_edit_id : m_record.workingAreaId;
    if (id.isEmpty())
        return;
    // One field goes per request: a new name for plan 12 sends do=update-workingarea-name, id=12
    // and name; a description sends update-workingarea-dsc with dsc instead.
    FormFlow::change(
        this,
        {{QStringLiteral("do"), name ? QStringLiteral("update-workingarea-name") : QStringLiteral("update-workingarea-dsc")},
         {QStringLiteral("id"), id},
         {name ? QStringLiteral("name") : QStringLiteral("dsc"), text}},
        session(),
        [this, id, name, text] {
            // If plan 12's answer comes while the form holds plan 15, it must not land in 15's
            // record.
            if (m_record.workingAreaId != id)
                return;
            // find() is used so that a plan not in the dictionary is skipped instead of being
            // added half filled.
            auto entry = Task_db::workarea_dict.find(id);
            if (name) {
                Task_db::workarea_edit_name = text;
                m_record.workingAreaName = text;
                if (entry != Task_db::workarea_dict.end())
                    entry->name = text;
            } else {
                m_record.dsc = text;
                if (entry != Task_db::workarea_dict.end())
                    entry->dsc = text;
            }
            // Set only on a confirmed change, so after failed attempts alone the form still closes
            // with "WorkingAreaBackSuccess".
            m_changed = true;
            rebuild();
        },
        // What was typed comes back in the dialog after the failure alert.
        FormFlow::retry(this, name ? NAME_FAILED : DSC_FAILED, [this, name, text] { editText(name, text); }));
}

void WorkingAreaEdit::askDelete()
{
    FormFlow::confirm(this, QStringLiteral("Çalışma planını silmek istediğine emin misin?"), [this] {
        // Read when the user confirms, not when the dialog opens.
        const QString id = Task_db::workarea_edit_id;
        if (id.isEmpty())
            return;
        FormFlow::change(
            this,
            {{QStringLiteral("do"), QStringLiteral("working-area-delete")},
             {QStringLiteral("id"), id},
             {QStringLiteral("members"), User_db::SICIL_NO},
             {QStringLiteral("zone"), User_db::ZONE}},
            session(),
            [this] {
                FormFlow::inform(DELETED);
                send(QStringLiteral("WorkingAreaDeleteSuccess"));
                // Cleared so that backClick() sends "WorkingAreaBackSuccess" even if the name was
                // changed before the deletion; otherwise the details would take over the values of
                // a deleted plan.
                m_changed = false;
                backClick();
            },
            [] { FormFlow::warn(DELETE_FAILED); });
    });
}
