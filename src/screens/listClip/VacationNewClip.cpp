/*
 * Builds, draws and sends a new leave request. The state is the base class's field texts plus two
 * flags; drawGame lays the form out from them, and the handlers that change a flag finish with
 * redraw. A tap goes to fieldClick first and is matched against this form's own buttons only when
 * that declines it. Sending runs from kaydetClick through readyToSend and sendRequest to
 * phpSuccess, which may read the requests list back before it decides.
 */
#include "VacationNewClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/ServiceAnswer.h"

namespace {

constexpr quint32 kValue = 0x4B4946;

} // namespace

VacationNewClip::VacationNewClip(int index) : VacationFormClip(index)
{
    setName(QStringLiteral("VacationNewClip"));
    // One reading of the day fills both fields, so the dates start out equal and the half-day mark
    // can be set at once.
    const QString day = dateText(today());
    setFieldText(QStringLiteral("cikis"), day);
    setFieldText(QStringLiteral("donus"), day);
    setFieldText(QStringLiteral("neden"), PLACEHOLDER);
}

void VacationNewClip::mark(const QString &name, bool on, double x, double y)
{
    platform::Symbol *icon =
        ImageLoader::movieClipLoader(this, on ? QStringLiteral("checkedRadioIcon") : QStringLiteral("unCheckedRadioIcon"),
                                     name, 1, x, y, false, true, true, on ? 0x00CC33 : 0xCCCCCC);
    Q_UNUSED(icon);
}

void VacationNewClip::drawGame()
{
    // y runs down the form: each block returns the y below its separator, where the next one
    // starts, so the order of these calls is the order on screen.
    double y = px(30);
    y = block(QStringLiteral("cikis"), QStringLiteral("Çıkış Tarihi"), y, true, 30, 80);
    y = block(QStringLiteral("donus"), QStringLiteral("Dönüş Tarihi"), y, true, 30, 80);

    // The kind of leave: two choices side by side, each half of the row its own hit area.
    const double choiceY = y + px(40);
    const double markSize = px(40);
    // This call moves y past the block, so the marks are placed from choiceY, taken beforehand.
    // The block shows no value and is given markSize as the height to keep free. Its own hit area
    // is yillik_btn, a name thisClick does not act on.
    y = block(QStringLiteral("yillik"), QStringLiteral("İzin Türü"), y, false, 60, 80, false, markSize);
    const double half = App::width / 2;
    for (const bool left : {true, false}) {
        // These names are the ones thisClick compares with, so both places have to change
        // together.
        auto *hit = new platform::Node(left ? QStringLiteral("yil_btn") : QStringLiteral("mazaret_btn"));
        addChild(hit);
        // The choice row only: a tap on the block's title changes nothing.
        DrawRoundRect::Action(hit, half, markSize + px(30), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        // The area starts 15 above the marks and is 30 taller than they are, which leaves 15 below
        // them as well.
        hit->setXY(left ? 0 : half, choiceY - px(15));
        // Both marks are derived from the one flag, so exactly one of the two choices is shown as
        // chosen.
        const bool on = left ? !m_mazaret : m_mazaret;
        const double x = left ? m_margin : half;
        mark(left ? QStringLiteral("yil_mark") : QStringLiteral("mazaret_mark"), on, x, choiceY);
        auto *label = new platform::Label(left ? QStringLiteral("yil_txt") : QStringLiteral("mazaret_txt"));
        addChild(label);
        CreateTextField::action(label, left ? QStringLiteral("Yıllık İzin") : QStringLiteral("Mazaret İzni"),
                                px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::regular.fontName, half - m_margin - markSize - px(10), 0,
                                x + markSize + px(5), 0, kValue, false);
        label->setY(choiceY + markSize / 2 - label->textHeight() / 2);
    }

    // The half-day mark with its hint.
    const double markY = y + px(40);
    // Unlike the choice above, this block's own hit area, yarim_btn, is the one that toggles the
    // mark, so no extra node is added.
    y = block(QStringLiteral("yarim"), QStringLiteral("Yarım Gün"), y, false, 30, 80, false, markSize);
    mark(QStringLiteral("yarim_mark"), m_halfDay, m_margin, markY);
    auto *hint = new platform::Label(QStringLiteral("yarim_txt"));
    addChild(hint);
    CreateTextField::action(hint, QStringLiteral("Yarım gün izin için lütfen seçiniz."),
                            px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, App::width - 2 * m_margin - markSize - px(10), 0,
                            m_margin + markSize + px(10), 0, kValue);
    hint->setY(markY + markSize / 2 - hint->textHeight() / 2);

    y = block(QStringLiteral("neden"), QStringLiteral("İzine Çıkış Nedeni"), y, true, 90, 280);
    sendButton(QStringLiteral("Bilgileri Gönder"), y);
}

void VacationNewClip::thisClick()
{
    // The name is copied, so the comparisons below all use the tap that started this call, even if
    // click_name changes meanwhile.
    const QString name = click_name;
    if (fieldClick(name, QStringLiteral("İzin Talebi"), QStringLiteral("Lütfen izine çıkma nedeniniz yazınız.")))
        return;
    if (name == QLatin1String("yarim_btn"))
        yarimClick();
    else if (name == QLatin1String("kaydet_btn"))
        kaydetClick();
    else if (name == QLatin1String("yil_btn"))
        yilClick();
    else if (name == QLatin1String("mazaret_btn"))
        mazaretClick();
}

void VacationNewClip::yilClick()
{
    m_mazaret = false;
    redraw();
}

void VacationNewClip::mazaretClick()
{
    m_mazaret = true;
    redraw();
}

void VacationNewClip::yarimClick()
{
    // The dates are compared as texts, which works because equal days are written alike. Differing
    // dates leave the flag as it was and only raise the alert.
    if (fieldText(QStringLiteral("cikis")) != fieldText(QStringLiteral("donus"))) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Yarım gün izin için çıkış ve dönüş tarihleri aynı olmalıdır."),
                    QStringLiteral("Tamam"));
        return;
    }
    m_halfDay = !m_halfDay;
    redraw();
}

// Keeps the half-day rule when a date moves after the mark was set. With both dates on the 10th
// and the mark on, moving the return to the 11th clears it; moving it back to the 10th does not
// set it again.
void VacationNewClip::dateChanged()
{
    if (fieldText(QStringLiteral("cikis")) != fieldText(QStringLiteral("donus")))
        m_halfDay = false;
}

void VacationNewClip::kaydetClick()
{
    // readyToSend has already shown its alert when it gives false, so nothing more is said here.
    if (!readyToSend(QStringLiteral("Lütfen izine çıkış nedeninizi yazınız")))
        return;
    // The answer arrives later; the QPointer turns null if the form is destroyed in the meantime,
    // and the callback then does nothing.
    QPointer<VacationNewClip> self(this);
    sendRequest({{QStringLiteral("do"), QStringLiteral("leaves-request")},
                 {QStringLiteral("reg-id"), User_db::SICIL_NO},
                 {QStringLiteral("start-date"), fieldText(QStringLiteral("cikis"))},
                 {QStringLiteral("end-date"), fieldText(QStringLiteral("donus"))},
                 {QStringLiteral("halfday"), m_halfDay ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("leavetype"), m_mazaret ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("note"), fieldText(QStringLiteral("neden"))}},
                [self](const QString &answer) {
                    if (self)
                        self->phpSuccess(answer);
                });
}

// Looks for a row whose first three fields equal the departure, the return and the kind. The
// comparison is textual, so the dates must be written as in the list, and leaveType must use the
// coding sent as leavetype: "1" for excuse leave, "0" for annual. No matching row gives false,
// which is distinct from the empty result for a refusal.
std::optional<bool> VacationNewClip::hasRequest(const QString &requests, const QString &start, const QString &end,
                                                const QString &leaveType)
{
    if (requests.trimmed() == QLatin1String("r=x"))
        return std::nullopt;
    for (const QStringList &row : ServiceAnswer::rows(requests, 7)) {
        if (row.at(0) == start && row.at(1) == end && row.at(2) == leaveType)
            return true;
    }
    return false;
}

// Has three outcomes. A blank answer starts a read-back and decides nothing yet; an answer without
// words raises an alert and keeps the form; words are shown, and the empty message then goes to
// the screen.
void VacationNewClip::phpSuccess(const QString &answer)
{
    // Nothing, or nothing but spaces, came back: the request may still have been stored.
    if (answer.trimmed().isEmpty()) {
        // The values are copied now, so the matcher needs nothing from the form and a later edit
        // cannot change what is searched for.
        const QString start = fieldText(QStringLiteral("cikis"));
        const QString end = fieldText(QStringLiteral("donus"));
        const QString type = m_mazaret ? QStringLiteral("1") : QStringLiteral("0");
        QPointer<VacationNewClip> self(this);
        readBack([start, end, type](const QString &list) { return hasRequest(list, start, end, type); },
                 [self] {
                     Alert::show(QStringLiteral("Bilgi"), QStringLiteral("İzin talebiniz alınmıştır."), QStringLiteral("Kapat"));
                     self->ListRow::send(QString());
                 });
        return;
    }
    const std::optional<QString> words = SelfServiceAnswers::leaveRequestWords(answer);
    // A refusal is no answer to show: the form stays with everything typed into it.
    if (!words) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
        return;
    }
    Alert::show(QStringLiteral("Bilgi"), *words, QStringLiteral("Kapat"));
    ListRow::send(QString());
}
