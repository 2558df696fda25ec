/*
 * Draws one notification from the top down and finds the first web link in a message. The
 * constructor takes its record out of the list, so drawing needs only the row's own copy. When the
 * row reaches the stage, the date is placed from the measured height of the message, and the row's
 * height follows from the date. linkIn and sendUrl are static and work on any text, with no row
 * needed.
 */
#include "NotificationListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/AppLifecycle.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

// An index outside the list gives a default record here, since QList::value checks its range, so
// such a row has no crash to fear.
NotificationListClip::NotificationListClip(int index, const QList<NotificationRecord> &records, quint32 iconTint)
    : ListRow(index), m_record(records.value(index)), m_iconTint(iconTint)
{
    setName(QStringLiteral("notification_row"));
    onTap([this](platform::TouchEvent &) {
        send(CLICK);
    });
}

void NotificationListClip::onAddedToStage()
{
    const double size = FontSettings::LARGE_SIZE;
    // The hit area goes first, so that it lies under the drawing and takes every tap of the row.
    auto *hit = new platform::Node(QStringLiteral("notification_btn"));
    addChild(hit);

    platform::Symbol *icon = ImageLoader::movieClipLoader(this, QStringLiteral("NotificationIcon"),
                                                          QStringLiteral("notification_icon"), 1, px(30), px(40), false,
                                                          true, true, m_iconTint);
    // Without an icon the message starts at px(40), as the width then counts as 0.
    const double iconWidth = icon ? icon->width() : 0;

    auto *msg = new platform::Label(QStringLiteral("msg_txt"));
    addChild(msg);
    const bool unread = m_record.bold;
    CreateTextField::action(msg, m_record.msg, px(28 + size), CreateTextField::Align::Left,
                            unread ? FontSettings::bold.fontName : FontSettings::regular.fontName,
                            App::width - px(130), 0, iconWidth + px(40), px(40), unread ? 0x000000 : 0x2C2C2C);

    auto *date = new platform::Label(QStringLiteral("date_txt"));
    addChild(date);
    CreateTextField::action(date, m_record.tarih, px(24 + size), CreateTextField::Align::Right,
                            FontSettings::regular.fontName, App::width - px(40), 0, 0,
                            msg->y() + msg->textHeight() + px(20), unread ? 0x414141 : 0x888A8B);

    const double height = date->y() + date->textHeight() + px(40);
    // The area was added first but can be drawn only now, because its height depends on both
    // measured labels.
    DrawRoundRect::Action(hit, App::width, height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, App::width - px(40), 1, 0, 0, 0, 0, 0, 0, 0x7F7F7F, 1);
    line->setTapsEnabled(false);
    line->setXY(px(20), height - 1);
}

QUrl NotificationListClip::linkIn(const QString &msg)
{
    qsizetype start = -1;
    for (const QLatin1String scheme : {QLatin1String("http://"), QLatin1String("https://")}) {
        const qsizetype at = msg.indexOf(scheme);
        if (at >= 0 && (start < 0 || at < start))
            start = at;
    }
    if (start < 0)
        return {};
    qsizetype end = start;
    while (end < msg.size() && !msg.at(end).isSpace())
        ++end;
    // Strict mode makes malformed text an invalid address instead of repairing it, and the test
    // below then turns it into an empty one.
    const QUrl url(msg.mid(start, end - start), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

void NotificationListClip::sendUrl(const QString &msg)
{
    const QUrl url = linkIn(msg);
    if (!url.isEmpty())
        platform::AppLifecycle::openUrl(url);
}
