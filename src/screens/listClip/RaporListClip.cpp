/*
 * Draws the whole reports list inside one row object and turns a tap on it back into a report.
 * Each record gets its own tap area, named after its position in Rapor_db::list_ar, and its parts
 * are laid out from the right edge inwards: arrow, ring, then figures. A tap stores the name of
 * the area it hit, and thisClick reads the position out of that name. The names built while
 * drawing and the parsing in thisClick must therefore change together.
 */
#include "RaporListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Rapor_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/Rapor.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

namespace {

constexpr quint32 kLine = 0xE8E8E8;
constexpr quint32 kTitle = 0x323232;
constexpr quint32 kData = 0x4B4946;
constexpr quint32 kArrow = 0xB8BBBC;

} // namespace

RaporListClip::RaporListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("rapor_row"));
    onTap([this](platform::TouchEvent &touch) {
        // The name is kept before the event is sent, because thisClick has no touch of its own to
        // ask.
        const QString name = touch.targetName();
        m_noted = name;
        send(CLICK);
    });
}

double RaporListClip::rowHeight(int rows)
{
    // At least one row is assumed, so an empty list does not divide by zero.
    const int n = std::max(1, rows);
    // Each row gives up 2 pixels for its line. With 900 pixels free, 5 rows get (900 - 10) / 5 =
    // 178 each, while 12 rows would get 73, which is under 80, so px(120) is used.
    const double h = (App::height - App::navigation_height - 2.0 * n) / n;
    return h < 80 ? px(120) : h;
}

void RaporListClip::onAddedToStage()
{
    const int n = int(Rapor_db::list_ar.size());
    const double h = rowHeight(n);
    const double textSize = px(30 + FontSettings::LARGE_SIZE);
    double y = 0;
    for (int i = 0; i < n; ++i) {
        const Rapor_db::Record &r = Rapor_db::list_ar.at(i);
        const QString pos = QString::number(i);
        // The row's one tap area lies under its drawing, which takes no taps.
        auto *hit = new platform::Node(pos + QStringLiteral("_rapor_mc"));
        addChild(hit);
        DrawRoundRect::Action(hit, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        hit->setY(y);

        auto *title = new platform::Label(pos + QStringLiteral("_name_txt"));
        addChild(title);
        CreateTextField::action(title, r.name, textSize, CreateTextField::Align::Left, FontSettings::bold.fontName,
                                App::width / 2 - px(30), 0, px(30), 0, kTitle);
        title->setY(y + h / 2 - title->textHeight() / 2);

        // Ids 1 to 5 have an arrow in any case, id 6 only when its figure is not "0".
        const bool arrow = (r.id >= 1 && r.id <= 5) || (r.id == 6 && r.data != QLatin1String("0"));
        double right = App::width - px(30);
        if (arrow) {
            platform::Symbol *icon = ImageLoader::movieClipLoader(this, QStringLiteral("ForwardIcon"),
                                                                  pos + QStringLiteral("_arrow"), 1, 0, 0, false, true,
                                                                  true, kArrow);
            if (icon) {
                icon->setXY(right - icon->width(), y + h / 2 - icon->height() / 2);
                right -= icon->width() + px(20);
            }
        } else {
            // Rows without an arrow still leave room at the right, so that their figures do not
            // run to the edge.
            right -= px(64);
        }

        if (r.id <= 5) {
            // The ring leaves px(30) of the row's height free, and stays between px(20) and
            // px(160) across.
            const double ring = std::max(px(20), std::min(h - px(30), px(160)));
            const double ringX = right - ring;
            const double ringY = y + (h - ring) / 2;
            // The track comes first, so that the filled ring is drawn over it.
            for (const char *symbol : {"ChartsLoaderBg", "ChartsLoader"}) {
                const bool track = qstrcmp(symbol, "ChartsLoaderBg") == 0;
                platform::Symbol *s = ImageLoader::movieClipLoader(
                    this, QString::fromLatin1(symbol), pos + (track ? QStringLiteral("_ring_bg") : QStringLiteral("_ring")),
                    1, 0, 0, false, true, false, 0);
                if (!s)
                    continue;
                if (!track)
                    s->gotoFrame(Rapor::ringFrame(r));
                // Scaled by the artwork's own height, so that the ring is `ring` across whatever
                // its design size; mirrored, so that it fills the other way round.
                const double k = ring / s->height();
                s->setScaleXY(-k, k);
                // A negative x scale draws to the left of the node's x, so x is set to the ring's
                // right edge.
                s->setXY(ringX + ring, ringY);
            }
            right = ringX - px(20);
        }

        auto *data = new platform::Label(pos + QStringLiteral("_data_txt"));
        addChild(data);
        const QString shown = r.id == 6 ? r.data + QStringLiteral(" Randevu") : r.data;
        // The box runs from the middle of the screen to whatever edge the arrow and ring have
        // left.
        CreateTextField::action(data, shown, textSize, CreateTextField::Align::Right, FontSettings::regular.fontName,
                                right - App::width / 2, 0, App::width / 2, 0, kData);
        data->setY(y + h / 2 - data->textHeight() / 2);

        auto *line = new platform::Node(pos + QStringLiteral("_line"));
        addChild(line);
        DrawRoundRect::Action(line, App::width, 2, 0, 0, 0, 0, 0, 0, kLine, 1);
        line->setTapsEnabled(false);
        line->setY(y + h);
        // The next row starts below this row's line, which is 2 pixels high.
        y += h + 2;
    }
}

void RaporListClip::thisClick()
{
    // Only names made for the tap areas pass, so a tap noted on anything else does nothing.
    if (!m_noted.contains(QLatin1String("rapor_mc")))
        return;
    bool ok = false;
    // The position is the part before the first underscore: "3_rapor_mc" gives 3. It is a place in
    // the list, not the record's id.
    const int position = m_noted.section(QLatin1Char('_'), 0, 0).toInt(&ok);
    if (!ok)
        return;
    // The screen is this row's ancestor: it raises the period's id from there.
    for (platform::Node *n = parentNode(); n; n = n->parentNode()) {
        if (auto *screen = qobject_cast<Rapor *>(n)) {
            screen->openPeriod(position);
            return;
        }
    }
}
