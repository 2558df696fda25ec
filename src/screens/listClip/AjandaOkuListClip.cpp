/*
 * Draws one day's events and notes as a single stack of bands and lets the notes be edited. The
 * day is read from Date_db::GOREV_DATE when the row enters the stage. Node names carry the link
 * back to the data: a note's hit area is named after its position in the store, the tap keeps that
 * name, and thisClick() parses it. A change goes to Takvim_db by note id, and CLEAR_LIST follows.
 */
#include "AjandaOkuListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Date_db.h"
#include "data/Dialog_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

#include <QPointer>

namespace {

constexpr quint32 kCyan = 0x00C7F1;
constexpr quint32 kRed = 0xE75544;
constexpr quint32 kNotes = 0x27AD46;
constexpr quint32 kLine = 0xDDDDDD;

} // namespace

// The order of the entries is the display order, because eventsOn() walks this table in its outer
// loop.
const AjandaOkuListClip::TypeStyle AjandaOkuListClip::TYPES[11] = {
    {"1", kCyan}, {"4", kCyan}, {"5", kCyan}, {"6", kCyan},  {"7", kCyan}, {"8", kCyan},
    {"2", kRed},  {"3", kRed},  {"11", kRed}, {"12", kRed}, {"9", kRed},
};

AjandaOkuListClip::AjandaOkuListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("ajanda_row"));
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        // The name is stored before CLICK goes out, since thisClick() receives no event and has
        // only m_noted to tell which note was touched.
        m_noted = name;
        send(CLICK);
    });
}

QList<Takvim_db::EventRecord> AjandaOkuListClip::eventsOn(int month, int day)
{
    QList<Takvim_db::EventRecord> out;
    // With the types in the outer loop the events come out grouped by type, and within a type in
    // store order. onAddedToStage() relies on this: it draws a header whenever the type changes,
    // so ungrouped events would repeat headers.
    for (const TypeStyle &t : TYPES) {
        const QString type = QString::fromLatin1(t.type);
        for (const Takvim_db::EventRecord &e : std::as_const(Takvim_db::event_ar)) {
            if (e.type == type && Date_db::fallsOn(e.tarih, month, day))
                out.append(e);
        }
    }
    return out;
}

QList<int> AjandaOkuListClip::notesOn(int month, int day)
{
    QList<int> out;
    // Positions are returned rather than records, because the row names and thisClick() work with
    // them.
    for (int i = 0; i < Takvim_db::not_ar.size(); ++i) {
        if (Date_db::fallsOn(Takvim_db::not_ar.at(i).tarih, month, day))
            out.append(i);
    }
    return out;
}

void AjandaOkuListClip::onAddedToStage()
{
    const double w = Takvim_db::not_screen_width > 0 ? Takvim_db::not_screen_width : App::width;
    const QStringList day = Date_db::GOREV_DATE.split(QLatin1Char('-'));
    // The month is stored from 0, so "2024-0-15" gives month 1 and day 15. A missing or
    // non-numeric part reads as 0, which makes the month 1 or the day 0.
    const int month = day.value(1).toInt() + 1;
    const int dayOfMonth = day.value(2).toInt();
    const double headerHeight = px(60);
    const double textSize = px(26 + FontSettings::LARGE_SIZE);
    // Both lambdas below draw at this shared y and then move it on by the height they used, so the
    // order of the calls is the order on screen.
    double y = 0;

    auto header = [&](const QString &name, const QString &title, quint32 color) {
        auto *band = new platform::Node(name);
        addChild(band);
        DrawRoundRect::Action(band, w, headerHeight, 0, 0, 0, 0, 0, 0, color, 1);
        band->setY(y);
        auto *label = new platform::Label(name + QStringLiteral("_txt"));
        addChild(label);
        CreateTextField::action(label, title, textSize, CreateTextField::Align::Left, FontSettings::bold.fontName,
                                w - px(50), 0, px(25), 0, 0xFFFFFF, false);
        label->setY(y + headerHeight / 2 - label->textHeight() / 2);
        y += headerHeight;
    };
    auto row = [&](const QString &name, const QString &text, bool pencil) {
        auto *hit = new platform::Node(name);
        addChild(hit);
        double textWidth = w - px(50);
        platform::Symbol *icon = nullptr;
        if (pencil) {
            icon = ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"), name + QStringLiteral("_icon"), 1, 0, 0,
                                                false, true, true, ColorSettings::button_blue);
            // The icon's width is taken off before the text is laid out, because the wrapped text
            // decides the row's height.
            textWidth -= (icon ? icon->width() : 0) + px(20);
        }
        auto *label = new platform::Label(name + QStringLiteral("_txt"));
        addChild(label);
        CreateTextField::action(label, text, textSize, CreateTextField::Align::Left, FontSettings::regular.fontName,
                                textWidth, 0, px(25), y + px(25), 0x323232);
        // The text keeps px(25) above and below, with px(90) as the least height: a text of px(30)
        // gets px(90), one of px(70) gets px(120). The hit area was added before the label, so it
        // stays behind the text although it is drawn only now.
        const double h = std::max(px(90), label->textHeight() + px(50));
        DrawRoundRect::Action(hit, w, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        hit->setY(y);
        if (icon)
            icon->setXY(w - px(25) - icon->width(), y + h / 2 - icon->height() / 2);
        auto *line = new platform::Node(name + QStringLiteral("_line"));
        addChild(line);
        DrawRoundRect::Action(line, w, 1, 0, 0, 0, 0, 0, 0, kLine, 1);
        line->setTapsEnabled(false);
        line->setY(y + h - 1);
        y += h;
    };

    QString shownType;
    for (const Takvim_db::EventRecord &e : eventsOn(month, dayOfMonth)) {
        // shownType starts empty and eventsOn() returns only types from the table, so the first
        // event always opens a header. The header's title is that of the first event of its type.
        if (e.type != shownType) {
            shownType = e.type;
            quint32 color = kCyan;
            for (const TypeStyle &t : TYPES) {
                if (e.type == QLatin1String(t.type))
                    color = t.color;
            }
            header(QStringLiteral("header_") + e.type, e.title, color);
        }
        row(QStringLiteral("event_") + QString::number(e.id), e.name, false);
    }
    const QList<int> notes = notesOn(month, dayOfMonth);
    if (!notes.isEmpty())
        header(QStringLiteral("notes_header"), QStringLiteral("Notlarım"), kNotes);
    for (int position : notes)
        row(QStringLiteral("notMc_") + QString::number(position), Takvim_db::not_ar.at(position).name, true);
}

void AjandaOkuListClip::thisClick()
{
    const QStringList parts = m_noted.split(QLatin1Char('_'));
    // "notMc_12" gives position 12, while "event_5" is turned away by its prefix. Parts after the
    // second are ignored, so "notMc_12_icon" also leads to note 12.
    if (parts.size() < 2 || parts.at(0) != QLatin1String("notMc"))
        return;
    bool ok = false;
    const int position = parts.at(1).toInt(&ok);
    // The name may be older than the store, so the position is checked against its present size.
    if (ok && position >= 0 && position < Takvim_db::not_ar.size())
        notDuzenle(position);
}

void AjandaOkuListClip::notDuzenle(int position)
{
    const Takvim_db::NoteRecord note = Takvim_db::not_ar.at(position);
    QString dateText;
    // Climbs to the ancestor named "ajanda_oku" for the date shown in the dialog; without that
    // ancestor or its label the date text stays empty.
    for (platform::Node *n = parentNode(); n; n = n->parentNode()) {
        if (n->name() == QLatin1String("ajanda_oku")) {
            if (auto *label = qobject_cast<platform::Label *>(n->getChildByName(QStringLiteral("date_txt"))))
                dateText = label->text();
            break;
        }
    }
    // The answer may come after this row is gone, so the row is held weakly and the note is named
    // by id, which does not shift as a position can. The store is changed in either case; only the
    // redraw request needs the row.
    QPointer<AjandaOkuListClip> self(this);
    const int id = note.id;
    Dialog_db::inputShow(QStringLiteral("Notu Düzenle"), dateText, note.name, QStringLiteral("Tamam"),
                         QStringLiteral("Bu Notu Sil"), [self, id](bool confirmed, const QString &text) {
                             if (confirmed)
                                 Takvim_db::notUpdate(id, text);
                             else
                                 Takvim_db::notDelete(id);
                             if (self)
                                 self->send(CLEAR_LIST);
                         }, QStringLiteral("default"), Dialog_db::FREE_TEXT);
}
