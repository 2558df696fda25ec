/*
 * Turns the text form of a fault into a value and back, and keeps at most one fault per action. A
 * fault enters through parse and set, waits in the map, and is handed out by take, which also uses
 * up a limited one. Texts are trimmed and lower-cased before matching, so toString gives a uniform
 * spelling that parse reads back.
 */
#include "FaultPlan.h"

std::optional<Fault> Fault::parse(const QString &text)
{
    Fault f;
    const QString t = text.trimmed().toLower();
    for (const auto &[name, mode] :
         {std::pair{QLatin1String("delay:"), Mode::Delay}, std::pair{QLatin1String("trickle:"), Mode::Trickle}}) {
        if (!t.startsWith(name))
            continue;
        bool ok = false;
        // What follows the prefix must be a whole number: "delay:250" gives 250. Zero is a valid
        // delay but not a valid trickle.
        f.delayMs = t.mid(name.size()).toInt(&ok);
        if (!ok || f.delayMs < 0 || (mode == Mode::Trickle && f.delayMs == 0))
            return std::nullopt;
        f.mode = mode;
        return f;
    }
    for (const auto &[name, mode] : {std::pair{QLatin1String("huge"), Mode::Huge}, std::pair{QLatin1String("chunked"), Mode::Chunked}}) {
        if (t != name && !t.startsWith(name + QLatin1Char(':')))
            continue;
        bool ok = true;
        // A bare "huge" takes the default size, while "huge:" leaves an empty number, which fails
        // to convert and gives nothing.
        f.bytes = t == name ? defaultHugeBytes : t.mid(name.size() + 1).toLongLong(&ok);
        if (!ok || f.bytes < 0)
            return std::nullopt;
        f.mode = mode;
        return f;
    }
    static const QHash<QString, Mode> modes{
        {QStringLiteral("none"), Mode::None},       {QStringLiteral("hang"), Mode::Hang},
        {QStringLiteral("close"), Mode::Close},     {QStringLiteral("truncate"), Mode::Truncate},
        {QStringLiteral("http500"), Mode::Http500}, {QStringLiteral("plain"), Mode::Plain},
        {QStringLiteral("empty"), Mode::Empty},     {QStringLiteral("html200"), Mode::Html200},
        {QStringLiteral("badutf8"), Mode::BadUtf8}, {QStringLiteral("drop"), Mode::Drop},
    };
    const auto it = modes.find(t);
    if (it == modes.end())
        return std::nullopt;
    f.mode = *it;
    return f;
}

QString Fault::toString() const
{
    switch (mode) {
    case Mode::None: return QStringLiteral("none");
    case Mode::Delay: return QStringLiteral("delay:%1").arg(delayMs);
    case Mode::Hang: return QStringLiteral("hang");
    case Mode::Close: return QStringLiteral("close");
    case Mode::Truncate: return QStringLiteral("truncate");
    case Mode::Http500: return QStringLiteral("http500");
    case Mode::Plain: return QStringLiteral("plain");
    case Mode::Empty: return QStringLiteral("empty");
    case Mode::Html200: return QStringLiteral("html200");
    case Mode::Trickle: return QStringLiteral("trickle:%1").arg(delayMs);
    case Mode::BadUtf8: return QStringLiteral("badutf8");
    case Mode::Drop: return QStringLiteral("drop");
    case Mode::Huge: return QStringLiteral("huge:%1").arg(bytes);
    case Mode::Chunked: return QStringLiteral("chunked:%1").arg(bytes);
    }
    return {};
}

void FaultPlan::set(const QString &action, const Fault &fault)
{
    // None is stored as absence, which take answers with a default Fault of the same mode.
    if (fault.mode == Fault::Mode::None)
        m_faults.remove(action);
    else
        m_faults.insert(action, fault);
}

void FaultPlan::clear(const QString &action)
{
    m_faults.remove(action);
}

void FaultPlan::clearAll()
{
    m_faults.clear();
}

Fault FaultPlan::take(const QString &action)
{
    auto it = m_faults.find(action);
    if (it == m_faults.end())
        return {};
    // Copied before the count goes down, since erase invalidates the iterator. With remaining at
    // 2, the first take leaves 1 and the second erases the entry; -1 is never counted.
    Fault f = *it;
    if (it->remaining > 0 && --it->remaining == 0)
        m_faults.erase(it);
    return f;
}
