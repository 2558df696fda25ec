/*
 * Shows a one-field form that registers an IP address and reports the result. onAddedToStage()
 * creates the field and the result box once, while layout() places them and can run again at each
 * reset. initialize() and disposeTemporarily() show and hide the form without destroying it. The
 * text input is hidden while a loader or an alert is up, and it returns only if the form is still
 * on view, because answers and alert callbacks can arrive after the user has left.
 */
#include "IpChangeListClip.h"

#include "component/ButtonLoader.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/FormField.h"
#include "component/Tap.h"
#include "data/AccountAnswers.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "theme/color/ColorSettings.h"

namespace {

const QString kBusy = QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz.");
const QString kSuccess = QStringLiteral("IP adresi başarıyla eklendi.");

} // namespace

IpChangeListClip::IpChangeListClip() : platform::Node(QStringLiteral("IpChangeListClip"))
{
    // A press acts at its release on the same hit area.
    Tap::listen(this, [this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        // The field is found by the name it gets in onAddedToStage(); a tap anywhere on its
        // background gives it the focus.
        if (name == QLatin1String("user_bg") && m_field)
            m_field->focus();
        else if (name == QLatin1String("giris_btn"))
            gonderClick();
    });
}

void IpChangeListClip::onAddedToStage()
{
    m_field = new FormField(QStringLiteral("user_bg"), QStringLiteral("IP Adresi"), App::width - px(140), px(100),
                            px(32), px(30));
    platform::TextInput *input = m_field->input();
    input->setRestrict(QStringLiteral("0-9."));
    input->setMaxChars(20);
    input->setSoftKeyboardType(platform::TextInput::KEYBOARD_DEFAULT);
    input->setReturnKeyLabel(platform::TextInput::RETURN_DONE);
    addChild(m_field);
    connect(m_field, &FormField::edited, this, [this](const QString &text) {
        // New typing makes the earlier success message out of date. An emptied field leaves the
        // box as it is.
        if (!text.isEmpty() && m_result)
            m_result->setVisible(false);
    });

    m_result = new platform::Node(QStringLiteral("result_mc"));
    addChild(m_result);
    m_resultText = new platform::Label(QStringLiteral("result_txt"));
    m_result->addChild(m_resultText);
    m_result->setVisible(false);
    // Comes last because it measures and places the nodes created above.
    layout();
}

// Runs on creation and from resetScene(), so each step must bear repeating: nodes are moved or
// redrawn, and the button is replaced.
void IpChangeListClip::layout()
{
    if (!m_field)
        return;
    const double x = px(70);
    const double w = App::width - 2 * x;
    double y = App::navigation_height + px(80);
    m_field->setXY(x, y);
    m_field->layout();
    // The field's height of 100 units plus a gap of 40.
    y += px(100) + px(40);

    if (m_button)
        removeChild(m_button);
    // The former button was taken off just before, otherwise two with the same name would lie on
    // each other.
    m_button = new ButtonLoader(QStringLiteral("giris_btn"), QStringLiteral("IP Ekle"), QRectF(x, y, w, px(90)), 0,
                                ColorSettings::button_blue);
    addChild(m_button);
    if (m_button->button_txt) {
        m_button->button_txt->setFormat(FontSettings::bold.fontName, px(30), 0xFFFFFF, platform::Label::Align::Center);
        // y + 45 is the middle of the 90 unit button; half the text height is taken off to centre
        // the caption.
        m_button->button_txt->setY(y + px(45) - m_button->button_txt->textHeight() / 2);
    }
    y += px(90) + px(40);

    // The text is set before the box is drawn, since the box height is the text height plus 60
    // units, 30 above and 30 below.
    CreateTextField::action(m_resultText, kSuccess, px(28), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, w - px(40), 0, px(20), 0, 0x4C474D);
    const double h = m_resultText->textHeight() + px(60);
    DrawRoundRect::Action(m_result, w, h, 0, 0, 0, 0, 1, 0x8CD796, 0xB9FFB6, 0.8);
    m_result->setTapsEnabled(false);
    m_resultText->setY(h / 2 - m_resultText->textHeight() / 2);
    m_result->setXY(x, y);
}

// Puts the registered address back, discarding what was typed, and hides an old result. Before the
// form is on the stage there is nothing to reset.
void IpChangeListClip::resetScene()
{
    if (!m_field)
        return;
    m_field->setText(User_db::IP_NO);
    m_field->showInput(true);
    layout();
    m_result->setVisible(false);
}

void IpChangeListClip::initialize()
{
    resetScene();
    setVisible(true);
}

void IpChangeListClip::disposeTemporarily()
{
    if (m_field)
        m_field->showInput(false);
    if (m_result)
        m_result->setVisible(false);
    setVisible(false);
}

// The form's own flag is not enough, because its parent can be hidden while the form stays
// visible. Without a parent only the own flag counts.
bool IpChangeListClip::screenShown() const
{
    const platform::Node *screen = parentNode();
    return isVisible() && (!screen || screen->isVisible());
}

std::function<void()> IpChangeListClip::fieldAside()
{
    if (m_field)
        m_field->showInput(false);
    // The alert may close after the form is deleted or left; then the input must stay hidden.
    QPointer<IpChangeListClip> self(this);
    return [self] {
        if (self && self->screenShown() && self->m_field)
            self->m_field->showInput(true);
    };
}

void IpChangeListClip::alertOverForm(const QString &title, const QString &msg)
{
    Alert::show(title, msg, QStringLiteral("Tamam"), fieldAside());
}

void IpChangeListClip::gonderClick()
{
    if (!m_field)
        return;
    const QString ip = m_field->text();
    // Only texts shorter than two characters are stopped here; the service judges the rest.
    if (ip.size() < 2) {
        alertOverForm(QStringLiteral("Hata!"), QStringLiteral("Lütfen IP Adresini kontrol ediniz."));
        return;
    }
    m_field->showInput(false);
    NavigationEvent::raise(this, QStringLiteral("LoaderOn"),
                           {{QStringLiteral("msg"), kBusy}, {QStringLiteral("load"), QStringLiteral("1")}});
    auto *php = new PhpData;
    QPointer<IpChangeListClip> self(this);
    // A change: the back key waits for it.
    const std::shared_ptr<void> change = BusySign::change();
    connect(php, &PhpData::dataLoaded, this, [self, change](const DataReturnEvent &e) {
        if (!self)
            return;
        // The loader is taken down first on either result, before the result box or an alert
        // appears.
        NavigationEvent::raise(self, QStringLiteral("LoaderOff"));
        if (AccountAnswers::ipAdded(e.item))
            self->phpSuccess();
        else
            self->alertOverForm(QStringLiteral("Uyarı"), QStringLiteral("IP adresi eklenemedi. Lütfen tekrar deneyiniz."));
    });
    connect(php, &PhpData::dataError, this, [self, change](const DataReturnEvent &) {
        if (!self)
            return;
        NavigationEvent::raise(self, QStringLiteral("LoaderOff"));
        Alert::connectionFailed(self->fieldAside());
    });
    php->sendData(GeneralSettings::DOMAIN, {{QStringLiteral("do"), QStringLiteral("set-ip")},
                                            {QStringLiteral("reg-id"), User_db::SICIL_NO},
                                            {QStringLiteral("ip"), ip}});
}

void IpChangeListClip::phpSuccess()
{
    if (m_result)
        m_result->setVisible(true);
    // The answer may come after the user has left, so the input returns only on a visible screen.
    if (m_field && screenShown())
        m_field->showInput(true);
}
