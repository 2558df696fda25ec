/*
 * Loads the open expense items, draws them with their total and handles deleting one.
 * harcamaSuccess() is the single place that replaces User_db::harcama_ar, which the form builder
 * reads as well, and it redraws from that list. A tap on "Sil" passes through onRelease(), CLICK
 * and thisClick() to a question, and harcamaSil() runs after a yes. The static helpers sum(),
 * totalText(), drawItem() and drawTotal() use no state of the clip, so the form builder shares
 * them.
 */
#include "HarcamalarListClip.h"

#include "component/ButtonColor.h"
#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "net/service/PhpData.h"
#include "data/SelfServiceAnswers.h"
#include "platform/Event.h"
#include "screens/Harcamalar.h"
#include "screens/LostAnswer.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/HarcamalarItemRows.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/ServiceAnswer.h"

#include <QDebug>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {
const QString kLoading = QStringLiteral("Liste yükleniyor.\n\nLütfen bekleyiniz.");
const QString kEmpty = QStringLiteral("Kayıt bulunamadı.");
// Carries the item id from drawItem() to onRelease() inside the node's name; both have to use the
// same prefix.
const QString kDeletePrefix = QStringLiteral("delete_bg_");
constexpr quint32 kGrey = 0x8E8E93;
constexpr quint32 kLine = 0xC8C7CC;

// Adds a text to a node. LARGE_SIZE is added to the size before px() scales it, so the user's font
// setting grows with the screen like everything else.
platform::Label *label(platform::Node *into, const QString &name, const QString &text, double size, bool bold,
                       quint32 color, double width, double x, double y, bool wrap,
                       CreateTextField::Align align = CreateTextField::Align::Left)
{
    auto *l = new platform::Label(name);
    into->addChild(l);
    CreateTextField::action(l, text, px(size + FontSettings::LARGE_SIZE), align,
                            bold ? FontSettings::bold.fontName : FontSettings::regular.fontName, width, 0, x, y, color,
                            wrap);
    return l;
}
} // namespace

HarcamalarListClip::HarcamalarListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("harcama_list"));
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        onRelease(name);
    });
}

void HarcamalarListClip::onAddedToStage()
{
    info_txt = label(this, QStringLiteral("info_txt"), kLoading, 30, false, 0x4B4946, App::width - px(40), px(20),
                     px(150), true, CreateTextField::Align::Center);
    content_mc = new platform::Node(QStringLiteral("content_mc"));
    addChild(content_mc);
    // Called after both nodes exist, since listLoader() draws nothing without content_mc.
    harcamalarService();
}

void HarcamalarListClip::harcamalarService()
{
    QPointer<HarcamalarListClip> self(this);
    Harcamalar::request(
        this, {{QStringLiteral("do"), QStringLiteral("get-expense-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
        true, [self](const QString &answer) { self->harcamaSuccess(answer); }, [] { Alert::connectionFailed(); });
}

void HarcamalarListClip::harcamaSuccess(const QString &answer)
{
    // An empty list is a proper answer and differs from no value: it clears the rows and shows
    // kEmpty.
    std::optional<QList<User_db::HarcamaRecord>> read = SelfServiceAnswers::expenseItems(answer);
    // An answer that does not read is a failed load: the rows shown stay.
    if (!read) {
        Alert::connectionFailed();
        return;
    }
    // Replaced before listLoader(), which draws from this shared list and not from a parameter.
    User_db::harcama_ar = std::move(*read);
    listLoader();
    if (info_txt) {
        info_txt->setText(kEmpty);
        info_txt->setVisible(User_db::harcama_ar.isEmpty());
    }
    send(REFRESH);
}

qint64 HarcamalarListClip::sum(const QList<User_db::HarcamaRecord> &items)
{
    // Whole kuruş keep the sum exact, where adding decimal fractions as doubles would collect
    // rounding errors.
    qint64 total = 0;
    for (const User_db::HarcamaRecord &item : items) {
        bool ok = true;
        const qint64 k = SelfServiceAnswers::kurus(item.price, &ok);
        if (!ok)
            qWarning().noquote() << "expense price is no number, counted 0:" << PhpData::describeAnswer(item.id)
                                 << PhpData::describeAnswer(item.price.left(40));
        // On overflow the builtin has already stored a wrapped value in total, so the limit is
        // returned directly. The sign of the last price tells the direction, as only a positive
        // one can push the sum over the top. Later items are then not read.
        if (__builtin_add_overflow(total, k, &total))
            return k > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return total;
}

QString HarcamalarListClip::totalText(qint64 kurus)
{
    // Unsigned, so that the lowest sum has a magnitude too.
    const bool negative = kurus < 0;
    // Negating the lowest qint64 would overflow, while unsigned subtraction is defined for every
    // value: -30 becomes 30.
    const quint64 magnitude = negative ? 0 - quint64(kurus) : quint64(kurus);
    QString text = QString::number(magnitude / 100);
    // Padding to two digits keeps 5 kuruş as "0.05" instead of "0.5". The rest is not zero here,
    // so at most one trailing zero can occur and a single chop is enough: 1975 gives "19.75", 30
    // gives "0.3", 15000 gives "150".
    if (const quint64 rest = magnitude % 100) {
        QString fraction = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        if (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return negative ? QLatin1Char('-') + text : text;
}

double HarcamalarListClip::drawItem(platform::Node *into, const User_db::HarcamaRecord &item, double y, bool deletable,
                                    double lineInset)
{
    auto *row = new platform::Node(QStringLiteral("harcama_row"));
    into->addChild(row);
    row->setXY(0, y);
    // Added first so that it lies behind the texts, but drawn later, when their wrapped heights
    // have settled the row's height.
    auto *bg = new platform::Node(QStringLiteral("row_bg"));
    row->addChild(bg);

    const double left = px(20);
    // The texts end 210 before the right edge, which leaves room for the price column.
    const double textWidth = App::width - px(230);
    platform::Label *kalem = label(row, QStringLiteral("kalem_txt"), item.kalem, 30, true, 0x000000, textWidth, left,
                                   px(40), true);
    // Each text starts where the measured height of the one above ends, because all three can wrap
    // to more lines.
    platform::Label *date = label(row, QStringLiteral("date_txt"), item.date, 28, false, kGrey, textWidth, left,
                                  kalem->y() + kalem->textHeight(), true);
    // An empty note still takes one line.
    platform::Label *dsc = label(row, QStringLiteral("dsc_txt"), item.dsc.isEmpty() ? QStringLiteral(" ") : item.dsc, 28,
                                 false, kGrey, textWidth, left, date->y() + date->textHeight(), true);
    const double height = dsc->y() + dsc->textHeight() + px(40);
    DrawRoundRect::Action(bg, App::width, height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    bg->setTapsEnabled(false);

    // Laid out over the full width first, so that its natural text width can be measured. The
    // column is that width plus 60, ending 20 before the right edge: at a screen width of 640 and
    // a text of 100 it is 160 wide and starts at 460.
    platform::Label *price = label(row, QStringLiteral("price_txt"), item.price + QStringLiteral(" TL"), 26, false, kGrey,
                                   App::width, 0, 0, false, CreateTextField::Align::Center);
    const double areaWidth = price->textWidth() + px(60);
    const double areaX = App::width - px(20) - areaWidth;
    price->setLabelWidth(areaWidth);
    price->setX(areaX);
    platform::Label *sil = nullptr;
    if (deletable) {
        sil = label(row, QStringLiteral("sil_txt"), QStringLiteral("Sil"), 26, true, 0xCC0000, areaWidth, areaX, 0, false,
                    CreateTextField::Align::Center);
    }
    // Price and "Sil" are centred as one block. In a row of 200 with two texts of 30 the block is
    // 60, so the price goes to 70 and "Sil" to 100. Without "Sil" the price is centred alone.
    const double block = price->textHeight() + (sil ? sil->textHeight() : 0);
    price->setY((height - block) / 2);
    if (sil) {
        sil->setY(price->y() + price->textHeight());
        // The transparent area covers the whole price column over the full row height, so a tap
        // need not hit the small word itself.
        auto *area = new platform::Node(kDeletePrefix + item.id);
        row->addChild(area);
        DrawRoundRect::Action(area, areaWidth, height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        area->setXY(areaX, 0);
    }

    auto *line = new platform::Node(QStringLiteral("row_line"));
    row->addChild(line);
    DrawRoundRect::Action(line, App::width - 2 * lineInset, 1, 0, 0, 0, 0, 0, 0, kLine, 1);
    line->setTapsEnabled(false);
    line->setXY(lineInset, height - 1);
    return height;
}

double HarcamalarListClip::drawTotal(platform::Node *into, qint64 kurus, double y, const QString &buttonLabel)
{
    platform::Label *total = label(into, QStringLiteral("total_txt"),
                                   QStringLiteral("Toplam Tutar : ") + totalText(kurus) + QStringLiteral(" TL"), 40, true,
                                   0x000000, App::width - px(40), px(20), y + px(30), true, CreateTextField::Align::Right);
    const double top = total->y() + total->textHeight() + px(30);
    // Both clips that show this button recognise it by the name "form_btn" in their tap handling.
    auto *button = new ButtonLoader(QStringLiteral("form_btn"), buttonLabel,
                                    QRectF(px(20), top, App::width - px(40), px(100)), 0, ButtonColor::GREEN, false, 1,
                                    kLine);
    into->addChild(button);
    // Room under the button, so that it scrolls wholly into view.
    auto *foot = new platform::Node(QStringLiteral("foot"));
    into->addChild(foot);
    DrawRoundRect::Action(foot, 1, px(40), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    foot->setTapsEnabled(false);
    foot->setXY(0, top + px(100));
    // With y at 500 and a total text 50 high, the text starts at 530, the button at 610 and the
    // foot at 710. The result is 750, the room under the button included.
    return top + px(140);
}

void HarcamalarListClip::listLoader()
{
    if (!content_mc)
        return;
    content_mc->removeChildren();
    auto *rows = new HarcamalarItemRows;
    content_mc->addChild(rows);
    // Only items whose status is exactly "0" get "Sil" and its delete area.
    for (const User_db::HarcamaRecord &item : std::as_const(User_db::harcama_ar))
        rows->add(item, item.status == QLatin1String("0"), 0);
    const double y = rows->bottom();
    toplamTutar = sum(User_db::harcama_ar);
    // Any item brings up the total and the button here, even when the sum is zero; the form
    // builder asks for a sum above zero.
    if (!User_db::harcama_ar.isEmpty())
        drawTotal(content_mc, toplamTutar, y, QStringLiteral("Harcama Formu Oluştur"));
}

void HarcamalarListClip::onRelease(const QString &name)
{
    // With the usual prefix "delete_bg_a_7" gives the id "a_7". Another name that starts with
    // "delete" gives its third part, so "delete_x_5" gives "5".
    if (name.startsWith(QLatin1String("delete"))) {
        // The id is all that follows the prefix, "_" included.
        click_id = name.startsWith(kDeletePrefix) ? name.mid(kDeletePrefix.size()) : name.section(QLatin1Char('_'), 2, 2);
        send(CLICK);
    } else if (name == QLatin1String("form_btn")) {
        // Opening the form builder needs no question, so this event goes out directly and not by
        // way of CLICK and thisClick().
        send(QStringLiteral("create-form"));
    }
}

void HarcamalarListClip::thisClick()
{
    QPointer<HarcamalarListClip> self(this);
    // Deletes nothing itself: harcamaSil() follows only on a yes, and only if the clip still
    // exists by then.
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Bu harcamayı silmek istiyor musunuz?"),
                     QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             self->harcamaSil();
                     });
}

void HarcamalarListClip::harcamaSil()
{
    QPointer<HarcamalarListClip> self(this);
    // When the connection fails, the item may or may not have been deleted, so the list is read
    // back to find out.
    Harcamalar::request(
        this, {{QStringLiteral("do"), QStringLiteral("remove-from-expense-list")}, {QStringLiteral("id"), click_id}}, true,
        [self](const QString &answer) { self->harcamaSilSuccess(answer); }, [self] { self->readBackDelete(); });
}

void HarcamalarListClip::readBackDelete()
{
    // Copied because another tap can change click_id while the request is under way.
    const QString id = click_id;
    QPointer<HarcamalarListClip> self(this);
    const auto decide = [self, id](const QString *answer) {
        const auto outcome = LostAnswer::outcomeOf(answer, [&](const QString &list) -> std::optional<bool> {
            if (list.trimmed() == QLatin1String("r=x"))
                return std::nullopt;
            const auto items = SelfServiceAnswers::expenseItems(list);
            if (!items)
                return std::nullopt;
            // True when the id is gone from the list: after deleting 7, a list of 4 and 9 proves
            // it, and one of 4 and 7 shows that the item is still there.
            return std::none_of(items->cbegin(), items->cend(), [&](const auto &item) { return item.id == id; });
        });
        // Either way the list read back is what the service holds now.
        if (answer && outcome != LostAnswer::Outcome::Unknown)
            self->harcamaSuccess(*answer);
        // A proven deletion needs no message, because the redrawn list already shows it.
        if (outcome != LostAnswer::Outcome::Done)
            LostAnswer::alert(LostAnswer::Kind::Delete, outcome);
    };
    Harcamalar::request(
        this, {{QStringLiteral("do"), QStringLiteral("get-expense-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
        true, [decide](const QString &answer) { decide(&answer); }, [decide] { decide(nullptr); });
}

void HarcamalarListClip::harcamaSilSuccess(const QString &answer)
{
    // A lost answer is sorted out first; otherwise it would fall through to the error alert
    // although the item may be gone.
    if (LostAnswer::isLost(answer, QStringLiteral("ok"))) {
        readBackDelete();
        return;
    }
    if (answer.trimmed() == QLatin1String("ok")) {
        // The list is fetched again instead of taking one row out, so that rows, total and
        // harcama_ar stay in step with the service.
        harcamalarService();
        return;
    }
    Alert::show(QStringLiteral("Hata!"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                QStringLiteral("Tamam"));
}
