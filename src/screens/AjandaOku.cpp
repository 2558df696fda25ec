/*
 * Shows one day of the agenda and lets the user add a note to it. Staging builds the date band and
 * an empty, hidden list; initialize() later reads Date_db::GOREV_DATE, sets the date text and
 * fills the list, so it has to run after the day was chosen. Rows and the add-note dialog both
 * come back to listClick(), which rebuilds the list from its first state.
 */
#include "AjandaOku.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "component/Tap.h"
#include "data/Date_db.h"
#include "data/Dialog_db.h"
#include "data/Takvim_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/listClip/AjandaOkuListClip.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"
#include "utils/FormatUtil.h"

namespace {

constexpr double kBand = 100; // design pixels

} // namespace

AjandaOku::AjandaOku(double width, double height) : platform::Node(QStringLiteral("ajanda_oku")), m_width(width), m_height(height)
{
    Tap::listen(this, [this](platform::TouchEvent &e) { onTouch(e); });
}

void AjandaOku::onAddedToStage()
{
    Takvim_db::not_screen_width = m_width;
    // The pane itself stays at y 0 under the navigation bar; its parts are shifted down by this
    // offset instead.
    const double top = App::navigation_height;
    auto *bg = new platform::Node(QStringLiteral("pane_bg"));
    addChild(bg);
    DrawRoundRect::Action(bg, m_width, m_height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    bg->setY(top);

    auto *band = new platform::Node(QStringLiteral("date_btn"));
    addChild(band);
    DrawRoundRect::Action(band, m_width, px(kBand), 0, 0, 0, 0, 0, 0, 0xF7F7F7, 1);
    band->setY(top);
    platform::Symbol *icon = ImageLoader::movieClipLoader(this, QStringLiteral("TakvimIcon"), QStringLiteral("date_icon"),
                                                          1, 0, 0, false, true, true, ColorSettings::button_blue);
    const double iw = icon ? icon->width() : 0;
    if (icon)
        icon->setXY(px(25), top + px(kBand) / 2 - icon->height() / 2);
    platform::Symbol *plus = ImageLoader::movieClipLoader(this, QStringLiteral("PlusFillIcon"), QStringLiteral("plus_icon"),
                                                          1, 0, 0, false, true, true, ColorSettings::button_blue);
    const double pw = plus ? plus->width() : 0;
    if (plus)
        plus->setXY(m_width - px(30) - pw, top + px(kBand) / 2 - plus->height() / 2);
    m_date = new platform::Label(QStringLiteral("date_txt"));
    addChild(m_date);
    // The label fills the gap between the two icons. With a pane 640 wide, both icons 40 wide and
    // px(n) equal to n, it runs from 85 to 535, and the plus starts at 570.
    CreateTextField::action(m_date, QString(), px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, m_width - iw - pw - px(110), 0, px(45) + iw, 0, 0x323232, false);
    m_date->setY(top + px(kBand) / 2 - m_date->ascent() / 2 - m_date->descent() / 2);

    // The scroller's width is the screen's less the part the pane leaves beside it.
    m_list = new ListLoader(top + px(kBand), 0, rowClass<AjandaOkuListClip>(), 1, 0, App::width - m_width);
    addChild(m_list);
    m_list->disposeTemporarily();
    // The cast relies on the list sending its DATA events as DataEvent; data other than CLEAR_LIST
    // is ignored here.
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        if (static_cast<platform::DataEvent &>(e).data == AjandaOkuListClip::CLEAR_LIST)
            listClick();
    });
}

void AjandaOku::initialize()
{
    m_dateText = FormatUtil::tarihReturnString(Date_db::GOREV_DATE, true, true);
    if (m_date)
        m_date->setText(m_dateText);
    listClick();
    setVisible(true);
}

void AjandaOku::disposeTemporarily()
{
    setVisible(false);
}

void AjandaOku::listClick()
{
    if (m_list)
        m_list->initialize(1);
}

void AjandaOku::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name != QLatin1String("date_btn"))
        return;
    // Only the band's right end, where the plus sits, adds a note.
    const double x = e.localPos().x();
    // The touch zone is larger than the icon: at a width of 640 and px(150) equal to 150 it begins
    // at x 490.
    if (x >= m_width - px(150))
        notEkle();
}

void AjandaOku::notEkle()
{
    const QStringList day = Date_db::GOREV_DATE.split(QLatin1Char('-'));
    if (day.size() < 3 || day.at(2).isEmpty())
        return;
    // The month in GOREV_DATE counts from 0, while notes are stored with months from 1:
    // "2024-0-15" becomes "2024-1-15", without zero padding.
    const QString tarih = day.at(0) + QLatin1Char('-') + QString::number(day.at(1).toInt() + 1) + QLatin1Char('-') + day.at(2);
    // The date is captured by value, so the note goes to the day the dialog was opened for even if
    // GOREV_DATE changes meanwhile. If the pane is gone by then, the note is still added and just
    // the redraw is skipped.
    QPointer<AjandaOku> self(this);
    Dialog_db::inputShow(QStringLiteral("Not Ekle"), m_dateText, QString(), QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, tarih](bool confirmed, const QString &text) {
                             if (!confirmed)
                                 return;
                             Takvim_db::notAdd(text, tarih);
                             if (self)
                                 self->listClick();
                         }, QStringLiteral("default"), Dialog_db::FREE_TEXT);
}
