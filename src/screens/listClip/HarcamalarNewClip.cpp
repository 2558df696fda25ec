/*
 * Builds the expense form as one row per entry of fields() and keeps what the user enters in the
 * rows' value labels, which are read again at save time. A tap stores the name of the touched node
 * in click_name, and thisClick() picks the editor from that name: the date picker, the shared list
 * picker or a text dialog. Each editor answers later through a callback that writes into a label.
 * Saving checks the required fields, notes the ids of the expenses already known and sends the
 * request. If its answer is lost, the expense list is fetched and compared with those ids to learn
 * whether the item was stored.
 */
#include "HarcamalarNewClip.h"

#include "data/SelfServiceAnswers.h"
#include "component/ButtonColor.h"
#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "platform/TextInput.h"
#include "screens/Harcamalar.h"
#include "screens/LostAnswer.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerOptions.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "setup/AppScene.h"
#include "utils/ServiceAnswer.h"

#include <QDate>

namespace {
// Used both to write the date label and to parse it again for the picker, so the two directions
// must keep the same form.
const QString kDateForm = QStringLiteral("yyyy-MM-dd");
// This tag and the next one go into picker_select, so that the one answer handler knows which
// field the shared picker was opened for.
const QString kUnits = QStringLiteral("harcama_birim");
const QString kKinds = QStringLiteral("harcama_tur");
} // namespace

HarcamalarNewClip::HarcamalarNewClip(int index) : ListRow(index)
{
    setName(QStringLiteral("harcama_new"));
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        // The name is stored before CLICK goes out, because thisClick() decides by click_name
        // alone.
        click_name = name;
        send(CLICK);
    });
}

HarcamalarNewClip::~HarcamalarNewClip()
{
    // The listener sits on the picker shared through AppScene, not on this row, so it has to be
    // taken off by hand when the row goes.
    stopListening();
}

// The order here is the order of the rows on screen. The name is the key of m_values and the stem
// of the node names: "firma" gives "firma_title", "firma_txt", "firma_icon", "firma_line" and
// "firma_btn". The third text is the prompt shown at first, and isEmpty() compares against it, so
// a prompt changed here changes both at once.
QList<HarcamalarNewClip::Field> HarcamalarNewClip::fields()
{
    return {
        {QStringLiteral("date"), QStringLiteral("Tarih"), QString()},
        {QStringLiteral("birim"), QStringLiteral("Birim"), QStringLiteral("Lütfen biriminizi seçiniz.")},
        {QStringLiteral("hkalem"), QStringLiteral("Harcama Kalemi"), QStringLiteral("Lütfen harcama kalemini seçiniz.")},
        {QStringLiteral("firma"), QStringLiteral("Firma Adı"), QStringLiteral("Lütfen firma adını yazınız.")},
        {QStringLiteral("dsc"), QStringLiteral("Not"), QStringLiteral("Varsa harcama notunu yazınız.")},
        {QStringLiteral("belge"), QStringLiteral("Belge No"), QStringLiteral("Lütfen belge numarasını yazınız.")},
        {QStringLiteral("tutar"), QStringLiteral("Tutar"), QStringLiteral("Lütfen harcamanın tutarını yazınız.")},
    };
}

void HarcamalarNewClip::onAddedToStage()
{
    const double margin = px(30);
    double y = margin;
    for (const Field &f : fields()) {
        const bool note = f.name == QLatin1String("dsc");
        auto *title = new platform::Label(f.name + QStringLiteral("_title"));
        addChild(title);
        CreateTextField::action(title, f.title, px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::bold.fontName, App::width - px(120), 0, margin, y, 0xE25F5F);
        auto *value = new platform::Label(f.name + QStringLiteral("_txt"));
        addChild(value);
        // The date has no prompt in fields(); it starts with today's date and is therefore a real
        // value from the beginning.
        const QString initial =
            f.name == QLatin1String("date") ? QDate::currentDate().toString(kDateForm) : f.initial;
        CreateTextField::action(value, initial, px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::regular.fontName, App::width - px(120), 0, margin,
                                y + title->textHeight() + px(8), 0x4B4946);
        // From here on value() finds the label by its field name; the editors, the checks and the
        // request all go through this map.
        m_values.insert(f.name, value);
        ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"), f.name + QStringLiteral("_icon"), 1,
                                     App::width - margin - px(40), y + title->textHeight() + px(4), false, true, true,
                                     0x007DB7);

        // The note gets 130 units instead of 30 above its line, which leaves room for a text of
        // several lines.
        const double lineY = value->y() + value->textHeight() + px(note ? 130 : 30);
        auto *line = new platform::Node(f.name + QStringLiteral("_line"));
        addChild(line);
        // Two device pixels whatever the screen.
        DrawRoundRect::Action(line, App::width - 2 * margin, 2, 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
        // Without this the line could become the touch target, and thisClick() knows no name
        // ending in "_line".
        line->setTapsEnabled(false);
        line->setXY(margin, lineY);

        auto *hit = new platform::Node(f.name + QStringLiteral("_btn"));
        addChild(hit);
        // An invisible area across the full width, added after the row's other nodes. Its "_btn"
        // name is what thisClick() matches, so a tap on the title, value or icon opens the same
        // editor. The note's area is 100 units taller, in step with its lower line.
        DrawRoundRect::Action(hit, App::width, title->textHeight() + px(note ? 180 : 80), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        hit->setXY(0, y);
        y = lineY + 2 + px(50);
    }
    auto *button = new ButtonLoader(QStringLiteral("kaydet_btn"), QStringLiteral("Harcama Kaydet"),
                                    QRectF(margin, y, App::width - 2 * margin, px(120)), 0, ButtonColor::BLUE);
    addChild(button);
    // An invisible strip one pixel wide that starts at the button's lower edge, so the content
    // reaches 30 units below the button.
    auto *foot = new platform::Node(QStringLiteral("foot"));
    addChild(foot);
    DrawRoundRect::Action(foot, 1, px(30), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    foot->setTapsEnabled(false);
    foot->setXY(0, y + px(120));
}

// A field is empty while its label still shows its prompt, or when it has no label at all. The
// date has an empty prompt and so never counts as empty.
bool HarcamalarNewClip::isEmpty(const QString &field) const
{
    const platform::Label *label = value(field);
    if (!label)
        return true;
    for (const Field &f : fields()) {
        if (f.name == field)
            return !f.initial.isEmpty() && label->text() == f.initial;
    }
    return false;
}

// Gives an empty string instead of the prompt, so that prompts reach neither the service nor the
// text dialogs.
QString HarcamalarNewClip::textOf(const QString &field) const
{
    const platform::Label *label = value(field);
    return label && !isEmpty(field) ? label->text() : QString();
}

// The names are those given in onAddedToStage(), a field name plus "_btn", and the save button's
// own. For the three plain text fields the last four characters are cut: "belge_btn" becomes
// "belge", the key that notDuzenle() expects. Other names do nothing.
void HarcamalarNewClip::thisClick()
{
    if (click_name == QLatin1String("date_btn"))
        tarihDegistir();
    else if (click_name == QLatin1String("birim_btn"))
        birimDegistir();
    else if (click_name == QLatin1String("hkalem_btn"))
        harcamaTurDegistir();
    else if (click_name == QLatin1String("firma_btn") || click_name == QLatin1String("belge_btn") ||
             click_name == QLatin1String("dsc_btn"))
        notDuzenle(click_name.chopped(4));
    else if (click_name == QLatin1String("tutar_btn"))
        tutarDuzenle();
    else if (click_name == QLatin1String("kaydet_btn"))
        kaydetClick();
}

void HarcamalarNewClip::tarihDegistir()
{
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    // While the picker is open for this form a second tap is ignored; otherwise the handlers below
    // would be connected twice.
    if (m_pickerOpen || !picker)
        return;
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    request.date = QDate::fromString(textOf(QStringLiteral("date")), kDateForm);
    // A label that does not parse as a date opens the picker on today rather than on an invalid
    // day.
    if (!request.date.isValid())
        request.date = QDate::currentDate();
    request.acceptLabel = QStringLiteral("Tamam");
    picker->open(request);
    // Heard only after opening: opening cancels another screen's picker, whose closing is not ours.
    m_pickerOpen = true;
    connect(picker, &platform::DateTimePicker::dateChosen, this, [this](const QDate &day) {
        if (platform::Label *date = value(QStringLiteral("date")); date && day.isValid())
            date->setText(day.toString(kDateForm));
    });
    connect(picker, &platform::DateTimePicker::closed, this, [this, picker] {
        m_pickerOpen = false;
        // Drops both connections to this form. The picker is shared, so a connection left behind
        // would let a date chosen for another screen change this label, and each opening would add
        // one more pair.
        disconnect(picker, nullptr, this, nullptr);
    });
}

// Both list fields use this one picker. The field tag, the entries and the preselected index are
// set before the start event is raised, and the answer comes back to pickerListShowControl() as
// text.
void HarcamalarNewClip::openPicker(const QString &which, const QStringList &labels, int preselect)
{
    PickerList *picker = AppScene::PICKER_LIST;
    if (!picker)
        return;
    // Removes a listener left from an earlier opening, so that at most one is registered for this
    // form.
    stopListening();
    picker_select = which;
    PickerOptions::ARRAY_DATA = labels;
    PickerOptions::SELECT_DATA = preselect;
    // The answer arrives later, when the row may already be deleted; the guarded pointer then
    // turns the callback into nothing.
    QPointer<HarcamalarNewClip> self(this);
    m_pickerListener = picker->addEventListener(PickerList::DATA, [self](platform::Event &e) {
        if (self)
            self->pickerListShowControl(static_cast<platform::DataEvent &>(e).data);
    });
    NavigationEvent::raise(this, QStringLiteral("PickerListStart"));
}

void HarcamalarNewClip::birimDegistir()
{
    const QStringList &names = User_db::harcama_birim_ar;
    // indexOf() gives -1 while the prompt is still shown or when the unit is no longer in the
    // list; max() turns that into 0, the first entry.
    openPicker(kUnits, names, int(std::max<qsizetype>(0, names.indexOf(value(QStringLiteral("birim"))->text()))));
}

void HarcamalarNewClip::harcamaTurDegistir()
{
    // With "Yemek" on the label the index is 3; with the prompt it is -1, raised to 0.
    openPicker(kKinds, KINDS, int(std::max<qsizetype>(0, KINDS.indexOf(value(QStringLiteral("hkalem"))->text()))));
}

// An id of -1 means that no listener is registered, so a repeated call does nothing.
void HarcamalarNewClip::stopListening()
{
    if (m_pickerListener >= 0 && AppScene::PICKER_LIST)
        AppScene::PICKER_LIST->removeEventListener(m_pickerListener);
    m_pickerListener = -1;
}

void HarcamalarNewClip::pickerListShowControl(const QString &answer)
{
    // One opening takes one answer, a cancel included.
    stopListening();
    bool ok = false;
    const int at = answer.toInt(&ok);
    // toInt() returns 0 for text that is no number, so without ok such an answer would choose the
    // first entry. A cancelled or negative answer leaves the field as it was.
    if (answer != PickerList::CANCELLED && ok && at >= 0) {
        // The index is checked against the list as it is now, since the answer comes some time
        // after the labels were handed over.
        if (picker_select == kUnits && at < User_db::harcama_birim_ar.size()) {
            value(QStringLiteral("birim"))->setText(User_db::harcama_birim_ar.at(at));
            // Names and ids are matched by position. value() gives a default instead of failing
            // when there is no id at that index.
            m_unitID = User_db::harcama_birim_id.value(at);
        } else if (picker_select == kKinds && at < KINDS.size()) {
            value(QStringLiteral("hkalem"))->setText(KINDS.at(at));
        }
    }
    // The options are shared static data, so they are cleared after each answer, whether or not a
    // field changed.
    PickerOptions::clearData();
}

void HarcamalarNewClip::notDuzenle(const QString &field)
{
    struct Dialog {
        const char *title, *message;
    };
    static const QHash<QString, Dialog> dialogs{
        {QStringLiteral("firma"), {"Firma", "Lütfen firma adını yazınız."}},
        {QStringLiteral("belge"), {"Belge", "Lütfen belge numarasını yazınız."}},
        {QStringLiteral("dsc"), {"Not", "Lütfen harcama notunuzu yazınız."}},
    };
    // A field without an entry in the table opens no dialog.
    const auto it = dialogs.constFind(field);
    if (it == dialogs.constEnd())
        return;
    // click_name now carries the target to notEkleHandler(): "firma_btn" has become "firma_txt",
    // which names the label to fill.
    click_name = field + QStringLiteral("_txt");
    QPointer<HarcamalarNewClip> self(this);
    // The note is free text; the company's name and the document number keep their sets.
    Dialog_db::inputShow(QString::fromUtf8(it->title), QString::fromUtf8(it->message), textOf(field),
                         QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self](bool confirmed, const QString &text) {
                             if (self)
                                 self->notEkleHandler(confirmed, text);
                         },
                         QStringLiteral("default"),
                         field == QLatin1String("dsc") ? Dialog_db::FREE_TEXT : Dialog_db::DEFAULT_RESTRICT);
}

// The dialog takes only digits, comma and point. The label keeps the text as typed;
// amountForService() converts it only when it is sent.
void HarcamalarNewClip::tutarDuzenle()
{
    click_name = QStringLiteral("tutar_txt");
    QPointer<HarcamalarNewClip> self(this);
    Dialog_db::inputShow(QStringLiteral("Tutar"), QStringLiteral("Lütfen harcamanın tutarını yazınız."),
                         textOf(QStringLiteral("tutar")), QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self](bool confirmed, const QString &text) {
                             if (self)
                                 self->notEkleHandler(confirmed, text);
                         },
                         platform::TextInput::KEYBOARD_NUMBER, QStringLiteral("0-9,."), false);
}

// Shared end of the text dialogs. A cancel or an empty text leaves the label unchanged.
void HarcamalarNewClip::notEkleHandler(bool confirmed, const QString &text)
{
    if (!confirmed || text.isEmpty())
        return;
    // Both callers set a name ending in "_txt" first, so cutting four characters gives the field:
    // "tutar_txt" becomes "tutar".
    if (platform::Label *label = value(click_name.chopped(4)); label && click_name.endsWith(QLatin1String("_txt")))
        label->setText(text);
}

QString HarcamalarNewClip::amountForService(const QString &padText)
{
    QString amount = padText;
    // The points must go before the comma is turned into one. "1.250,75" becomes "1250,75" and
    // then "1250.75"; in the other order the decimal point would be removed too, leaving "125075".
    amount.remove(QLatin1Char('.'));
    amount.replace(QLatin1Char(','), QLatin1Char('.'));
    // "12," is twelve: no service reads "12." as a number for sure.
    if (amount.endsWith(QLatin1Char('.')))
        amount.chop(1);
    return amount;
}

void HarcamalarNewClip::kaydetClick()
{
    // The note is optional and so not among the checks; an untouched one is sent as an empty
    // string.
    const QString dsc = textOf(QStringLiteral("dsc"));
    // The order decides which message appears first, and the amount comes before the rows above
    // it. The date is left out because it always has a value.
    const std::pair<const char *, const char *> checks[] = {
        {"tutar", "Lütfen harcamanın tutarını yazınız."},
        {"birim", "Lütfen biriminizi seçiniz."},
        {"hkalem", "Lütfen harcama kalemini seçiniz."},
        {"firma", "Lütfen firma adını yazınız.."},
        {"belge", "Lütfen belge numarasını yazınız.."},
    };
    for (const auto &[field, message] : checks) {
        // Stops at the first empty field, so one alert is shown at a time and nothing is sent.
        if (isEmpty(QString::fromLatin1(field))) {
            Alert::show(QStringLiteral("Uyarı"), QString::fromUtf8(message), QStringLiteral("Kapat"));
            return;
        }
    }
    QPointer<HarcamalarNewClip> self(this);
    // The items on view before the send: a new one the service lost the answer of is not among them.
    QStringList known;
    for (const User_db::HarcamaRecord &item : std::as_const(User_db::harcama_ar))
        known.append(item.id);
    // Kept in a member because readBack() needs it only after the request has ended.
    m_knownIds = known;
    // An answer goes to phpSuccess(). A request that fails goes to readBack(), since the service
    // may have stored the item all the same.
    Harcamalar::request(this,
                        {{QStringLiteral("do"), QStringLiteral("add-to-expense-list")},
                         {QStringLiteral("reg-id"), User_db::SICIL_NO},
                         {QStringLiteral("long-name"), User_db::NAME},
                         {QStringLiteral("dsc"), dsc},
                         {QStringLiteral("amount"), amountForService(textOf(QStringLiteral("tutar")))},
                         {QStringLiteral("expense-type"), textOf(QStringLiteral("hkalem"))},
                         {QStringLiteral("expense-unit"), textOf(QStringLiteral("birim"))},
                         {QStringLiteral("company"), textOf(QStringLiteral("firma"))},
                         {QStringLiteral("document-no"), textOf(QStringLiteral("belge"))},
                         {QStringLiteral("expense-unit-id"), m_unitID},
                         // The day chosen on the form; a service that does not know the key ignores it.
                         {QStringLiteral("date"), textOf(QStringLiteral("date"))}},
                        true, [self](const QString &answer) { self->phpSuccess(answer); },
                        [self] { self->readBack(); });
}

// Three results: true when a matching new item is found, false when the list was read and has
// none, and no value when the answer cannot be read as a list.
std::optional<bool> HarcamalarNewClip::hasNewItem(const QString &expenseList, const QStringList &knownIds,
                                                  const User_db::HarcamaRecord &sent)
{
    if (expenseList.trimmed() == QLatin1String("r=x"))
        return std::nullopt;
    const auto items = SelfServiceAnswers::expenseItems(expenseList);
    if (!items)
        return std::nullopt;
    // Amounts are compared as whole numbers from kurus(), not as text, so both sides go through
    // the same conversion.
    const qint64 amount = SelfServiceAnswers::kurus(sent.price);
    for (const User_db::HarcamaRecord &item : *items) {
        // The id test comes on top of the equal contents: an older expense with the same unit,
        // kind, note and amount must not pass for the one just sent.
        if (!knownIds.contains(item.id) && item.birim == sent.birim && item.kalem == sent.kalem &&
            item.dsc == sent.dsc && SelfServiceAnswers::kurus(item.price) == amount)
            return true;
    }
    return false;
}

void HarcamalarNewClip::readBack()
{
    // The sent item is rebuilt from the labels, with the price passed through the same conversion
    // as in the request.
    User_db::HarcamaRecord sent;
    sent.birim = textOf(QStringLiteral("birim"));
    sent.kalem = textOf(QStringLiteral("hkalem"));
    sent.dsc = textOf(QStringLiteral("dsc"));
    sent.price = amountForService(textOf(QStringLiteral("tutar")));
    // A copy, so that the decision does not depend on m_knownIds changing before the list arrives.
    const QStringList known = m_knownIds;
    QPointer<HarcamalarNewClip> self(this);
    // Serves both ends of the list request: a pointer to the answer when one came, nullptr when
    // this request failed too.
    const auto decide = [self, known, sent](const QString *answer) {
        const auto outcome = LostAnswer::outcomeOf(
            answer, [&](const QString &list) { return hasNewItem(list, known, sent); });
        // Only a found item counts as saved. With any other outcome the user gets an alert and the
        // form keeps its entries.
        if (outcome == LostAnswer::Outcome::Done)
            self->saved();
        else
            LostAnswer::alert(LostAnswer::Kind::Create, outcome);
    };
    Harcamalar::request(
        this, {{QStringLiteral("do"), QStringLiteral("get-expense-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
        true, [decide](const QString &answer) { decide(&answer); }, [decide] { decide(nullptr); });
}

void HarcamalarNewClip::phpSuccess(const QString &answer)
{
    // Tested before the refusal, because a lost answer says nothing about whether the item was
    // stored; the list has to tell.
    if (LostAnswer::isLost(answer, QStringLiteral("ok"))) {
        readBack();
        return;
    }
    // Only an answer that is no refusal saved the item; otherwise the form stays as filled.
    if (ServiceAnswer::isRefusal(answer)) {
        Alert::show(QStringLiteral("Hata!"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
        return;
    }
    saved();
}

// Reached directly after an accepted answer, or through readBack() when the item was found in the
// list.
void HarcamalarNewClip::saved()
{
    Alert::toast(QStringLiteral("Harcama kaydınız başarıyla oluşturuldu."));
    send(QStringLiteral("success"));
}
