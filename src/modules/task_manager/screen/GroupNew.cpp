/*
 * Collects a name and members in Task_db and sends them as one request. initialize resets both
 * fields, the dialog and the member list change them, and buttonTapped reads them back. Nothing is
 * sent before that tap, so closing the form needs no undo.
 */
#include "GroupNew.h"

#include "GroupUser.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/GroupTasks.h"
#include "modules/task_manager/data/Task_db.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "setup/Scn.h"

GroupNew::GroupNew()
    : GroupForm({QStringLiteral("GroupNew"), QStringLiteral("Yeni Grup Oluştur"), QStringLiteral("Grup Oluştur"),
                 QStringLiteral("icon_circle_check_32"), 0x3EB53A, QString()})
{
}

void GroupNew::initialize()
{
    Task_db::project_new_name.clear();
    // Starting from an empty string leaves the creator as the only member and drops those of an
    // earlier form.
    Task_db::project_user_data = Task_db::nameListAdd(QString(), User_db::SICIL_NO, User_db::NAME);
    open();
}

void GroupNew::backClick()
{
    disposeTemporarily();
}

void GroupNew::editName()
{
    QPointer<GroupNew> self(this);
    Dialog_db::inputShow(QStringLiteral("Grup Adı"), QStringLiteral("Grup adını oluştur"), Task_db::project_new_name,
                         QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"), [self](bool confirmed, const QString &text) {
                             if (!self || !confirmed)
                                 return;
                             // An empty name is accepted here and only stopped by buttonTapped.
                             Task_db::project_new_name = text;
                             self->rebuild();
                         });
}

void GroupNew::buttonTapped()
{
    if (Task_db::project_new_name.isEmpty()) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Grup adı boş olamaz. Lütfen bir grup adı yazınız."),
                    QStringLiteral("Kapat"));
        return;
    }
    // One alert serves a missing service, a refused request and a failed one. It captures nothing,
    // so it can run whatever has become of the form.
    const auto fail = [] {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Yeni grup oluşturulurken hata oluştu. Daha sonra tekrar dene"),
                    QStringLiteral("Kapat"));
    };
    if (!Scn::SERVICE) {
        fail();
        return;
    }
    m_session.sendInSession(
        {{QStringLiteral("do"), QStringLiteral("new-group")},
         {QStringLiteral("name"), Task_db::project_new_name},
         {QStringLiteral("members"), GroupTasks::memberIds(Task_db::project_user_data)},
         {QStringLiteral("zone"), User_db::ZONE}},
        [this, fail](const QString &answer) {
            if (answer != QLatin1String("r=s")) {
                // The form stays open with its name and members.
                fail();
                return;
            }
            Alert::show(QStringLiteral("Tebrikler"), QStringLiteral("Grup başarıyla oluşturuldu."), QStringLiteral("Kapat"));
            // The shell is told before the form hides, and only after "r=s"; any other answer
            // leaves the form and its fields in place for another try.
            send(QStringLiteral("newProjectSuccess"));
            disposeTemporarily();
        },
        fail);
}
