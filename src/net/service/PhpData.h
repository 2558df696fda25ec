#pragma once
// One request to the chamber's service: scrambles the values, adds the session variables
// (zone, tokenMD, udid, version) and delivers the unscrambled answer as an event. Or a plain
// GET of an outside address. The object deletes itself once its outcome has been delivered.

#include "events/DataReturnEvent.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <utility>

class QNetworkReply;
class QUrl;

using RequestPair = std::pair<QString, QString>;
using RequestPairs = QList<RequestPair>;
using SuccessFnc = std::function<void(const QString &)>;
using ErrorFnc = std::function<void()>;

class PhpData : public QObject {
    Q_OBJECT
public:
    explicit PhpData(QObject *parent = nullptr);
    ~PhpData() override;

    // Starts a GET to url with the pairs (first pair "do" and the action) and returns at once;
    // the outcome always arrives later, as dataLoaded or dataError.
    void sendData(const QString &url, const RequestPairs &pairs, SuccessFnc success = {}, ErrorFnc error = {},
                  bool loaderShow = false);
    // A plain GET of an outside address; the answer is handed over as received.
    void getData(const QString &url);
    // Before sendData: the session variables (udid, zone, tokenMD) from these values instead of
    // the session's, for a request of a session that has ended since (the push token after a
    // sign-out).
    void setSession(const QString &sicilNo, const QString &zone);

    // Keys whose values never reach the debug output ("pwd", "posta"; later features add theirs).
    static void addSecretKey(const QString &key);
    [[nodiscard]] static bool isSecretKey(const QString &key);
    // "key=value" pairs for a debug line, secret values masked.
    [[nodiscard]] static QString describePairs(const RequestPairs &pairs);

    // Far above the largest list answer; a body beyond it is a fault, not something to hold.
    static constexpr qint64 maxAnswerBytes = 64 * 1024 * 1024;
    // A debug line shows this much of an answer, and its length.
    static constexpr qsizetype maxDebugBytes = 4096;
    // The answer's first maxDebugBytes of UTF-8 (cut between characters) and its length.
    [[nodiscard]] static QString describeAnswer(QStringView text);
    // A lower cap for the fuzz target and tests; 0 restores maxAnswerBytes.
    static void setAnswerCap(qint64 bytes);
    [[nodiscard]] static qint64 answerCap();

    // Takes a reply in progress as this request's answer: start() hands over the transport's,
    // the fuzz target a fake one. Scrambled answers are unscrambled.
    void receive(QNetworkReply *reply, bool scrambled);

    // Stored for the request facade, which reads them back from the object it hears from.
    RequestPairs loaderData;
    SuccessFnc successFnc;
    ErrorFnc errorFnc;
    bool loaderShow = false;

signals:
    void dataSent(const DataReturnEvent &event);
    void dataLoaded(const DataReturnEvent &event);
    void dataError(const DataReturnEvent &event);

private:
    void start(const QUrl &url, bool scrambled);
    void finish(QNetworkReply *reply, bool scrambled);
    void overCap(QNetworkReply *reply);
    // Delivers the failure from the event loop, never inside the starting call.
    void failLater(const QString &reason);
    void fail(const QString &reason);

    QPointer<QNetworkReply> m_reply;
    QByteArray m_body; // the answer so far
    static inline qint64 s_answerCap = 0;
    QString m_action; // the "do" value, or "getData", for the debug lines
    bool m_started = false;
    bool m_done = false;
    std::optional<std::pair<QString, QString>> m_session; // registration number and zone
};
