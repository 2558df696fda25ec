#pragma once
// The one create-project sender of the module: every screen that owns a new-project form sends
// new_project through it when the form reports "NewProjectDataSuccess".

#include <QObject>
#include <QString>
#include <functional>

namespace ProjectCreate {

inline const QString FAILED =
    QStringLiteral("Proje oluştururken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

inline const QString CREATED = QStringLiteral("Yeni proje başarıyla oluşturuldu.");

// Sends new_project of Task_db. On a new id PROJECT_FILTER goes back to "4" and created runs: the
// owner tells of it, shows its bottom bar, hides the form and loads its projects again. On any
// other answer or a network failure failed runs: the owner alerts, its form stays as it was.
// Nothing runs once guard is gone.
void send(QObject *guard, std::function<void()> created, std::function<void()> failed);

} // namespace ProjectCreate
