/*
 * The native input exists from construction, the box and the placeholder label only once the node
 * is on the stage, so text can be set or read before anything is drawn. Changes made in the input
 * and through setText() both end in syncPlaceholder(), which shows the label while the text is
 * empty. layout() draws the box and places the label and the input over it.
 */
#include "FormField.h"

#include "component/CreateTextField.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

namespace {
constexpr quint32 kPlaceholder = 0x888A8B;
constexpr quint32 kText = 0x303131;
} // namespace

FormField::FormField(const QString &hitName, const QString &placeholder, double width, double height, double textSize,
                     double placeholderSize)
    : platform::Node(hitName + QStringLiteral("_field")), m_hitName(hitName), m_placeholderText(placeholder),
      m_width(width), m_height(height), m_textSize(textSize), m_placeholderSize(placeholderSize)
{
    m_input = new platform::TextInput(platform::TextInput::Lines::Single, this);
    m_input->setFontFace(FontSettings::regular.fontName, textSize, kText);
    m_input->setVisible(false);
    connect(m_input, &platform::TextInput::textChanged, this, [this] {
        syncPlaceholder();
        emit edited(text());
    });
    // The return key only puts the keyboard away.
    connect(m_input, &platform::TextInput::returnReleased, this, [this] {
        if (m_input && m_input->widget())
            m_input->widget()->clearFocus();
    });
}

FormField::~FormField() = default;

void FormField::onAddedToStage()
{
    m_box = new platform::Node(m_hitName);
    addChild(m_box);
    m_placeholder = new platform::Label(m_hitName + QStringLiteral("_placeholder"));
    addChild(m_placeholder);
    layout();
}

QString FormField::text() const
{
    return m_input ? m_input->text() : QString();
}

void FormField::setText(const QString &text)
{
    if (m_input)
        m_input->setText(text);
    syncPlaceholder();
}

void FormField::layout()
{
    // Nothing to place before onAddedToStage(), which makes the parts and then calls layout()
    // itself.
    if (!m_box)
        return;
    ColorSettings::textBackground(m_box, m_width, m_height);
    // Left free on both sides: at scale 1 a field 300 wide keeps 260 for the text.
    const double inset = 20 * App::scale;
    CreateTextField::action(m_placeholder, m_placeholderText, m_placeholderSize, CreateTextField::Align::Left,
                            FontSettings::regular.fontName, m_width - 2 * inset, 0, inset, 0, kPlaceholder, false);
    m_placeholder->setY(m_height / 2 - m_placeholder->textHeight() / 2);
    // The view port is given in scene coordinates, so it holds for the node's position at this
    // call. The 2 at the top and the 4 off the height keep the input inside the box.
    const QPointF topLeft = mapToScene(QPointF(inset, 2));
    if (m_input)
        m_input->setViewPort(QRectF(topLeft, QSizeF(m_width - 2 * inset, m_height - 4)));
    syncPlaceholder();
}

void FormField::showInput(bool shown)
{
    if (m_input)
        m_input->setVisible(shown);
}

void FormField::focus()
{
    if (m_input)
        m_input->assignFocus();
}

void FormField::syncPlaceholder()
{
    if (m_placeholder)
        m_placeholder->setVisible(text().isEmpty());
}
