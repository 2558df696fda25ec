/*
 * Stacks the account content from top to bottom. Each drawing helper takes the y to start at and
 * returns the y for the next block, so the calls in onAddedToStage() are the layout. The values
 * come from User_db and App when the row enters the stage; a later change there does not alter the
 * labels already drawn. No tap is handled here, and the node names are what tells the hit areas
 * apart.
 */
#include "AyarlarListClip.h"

#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/User_db.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/FormatUtil.h"
#include "utils/ImageUpload.h"

#include <QUrl>

namespace {

constexpr quint32 kText = 0x303131;
constexpr quint32 kGrey = 0x888A8B;
constexpr quint32 kLightGrey = 0xB8BBBC;
constexpr quint32 kLine = 0xE1E4E6;

} // namespace

AyarlarListClip::AyarlarListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("ayarlar_row"));
}

QString AyarlarListClip::qrUrl(const QString &sicilNo)
{
    // Percent-encoding keeps characters such as & and # inside the data parameter: "12/3" becomes
    // "12%2F3".
    return App::main_domain + QStringLiteral("qr/uret.php?data=") + QString::fromLatin1(QUrl::toPercentEncoding(sicilNo));
}

void AyarlarListClip::onAddedToStage()
{
    // The white frame begins px(10) above the y passed in, so px(30) stays free over it.
    double y = userQrLoader(px(40));
    y = heading(QStringLiteral("HESAP AYARLARI"), y + px(30));
    y = entryRow(QStringLiteral("profilePhoto_btn"), QStringLiteral("Profil Resmi Ekle/Değiştir"), y);
    // The extra 1 leaves room for the line that the first entry draws just below itself; without
    // it this row's white background would cover the line.
    y = entryRow(QStringLiteral("giris_btn"), QStringLiteral("Şifre Değiştir"), y + 1);
    y += px(30);
    y = detailBlock(QStringLiteral("ŞUBE"), User_db::SUBE, QStringLiteral("sube"), false, y);
    y = detailBlock(QStringLiteral("BİRİM"), User_db::BIRIM, QStringLiteral("birim"), false, y);
    y = detailBlock(QStringLiteral("GÖREV"), User_db::GOREV, QStringLiteral("gorev"), false, y);
    y = detailBlock(QStringLiteral("İŞE GİRİŞ TARİHİ"), User_db::ISE_GIRIS, QStringLiteral("is"), false, y);
    y = detailBlock(QStringLiteral("TELEFON"), User_db::TELEFON, QStringLiteral("telefon"), true, y);
    y = detailBlock(QStringLiteral("E-POSTA"), User_db::E_POSTA, QStringLiteral("posta"), true, y);
    y = versionRow(y + px(10));

    // The full-width bordered row button.
    auto *ip = new ButtonLoader(QStringLiteral("ip_btn"), QStringLiteral("IP Kayıt"),
                                QRectF(0, y + px(40), App::width, px(110)), 0, ButtonColor::WHITE, false, 1, 0xC8C7CC);
    addChild(ip);
    // Repeats the button's gap and height from the rectangle above and adds px(60) as the bottom
    // margin. A change to that rectangle must be made here too, or the extent no longer matches.
    y += px(40) + px(110) + px(60);

    // The row's own extent, so that the list scrolls to the margin under the button.
    auto *extent = new platform::Node(QStringLiteral("row_extent"));
    // Goes in at position 0, behind everything drawn so far, and is fully transparent.
    addChildAt(extent, 0);
    QPainterPath area;
    area.addRect(0, 0, App::width, y);
    extent->addShape(area, QColor(0, 0, 0, 0));
}

// Draws the code centred in a frame that is px(10) larger on each side, so a code of px(260) sits
// in a frame of px(280). The returned y is the frame's lower edge, with or without a code, so the
// blocks below do not move when the number is empty.
double AyarlarListClip::userQrLoader(double y)
{
    const double side = px(260);
    auto *frame = new platform::Node(QStringLiteral("qr_bg"));
    addChild(frame);
    DrawRoundRect::Action(frame, side + px(20), side + px(20), 8, 8, 8, 8, 1, kLine, 0xFFFFFF, 1);
    frame->setXY(App::width / 2 - side / 2 - px(10), y - px(10));
    // Without a registration number there is no code to draw.
    if (User_db::SICIL_NO.isEmpty())
        return y + side + px(10);
    auto *qr = new ImageUpload(QString(), App::width / 2 - side / 2, y, side, side, 1, qrUrl(User_db::SICIL_NO), false,
                               false, true);
    qr->setName(QStringLiteral("qr_mc"));
    addChild(qr);
    return y + side + px(10);
}

double AyarlarListClip::heading(const QString &text, double y)
{
    auto *label = new platform::Label(QStringLiteral("heading_txt"));
    addChild(label);
    CreateTextField::action(label, text, px(24), CreateTextField::Align::Left, FontSettings::bold.fontName,
                            App::width - px(60), 0, px(30), y, kGrey);
    // Uses the measured height of the text, so a heading that wraps pushes the next block down.
    return y + label->textHeight() + px(15);
}

double AyarlarListClip::entryRow(const QString &name, const QString &text, double y)
{
    const double h = px(90);
    auto *rowBg = new platform::Node(name);
    addChild(rowBg);
    DrawRoundRect::Action(rowBg, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    rowBg->setXY(0, y);
    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, App::width, 1, 0, 0, 0, 0, 0, 0, kLine, 1);
    line->setTapsEnabled(false);
    // The line starts at y + h, just outside the height this method returns, so the caller has to
    // leave space for it if another row follows directly.
    line->setXY(0, y + h);

    auto *label = new platform::Label(name + QStringLiteral("_txt"));
    addChild(label);
    CreateTextField::action(label, text, px(28), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            App::width - px(120), 0, px(30), 0, kText);
    // The label is centred only after its text is set, because its height is not known earlier.
    label->setY(y + h / 2 - label->textHeight() / 2);

    platform::Symbol *arrow =
        ImageLoader::movieClipLoader(this, QStringLiteral("ForwardIcon"), QStringLiteral("arrow_icon"), 1, 0, 0, false,
                                     true, true, kLightGrey);
    arrow->setScaleXY(App::scale * 0.7, App::scale * 0.7);
    arrow->setXY(App::width - px(30) - arrow->width(), y + h / 2 - arrow->height() / 2);
    return y + h;
}

// Draws a caption with a bordered value box below it and returns the y after a gap of px(22). The
// block text prefixes the node names: "telefon" gives telefon_caption, telefon_mc, telefon_kalem
// and telefon_txt. It has to differ between blocks for a lookup by name to find the right one.
double AyarlarListClip::detailBlock(const QString &caption, const QString &value, const QString &block, bool editable,
                                    double y)
{
    auto *title = new platform::Label(block + QStringLiteral("_caption"));
    addChild(title);
    CreateTextField::action(title, caption, px(22), CreateTextField::Align::Left, FontSettings::bold.fontName,
                            App::width - px(60), 0, px(30), y, kGrey);
    y += title->textHeight() + px(8);

    const double h = px(80);
    const double w = App::width - px(60);
    auto *box = new platform::Node(block + QStringLiteral("_mc"));
    addChild(box);
    DrawRoundRect::Action(box, w, h, 8, 8, 8, 8, 1, kLine, 0xFFFFFF, 1);
    box->setXY(px(30), y);
    // Only the editable boxes answer a tap; the others let it through to the list.
    box->setTapsEnabled(editable);

    // This is a width, not an x position. On a screen px(750) wide the box is px(690) and a plain
    // text gets px(650); a pencil of px(40) cuts that to px(600). The text starts at px(50), so
    // the plain one ends px(20) before the box's right edge.
    double textRight = w - px(40);
    if (editable) {
        platform::Symbol *pencil = ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"),
                                                                block + QStringLiteral("_kalem"), 1, 0, 0, false, true,
                                                                true, kGrey);
        pencil->setScaleXY(App::scale * 0.8, App::scale * 0.8);
        pencil->setXY(px(30) + w - px(20) - pencil->width(), y + h / 2 - pencil->height() / 2);
        textRight = w - px(40) - pencil->width() - px(10);
    }
    auto *text = new platform::Label(block + QStringLiteral("_txt"));
    addChild(text);
    CreateTextField::action(text, QString(), px(28), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            textRight, 0, px(50), 0, kText, false);
    // The label was set up empty so that its font is in place before the value goes in with its
    // width limit. An empty value shows as "-", and the vertical centring below has to wait for
    // this text.
    FormatUtil::textLength(text, value.isEmpty() ? QStringLiteral("-") : value, textRight);
    text->setY(y + h / 2 - text->textHeight() / 2);
    return y + h + px(22);
}

double AyarlarListClip::versionRow(double y)
{
    const double h = px(90);
    auto *rowBg = new platform::Node(QStringLiteral("versiyon_bg"));
    addChild(rowBg);
    DrawRoundRect::Action(rowBg, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    // The version row is only for reading, so its background takes no taps.
    rowBg->setTapsEnabled(false);
    rowBg->setXY(0, y);
    auto *label = new platform::Label(QStringLiteral("versiyon_caption"));
    addChild(label);
    CreateTextField::action(label, QStringLiteral("Versiyon"), px(28), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, App::width / 2, 0, px(30), 0, kText);
    label->setY(y + h / 2 - label->textHeight() / 2);
    auto *version = new platform::Label(QStringLiteral("versiyon_txt"));
    addChild(version);
    // The right half of the row holds the version: it starts at half the width and is px(30) short
    // of the other half, so the right-aligned text ends px(30) before the screen's edge.
    CreateTextField::action(version, App::versiyon, px(28), CreateTextField::Align::Right,
                            FontSettings::regular.fontName, App::width / 2 - px(30), 0, App::width / 2, 0, kLightGrey);
    version->setY(y + h / 2 - version->textHeight() / 2);
    return y + h;
}
