/*
 * Judges whether an unanswered change went through by loading the data again, and words the alert
 * for the outcomes that are no success. check sends the load, outcomeOf turns its answer or its
 * failure into an outcome through the caller's matcher, and the caller's callback receives it.
 * Nothing is stored here between calls: the callbacks carry all the state.
 */
#include "LostAnswer.h"

#include "data/User_db.h"
#include "net/service/BusySign.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"

#include <QPointer>

namespace LostAnswer {

Outcome outcomeOf(const QString *answer, const Matcher &matcher)
{
    if (!answer)
        return Outcome::Unknown;
    const std::optional<bool> there = matcher(*answer);
    // No value from the matcher is tested first, as *there may only be read when there is one: no
    // value gives Unknown, true Done, false NotDone.
    return !there ? Outcome::Unknown : *there ? Outcome::Done : Outcome::NotDone;
}

void check(QObject *context, const RequestPairs &load, Matcher matcher, std::function<void(Outcome)> then)
{
    QPointer<QObject> self(context);
    const quint64 session = User_db::SESSION;
    // Still part of the change: the back key waits for the read-back too.
    const std::shared_ptr<void> change = BusySign::change();
    // The copies of finish hold change as well, so it lives until the last connection that carries
    // it is gone.
    auto finish = [self, session, change, then = std::move(then)](Outcome outcome) {
        if (!self || !User_db::sameSession(session))
            return;
        then(outcome);
    };
    auto *php = new PhpData;
    // php itself is the receiver, so the answer arrives even when context is gone; the test of
    // self in finish is what stops it then.
    QObject::connect(php, &PhpData::dataLoaded, php, [finish, matcher = std::move(matcher)](const DataReturnEvent &e) {
        finish(outcomeOf(&e.item, matcher));
    });
    QObject::connect(php, &PhpData::dataError, php, [finish](const DataReturnEvent &) { finish(Outcome::Unknown); });
    php->sendData(App::domain, load);
}

void alert(Kind kind, Outcome outcome, std::function<void()> onClose)
{
    QString msg;
    // Only NotDone invites a new send. Otherwise the record may exist already, so the text asks
    // for a look at the list first.
    if (outcome == Outcome::NotDone) {
        msg = kind == Kind::Create   ? QStringLiteral("Kaydınız oluşturulmadı. Lütfen tekrar gönderiniz.")
              : kind == Kind::Delete ? QStringLiteral("Kayıt silinmedi. Lütfen tekrar deneyiniz.")
                                     : QStringLiteral("Değişiklik kaydedilmedi. Lütfen tekrar deneyiniz.");
    } else {
        msg = kind == Kind::Create
                  ? QStringLiteral("Kaydın oluşup oluşmadığı doğrulanamadı. Lütfen listeyi kontrol ettikten sonra tekrar "
                                   "deneyiniz.")
              : kind == Kind::Delete
                  ? QStringLiteral("Kaydın silinip silinmediği doğrulanamadı. Lütfen listeyi kontrol ettikten sonra "
                                   "tekrar deneyiniz.")
                  : QStringLiteral("Değişikliğin kaydedilip kaydedilmediği doğrulanamadı. Lütfen listeyi kontrol "
                                   "ettikten sonra tekrar deneyiniz.");
    }
    Alert::show(QStringLiteral("Bağlantı Sağlanamadı!"), msg, QStringLiteral("Tamam"), std::move(onClose));
}

bool isLost(const QString &answer, const QString &success)
{
    // Only the answer is trimmed, so success must come without outer spaces: "r=x" with a line
    // break after it is a refusal, while "r=" is lost.
    const QString a = answer.trimmed();
    return a != success && a != QLatin1String("r=x");
}

} // namespace LostAnswer
