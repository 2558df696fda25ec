/*
 * Provides the shared workings of a leave form that is drawn as a single list row. A press and
 * release on the same area becomes CLICK with click_name set; fieldClick() then opens the date
 * picker or the reason dialog, whose result is stored as text and shown by redraw(), which
 * rebuilds all children through drawGame(). For sending, readyToSend() checks the fields,
 * sendRequest() posts them, and readBack() finds out whether a request arrived when its answer was
 * lost.
 */
#include "VacationFormClip.h"

#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

#include <QDateTime>

namespace {

constexpr quint32 kTitle = 0xE25F5F;
constexpr quint32 kValue = 0x4B4946;
constexpr quint32 kSeparator = 0xE8E8E8;
constexpr quint32 kPencil = 0x007DB7;

} // namespace

VacationFormClip::VacationFormClip(int index) : ListRow(index), m_margin(px(30))
{
    addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
        onTouch(static_cast<platform::TouchEvent &>(e).targetName(), false);
    });
    addEventListener(platform::TouchEvent::END, [this](platform::Event &e) {
        onTouch(static_cast<platform::TouchEvent &>(e).targetName(), true);
    });
}

VacationFormClip::~VacationFormClip()
{
    // The picker was asked for this form; nobody is left to take its answer.
    if (pickerOpen()) {
        // Disconnecting comes before cancel(), so the closing of the picker cannot call back into
        // a form that is being destroyed.
        QObject::disconnect(m_chosen);
        QObject::disconnect(m_closed);
        m_picker->cancel();
    }
}

void VacationFormClip::onAddedToStage()
{
    drawGame();
}

void VacationFormClip::initialize()
{
    setVisible(true);
}

void VacationFormClip::disposeTemporarily()
{
    setVisible(false);
}

// A click counts only if the finger lifts from the area it went down on, so sliding from one field
// to another does nothing. The pressed name is cleared on every release and cannot match a later
// one.
void VacationFormClip::onTouch(const QString &name, bool ended)
{
    if (!ended) {
        m_pressed = name;
        return;
    }
    const bool same = name == m_pressed;
    m_pressed.clear();
    if (!same)
        return;
    // CLICK carries no name, so click_name must be set before it is sent.
    click_name = name;
    ListRow::send(CLICK);
}

// The labels in m_labels are children of the row, so the map is emptied along with them and
// drawGame() fills it again. REFRESH goes last, when the new content, and with it the new height,
// is in place.
void VacationFormClip::redraw()
{
    removeChildren();
    m_labels.clear();
    drawGame();
    ListRow::send(REFRESH);
}

// Draws one titled field and returns the y for the next. With y 100, a value 36 high, a
// separatorGap of 20 and px taken as 1:1, the value starts at 140, the separator at 196, and the
// result is 196 + 2 + 30 = 228. Names are built from the key: "cikis" makes "cikis_btn", the name
// fieldClick() looks for.
double VacationFormClip::block(const QString &key, const QString &title, double y, bool pencil, double separatorGap,
                               double hitExtra, bool valueShown, double valueHeight)
{
    const double w = App::width;
    auto *hit = new platform::Node(key + QStringLiteral("_btn"));
    addChild(hit);

    auto *titleLabel = new platform::Label(key + QStringLiteral("_title"));
    addChild(titleLabel);
    CreateTextField::action(titleLabel, title, px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, w - 2 * m_margin, 0, m_margin, y, kTitle, false);
    const double titleLine = titleLabel->textHeight();

    const double valueY = y + px(40);
    // The height passed in counts only when no value is shown; otherwise the measured text
    // replaces it.
    double valueH = valueHeight;
    // Stays 0 without an icon. With one, the value is narrowed by the icon and a gap, so long text
    // wraps before it reaches the pencil.
    double pencilW = 0;
    if (pencil) {
        platform::Symbol *icon = ImageLoader::movieClipLoader(this, QStringLiteral("KalemIcon"),
                                                              key + QStringLiteral("_kalem"), 1, 0, 0, false, true,
                                                              true, kPencil);
        if (icon) {
            pencilW = icon->width() + px(20);
            icon->setXY(w - m_margin - icon->width(), valueY);
        }
    }
    if (valueShown) {
        auto *value = new platform::Label(key + QStringLiteral("_txt"));
        addChild(value);
        CreateTextField::action(value, m_values.value(key), px(28 + FontSettings::LARGE_SIZE),
                                CreateTextField::Align::Left, FontSettings::regular.fontName,
                                w - 2 * m_margin - pencilW, 0, m_margin, valueY, kValue);
        m_labels.insert(key, value);
        valueH = value->textHeight();
    }

    const double separatorY = valueY + valueH + px(separatorGap);
    auto *separator = new platform::Node(key + QStringLiteral("_line"));
    addChild(separator);
    DrawRoundRect::Action(separator, w - 2 * m_margin, px(2), 0, 0, 0, 0, 0, 0, kSeparator, 1);
    separator->setTapsEnabled(false);
    separator->setXY(m_margin, separatorY);

    // A long reason pushes the separator down; the hit area still covers the whole block.
    const double hitH = std::max(titleLine + px(hitExtra), separatorY - y);
    DrawRoundRect::Action(hit, w, hitH, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    hit->setY(y);
    return separatorY + px(2) + px(30);
}

// Expects the y returned by block() and takes back the px(30) included there, so the button starts
// px(45) under the separator. For y 228 with px taken as 1:1, top is 243, and the foot ends at
// 393.
void VacationFormClip::sendButton(const QString &label, double y)
{
    const double top = y - px(30) + px(45);
    auto *button = new ButtonLoader(QStringLiteral("kaydet_btn"), label,
                                    QRectF(m_margin, top, App::width - 2 * m_margin, px(120)), 0, ButtonColor::BLUE);
    addChild(button);
    if (button->button_txt) {
        button->button_txt->setFormat(FontSettings::bold.fontName, px(30), 0xFFFFFF, platform::Label::Align::Center);
        button->button_txt->setY(top + px(60) - button->button_txt->textHeight() / 2);
    }
    // The list's content reaches 150 below the button's top.
    auto *foot = new platform::Node(QStringLiteral("form_foot"));
    addChild(foot);
    DrawRoundRect::Action(foot, App::width, 1, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    foot->setTapsEnabled(false);
    foot->setY(top + px(150) - 1);
}

// The picker is a shared instance, so its being open is not enough: a live m_closed connection
// shows that it was opened for this form.
bool VacationFormClip::pickerOpen() const
{
    return m_picker && m_picker->isOpen() && bool(m_closed);
}

void VacationFormClip::cancelPicker()
{
    if (pickerOpen())
        m_picker->cancel();
}

// Opens the picker for one field. The key and both connections are set before open(), so no signal
// of this opening is missed, and a second tap while the form's own picker is open is ignored.
void VacationFormClip::tarihDegistir(const QString &key)
{
    if (pickerOpen())
        return;
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    // Another screen's picker gives way first, so its closing is not taken for ours.
    if (picker->isOpen())
        picker->cancel();
    dateTimeView_str = key;
    m_picker = picker;
    m_chosen = connect(picker, &platform::DateTimePicker::dateChosen, this, [this](const QDate &date) {
        if (dateTimeView_str.isEmpty() || !date.isValid())
            return;
        setFieldText(dateTimeView_str, dateText(date));
        // Called between storing and redrawing, so any field it changes is drawn with its new
        // value.
        dateChanged();
        redraw();
    });
    m_closed = connect(picker, &platform::DateTimePicker::closed, this, &VacationFormClip::pickerClosed);

    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    const QDate shown = readDate(fieldText(key));
    // A field whose text is not a readable date opens the picker on today.
    request.date = shown.isValid() ? shown : today();
    request.earliest = minDate();
    request.acceptLabel = QStringLiteral("Tamam");
    picker->open(request);
}

// Both connections are dropped, or this form would react when another screen uses the shared
// picker. Clearing m_closed also makes pickerOpen() false again.
void VacationFormClip::pickerClosed()
{
    QObject::disconnect(m_chosen);
    QObject::disconnect(m_closed);
    m_chosen = {};
    m_closed = {};
    m_picker = nullptr;
    dateTimeView_str.clear();
}

// The placeholder is never offered for editing: the dialog opens empty in its place. Any other
// text is stored as typed, since trimming serves only to detect a blank one.
void VacationFormClip::notDuzenle(const QString &title, const QString &message)
{
    const QString current = fieldText(QStringLiteral("neden"));
    // The dialog may answer after the form is gone, which the guarded pointer reveals.
    QPointer<VacationFormClip> self(this);
    Dialog_db::inputShow(title, message, current == PLACEHOLDER ? QString() : current, QStringLiteral("Kaydet"),
                         QStringLiteral("Vazgeç"), [self](bool confirmed, const QString &text) {
                             if (!self || !confirmed)
                                 return;
                             // A blank reason is no reason: the field asks for one again.
                             self->setFieldText(QStringLiteral("neden"), text.trimmed().isEmpty() ? PLACEHOLDER : text);
                             self->redraw();
                         }, QStringLiteral("default"), Dialog_db::FREE_TEXT);
}

bool VacationFormClip::reasonMissing() const
{
    const QString reason = fieldText(QStringLiteral("neden"));
    return reason == PLACEHOLDER || reason.trimmed().isEmpty();
}

// Equal dates are allowed, as is a pair with an unreadable date, because only two valid dates can
// be compared.
bool VacationFormClip::datesReversed() const
{
    const QDate from = readDate(fieldText(QStringLiteral("cikis")));
    const QDate to = readDate(fieldText(QStringLiteral("donus")));
    return from.isValid() && to.isValid() && to < from;
}

// Returns false for a name that is not one of the three fields, such as "kaydet_btn", which leaves
// that tap to the caller.
bool VacationFormClip::fieldClick(const QString &name, const QString &noteTitle, const QString &noteMessage)
{
    if (name == QLatin1String("cikis_btn"))
        tarihDegistir(QStringLiteral("cikis"));
    else if (name == QLatin1String("donus_btn"))
        tarihDegistir(QStringLiteral("donus"));
    else if (name == QLatin1String("neden_btn"))
        notDuzenle(noteTitle, noteMessage);
    else
        return false;
    return true;
}

// The reason is checked first and each failure returns at once, so one attempt raises at most one
// alert.
bool VacationFormClip::readyToSend(const QString &reasonAlert)
{
    if (reasonMissing()) {
        Alert::show(QStringLiteral("Uyarı"), reasonAlert, QStringLiteral("Kapat"));
        return false;
    }
    if (datesReversed()) {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Dönüş tarihi çıkış tarihinden önce olamaz."),
                    QStringLiteral("Tamam"));
        return false;
    }
    return true;
}

// Posts the pairs and hands the server's text to answered, or an empty string on error. The
// callback is not run if the form is gone or the session has changed, so it must not be relied on
// for cleanup.
void VacationFormClip::sendRequest(const RequestPairs &pairs, std::function<void(const QString &)> answered)
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    auto *php = new PhpData;
    const quint64 session = User_db::SESSION;
    // A change: the back key waits for it.
    const std::shared_ptr<void> change = BusySign::change();
    // Both handlers hold a copy of change, so it outlives this function for as long as they stay
    // connected.
    QPointer<VacationFormClip> self(this);
    connect(php, &PhpData::dataLoaded, this, [self, session, change, answered](const DataReturnEvent &e) {
        // An answer of a session ended since is nobody's.
        if (!self || !User_db::sameSession(session))
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        answered(e.item);
    });
    connect(php, &PhpData::dataError, this, [self, session, change, answered](const DataReturnEvent &) {
        if (!self || !User_db::sameSession(session))
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        // No answer at all reads as an empty one: the form reads back before anything is sent again.
        answered(QString());
    });
    php->sendData(App::domain, pairs);
}

// Meant for an empty answer, when it is unknown whether the request was stored. It fetches the
// user's leave requests and lets the matcher look for this one; done runs only on Outcome::Done,
// and any other outcome raises an alert.
void VacationFormClip::readBack(LostAnswer::Matcher matcher, std::function<void()> done)
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    QPointer<VacationFormClip> self(this);
    LostAnswer::check(this, {{QStringLiteral("do"), QStringLiteral("get-leaves-reqs")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
                      std::move(matcher), [self, done = std::move(done)](LostAnswer::Outcome outcome) {
                          NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
                          if (outcome == LostAnswer::Outcome::Done)
                              done();
                          else
                              LostAnswer::alert(LostAnswer::Kind::Create, outcome);
                      });
}

// Reads year, month and day split by hyphens. Fewer or more than three parts, or a part that is
// not a number, give a null date; "2001-2-30" parses but gives an invalid one, so callers test
// isValid().
QDate VacationFormClip::readDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return {};
    int ymd[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        ymd[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return {};
    }
    return QDate(ymd[0], ymd[1], ymd[2]);
}

// Writes the same order that readDate() reads, so a stored date survives the round trip.
QString VacationFormClip::dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Uses the platform clock, converted to the local day, so that the form agrees with other code on
// that clock.
QDate VacationFormClip::today()
{
    return QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
}
