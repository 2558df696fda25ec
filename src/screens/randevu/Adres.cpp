/*
 * Lists a member's phone, address, firm, district and two dates as titled rows, the first four
 * editable. The constructor copies the texts from Profile_db into m_values, and draw reads only
 * that copy. A press and release on the same target set click_name and send CLICK; thisClick
 * matches the name to an item, and edit opens its dialog. A confirmed text goes into both m_values
 * and Profile_db, after which screenSizeUpdate builds the rows again.
 */
#include "Adres.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Dialog_db.h"
#include "data/Profile_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

#include <QPointer>

namespace randevu {

namespace {

// One row: key finds the text in m_values and begins the names of its nodes, button names the tap
// area by which thisClick finds the item again, and keyboard is handed to the dialog.
struct Item {
    const char *key;
    const char *title;
    const char *button; // "" for an item that cannot be edited
    const char *keyboard;
};

// The order counts twice: rows are drawn in it, and it picks the icon's frame, "tel" taking frame
// 1 and "randevu" frame 6. Moving an item therefore changes its icon as well.
const Item kItems[] = {
    {"tel", "Telefon", "profile_tel_btn", "number"},
    {"adres", "Adres", "profile_adres_btn", "default"},
    {"firma", "Firma", "profile_firma_btn", "default"},
    {"ilce", "İlçe", "profile_ilce_btn", "default"},
    {"arama", "Son Arama Tarihi", "", ""},
    {"randevu", "Son Randevu Tarihi", "", ""},
};

// edit turns the dash back into an empty field, so it is not offered as text to change.
QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Returns a reference so that edit can assign through it. A key not tested here ends at ILCE, so
// pass only the editable ones: "arama" would overwrite the district.
QString &field(const QString &key)
{
    if (key == QLatin1String("tel"))
        return Profile_db::TEL;
    if (key == QLatin1String("adres"))
        return Profile_db::ADRES;
    if (key == QLatin1String("firma"))
        return Profile_db::FIRMA;
    return Profile_db::ILCE;
}

} // namespace

Adres::Adres(int index) : ListRow(index)
{
    setName(QStringLiteral("randevu_adres"));
    m_values.insert(QStringLiteral("tel"), orDash(Profile_db::TEL));
    m_values.insert(QStringLiteral("adres"), orDash(Profile_db::ADRES));
    m_values.insert(QStringLiteral("firma"), orDash(Profile_db::FIRMA));
    m_values.insert(QStringLiteral("ilce"), orDash(Profile_db::ILCE));
    m_values.insert(QStringLiteral("arama"), orDash(Profile_db::LAST_VISIT));
    m_values.insert(QStringLiteral("randevu"), orDash(Profile_db::LAST_CALL));
    // The pressed target is remembered because a release alone does not tell where the touch
    // began: pressed on the phone and let go on the address, it sends nothing.
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
        m_pressed = static_cast<platform::TouchEvent &>(e).targetName();
    });
    addEventListener(platform::TouchEvent::END, [this](platform::Event &e) {
        const QString name = static_cast<platform::TouchEvent &>(e).targetName();
        const bool same = name == m_pressed;
        m_pressed.clear();
        if (!same)
            return;
        click_name = name;
        send(CLICK);
    });
}

void Adres::onAddedToStage()
{
    draw();
}

void Adres::screenSizeUpdate()
{
    // Widths and wrapping depend on App::width and the texts, so the rows are built anew; without
    // this a second set would lie over the first.
    removeChildren();
    draw();
    send(REFRESH);
}

// Works downwards with y as the top of the current row. The value starts px(45) below the title's
// top, the line px(25) below the value, and the next row px(30) below the line. A value px(36)
// high thus moves y on by 45 + 36 + 25 + 30 = 136 units.
void Adres::draw()
{
    const double w = App::width;
    const double margin = px(30);
    double y = px(30);
    int frame = 1;
    for (const Item &item : kItems) {
        const QString key = QString::fromLatin1(item.key);
        const bool editable = *item.button != '\0';
        platform::Node *hit = nullptr;
        if (editable) {
            // Added before the row's other nodes, so it lies beneath them; it gets its size
            // further down, once the value's height is known.
            hit = new platform::Node(QString::fromLatin1(item.button));
            addChild(hit);
        }
        auto *iconHolder = new platform::Node(key + QStringLiteral("_icon"));
        addChild(iconHolder);
        iconHolder->setTapsEnabled(false);
        platform::Symbol *icon = ImageLoader::movieClipLoader(iconHolder, QStringLiteral("ProfileAdresTitleIcon"),
                                                              key + QStringLiteral("_icon_mc"), 1, 0, 0, false, true, true,
                                                              0x888A8B);
        if (icon)
            icon->gotoFrame(frame);
        // Advances even when no icon came back, which keeps the later items on their own frames.
        ++frame;
        const double iconW = icon ? icon->width() : 0;
        iconHolder->setXY(margin, y);

        auto *title = new platform::Label(key + QStringLiteral("_title"));
        addChild(title);
        CreateTextField::action(title, QString::fromUtf8(item.title), px(24 + FontSettings::LARGE_SIZE),
                                CreateTextField::Align::Left, FontSettings::bold.fontName, w - 2 * margin - iconW, 0,
                                margin + iconW + px(12), y, 0xE25F5F, false);
        // Stays 0 for a row without a pencil, whose value then has the full width between the
        // margins.
        double pencilW = 0;
        if (editable) {
            platform::Symbol *pencil = ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"),
                                                                    key + QStringLiteral("_kalem"), 1, 0, 0, false, true,
                                                                    true, ColorSettings::button_blue);
            if (pencil) {
                pencilW = pencil->width() + px(20);
                pencil->setXY(w - margin - pencil->width(), y + px(30));
            }
        }
        auto *value = new platform::Label(key + QStringLiteral("_txt"));
        addChild(value);
        CreateTextField::action(value, m_values.value(key), px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::regular.fontName, w - 2 * margin - pencilW, 0, margin, y + px(45), 0x4B4946);
        // A blank value still takes px(36), so the row of an emptied item keeps its height and can
        // be tapped again.
        const double valueH = std::max(value->textHeight(), px(36));
        const double lineY = y + px(45) + valueH + px(25);
        auto *line = new platform::Node(key + QStringLiteral("_line"));
        addChild(line);
        DrawRoundRect::Action(line, w - 2 * margin, px(2), 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
        line->setTapsEnabled(false);
        line->setXY(margin, lineY);
        // Only the first px(80) of a value counts: one px(200) high gives a tap area of 45 + 80 =
        // 125 units.
        if (hit) {
            // The title and the start of the value.
            DrawRoundRect::Action(hit, w, px(45) + std::min(valueH, px(80)), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
            hit->setY(y);
        }
        y = lineY + px(30);
    }
    auto *foot = new platform::Node(QStringLiteral("adres_foot"));
    addChild(foot);
    DrawRoundRect::Action(foot, w, 1, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    foot->setTapsEnabled(false);
    // Leaves room under the list: y is already px(30) below the last line, and this adds px(40).
    foot->setY(y + px(40));
}

// A tap on anything but the four named areas, such as one of the dates, matches no item and does
// nothing.
void Adres::thisClick()
{
    for (const Item &item : kItems) {
        if (*item.button != '\0' && click_name == QLatin1String(item.button)) {
            edit(QString::fromLatin1(item.key));
            return;
        }
    }
}

void Adres::edit(const QString &key)
{
    const Item *item = nullptr;
    for (const Item &i : kItems) {
        if (key == QLatin1String(i.key))
            item = &i;
    }
    if (!item)
        return;
    const QString current = m_values.value(key);
    // The dialog may outlive this object; the guarded pointer is then null and the answer is
    // dropped.
    QPointer<Adres> self(this);
    Dialog_db::inputShow(QStringLiteral("Düzenle"), QString::fromUtf8(item->title),
                         current == QLatin1String("-") ? QString() : current, QStringLiteral("Kaydet"),
                         QStringLiteral("Vazgeç"),
                         [self, key](bool confirmed, const QString &text) {
                             if (!self || !confirmed)
                                 return;
                             // Shown as typed: an emptied item stays blank until the next opening.
                             self->m_values.insert(key, text);
                             // Both copies change: m_values feeds the drawing that follows, and
                             // Profile_db feeds the next object's constructor, where an empty text
                             // becomes "-" again.
                             field(key) = text;
                             self->screenSizeUpdate();
                         },
                         QString::fromLatin1(item->keyboard),
                         // The address is free text ("Moda Cad. No:12"); the names keep their letters.
                         key == QLatin1String("adres") ? Dialog_db::FREE_TEXT : Dialog_db::DEFAULT_RESTRICT);
}

} // namespace randevu
