/*
 * Builds a list row whose texts are computed from its index alone, so the same index shows the
 * same contact on every run. The static functions make the texts, and onAddedToStage lays them out
 * over a background. Positions are in design units, multiplied by App::scale as each item is
 * placed.
 */
#include "ContactRow.h"

#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"

#include <QColor>
#include <QPainterPath>

QString ContactRow::nameOf(int i)
{
    static const char *const first[] = {"Ayşe", "Mehmet", "Zeynep", "Mustafa", "Elif", "Çağrı", "Gülşen", "İbrahim"};
    static const char *const last[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk", "Aydın", "Arslan"};
    // Index 9 gives first[1] and last[1], "Mehmet Kaya (10009)". Name pairs repeat after 64 rows,
    // and the number keeps rows distinct. The index must not be negative.
    return QStringLiteral("%1 %2 (%3)").arg(QString::fromUtf8(first[i % 8]), QString::fromUtf8(last[(i / 8) % 8])).arg(10000 + i);
}

QString ContactRow::phoneOf(int i)
{
    // The offsets keep each group's digit count fixed: index 0 gives "0 (530) 100 10 10".
    return QStringLiteral("0 (5%1) %2 %3 %4").arg(30 + i % 70).arg(100 + i % 900).arg(10 + i % 90).arg(10 + (i * 7) % 90);
}

QString ContactRow::statusOf(int i)
{
    static const char *const s[] = {"Katılacak", "Katılmayacak", "Ulaşılamadı", "Aranmadı"};
    return QString::fromUtf8(s[i % 4]);
}

void ContactRow::onAddedToStage()
{
    const double s = App::scale;
    const double h = HEIGHT * s;
    QPainterPath bg;
    bg.addRect(0, 0, App::width, h);
    addShape(bg, QColor(255, 255, 255));
    QPainterPath rule;
    // The line's thickness is not scaled.
    rule.addRect(30 * s, h - 1, App::width - 60 * s, 1);
    addShape(rule, QColor(0xdd, 0xdd, 0xdd));
    setTapsEnabled(true);
    addLabel(nameOf(index()), platform::Fonts::SEMIBOLD, 26, 0x333333, 14);
    addLabel(phoneOf(index()), platform::Fonts::REGULAR, 22, 0x666666, 50);
    addLabel(statusOf(index()), platform::Fonts::LIGHT, 22, 0x0066FF, 82);
    auto *icon = new platform::Symbol(QStringLiteral("PhoneIcon"), QStringLiteral("call_btn"));
    icon->setXY(App::width - 90 * s, 38 * s);
    icon->setTint(0x0066FF);
    icon->setButtonMode(true);
    addChild(icon);
}

void ContactRow::addLabel(const QString &text, const QString &font, double size, QRgb color, double y)
{
    const double s = App::scale;
    auto *label = new platform::Label;
    label->setFormat(font, size * s, color);
    label->setWordWrap(false);
    // Starting at 30, a label ends 130 units from the right edge, 40 short of the icon.
    label->setLabelWidth(App::width - 160 * s);
    label->setText(text);
    label->setXY(30 * s, y * s);
    addChild(label);
}
