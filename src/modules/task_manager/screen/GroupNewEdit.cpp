/*
 * Edits an existing group, with each change sent as its own request. rename and leave go through
 * sendChange, which drops an answer if the form is gone, the session has ended or project_edit_id
 * names another group by then. The store is changed only after the server has said "r=s", so the
 * form keeps showing the old name until then. Member changes are sent by GroupUser, which is
 * created in its EDIT mode for this form.
 */
#include "GroupNewEdit.h"

#include "GroupUser.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "net/service/Service.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "setup/Scn.h"

namespace {

// Sends one change of the group; done runs on "r=s", fail on anything else.
void sendChange(QObject *guard, const RequestPairs &pairs, std::function<bool()> current, std::function<void()> done,
                std::function<void()> fail)
{
    // Without a service fail runs at once, inside the call and without asking current.
    if (!Scn::SERVICE) {
        fail();
        return;
    }
    QPointer<QObject> self(guard);
    Scn::SERVICE->sendData(
        pairs, Domain::app, true,
        [self, current, done, fail](const QString &answer) {
            // An outdated answer runs neither done nor fail, so it raises no alert either. Since
            // the guard is tested here, done may use the form without testing it again.
            if (!self || !current())
                return;
            if (answer == QLatin1String("r=s"))
                done();
            else
                fail();
        },
        [self, current, fail] {
            if (self && current())
                fail();
        });
}

} // namespace

GroupNewEdit::GroupNewEdit()
    : GroupForm({QStringLiteral("GroupNewEdit"), QStringLiteral("Grubu Düzenle"), QStringLiteral("Gruptan Ayrıl"),
                 QStringLiteral("icon_logout_filled_32"), 0xFF5263, GroupUser::EDIT})
{
}

void GroupNewEdit::initialize()
{
    // Resets nothing, unlike the new-group form: the name, the members and project_edit_id must
    // already be in the store for the group to be edited.
    open();
}

void GroupNewEdit::backClick()
{
    // Sent at every closing, even when nothing was changed, and ahead of the hiding.
    send(QStringLiteral("LeaveGroupSuccess"));
    disposeTemporarily();
}

void GroupNewEdit::editName()
{
    askName(Task_db::project_new_name);
}

void GroupNewEdit::askName(const QString &text)
{
    // The preset text is a parameter and not read from the store, so that a name the server did
    // not take can be offered again while the store keeps the old one.
    QPointer<GroupNewEdit> self(this);
    Dialog_db::inputShow(QStringLiteral("Grup Adı"), QStringLiteral("Grup adını düzenle"), text,
                         QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"), [self](bool confirmed, const QString &text) {
                             if (self && confirmed)
                                 self->rename(text);
                         });
}

void GroupNewEdit::rename(const QString &name)
{
    // As at creation: a group never goes without a name.
    if (name.isEmpty()) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Grup adı boş olamaz. Lütfen bir grup adı yazınız."),
                    QStringLiteral("Kapat"));
        return;
    }
    const LatestLoad::Guard live = m_session.session();
    // The id is fixed at sending. If group "7" is renamed and "9" is being edited when the answer
    // comes, the comparison fails and the name of "9" is not overwritten.
    const QString group = Task_db::project_edit_id;
    QPointer<GroupNewEdit> self(this);
    sendChange(
        this, {{QStringLiteral("do"), QStringLiteral("update-group-name")}, {QStringLiteral("id"), group},
               {QStringLiteral("name"), name}},
        [live, group] { return live() && Task_db::project_edit_id == group; },
        [self, name] {
            Task_db::project_new_name = name;
            self->rebuild();
        },
        // What was typed comes back in the dialog after the alert.
        [self, name] {
            Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Grup adı değiştirilemedi. Daha sonra tekrar dene"),
                        QStringLiteral("Kapat"), [self, name] {
                            // The alert is closed some time later, so the form is tested again:
                            // the dialog must not open over another screen.
                            if (self && self->isVisible())
                                self->askName(name);
                        });
        });
}

void GroupNewEdit::buttonTapped()
{
    QPointer<GroupNewEdit> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"),
                     QStringLiteral("Gruptan ayrılmak istediğine emin misin? Gruptan ayrılırsan yönetici özelliklerin "
                                    "kaybolacaktır."),
                     QStringLiteral("Evet, Ayrıl"), QStringLiteral("Vazgeç"), [self] {
                         // Only the confirmed answer leads here, and the form may have been
                         // deleted while the question was up.
                         if (self)
                             self->leave();
                     });
}

void GroupNewEdit::leave()
{
    const LatestLoad::Guard live = m_session.session();
    const QString group = Task_db::project_edit_id;
    QPointer<GroupNewEdit> self(this);
    // Leaving is the removal of a member with the user's own id, the one id that GroupUser::remove
    // refuses.
    sendChange(
        this, {{QStringLiteral("do"), QStringLiteral("delete-group-member")}, {QStringLiteral("id"), group},
               {QStringLiteral("members"), User_db::SICIL_NO}, {QStringLiteral("zone"), User_db::ZONE}},
        [live, group] { return live() && Task_db::project_edit_id == group; },
        [self] {
            Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Gruptan başarıyla ayrıldın."), QStringLiteral("Kapat"));
            // Closing through backClick sends "LeaveGroupSuccess" as well as hiding the form.
            self->backClick();
        },
        [] {
            Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Gruptan ayrılırken hata oluştu. Daha sonra tekrar dene"),
                        QStringLiteral("Kapat"));
        });
}
