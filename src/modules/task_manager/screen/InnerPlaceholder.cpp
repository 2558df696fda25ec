/*
 * Adds an optional back control to the base page and turns a tap on it into a recorded "close"
 * followed by the owner's message. The tap listener, the drawn icon and the hit area exist only
 * when a close message was given.
 */
#include "InnerPlaceholder.h"

#include "component/ListRow.h"
#include "platform/Symbol.h"
#include "settings/App.h"

InnerPlaceholder::InnerPlaceholder(const QString &name, const QString &title, const QString &closeMessage)
    : PlaceholderScreen(name, title, QString()), m_closeMessage(closeMessage)
{
}

void InnerPlaceholder::onAddedToStage()
{
    PlaceholderScreen::onAddedToStage();
    // The base page is already built here; with no message it stays without a back control.
    if (m_closeMessage.isEmpty())
        return;
    const double bar = px(100);
    auto *icon = new platform::Symbol(QStringLiteral("BackIcon"), QStringLiteral("back_icon"), this);
    icon->setScaleXY(App::scale, App::scale);
    icon->setXY(px(25), bar / 2 - icon->height() / 2);
    // Not "back_btn": the shell hears every tap of the module by name.
    auto *hit = new platform::Node(QStringLiteral("inner_close_btn"), this);
    QPainterPath area;
    area.addRect(0, 0, px(100), bar);
    // The fully transparent shape gives the node a px(100) wide area to tap, larger than the icon.
    hit->addShape(area, QColor(0, 0, 0, 0));
    hit->setTapsEnabled(true);
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
        if (static_cast<platform::TouchEvent &>(e).targetName() == QLatin1String("inner_close_btn"))
            backControl();
    });
}

void InnerPlaceholder::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void InnerPlaceholder::backControl()
{
    // Recorded before the message leaves, so the record already holds "close" when the owner
    // reacts.
    record(QStringLiteral("close"));
    if (!m_closeMessage.isEmpty())
        send(m_closeMessage);
}
