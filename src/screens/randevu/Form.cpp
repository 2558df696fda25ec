/*
 * Draws the appointment form as tappable rows, lets a tap change the value through a dialog or
 * picker, and sends the result to the service. m_values holds the text each row shows, and
 * thisClick picks the editor from the tapped node's name. An accepted answer is written to
 * m_values, and redraw then rebuilds all children from it. kaydetClick checks the two required
 * choices and posts appointmentPairs; phpSuccess closes the details only on a successful answer.
 * The date dialog, the picker and its options are shared with other screens, so the form connects
 * for one opening and lets go afterwards.
 */
#include "Form.h"

#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Date_db.h"
#include "data/Dialog_db.h"
#include "data/Geocoding.h"
#include "data/Profile_db.h"
#include "data/Randevu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerOptions.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "setup/AppScene.h"
#include "theme/color/ColorSettings.h"
#include "utils/ServiceAnswer.h"

#include <QDateTime>

namespace randevu {

namespace {

constexpr quint32 kTitle = 0xE25F5F;
constexpr quint32 kValue = 0x4B4946;
constexpr quint32 kSeparator = 0xE8E8E8;

// The position in this list is what the picker answers, what status holds and what
// appointmentPairs sends as "status". Reordering the entries or inserting one changes the numbers
// sent: "Arandı Ulaşıldı." goes out as 1.
const QStringList kStatuses{QStringLiteral("Arandı Ulaşılamadı."), QStringLiteral("Arandı Ulaşıldı."),
                            QStringLiteral("Görüşme Ertelendi.")};

// Takes the time from platform::Clock and converts it to local time, so the defaults and "today"
// follow the same clock.
QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs());
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Seconds are cut off, not rounded: 14:07:52 becomes "14:07:00".
QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

// The inverse of dateText. Text in another form gives an invalid date, which openDialog replaces
// with today.
QDate readDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Both times start at the present minute, while person and outcome start at the placeholder
// kaydetClick tests for. The indices kisi_status and status are 0 from the start, so they cannot
// tell whether a choice was made; only the texts can.
Form::Form(int index) : ListRow(index)
{
    setName(QStringLiteral("randevu_form"));
    const QDateTime at = now();
    m_values.insert(QStringLiteral("arama"), dateText(at.date()));
    m_values.insert(QStringLiteral("arama_s"), timeText(at.time()));
    m_values.insert(QStringLiteral("randevu"), dateText(defaultAppointmentDate(Date_db::GOREV_DATE, at.date())));
    m_values.insert(QStringLiteral("randevu_s"), timeText(at.time()));
    m_values.insert(QStringLiteral("sicil"), SECINIZ);
    m_values.insert(QStringLiteral("durum"), SECINIZ);
    m_values.insert(QStringLiteral("not"), NOT_EKLE);
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
        m_pressed = static_cast<platform::TouchEvent &>(e).targetName();
    });
    // A click needs the press and the release on the same node name, so a finger that slides to
    // another row gives none. click_name is set before CLICK is sent, so that a handler of the
    // event can read it.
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

Form::~Form()
{
    // The listener sits on AppScene's picker, not on the form, so it has to be removed explicitly.
    stopPicker();
    // Nobody is left to take the dialog's answer.
    if (m_dialog && m_closed) {
        // m_closed is set only between openDialog and dialogClosed, which marks the dialog as this
        // form's own. The connections go first, so that cancel() cannot call back into a form
        // being destroyed.
        QObject::disconnect(m_dateChosen);
        QObject::disconnect(m_timeChosen);
        QObject::disconnect(m_closed);
        m_dialog->cancel();
    }
}

// The month counts from 0, hence the + 1: "2024-4-9" is 9 May 2024. Text without exactly three
// parts, an impossible day such as "2024-1-31" (31 February) and a day before today all give
// today.
QDate Form::defaultAppointmentDate(const QString &goreDate, const QDate &today)
{
    const QStringList parts = goreDate.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return today;
    const QDate chosen(parts.at(0).toInt(), parts.at(1).toInt() + 1, parts.at(2).toInt());
    return !chosen.isValid() || chosen < today ? today : chosen;
}

void Form::initialize()
{
    kisi_status = 0;
    status = 0;
    setVisible(true);
}

// Only hides the form; the children and m_values are kept.
void Form::disposeTemporarily()
{
    setVisible(false);
}

void Form::onAddedToStage()
{
    drawGame();
}

// Rebuilds all rows instead of one label, because a row's height follows its text and a change
// moves everything below it. REFRESH goes last, when the new children are in place.
void Form::redraw()
{
    removeChildren();
    drawGame();
    send(REFRESH);
}

// Each row function takes the top of its row and returns the top of the next, so the order of
// these calls is the order on screen.
void Form::drawGame()
{
    double y = px(30);
    y = dateRow(QStringLiteral("arama"), QStringLiteral("Arama Tarihi"), QStringLiteral("arama_s"),
                QStringLiteral("Arama Saati"), y);
    y = dateRow(QStringLiteral("randevu"), QStringLiteral("Randevu Tarihi"), QStringLiteral("randevu_s"),
                QStringLiteral("Randevu Saati"), y);
    y = singleRow(QStringLiteral("sicil"), QStringLiteral("Randevuya Gidecek Olan Kişi"), y);
    y = singleRow(QStringLiteral("durum"), QStringLiteral("Durum"), y);
    y = singleRow(QStringLiteral("not"), QStringLiteral("Not"), y);

    const double margin = px(30);
    const double top = y + px(20);
    auto *button = new ButtonLoader(QStringLiteral("kaydet_btn"), QStringLiteral("Randevuyu Kaydet"),
                                    QRectF(margin, top, App::width - 2 * margin, px(100)), 0, ButtonColor::BLUE);
    addChild(button);
    if (button->button_txt) {
        button->button_txt->setFormat(FontSettings::bold.fontName, px(30), 0xFFFFFF, platform::Label::Align::Center);
        // The middle of the px(100) high button is top + px(50). The format has to be set before
        // the text height is measured, or the label would be centred by the wrong height.
        button->button_txt->setY(top + px(50) - button->button_txt->textHeight() / 2);
    }
    // Room under the button, so that it scrolls clear of the tab bar.
    auto *foot = new platform::Node(QStringLiteral("form_foot"));
    addChild(foot);
    // Transparent and one device pixel high, with its lower edge at top + px(200); this leaves
    // px(100) free under the px(100) high button.
    DrawRoundRect::Action(foot, App::width, 1, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    foot->setTapsEnabled(false);
    foot->setY(top + px(200) - 1);
}

// Puts a date in the left half and its time in the right half over one separator. Node names are
// built from the keys, as in "arama" and "arama_btn", and thisClick relies on that form.
double Form::dateRow(const QString &left, const QString &leftTitle, const QString &right, const QString &rightTitle,
                     double y)
{
    const double w = App::width;
    const double margin = px(30);
    const double half = w / 2;
    for (const bool isLeft : {true, false}) {
        const QString key = isLeft ? left : right;
        // A transparent rectangle over the whole half, so that a tap beside the text counts too.
        // It is added first to lie beneath the labels and the pencil.
        auto *hit = new platform::Node(key + QStringLiteral("_btn"));
        addChild(hit);
        DrawRoundRect::Action(hit, half, px(110), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        hit->setXY(isLeft ? 0 : half, y);
        const auto align = isLeft ? CreateTextField::Align::Left : CreateTextField::Align::Right;
        auto *title = new platform::Label(key + QStringLiteral("_title"));
        addChild(title);
        CreateTextField::action(title, isLeft ? leftTitle : rightTitle, px(26 + FontSettings::LARGE_SIZE), align,
                                FontSettings::bold.fontName, half - margin, 0, isLeft ? margin : half, y, kTitle, false);
        auto *value = new platform::Label(key + QStringLiteral("_txt"));
        addChild(value);
        platform::Symbol *pencil = ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"), key + QStringLiteral("_kalem"),
                                                                1, 0, 0, false, true, true, ColorSettings::button_blue);
        // The pencil is loaded before the value is laid out because its width is taken off the
        // value's; a missing icon counts as 0. At scale 1, with a width of 640 and a pencil 30
        // wide, the right value spans 320 to 570 and its pencil 580 to 610.
        const double pencilW = pencil ? pencil->width() : 0;
        CreateTextField::action(value, m_values.value(key), px(28 + FontSettings::LARGE_SIZE), align,
                                FontSettings::regular.fontName, half - margin - pencilW - px(10), 0,
                                isLeft ? margin : half, y + px(45), kValue, false);
        if (pencil) {
            // Beside the date; at the row's end after the right-aligned time.
            const double x = isLeft ? margin + value->textWidth() + px(12) : w - margin - pencilW;
            pencil->setXY(x, y + px(45) + value->textHeight() / 2 - pencil->height() / 2);
        }
    }
    auto *line = new platform::Node(left + QStringLiteral("_line"));
    addChild(line);
    DrawRoundRect::Action(line, w - 2 * margin, px(2), 0, 0, 0, 0, 0, 0, kSeparator, 1);
    line->setTapsEnabled(false);
    // The line lies just below the px(110) high tap areas, and the next row starts px(30) under
    // it.
    line->setXY(margin, y + px(115));
    return y + px(145);
}

// A full-width row whose height follows the measured height of its value, unlike the fixed height
// of dateRow.
double Form::singleRow(const QString &key, const QString &title, double y)
{
    const double w = App::width;
    const double margin = px(30);
    auto *hit = new platform::Node(key + QStringLiteral("_btn"));
    addChild(hit);
    auto *titleLabel = new platform::Label(key + QStringLiteral("_title"));
    addChild(titleLabel);
    CreateTextField::action(titleLabel, title, px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, w - 2 * margin, 0, margin, y, kTitle, false);
    platform::Symbol *pencil = ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"), key + QStringLiteral("_kalem"),
                                                            1, 0, 0, false, true, true, ColorSettings::button_blue);
    const double pencilW = pencil ? pencil->width() + px(20) : 0;
    if (pencil)
        pencil->setXY(w - margin - pencil->width(), y + px(45));
    auto *value = new platform::Label(key + QStringLiteral("_txt"));
    addChild(value);
    CreateTextField::action(value, m_values.value(key), px(28 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, w - 2 * margin - pencilW, 0, margin, y + px(45), kValue);
    // A value lower than px(40) still counts as px(40), so at scale 1 a short row has its line at
    // y + 45 + 40 + 30 = y + 115, the same as in dateRow. The tap area can be drawn only now that
    // this height is known, though its node was added first.
    const double lineY = y + px(45) + std::max(value->textHeight(), px(40)) + px(30);
    DrawRoundRect::Action(hit, w, lineY - y, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    hit->setY(y);
    auto *line = new platform::Node(key + QStringLiteral("_line"));
    addChild(line);
    DrawRoundRect::Action(line, w - 2 * margin, px(2), 0, 0, 0, 0, 0, 0, kSeparator, 1);
    line->setTapsEnabled(false);
    line->setXY(margin, lineY);
    return lineY + px(30);
}

// The names compared here come from dateRow, singleRow and the button in drawGame, so renaming a
// key there needs the same change here. A name that matches none is ignored.
void Form::thisClick()
{
    const QString name = click_name;
    if (name == QLatin1String("arama_btn"))
        tarihDegistir(QStringLiteral("arama"));
    else if (name == QLatin1String("arama_s_btn"))
        saatDegistir(QStringLiteral("arama_s"));
    else if (name == QLatin1String("randevu_btn"))
        tarihDegistir(QStringLiteral("randevu"));
    else if (name == QLatin1String("randevu_s_btn"))
        saatDegistir(QStringLiteral("randevu_s"));
    else if (name == QLatin1String("sicil_btn"))
        newPickerList(QStringLiteral("sicil"));
    else if (name == QLatin1String("durum_btn"))
        newPickerList(QStringLiteral("durum"));
    else if (name == QLatin1String("not_btn"))
        notDuzenle();
    else if (name == QLatin1String("kaydet_btn"))
        kaydetClick();
}

// The guard covers both date fields: while one date dialog is open, a tap on the other date is
// ignored as well. An open time dialog does not stop it, since openDialog replaces that one.
void Form::tarihDegistir(const QString &key)
{
    // A second tap while the date dialog is open does nothing.
    if (m_dialog && m_closed && !m_dialogIsTime)
        return;
    openDialog(key, false);
}

void Form::saatDegistir(const QString &key)
{
    // A second tap replaces an open time dialog.
    openDialog(key, true);
}

// Dates and times go through the one shared picker, so the connections made here serve a single
// opening, and dateTimeView_str tells which field the answer belongs to.
void Form::openDialog(const QString &key, bool time)
{
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    // The earlier dialog (ours or another screen's) gives way first, so its closing is not
    // taken for the new one's.
    if (picker->isOpen())
        picker->cancel();
    // Called directly too, so that the old connections are gone whether or not cancel() led to a
    // closed signal. It must come before the assignments below, because it clears the same fields.
    dialogClosed();
    dateTimeView_str = key;
    m_dialogIsTime = time;
    m_dialog = picker;
    if (time) {
        m_timeChosen = connect(picker, &platform::DateTimePicker::timeChosen, this, [this](const QTime &t) {
            // Without a key there is no field to write, and the insert would add an entry under an
            // empty name.
            if (dateTimeView_str.isEmpty() || !t.isValid())
                return;
            m_values.insert(dateTimeView_str, timeText(t));
            redraw();
        });
    } else {
        m_dateChosen = connect(picker, &platform::DateTimePicker::dateChosen, this, [this](const QDate &d) {
            if (dateTimeView_str.isEmpty() || !d.isValid())
                return;
            m_values.insert(dateTimeView_str, dateText(d));
            redraw();
        });
    }
    m_closed = connect(picker, &platform::DateTimePicker::closed, this, &Form::dialogClosed);

    platform::PickerRequest request;
    request.mode = time ? platform::PickerRequest::Mode::Time : platform::PickerRequest::Mode::Date;
    if (!time) {
        // The date dialog opens on the day the row shows, or on today when that text cannot be
        // read.
        const QDate shown = readDate(m_values.value(key));
        request.date = shown.isValid() ? shown : now().date();
    }
    // The time dialog opens at its own default, whatever the field holds.
    request.acceptLabel = QStringLiteral("Tamam");
    picker->open(request);
}

// Returns to the state with no dialog open. With nothing open it changes nothing, since
// disconnecting an empty connection has no effect. A choice that arrives after this call is not
// taken, because its connection is gone.
void Form::dialogClosed()
{
    QObject::disconnect(m_dateChosen);
    QObject::disconnect(m_timeChosen);
    QObject::disconnect(m_closed);
    m_dateChosen = {};
    m_timeChosen = {};
    m_closed = {};
    m_dialog = nullptr;
    dateTimeView_str.clear();
}

// Fills the shared PickerOptions and registers for the answer before raising PickerListStart, so
// that both are ready when the picker starts. The preselected position is the last one chosen, or
// 0 before a first choice.
void Form::newPickerList(const QString &which)
{
    PickerList *picker = AppScene::PICKER_LIST;
    if (!picker)
        return;
    // Drops the listener of an earlier opening; otherwise one answer would be handled twice.
    stopPicker();
    m_pickerFor = which;
    QStringList labels;
    if (which == QLatin1String("sicil")) {
        for (const Randevu_db::User &u : std::as_const(Randevu_db::user_ar))
            labels.append(u.name);
        PickerOptions::SELECT_DATA = kisi_status;
    } else {
        labels = kStatuses;
        PickerOptions::SELECT_DATA = status;
    }
    PickerOptions::ARRAY_DATA = labels;
    QPointer<Form> self(this);
    m_pickerListener = picker->addEventListener(PickerList::DATA, [self](platform::Event &e) {
        if (self)
            self->pickerListShowControl(static_cast<platform::DataEvent &>(e).data);
    });
    NavigationEvent::raise(this, QStringLiteral("PickerListStart"));
}

// An id of -1 stands for no listener, so a second call does nothing.
void Form::stopPicker()
{
    if (m_pickerListener >= 0 && AppScene::PICKER_LIST)
        AppScene::PICKER_LIST->removeEventListener(m_pickerListener);
    m_pickerListener = -1;
}

// Takes the chosen position as text. For the outcome, "1" sets status to 1 and shows "Arandı
// Ulaşıldı.", while "3" is out of range for the three entries. Like a cancel or text that is no
// number, it leaves the form unchanged.
void Form::pickerListShowControl(const QString &answer)
{
    stopPicker();
    // Copied before clearData runs, because the range check and the label still need the options.
    const QStringList shown = PickerOptions::ARRAY_DATA;
    PickerOptions::clearData();
    bool ok = false;
    const int at = answer.toInt(&ok);
    if (answer == PickerList::CANCELLED || !ok || at < 0 || at >= shown.size())
        return;
    if (m_pickerFor == QLatin1String("sicil")) {
        // The person as offered at this moment: a later reload of the list changes nothing.
        if (at >= Randevu_db::user_ar.size())
            return;
        kisi_status = at;
        m_visitorId = Randevu_db::user_ar.at(at).id;
        m_values.insert(QStringLiteral("sicil"), shown.at(at));
    } else {
        status = at;
        m_values.insert(QStringLiteral("durum"), shown.at(at));
    }
    redraw();
}

// The placeholder is not handed to the dialog as text, so the user starts with an empty field
// instead of having to delete "Not Ekle". The answer may come after the form is gone, hence the
// guarded pointer.
void Form::notDuzenle()
{
    const QString current = m_values.value(QStringLiteral("not"));
    QPointer<Form> self(this);
    Dialog_db::inputShow(NOT_EKLE, QString(), current == NOT_EKLE ? QString() : current, QStringLiteral("Kaydet"),
                         QStringLiteral("Vazgeç"), [self](bool confirmed, const QString &text) {
                             if (!self || !confirmed)
                                 return;
                             self->m_values.insert(QStringLiteral("not"), text);
                             self->redraw();
                         });
}

// Reads Profile_db at the time of the call, so a correction made there before saving is included.
// Date and time are joined by a space, as in "2024-03-05 14:07:00", and the note's placeholder is
// sent as an empty text.
RequestPairs Form::appointmentPairs() const
{
    const QString note = m_values.value(QStringLiteral("not"));
    return {{QStringLiteral("do"), QStringLiteral("add-appointment")},
            {QStringLiteral("reg-id"), Profile_db::SICIL_NO},
            {QStringLiteral("long-name"), Profile_db::NAME},
            {QStringLiteral("phone"), Profile_db::TEL},
            {QStringLiteral("county"), Profile_db::ILCE},
            {QStringLiteral("company"), Profile_db::FIRMA},
            {QStringLiteral("address"), Profile_db::ADRES},
            {QStringLiteral("latitude"), Geocoding::numberText(Profile_db::LAT)},
            {QStringLiteral("longtitude"), Geocoding::numberText(Profile_db::LON)},
            {QStringLiteral("call-date"), m_values.value(QStringLiteral("arama")) + QLatin1Char(' ') +
                                              m_values.value(QStringLiteral("arama_s"))},
            {QStringLiteral("appointment-date"), m_values.value(QStringLiteral("randevu")) + QLatin1Char(' ') +
                                                     m_values.value(QStringLiteral("randevu_s"))},
            {QStringLiteral("note"), note == NOT_EKLE ? QString() : note},
            {QStringLiteral("visitor"), m_visitorId},
            {QStringLiteral("logon_longname"), User_db::NAME},
            {QStringLiteral("status"), QString::number(status)}};
}

// Only the person and the outcome are checked, because the dates and times start with usable
// defaults and the note may be empty.
void Form::kaydetClick()
{
    if (m_values.value(QStringLiteral("sicil")) == SECINIZ) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Lütfen randevuya gidecek kişiyi seçiniz."),
                    QStringLiteral("Kapat"));
        return;
    }
    if (m_values.value(QStringLiteral("durum")) == SECINIZ) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Lütfen durum bilgisini seçiniz."), QStringLiteral("Kapat"));
        return;
    }
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    auto *php = new PhpData;
    // Kept from the moment of sending, so that the handlers can compare it with the staff member
    // signed in when the answer arrives.
    const QString sicilNo = User_db::SICIL_NO;
    QPointer<Form> self(this);
    connect(php, &PhpData::dataLoaded, this, [self, sicilNo](const DataReturnEvent &e) {
        // An answer for a staff member who has signed out since is nobody's.
        if (!self || sicilNo != User_db::SICIL_NO)
            return;
        self->phpSuccess(e.item);
    });
    connect(php, &PhpData::dataError, this, [self, sicilNo](const DataReturnEvent &) {
        if (!self || sicilNo != User_db::SICIL_NO)
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        Alert::connectionFailed();
    });
    php->sendData(App::domain, appointmentPairs());
}

// Sorts the answer into refusal, success or anything else, in that order. Both failing branches
// take the loader off and return early, so the entered values stay and can be sent again.
void Form::phpSuccess(const QString &answer)
{
    // A refusal is no saved appointment: the form stays with everything in it.
    if (ServiceAnswer::isRefusal(answer.trimmed())) {
        NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Randevu kaydedilemedi. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Kapat"));
        return;
    }
    // Any other text (a page, a garbled answer) saved nothing either.
    if (!ServiceAnswer::isSuccess(answer)) {
        NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
        Alert::connectionFailed();
        return;
    }
    Alert::toast(QStringLiteral("Randevu başarıyla kaydedildi"));
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    NavigationEvent::raise(this, QStringLiteral("RandevuDetayClose"));
    NavigationEvent::raise(this, QStringLiteral("TakvimUpdateList"));
}

} // namespace randevu
