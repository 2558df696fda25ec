#include "Yerler.h"

#include "events/NavigationEvent.h"

void Yerler::initialize(const QString &tag)
{
    m_tag = tag;
    PlaceholderScreen::initialize();
}

void Yerler::backClick()
{
    record(QStringLiteral("backClick"));
    NavigationEvent::raise(this, m_tag == QLatin1String("takvim") ? QStringLiteral("YerlerTakvimClose")
                                                                : QStringLiteral("YerlerClose"));
}
