#pragma once
// The one create-project sender of the module: every screen that owns a new-project form sends
// new_project through it when the form reports "NewProjectDataSuccess".

#include <QObject>
#include <QString>
#include <functional>

namespace ProjectCreate {

inline const QString FAILED =
    QStringLiteral("Proje oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

// Sends new_project of Task_db. On a new id the success alert shows, PROJECT_FILTER goes back to
// "4" and created runs: the owner shows its bottom bar, hides the form and loads its projects
// again. On any other answer or a network failure the failure alert shows and the form stays
// as it was. Nothing runs once guard is gone.
void send(QObject *guard, std::function<void()> created);

} // namespace ProjectCreate
