#pragma once
// How the stand-in service misbehaves for one action, so tests can drive every failure path of
// the app: "delay:N", "hang", "close", "truncate", "http500", "plain", "empty" (or "none"),
// "trickle:N" (the answer, its length announced, one byte every N ms), "html200" (a web page
// with status 200, as a captive portal or a proxy answers), "badutf8" (the
// answer with a "ı" cut to its first byte: not UTF-8), and "huge[:BYTES]" / "chunked[:BYTES]":
// BYTES (100 MB unless given) of list rows in place of the answer, without a length, ended by
// closing the connection or in chunks. All of them carry the action out and then spoil the
// answer, but "drop": the connection is closed before the action.

#include <QHash>
#include <QString>
#include <optional>

struct Fault {
    enum class Mode { None, Delay, Hang, Close, Truncate, Http500, Plain, Empty, Huge, Chunked, Html200, BadUtf8, Trickle, Drop };
    static constexpr qint64 defaultHugeBytes = 100'000'000;
    Mode mode = Mode::None;
    int delayMs = 0; // of delay, and between the bytes of trickle
    qint64 bytes = 0; // of huge and chunked
    int remaining = -1; // times it still applies; -1: until cleared

    // Parses "delay:250", "hang", "huge:20000000", ...; nothing for an unknown text.
    [[nodiscard]] static std::optional<Fault> parse(const QString &text);
    [[nodiscard]] QString toString() const;
};

// The faults by action ("login", "get-ip") or route name ("picture", "zone", "qr", "upload",
// "interaction", "qrreader", "geocode", "memberpage").
class FaultPlan {
public:
    void set(const QString &action, const Fault &fault);
    void clear(const QString &action);
    void clearAll();
    // The fault for this request, counting down a limited one.
    [[nodiscard]] Fault take(const QString &action);
    [[nodiscard]] QHash<QString, Fault> all() const { return m_faults; }
    // The mode that the next request of this action meets, without counting it.
    [[nodiscard]] Fault::Mode next(const QString &action) const { return m_faults.value(action).mode; }

private:
    QHash<QString, Fault> m_faults;
};
