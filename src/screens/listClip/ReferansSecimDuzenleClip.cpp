/*
 * Loads a member's card, shows it above an editable interaction form, and saves the form to the
 * service. Adding the card to the stage sends the first request; its answer fills m_fields and
 * builds both the fixed card and the fields. Taps are noted by name and handled in thisClick, the
 * pickers and the notes dialog report back through showValue, and that redraws the fields.
 * Requests share one helper, which guards against a card that is gone or a session that has ended.
 * When the answer to a save is lost, the card is read again to find out whether the save arrived.
 */
#include "ReferansSecimDuzenleClip.h"

#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Dialog_db.h"
#include "data/ElectionAnswers.h"
#include "data/SecimStatus.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/AppLifecycle.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/LostAnswer.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/listClip/SecimContactListClip.h"
#include "settings/App.h"
#include "settings/Domain.h"
#include "settings/FontSettings.h"
#include "setup/AppScene.h"
#include "theme/color/ColorSettings.h"
#include "utils/FormatUtil.h"
#include "utils/ImageUpload.h"
#include "utils/PhoneDial.h"
#include "utils/ServiceAnswer.h"

#include <QDateTime>
#include <QUrl>
#include <algorithm>

namespace {

// The date field holds text in this form, and save() sends that text as it stands.
const QString kDateForm = QStringLiteral("yyyy-MM-dd");

// The label of a code given as a decimal text; "" for anything else.
QString labelOf(const QStringList &labels, const QString &code)
{
    // The comparison is on text, so "1" finds the second label while "01" or an empty code finds
    // none.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (code == QString::number(i))
            return labels.at(i);
    }
    return QString();
}

QDateTime deviceNow()
{
    // The time comes from platform::Clock, not from Qt's own clock, so both defaults of the form
    // follow that one source.
    return QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs());
}

void busyOff(platform::Node *from)
{
    // This ends the busy dialog that request() raises with "DialogLoaderOn".
    NavigationEvent::raise(from, QStringLiteral("LoaderOff"));
}

} // namespace

const QStringList &ReferansSecimDuzenleClip::resultLabels()
{
    // A label's position is its code in the service's data, so "Başarısız" is 1. Reordering the
    // list would change the meaning of saved records.
    static const QStringList labels{QStringLiteral("Başarılı"), QStringLiteral("Başarısız")};
    return labels;
}

const QStringList &ReferansSecimDuzenleClip::typeLabels()
{
    // Here too the position is the code: "Tel Giden Arama" is read and sent as 1. New labels can
    // only go at the end.
    static const QStringList labels{QStringLiteral("Yüz Yüze"), QStringLiteral("Tel Giden Arama"),
                                    QStringLiteral("Tel Gelen Arama"), QStringLiteral("Gelen E-Posta"),
                                    QStringLiteral("Giden E-Posta")};
    return labels;
}

// Fills the form in three cases. With no interaction it uses today, the present time and the
// default labels. With a single entry only the status comes from the record and the rest stay at
// the defaults. With more entries the recorded values replace the defaults.
ReferansSecimDuzenleClip::Fields ReferansSecimDuzenleClip::firstValues(const QStringList &interaction, const QDate &today,
                                                                       const QTime &now)
{
    Fields f;
    f.date = today.toString(kDateForm);
    // The seconds are set to zero, so 14:35:48 becomes "14:35:00", the same form a time chosen in
    // the picker gets.
    f.time = QTime(now.hour(), now.minute()).toString(QStringLiteral("HH:mm:ss"));
    f.result = resultLabels().at(0);
    f.type = typeLabels().at(1);
    if (interaction.isEmpty()) {
        f.durum = SecimStatus::names().at(1);
        return f;
    }
    f.durum = SecimStatus::getStatus(interaction.at(0));
    // A single entry holds the status alone, so the defaults above must already be in place.
    if (interaction.size() == 1)
        return f;
    // Entry 1 holds the day and the time with a blank between them. A day that does not read
    // leaves today in the field, but the time is taken as it comes and is empty when absent.
    const QStringList when = interaction.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The date picker opens on the recorded day, so the field shows it when it is a day.
    if (QDate::fromString(when.value(0), kDateForm).isValid())
        f.date = when.value(0);
    f.time = when.value(1);
    // An unknown code leaves an empty label here, and save() then asks the user to choose one.
    f.result = labelOf(resultLabels(), interaction.value(6));
    f.type = labelOf(typeLabels(), interaction.value(4));
    f.notes = interaction.value(5);
    return f;
}

QString ReferansSecimDuzenleClip::memberStatus(const QString &code, const QString &note)
{
    // An unknown code keeps the dash, so code "A" with the note "x" gives "AKTİF - x" and an
    // unknown one gives "- - x".
    QString status = QStringLiteral("-");
    if (code == QLatin1String("A"))
        status = QStringLiteral("AKTİF");
    else if (code == QLatin1String("P"))
        status = QStringLiteral("PASİF");
    else if (code == QLatin1String("N"))
        status = QStringLiteral("NÖTÜR");
    return note.isEmpty() ? status : status + QStringLiteral(" - ") + note;
}

ReferansSecimDuzenleClip::ReferansSecimDuzenleClip(int index, std::function<void()> saved)
    : ListRow(index), m_saved(std::move(saved))
{
    setName(QStringLiteral("durum_clip"));
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        // Taps are dropped until the card is built, as there are no values to edit before that.
        if (name.isEmpty() || !m_built)
            return;
        m_tapped = name;
        send(CLICK);
    });

}

ReferansSecimDuzenleClip::~ReferansSecimDuzenleClip()
{
    // The picker list and the native picker are shared and can outlast this card, so they are let
    // go here.
    closeOverlays();
}

void ReferansSecimDuzenleClip::closeOverlays()
{
    // AppScene::PICKER_LIST may already be gone, so it is tested before the listener is removed.
    // The number 0 stands for no listener.
    if (m_pickerListener && AppScene::PICKER_LIST)
        AppScene::PICKER_LIST->removeEventListener(m_pickerListener);
    m_pickerListener = 0;
    if (m_native != NativePicker::None) {
        // The mark is reset before cancel(), so a date or time reported during the cancel fails
        // the handlers' test and is ignored. A picker this card did not open is left alone.
        m_native = NativePicker::None;
        if (platform::DateTimePicker *picker = platform::DateTimePicker::instance(); picker && picker->isOpen())
            picker->cancel();
    }
}

void ReferansSecimDuzenleClip::onAddedToStage()
{
    // A card added to the stage again keeps its form and does not send a second request. After a
    // failed load both flags are false, so adding it again retries.
    if (m_built || m_loading)
        return;
    electionInfoService();
}

void ReferansSecimDuzenleClip::request(const RequestPairs &pairs, bool ReferansSecimDuzenleClip::*flag,
                                       std::function<void(const QString &answer)> answered, std::function<void()> lost)
{
    // Sends one request under the busy dialog. The flag is a pointer to m_loading or m_saving, and
    // it is both the mark of work in progress and the sign of whether this is a load or a change.
    // Without a lost callback, a failure shows the connection alert.
    this->*flag = true;
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    // The session is noted at sending, so that an answer arriving after a logout or a new login
    // can be recognised.
    const quint64 session = User_db::SESSION;
    // The card's info is a load the back key drops; anything else a change it waits for.
    const bool load = flag == &ReferansSecimDuzenleClip::m_loading;
    const quint64 mark = BusySign::loadMark();
    // Both handlers capture this pointer only to keep it alive as long as they are; nothing reads
    // it.
    const std::shared_ptr<void> change = load ? nullptr : BusySign::change();
    QPointer<ReferansSecimDuzenleClip> self(this);
    auto *php = new PhpData;
    auto dropped = [load, mark] { return load && !BusySign::sameLoad(mark); };
    connect(php, &PhpData::dataLoaded, this, [self, session, flag, dropped, change, answered](const DataReturnEvent &e) {
        if (!self)
            return;
        // The flag is cleared before the callback runs. saveSuccess may start readBack, which sets
        // m_saving again, and clearing it afterwards would open the form to taps during that
        // request.
        self.data()->*flag = false;
        // A dropped load returns without touching the busy dialog and without an alert.
        if (dropped())
            return;
        // The card of a session ended since is nobody's.
        if (!User_db::sameSession(session)) {
            busyOff(self);
            return;
        }
        // From here the callback has to end the busy dialog itself, as each callback passed in
        // this class does.
        answered(e.item);
    });
    connect(php, &PhpData::dataError, this, [self, session, flag, dropped, change, lost](const DataReturnEvent &) {
        if (!self)
            return;
        self.data()->*flag = false;
        if (dropped())
            return;
        // With a lost callback the failure is handed over, the busy dialog included, and no alert
        // is shown here.
        if (lost && User_db::sameSession(session)) {
            lost();
            return;
        }
        // The busy dialog ends even when the session has changed, but the alert is kept for the
        // session that asked.
        busyOff(self);
        if (User_db::sameSession(session))
            Alert::connectionFailed();
    });
    php->sendData(App::domain, pairs);
}

void ReferansSecimDuzenleClip::electionInfoService()
{
    request({{QStringLiteral("do"), QStringLiteral("get-election-info")},
             {QStringLiteral("event-id"), User_db::event_secim_id},
             {QStringLiteral("term-id"), User_db::event_term_id},
             {QStringLiteral("event-type"), User_db::event_type},
             {QStringLiteral("reg-id"), User_db::secim_select_reg_id},
             {QStringLiteral("caller-id"), User_db::secim_select_caller_id}},
            &ReferansSecimDuzenleClip::m_loading, [this](const QString &answer) {
                // The dialog goes before the answer is judged, so both the alert and the form
                // appear without it.
                busyOff(this);
                // A refusal, or a card that does not read whole, is no card to edit.
                if (ServiceAnswer::isRefusal(answer) || !ElectionAnswers::electionInfo(answer))
                    Alert::connectionFailed();
                else
                    infoSuccess(answer);
            });
}

void ReferansSecimDuzenleClip::infoSuccess(const QString &answer)
{
    const Info info = ElectionAnswers::electionInfo(answer).value_or(Info{});
    // One clock reading serves both the date and the time, so they cannot fall on two sides of
    // midnight.
    const QDateTime now = deviceNow();
    m_fields = firstValues(info.interaction, now.date(), now.time());
    build(info);
    // Set after build(), because relayout and the tap handler take it as proof that the form and
    // m_fieldsTop exist.
    m_built = true;
    send(REFRESH);
}

void ReferansSecimDuzenleClip::build(const Info &info)
{
    // Building again replaces the old card instead of laying a second one over it.
    if (m_form)
        removeChild(m_form);
    m_form = new platform::Node(QStringLiteral("form"));
    addChild(m_form);
    const double W = App::width;
    const double size = FontSettings::LARGE_SIZE;
    const QStringList &card = info.card;
    // The phone and mail are kept because thisClick needs them long after the answer is gone. A
    // short card gives empty texts here, as value() checks the range.
    m_phone = card.value(1);
    m_mail = card.value(2);

    // The header: the member's picture, never from the cache, over a person icon.
    const QString tc = card.value(8);
    auto *picture = new ImageUpload(QStringLiteral("UserIcon"), px(25), px(30), px(100), px(100), 1,
                                    tc.isEmpty() ? QString() : Domain::rerudazeImageTcNoPath(tc), true, true, false,
                                    0xECECEC);
    picture->setName(QStringLiteral("picture_mc"));
    m_form->addChild(picture);
    auto *header = new platform::Label(QStringLiteral("header_txt"));
    m_form->addChild(header);
    CreateTextField::action(header, User_db::secim_select_reg_id + QStringLiteral(" - ") + card.value(0), px(30 + size),
                            CreateTextField::Align::Left, FontSettings::regular.fontName, W - px(180), 0, px(150), 0,
                            0x000000);
    // The picture starts at 30 and is 100 high, so its middle is at 80 and the header is centred
    // on that.
    header->setY(px(80) - header->textHeight() / 2);

    // Each call returns the top of the next item, so the order of these lines is the order on the
    // screen, and an empty value leaves no gap.
    double y = px(160);
    y = addCardItem(QStringLiteral("telefon_mc"), QStringLiteral("Telefon"), card.value(1), QStringLiteral("PhoneIcon"), y);
    y = addCardItem(QStringLiteral("mail_mc"), QStringLiteral("E-Posta"), card.value(2), QStringLiteral("ChatIcon"), y);
    y = addCardItem(QStringLiteral("temsilcilik_mc"), QStringLiteral("Temsilcilik"), card.value(3), QString(), y);
    y = addCardItem(QStringLiteral("universite_mc"), QStringLiteral("Üniversite"), card.value(4), QString(), y);
    y = addCardItem(QStringLiteral("lisans_mc"), QStringLiteral("Lisans Ünvanı"), card.value(6), QString(), y);
    y = addCardItem(QStringLiteral("mezun_mc"), QStringLiteral("Mezun Yılı"), card.value(5), QString(), y);
    y = addCardItem(QStringLiteral("durumu_mc"), QStringLiteral("Durumu"), memberStatus(card.value(7), card.value(9)),
                    QString(), y);

    // The top of the fields is stored so that they can be rebuilt alone, without loading the
    // picture or drawing the card again.
    m_fieldsTop = y + px(30);
    buildFields();
}

void ReferansSecimDuzenleClip::buildFields()
{
    // The fields live in a node of their own beside m_form, which is why replacing them leaves the
    // card untouched.
    if (m_fieldsNode)
        removeChild(m_fieldsNode);
    m_fieldsNode = new platform::Node(QStringLiteral("fields"));
    addChild(m_fieldsNode);
    const double W = App::width;
    double y = m_fieldsTop;
    y = addField(QStringLiteral("durum"), QStringLiteral("Durum"), y, px(80));
    y = addField(QStringLiteral("etarih"), QStringLiteral("Etkileşim Tarihi"), y, px(80));
    y = addField(QStringLiteral("edurum"), QStringLiteral("Etkileşim Durumu"), y, px(80));
    y = addField(QStringLiteral("etur"), QStringLiteral("Etkileşim Türü"), y, px(80));
    y = addField(QStringLiteral("not"), QStringLiteral("Notlar"), y, px(280));

    // The button is placed at the y left by the last field, so it moves down when the notes take
    // more lines.
    auto *button = new ButtonLoader(QStringLiteral("kaydet_btn"), QStringLiteral("Kaydet"),
                                    QRectF(px(30), y, W - px(60), px(120)), 0, ColorSettings::button_blue);
    m_fieldsNode->addChild(button);
    const double bottom = y + px(120) + px(30);

    // The white backing spans the whole form, the empty room under the button too.
    QPainterPath bg;
    bg.addRect(0, 0, W, bottom);
    // This runs at each rebuild, so the old backing is cleared first; otherwise backings would
    // pile up, and a taller old one would show below a shorter form.
    clearGraphics();
    addShape(bg, QColor(0xFF, 0xFF, 0xFF));
    setTapsEnabled(true);
}

double ReferansSecimDuzenleClip::addCardItem(const QString &name, const QString &label, const QString &value,
                                             const QString &icon, double y)
{
    // An empty value draws nothing and hands back the same y.
    if (value.isEmpty())
        return y;
    const double W = App::width;
    const double size = FontSettings::LARGE_SIZE;
    auto *title = new platform::Label(name + QStringLiteral("_title"));
    m_form->addChild(title);
    CreateTextField::action(title, label, px(22 + size), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            W - px(80), 0, px(40), y, 0xE25F5F);
    const double boxTop = y + title->textHeight() + px(5);
    const double boxH = px(65);
    // The box carries the bare name, which thisClick compares: "telefon_mc" dials and "mail_mc"
    // opens a mail.
    auto *box = new platform::Node(name);
    m_form->addChild(box);
    DrawRoundRect::Action(box, W - px(60), boxH, 0, 0, 0, 0, 0, 0, 0xECECEC, 1);
    box->setXY(px(30), boxTop);
    auto *text = new platform::Label(name + QStringLiteral("_txt"));
    m_form->addChild(text);
    CreateTextField::action(text, value, px(20 + size), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            W - px(140), 0, px(40), 0, 0x6D6D72, false);
    // The text is created at y 0 and moved once its height is known, to sit in the middle of the
    // box.
    text->setY(boxTop + boxH / 2 - text->textHeight() / 2);
    if (!icon.isEmpty()) {
        // Drawn without taps, so a tap on it reaches the box beneath.
        platform::Symbol *symbol =
            ImageLoader::movieClipLoader(m_form, icon, name + QStringLiteral("_icon"), 1, 0, 0, false, true, true, 0xC1C1C1);
        if (symbol)
            symbol->setXY(W - px(30) - px(15) - symbol->width(), boxTop + boxH / 2 - symbol->height() / 2);
    }
    return boxTop + boxH + px(15);
}

double ReferansSecimDuzenleClip::addField(const QString &key, const QString &title, double y, double height)
{
    const double W = App::width;
    const double size = FontSettings::LARGE_SIZE;
    // The date block is the one that holds two values, with the time under the key "etarih_s".
    const bool pair = key == QLatin1String("etarih");
    const double lineWidth = W - px(60);
    const auto pencil = [this](double x, double y) {
        platform::Symbol *icon = ImageLoader::movieClipLoader(m_fieldsNode, QStringLiteral("KalemIcon"), QString(), 1, x, y,
                                                              false, true, true, ColorSettings::button_blue);
        return icon;
    };
    // Values sit px(50) below the block's top, under the title, which starts at the top itself.
    const auto value = [&](const QString &k, const QString &text, CreateTextField::Align align, double x,
                           double width) {
        auto *label = new platform::Label(k + QStringLiteral("_txt"));
        m_fieldsNode->addChild(label);
        CreateTextField::action(label, text, px(28 + size), align, FontSettings::regular.fontName, width, 0, x,
                                y + px(50), 0x4B4946);
        return label;
    };
    const auto titleLabel = [&](const QString &k, const QString &text, CreateTextField::Align align) {
        auto *label = new platform::Label(k + QStringLiteral("_title"));
        m_fieldsNode->addChild(label);
        CreateTextField::action(label, text, px(26 + size), align, FontSettings::bold.fontName, lineWidth, 0, px(30), y,
                                0xE25F5F);
        return label;
    };

    platform::Label *shown = nullptr;
    if (pair) {
        titleLabel(key, title, CreateTextField::Align::Left);
        titleLabel(QStringLiteral("etarih_s"), QStringLiteral("Etkileşim Saati"), CreateTextField::Align::Right);
        platform::Label *date = value(key, m_fields.date, CreateTextField::Align::Left, px(30), lineWidth / 2);
        platform::Label *time =
            value(QStringLiteral("etarih_s"), m_fields.time, CreateTextField::Align::Right, W / 2, lineWidth / 2);
        // The pencil follows the date's measured width, so it must be placed after the label is
        // filled.
        if (platform::Symbol *p = pencil(0, 0))
            p->setXY(px(30) + date->textWidth() + px(15), date->y() + date->textHeight() / 2 - p->height() / 2);
        // The time is aligned to the right, so its pencil goes to the left of the text and the
        // width is subtracted.
        if (platform::Symbol *p = pencil(0, 0))
            p->setXY(W - px(30) - time->textWidth() - px(15) - p->width(),
                     time->y() + time->textHeight() / 2 - p->height() / 2);
        shown = date;
    } else {
        titleLabel(key, title, CreateTextField::Align::Left);
        // Any key not named here shows the notes, so a new field needs its own case.
        const QString text = key == QLatin1String("durum")    ? m_fields.durum
                             : key == QLatin1String("edurum") ? m_fields.result
                             : key == QLatin1String("etur")   ? m_fields.type
                                                              : m_fields.notes;
        shown = value(key, text, CreateTextField::Align::Left, px(30), lineWidth - px(60));
        if (platform::Symbol *p = pencil(0, 0))
            p->setXY(W - px(30) - p->width(), y + px(45));
    }

    // The value counts as at least 1.2 times its font size high, so a short or empty value does
    // not pull the line up. The notes get px(90) below them instead of px(30).
    const double valueBottom = shown->y() + std::max(shown->textHeight(), px(28 + size) * 1.2);
    const double lineY = valueBottom + (key == QLatin1String("not") ? px(90) : px(30));
    auto *line = new platform::Node(key + QStringLiteral("_line"));
    m_fieldsNode->addChild(line);
    DrawRoundRect::Action(line, lineWidth, px(2), 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
    line->setTapsEnabled(false);
    line->setXY(px(30), lineY);

    // Invisible tap areas over the block; the date and the time share the row.
    const double areaH = std::max(height + px(40), lineY - y);
    if (pair) {
        // Each half stops px(15) short of the middle. If a design pixel is one pixel and the line
        // is 660 wide, the halves are 315: the left covers 30 to 345, the right starts at 375.
        const double half = lineWidth / 2 - px(15);
        auto *left = new platform::Node(key + QStringLiteral("_btn"));
        m_fieldsNode->addChild(left);
        DrawRoundRect::Action(left, half, areaH, 0, 0, 0, 0, 0, 0, ColorSettings::button_green, 0);
        left->setXY(px(30), y);
        auto *right = new platform::Node(QStringLiteral("etarih_s_btn"));
        m_fieldsNode->addChild(right);
        DrawRoundRect::Action(right, half, areaH, 0, 0, 0, 0, 0, 0, ColorSettings::button_green, 0);
        right->setXY(px(30) + lineWidth - half, y);
    } else {
        // The area is added after the labels so that it lies over them, and its name is what
        // thisClick looks for: "edurum" answers to "edurum_btn".
        auto *area = new platform::Node(key + QStringLiteral("_btn"));
        m_fieldsNode->addChild(area);
        DrawRoundRect::Action(area, lineWidth, areaH, 0, 0, 0, 0, 0, 0, ColorSettings::button_green, 0);
        area->setXY(px(30), y);
    }
    // The gap to the next block counts from the line, so a field of several lines pushes all later
    // ones down.
    return lineY + px(45);
}

void ReferansSecimDuzenleClip::showValue(const QString &key, const QString &value)
{
    // The pickers and the notes dialog end here, so the stored fields and the drawing change
    // together. A key not listed alters no field but still redraws.
    if (key == QLatin1String("durum"))
        m_fields.durum = value;
    else if (key == QLatin1String("etarih"))
        m_fields.date = value;
    else if (key == QLatin1String("etarih_s"))
        m_fields.time = value;
    else if (key == QLatin1String("edurum"))
        m_fields.result = value;
    else if (key == QLatin1String("etur"))
        m_fields.type = value;
    else if (key == QLatin1String("not"))
        m_fields.notes = value;
    relayout();
}

void ReferansSecimDuzenleClip::relayout()
{
    // Before the first build there is no stored top for the fields to start from.
    if (!m_built)
        return;
    // A value of another length moves its pencil, and the notes may change the height.
    buildFields();
    // The event follows the rebuild, so a listener that measures the card sees its new height.
    send(REFRESH);
}

void ReferansSecimDuzenleClip::thisClick()
{
    // The name is taken and cleared at once, so one tap is acted on once even if thisClick is
    // called again.
    const QString name = m_tapped;
    m_tapped.clear();
    // While a save or its read-back is running, taps do nothing, so the same form cannot be sent
    // twice.
    if (!m_built || m_saving)
        return;
    if (name == QLatin1String("telefon_mc")) {
        if (!PhoneDial::dial(m_phone, PhoneDial::Rule::Country))
            Alert::show(QStringLiteral("Bilgi!"), QStringLiteral("Bu kişiye ait telefon numarası bulunamadı."),
                        QStringLiteral("Tamam"));
    } else if (name == QLatin1String("mail_mc")) {
        // Only an address that reads as one, and encoded, so it cannot add headers to the mail.
        if (FormatUtil::isValidEmail(m_mail))
            platform::AppLifecycle::openUrl(
                QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(m_mail, "@")),
                     QUrl::StrictMode));
    } else if (name == QLatin1String("durum_btn")) {
        choose(QStringLiteral("durum"), SecimStatus::names());
    } else if (name == QLatin1String("edurum_btn")) {
        choose(QStringLiteral("edurum"), resultLabels());
    } else if (name == QLatin1String("etur_btn")) {
        choose(QStringLiteral("etur"), typeLabels());
    } else if (name == QLatin1String("etarih_btn")) {
        openDate();
    } else if (name == QLatin1String("etarih_s_btn")) {
        openTime();
    } else if (name == QLatin1String("not_btn")) {
        openNotes();
    } else if (name == QLatin1String("kaydet_btn")) {
        save();
    }
}

void ReferansSecimDuzenleClip::choose(const QString &key, const QStringList &labels)
{
    PickerList *picker = AppScene::PICKER_LIST;
    if (!picker)
        return;
    // A listener left from an earlier opening is removed first, or one answer would also be
    // written to the previous field.
    if (m_pickerListener)
        picker->removeEventListener(m_pickerListener);
    const QString shown = key == QLatin1String("durum")    ? m_fields.durum
                          : key == QLatin1String("edurum") ? m_fields.result
                                                           : m_fields.type;
    PickerOptions::ARRAY_DATA = labels;
    // The picker gets the position of the label now shown, or "-1" when the field is empty or
    // holds a label outside the list.
    PickerOptions::SELECT_DATA = QString::number(labels.indexOf(shown));
    QPointer<ReferansSecimDuzenleClip> self(this);
    // The key and labels are captured by value, because the answer comes after choose() has
    // returned.
    m_pickerListener = picker->addEventListener(PickerList::DATA, [self, key, labels](platform::Event &e) {
        if (!self)
            return;
        // The listener serves one answer only. The picker is shared, so a listener left in place
        // would receive choices meant for others.
        if (AppScene::PICKER_LIST)
            AppScene::PICKER_LIST->removeEventListener(self->m_pickerListener);
        self->m_pickerListener = 0;
        const QString answer = static_cast<platform::DataEvent &>(e).data;
        PickerOptions::clearData();
        bool ok = false;
        const int index = answer.toInt(&ok);
        // A cancel, a text that is no number and a position outside the list all leave the field
        // as it was.
        if (answer != PickerList::CANCELLED && ok && index >= 0 && index < labels.size())
            self->showValue(key, labels.at(index));
    });
    // Raised last, when the options and the listener are already in place.
    NavigationEvent::raise(this, QStringLiteral("PickerListStart"));
}

void ReferansSecimDuzenleClip::linkPicker(platform::DateTimePicker *picker)
{
    // The picker of the run may have been replaced since the last opening.
    for (const QMetaObject::Connection &c : std::as_const(m_pickerLinks))
        disconnect(c);
    // The connections are kept so that the next opening can drop them; otherwise each opening
    // would add another set and one choice would be handled several times.
    m_pickerLinks = {
        connect(picker, &platform::DateTimePicker::dateChosen, this,
                [this](const QDate &date) {
                    // The mark must match the kind of picker this card opened, so a date reported
                    // when no date picker of this card is open is ignored.
                    if (m_native == NativePicker::Date && date.isValid())
                        showValue(QStringLiteral("etarih"), date.toString(kDateForm));
                }),
        connect(picker, &platform::DateTimePicker::timeChosen, this,
                [this](const QTime &time) {
                    if (m_native == NativePicker::Time && time.isValid())
                        showValue(QStringLiteral("etarih_s"),
                                  QTime(time.hour(), time.minute()).toString(QStringLiteral("HH:mm:ss")));
                }),
        connect(picker, &platform::DateTimePicker::closed, this, [this] { m_native = NativePicker::None; }),
    };
}

void ReferansSecimDuzenleClip::openDate()
{
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    // A second tap on the date while its picker is open does not open it again.
    if (m_native == NativePicker::Date && picker->isOpen())
        return;
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    const QStringList parts = m_fields.date.split(QLatin1Char('-'));
    // Missing or unreadable parts become 0, which makes no valid day, and the picker then opens on
    // today.
    const QDate shown(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
    request.date = shown.isValid() ? shown : deviceNow().date();
    request.acceptLabel = QStringLiteral("Tamam");
    picker->open(request);
    linkPicker(picker);
    // The mark is set after open(), which may close an earlier picker of this card. Its closed
    // signal resets the mark, so setting it sooner would lose it, and the chosen date would be
    // ignored.
    m_native = NativePicker::Date;
}

void ReferansSecimDuzenleClip::openTime()
{
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    // An open picker of this editor is closed first (open does so).
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Time;
    request.acceptLabel = QStringLiteral("Tamam");
    picker->open(request);
    linkPicker(picker);
    // As with the date, the mark comes last so that closing the previous picker cannot clear it.
    m_native = NativePicker::Time;
}

void ReferansSecimDuzenleClip::openNotes()
{
    // The dialog may answer after the card is gone, so the callback tests this pointer before
    // using it.
    QPointer<ReferansSecimDuzenleClip> self(this);
    Dialog_db::inputShow(QStringLiteral("Not"), QStringLiteral("Lütfen notunuzu yazın."), m_fields.notes,
                         QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self](bool confirmed, const QString &text) {
                             if (self && confirmed)
                                 self->showValue(QStringLiteral("not"), text);
                         }, QStringLiteral("default"), Dialog_db::FREE_TEXT);
}

void ReferansSecimDuzenleClip::save()
{
    // The labels in the form are turned back into codes here. An empty or unknown label gives -1
    // from indexOf and stops the save with its own message, so no such code is sent.
    const QString opt = SecimStatus::codeOf(m_fields.durum);
    const qsizetype result = resultLabels().indexOf(m_fields.result);
    const qsizetype type = typeLabels().indexOf(m_fields.type);
    if (opt.isEmpty()) {
        Alert::show(QStringLiteral("Hata"), QStringLiteral("Lütfen katılım durumunu seçiniz."), QStringLiteral("Tamam"));
        return;
    }
    if (result < 0) {
        Alert::show(QStringLiteral("Hata"), QStringLiteral("Lütfen etkileşim durumunu seçiniz."), QStringLiteral("Tamam"));
        return;
    }
    if (type < 0) {
        Alert::show(QStringLiteral("Hata"), QStringLiteral("Lütfen etkileşim türünü seçiniz."), QStringLiteral("Tamam"));
        return;
    }
    // The codes are the positions found above, so "Tel Giden Arama" with "Başarılı" goes out as
    // i-type 1 and i-st 0. A lost connection leads to readBack() instead of the plain alert,
    // because the change may have been stored already.
    request({{QStringLiteral("do"), QStringLiteral("set-election-status")},
             {QStringLiteral("event-id"), User_db::event_secim_id},
             {QStringLiteral("event-type"), User_db::event_type},
             {QStringLiteral("term-id"), User_db::event_term_id},
             {QStringLiteral("caller-id"), User_db::secim_select_caller_id},
             {QStringLiteral("reg-id"), User_db::secim_select_reg_id},
             {QStringLiteral("opt"), opt},
             {QStringLiteral("i-type"), QString::number(type)},
             {QStringLiteral("i-st"), QString::number(result)},
             {QStringLiteral("i-notes"), m_fields.notes},
             {QStringLiteral("i-date"), m_fields.date},
             {QStringLiteral("i-time"), m_fields.time}},
            &ReferansSecimDuzenleClip::m_saving, [this](const QString &answer) { saveSuccess(answer); },
            [this] { readBack(); });
}

bool ReferansSecimDuzenleClip::holds(const QStringList &interaction, const QString &opt, const QString &type,
                                     const QString &result, const QString &notes)
{
    // The positions are the ones firstValues reads: 0 status, 4 type, 5 notes, 6 result. The day
    // and time in entry 1 take no part. A short list gives empty texts, which do not match a sent
    // code.
    return interaction.value(0) == opt && interaction.value(4) == type && interaction.value(5) == notes &&
           interaction.value(6) == result;
}

void ReferansSecimDuzenleClip::readBack()
{
    // The values are copied now, so the answer is compared with these even if a field changes
    // while the request is under way.
    const QString opt = SecimStatus::codeOf(m_fields.durum);
    const QString type = QString::number(typeLabels().indexOf(m_fields.type));
    const QString result = QString::number(resultLabels().indexOf(m_fields.result));
    const QString notes = m_fields.notes;
    // One function settles both endings: it gets the answer's address when there is one and null
    // when the read-back failed too. It never starts another read-back, so the exchange ends here.
    const auto decide = [this, opt, type, result, notes](const QString *answer) {
        busyOff(this);
        const auto outcome = LostAnswer::outcomeOf(answer, [&](const QString &info) -> std::optional<bool> {
            const auto read = ServiceAnswer::isRefusal(info) ? std::nullopt : ElectionAnswers::electionInfo(info);
            // A refused or unreadable card proves neither that the save arrived nor that it did
            // not, so no value is returned instead of false.
            if (!read)
                return std::nullopt;
            return holds(read->interaction, opt, type, result, notes);
        });
        // A save found on the card counts as a normal success; any other outcome is explained to
        // the user.
        if (outcome == LostAnswer::Outcome::Done)
            saved();
        else
            LostAnswer::alert(LostAnswer::Kind::Change, outcome);
    };
    // The save's busy dialog hands over to the read-back's, so nothing can be sent between.
    busyOff(this);
    // The read-back runs under m_saving, not m_loading, so taps stay blocked and request() treats
    // it as part of the change, which the back key does not drop.
    request({{QStringLiteral("do"), QStringLiteral("get-election-info")},
             {QStringLiteral("event-id"), User_db::event_secim_id},
             {QStringLiteral("term-id"), User_db::event_term_id},
             {QStringLiteral("event-type"), User_db::event_type},
             {QStringLiteral("reg-id"), User_db::secim_select_reg_id},
             {QStringLiteral("caller-id"), User_db::secim_select_caller_id}},
            &ReferansSecimDuzenleClip::m_saving, [decide](const QString &answer) { decide(&answer); },
            [decide] { decide(nullptr); });
}

void ReferansSecimDuzenleClip::saveSuccess(const QString &answer)
{
    // A lost answer is tested first, as it says nothing about the save. The busy dialog is left
    // on, because readBack() ends it itself.
    if (LostAnswer::isLost(answer, QStringLiteral("r=s"))) {
        readBack();
        return;
    }
    busyOff(this);
    // A refusal leaves the form and its values as they are, so the user can try again.
    if (ServiceAnswer::isRefusal(answer)) {
        Alert::show(QStringLiteral("Hata!"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
        return;
    }
    saved();
}

void ReferansSecimDuzenleClip::saved()
{
    // The row in the list behind gets the new status text directly, without a reload. When there
    // is no such row the cast gives null and the step is skipped.
    if (auto *row = qobject_cast<SecimContactListClip *>(User_db::secim_select_clip.data()))
        row->updateText(m_fields.durum);
    Alert::toast(QStringLiteral("İşleminiz başarıyla kaydedildi."));
    // The callback is optional and comes last, so this method does not touch the card after it
    // returns.
    if (m_saved)
        m_saved();
}
