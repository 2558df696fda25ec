/*
 * Holds the three steps of adding a reference and keeps no state between them: the caller opens
 * the dialog with ask, sends the pairs from request itself, and hands the answer to added.
 */
#include "ReferenceAdd.h"

#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "screens/dialog/Alert.h"

namespace ReferenceAdd {

void ask(const QString &typed, std::function<void(bool confirmed, const QString &number)> done)
{
    Dialog_db::inputShow(QStringLiteral("Referans Ekle"), QString(), typed, QStringLiteral("Ekle"),
                         QStringLiteral("Vazgeç"), std::move(done), QStringLiteral("number"), QStringLiteral("0-9"));
}

RequestPairs request(const QString &number)
{
    return {{QStringLiteral("do"), QStringLiteral("add-to-reg-reference")},
            {QStringLiteral("reg-id"), User_db::SICIL_NO},
            {QStringLiteral("id"), number}};
}

bool added(const QString &answer, const std::function<void()> &again)
{
    // Tested before anything is announced, because what passes both tests is shown as a name.
    if (answer == QLatin1String("r=x")) {
        Alert::show(QStringLiteral("Hata!"), QStringLiteral("Kişi bulunamadı. Lütfen tekrar deneyiniz.."),
                    QStringLiteral("Tamam"), again);
        return false;
    }
    // Trimmed, so an answer of spaces or line breaks alone does not end in a toast without a name.
    if (answer.trimmed().isEmpty()) {
        Alert::show(QStringLiteral("Hata!"), QStringLiteral("Bir hata oluştu. Lütfen tekrar deneyiniz.."),
                    QStringLiteral("Tamam"), again);
        return false;
    }
    Alert::toast(answer + QStringLiteral(", referanslarınıza başarıyla eklendi."));
    return true;
}

} // namespace ReferenceAdd
