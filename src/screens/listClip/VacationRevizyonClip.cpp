/*
 * Revises the request at User_db::talep_selected. The constructor fills the fields from that
 * record, kaydetClick sends them, and phpSuccess ends in sent, in an alert that keeps the form, or
 * in a read-back of the list. The record is looked up again when sending and after a lost answer,
 * so the selection must keep meaning the same request while the form is open.
 */
#include "VacationRevizyonClip.h"

#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "utils/ServiceAnswer.h"

#include <QPointer>

VacationRevizyonClip::VacationRevizyonClip(int index) : VacationFormClip(index)
{
    setName(QStringLiteral("VacationRevizyonClip"));
    // gdate is the departure and cdate the return. A selection outside the list gives a default
    // record.
    const User_db::TalepRecord request = User_db::talep_ar.value(User_db::talep_selected);
    setFieldText(QStringLiteral("cikis"), request.gdate);
    setFieldText(QStringLiteral("donus"), request.cdate);
    // The reason starts as the placeholder, which counts as missing, so nothing can be sent until
    // it is replaced.
    setFieldText(QStringLiteral("neden"), PLACEHOLDER);
}

QDate VacationRevizyonClip::minDate() const
{
    // This limits what the pickers offer; the dates taken over from the request are not altered by
    // it.
    return today();
}

void VacationRevizyonClip::drawGame()
{
    double y = px(30);
    y = block(QStringLiteral("cikis"), QStringLiteral("Çıkış Tarihi"), y, true, 30, 80);
    y = block(QStringLiteral("donus"), QStringLiteral("Dönüş Tarihi"), y, true, 30, 80);
    y = block(QStringLiteral("neden"), QStringLiteral("Revizyon Nedeni"), y, true, 90, 280);
    sendButton(QStringLiteral("Revizyon Talebi Gönder"), y);
}

void VacationRevizyonClip::thisClick()
{
    const QString name = click_name;
    const QString reason = QStringLiteral("Lütfen revizyon talebi nedeninizi yazın.");
    if (fieldClick(name, QStringLiteral("Revizyon Talebi"), reason))
        return;
    if (name == QLatin1String("kaydet_btn"))
        kaydetClick();
}

void VacationRevizyonClip::kaydetClick()
{
    if (!readyToSend(QStringLiteral("Lütfen revizyon talebi nedeninizi yazın.")))
        return;
    const User_db::TalepRecord request = User_db::talep_ar.value(User_db::talep_selected);
    QPointer<VacationRevizyonClip> self(this);
    sendRequest({{QStringLiteral("do"), QStringLiteral("revision-request")},
                 {QStringLiteral("reg-id"), User_db::SICIL_NO},
                 {QStringLiteral("request-id"), request.id},
                 {QStringLiteral("s-date"), fieldText(QStringLiteral("cikis"))},
                 {QStringLiteral("e-date"), fieldText(QStringLiteral("donus"))},
                 {QStringLiteral("comment"), fieldText(QStringLiteral("neden"))}},
                [self](const QString &answer) {
                    if (self)
                        self->phpSuccess(answer);
                });
}

// Finds the request by its id in field 6 and reads its status from field 4. With statusBefore "0",
// a row now at "6" gives true and one still at "0" gives false; a request absent from the list
// also gives false. With statusBefore "6" a "6" would prove nothing, hence the empty result.
std::optional<bool> VacationRevizyonClip::revised(const QString &requests, const QString &requestId,
                                                  const QString &statusBefore)
{
    // A request already under revision shows nothing new.
    if (requests.trimmed() == QLatin1String("r=x") || statusBefore == kRevisionStatus)
        return std::nullopt;
    for (const QStringList &row : ServiceAnswer::rows(requests, 7)) {
        if (row.at(6) == requestId)
            return row.at(4) == kRevisionStatus;
    }
    return false;
}

void VacationRevizyonClip::phpSuccess(const QString &answer)
{
    // This is asked before revisionAccepted, because a no from there ends in the error alert
    // without the list being read.
    if (LostAnswer::isLost(answer, QStringLiteral("ok"))) {
        const User_db::TalepRecord request = User_db::talep_ar.value(User_db::talep_selected);
        QPointer<VacationRevizyonClip> self(this);
        // The matcher holds its own copy of the record, so its status stays the earlier one even
        // if talep_ar is refilled.
        readBack([request](const QString &list) { return revised(list, request.id, request.status); },
                 [self] { self->sent(); });
        return;
    }
    if (!SelfServiceAnswers::revisionAccepted(answer)) {
        Alert::show(QStringLiteral("Uyarı!"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
        return;
    }
    sent();
}

// The common end of a direct acceptance and of one confirmed by the read-back.
void VacationRevizyonClip::sent()
{
    Alert::toast(QStringLiteral("Revizyon talebiniz başarıyla oluşturuldu."));
    ListRow::send(QString());
}
