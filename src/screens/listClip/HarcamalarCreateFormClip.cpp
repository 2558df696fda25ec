/*
 * Turns the items held in User_db::harcama_ar into one expense form for a single unit. The text of
 * birim_txt is the chosen unit: the picker writes it, and listLoader(), harcamaGonder() and
 * readBack() read it from there. Taps are stored in click_name and acted on in thisClick(), which
 * opens either the picker or the question before sending. A send ends in sent(), in an error
 * alert, or in readBack() when the answer was lost. The shared item list has to be loaded before
 * this clip is added to the stage, since nothing here loads it for drawing.
 */
#include "HarcamalarCreateFormClip.h"

#include "data/SelfServiceAnswers.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/Harcamalar.h"
#include "screens/LostAnswer.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/listClip/HarcamalarItemRows.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "setup/AppScene.h"

#include <algorithm>

namespace {
// Stands in birim_txt until a unit is picked. As long as no item has this text as its unit,
// listLoader() finds nothing to draw, so there is no total and no send button.
const QString kPrompt = QStringLiteral("Lütfen form oluşturmak istediğiniz birimi seçiniz.");
} // namespace

HarcamalarCreateFormClip::HarcamalarCreateFormClip(int index) : ListRow(index)
{
    setName(QStringLiteral("harcama_create_form"));
    // The name is stored before CLICK goes out, because thisClick() takes no argument and learns
    // from click_name what was tapped.
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        click_name = name;
        send(CLICK);
    });
}

HarcamalarCreateFormClip::~HarcamalarCreateFormClip()
{
    // The listener is held by the shared picker and not by this clip, so it has to be taken off
    // here.
    stopListening();
}

QStringList HarcamalarCreateFormClip::units(const QList<QString> &birimOfEachItem)
{
    QStringList out;
    // Searching the list built so far keeps the order of first occurrence, which a hash set would
    // lose: "B", "A", "B" gives "B", "A". The picker's answer is an index into this order.
    for (const QString &b : birimOfEachItem) {
        if (!out.contains(b, Qt::CaseSensitive))
            out.append(b);
    }
    return out;
}

void HarcamalarCreateFormClip::onAddedToStage()
{
    QList<QString> birim;
    for (const User_db::HarcamaRecord &item : std::as_const(User_db::harcama_ar))
        birim.append(item.birim);
    birim_ar = units(birim);
    // With two or more units the user has to pick one first. With a single unit it is taken at
    // once and its rows are drawn at the end of this method.
    const bool choice = birim_ar.size() >= 2;

    auto *title = new platform::Label(QStringLiteral("birim_title"));
    addChild(title);
    CreateTextField::action(title, QStringLiteral("Birim"), px(30 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, App::width - px(120), 0, px(30), px(30), 0xE25F5F);
    birim_txt = new platform::Label(QStringLiteral("birim_txt"));
    addChild(birim_txt);
    // value(0) gives an empty text when there are no items at all, where at(0) would be out of
    // range.
    CreateTextField::action(birim_txt, choice ? kPrompt : birim_ar.value(0), px(28 + FontSettings::LARGE_SIZE),
                            CreateTextField::Align::Left, FontSettings::regular.fontName, App::width - px(120), 0, px(30),
                            title->y() + title->textHeight() + px(8), 0x4B4946);
    if (choice) {
        ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"), QStringLiteral("kalem_icon"), 1,
                                     App::width - px(70), title->y() + title->textHeight() + px(4), false, true, true,
                                     0x007DB7);
    }
    const double lineY = birim_txt->y() + birim_txt->textHeight() + px(30);
    auto *line = new platform::Node(QStringLiteral("birim_line"));
    addChild(line);
    // Four device pixels whatever the screen.
    DrawRoundRect::Action(line, App::width, 4, 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
    line->setTapsEnabled(false);
    line->setXY(0, lineY);

    // Transparent tap area over title, unit and icon. It starts 10 above the title and ends
    // exactly at the line: with the title at 30 and the line at 150 it is 130 high and runs from
    // 20 to 150. It is there with a single unit too, where birimDegistir() returns without doing
    // anything.
    auto *hit = new platform::Node(QStringLiteral("birim_btn"));
    addChild(hit);
    DrawRoundRect::Action(hit, App::width, lineY - title->y() + px(10), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    hit->setXY(0, title->y() - px(10));

    // The rows start 50 under the lower edge of the line, which is 4 thick.
    m_rowsTop = lineY + 4 + px(50);
    rows_mc = new platform::Node(QStringLiteral("rows_mc"));
    addChild(rows_mc);
    rows_mc->setXY(0, m_rowsTop);
    if (!choice)
        listLoader();
}

void HarcamalarCreateFormClip::thisClick()
{
    // "form_btn" is the name that HarcamalarListClip::drawTotal() gives its button; it has to stay
    // the same in both places.
    if (click_name == QLatin1String("birim_btn"))
        birimDegistir();
    else if (click_name == QLatin1String("form_btn"))
        harcamaGonderAlert();
}

void HarcamalarCreateFormClip::birimDegistir()
{
    PickerList *picker = AppScene::PICKER_LIST;
    if (birim_ar.size() < 2 || !picker || !birim_txt)
        return;
    // Drops a listener left from an earlier opening. Otherwise its id would be overwritten below
    // and it could no longer be removed.
    stopListening();
    // The picker's input is static data, so it is filled in before the event that starts the
    // picker is raised.
    PickerOptions::ARRAY_DATA = birim_ar;
    // indexOf() is -1 while the prompt is still shown; the first unit is then preselected.
    PickerOptions::SELECT_DATA = std::max<qsizetype>(0, birim_ar.indexOf(birim_txt->text()));
    QPointer<HarcamalarCreateFormClip> self(this);
    m_pickerListener = picker->addEventListener(PickerList::DATA, [self](platform::Event &e) {
        if (self)
            self->pickerListShowControl(static_cast<platform::DataEvent &>(e).data);
    });
    NavigationEvent::raise(this, QStringLiteral("PickerListStart"));
}

void HarcamalarCreateFormClip::stopListening()
{
    // -1 means that no listener is registered, which makes a second call harmless. If the picker
    // is gone, the id is just forgotten.
    if (m_pickerListener >= 0 && AppScene::PICKER_LIST)
        AppScene::PICKER_LIST->removeEventListener(m_pickerListener);
    m_pickerListener = -1;
}

void HarcamalarCreateFormClip::pickerListShowControl(const QString &answer)
{
    stopListening();
    // Any answer other than CANCELLED is read as an index into birim_ar: "1" picks the second
    // unit. Text that is no number, or an index out of range, leaves the unit as it was.
    if (answer != PickerList::CANCELLED) {
        bool ok = false;
        const int at = answer.toInt(&ok);
        if (ok && at >= 0 && at < birim_ar.size() && birim_txt)
            birim_txt->setText(birim_ar.at(at));
    }
    // The shared picker data is cleared after a cancel as well, and the rows are redrawn for
    // whichever unit is now shown.
    PickerOptions::clearData();
    listLoader();
}

void HarcamalarCreateFormClip::listLoader()
{
    if (!rows_mc || !birim_txt)
        return;
    // The rows are rebuilt from nothing for each unit, so the old total and button go with them.
    rows_mc->removeChildren();
    const QString unit = birim_txt->text();
    QList<User_db::HarcamaRecord> shown;
    auto *rows = new HarcamalarItemRows;
    rows_mc->addChild(rows);
    for (const User_db::HarcamaRecord &item : std::as_const(User_db::harcama_ar)) {
        if (item.birim != unit)
            continue;
        // Collected next to the drawing so that the total covers exactly the rows shown. They are
        // drawn without "Sil", with the line inset by 30.
        shown.append(item);
        rows->add(item, false, px(30));
    }
    const double y = rows->bottom();
    toplamTutar = HarcamalarListClip::sum(shown);
    // The button comes with the total, so a unit whose prices add up to zero or less cannot be
    // sent from here.
    if (toplamTutar > 0)
        HarcamalarListClip::drawTotal(rows_mc, toplamTutar, y, QStringLiteral("Harcama Formunu Gönder"));
    // Sent last, when the new height is settled.
    send(REFRESH);
}

void HarcamalarCreateFormClip::harcamaGonderAlert()
{
    // The dialog can be answered after this clip is gone; the guarded pointer then turns the
    // answer into nothing.
    QPointer<HarcamalarCreateFormClip> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"),
                     HarcamalarListClip::totalText(toplamTutar) +
                         QStringLiteral(" TL tutarindaki harcamaları onaya göndermek istiyor musunuz??"),
                     QStringLiteral("Evet, Gönder"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             self->harcamaGonder();
                     });
}

void HarcamalarCreateFormClip::harcamaGonder()
{
    if (!birim_txt)
        return;
    QPointer<HarcamalarCreateFormClip> self(this);
    // The service is given the unit and not the items or the total. A failed connection does not
    // tell whether the form was made, so that path reads the list back instead of reporting an
    // error.
    Harcamalar::request(this,
                        {{QStringLiteral("do"), QStringLiteral("create-expense-form")},
                         {QStringLiteral("reg-id"), User_db::SICIL_NO},
                         {QStringLiteral("long-name"), User_db::NAME},
                         {QStringLiteral("expense-unit"), birim_txt->text()}},
                        true, [self](const QString &answer) { self->harcamaGonderSuccess(answer); },
                        [self] { self->readBack(); });
}

void HarcamalarCreateFormClip::readBack()
{
    // The form took the unit's open items: it went through when none of them is open any more.
    QStringList sentIds;
    const QString unit = birim_txt ? birim_txt->text() : QString();
    // The ids are gathered before the request and copied into the callback, so the check does not
    // depend on what harcama_ar holds when the answer arrives.
    for (const User_db::HarcamaRecord &item : std::as_const(User_db::harcama_ar)) {
        if (item.birim == unit)
            sentIds.append(item.id);
    }
    QPointer<HarcamalarCreateFormClip> self(this);
    const auto decide = [self, sentIds](const QString *answer) {
        const auto outcome = LostAnswer::outcomeOf(answer, [&](const QString &list) -> std::optional<bool> {
            // No verdict is possible here. Without ids the test below would be true for any list
            // and would report a form that nothing proves.
            if (list.trimmed() == QLatin1String("r=x") || sentIds.isEmpty())
                return std::nullopt;
            const auto items = SelfServiceAnswers::expenseItems(list);
            if (!items)
                return std::nullopt;
            // With 4 and 7 sent, a list holding only 9 means the form was made; one holding 7 and
            // 9 means it was not.
            return std::none_of(items->cbegin(), items->cend(), [&](const auto &item) { return sentIds.contains(item.id); });
        });
        if (outcome == LostAnswer::Outcome::Done)
            self->sent();
        else
            LostAnswer::alert(LostAnswer::Kind::Create, outcome);
    };
    // A null answer tells decide() that reading back failed too.
    Harcamalar::request(
        this, {{QStringLiteral("do"), QStringLiteral("get-expense-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
        true, [decide](const QString &answer) { decide(&answer); }, [decide] { decide(nullptr); });
}

void HarcamalarCreateFormClip::harcamaGonderSuccess(const QString &answer)
{
    // Tested before the comparison with "ok", so that a lost answer is looked up and not shown as
    // an error.
    if (LostAnswer::isLost(answer, QStringLiteral("ok"))) {
        readBack();
        return;
    }
    if (answer.trimmed() != QLatin1String("ok")) {
        Alert::show(QStringLiteral("Hata!"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
        // The rows and the button stay, so the user can try again.
        return;
    }
    sent();
}

void HarcamalarCreateFormClip::sent()
{
    // Reached both from a direct "ok" and from a list read back that proves the form was made.
    Alert::show(QStringLiteral("Bilgi"), QStringLiteral("Harcama formunuz başarıyla gönderildi."), QStringLiteral("Tamam"));
    send(QStringLiteral("send-success"));
}
