/*
 * Shows the choice described by PickerOptions and reports the answer. initialize counts the
 * opening, places the buttons and builds the rows; taps then change only the row marks, and
 * nothing is sent until confirm or cancel. In single choice m_chosen holds the selected row, while
 * in multiple choice it stays null and the rows' own selectSecim flags count. Both answers note
 * the opening number before they call out, because a listener or handler may open the picker again
 * before the call returns.
 */
#include "PickerList.h"

#include "PickerListClip.h"
#include "PickerOptions.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ScrollList.h"
#include "events/NavigationEvent.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "setup/AppScene.h"
#include "theme/color/ColorSettings.h"

namespace {

double rowHeight()
{
    return px(100);
}

// SELECT_DATA holds an index as a number or a text; compared by numeric value.
bool selects(const QVariant &select, int index)
{
    if (!select.isValid() || select.isNull())
        return false;
    bool ok = false;
    // The text "2" and the number 2.0 both select row 2; 2.5 selects none, and text that is no
    // number leaves ok false.
    const double v = select.toString().trimmed().toDouble(&ok);
    return ok && v == index;
}

} // namespace

PickerList::PickerList() : Screen(QStringLiteral("PickerList")) {}

PickerList::~PickerList()
{
    // Clears the shared pointer only while it still points here, so a picker registered later
    // keeps its place.
    if (AppScene::PICKER_LIST == this)
        AppScene::PICKER_LIST = nullptr;
}

double PickerList::windowHeight()
{
    // The window starts at px(40) and ends at px(130) above the bottom edge, just short of the
    // buttons, whose top is at px(129).
    return App::height - px(170);
}

void PickerList::onAddedToStage()
{
    AppScene::PICKER_LIST = this;
    m_panel = new platform::Node(QStringLiteral("panel"));
    addChild(m_panel);
    m_rows = new platform::Node(QStringLiteral("rows"));
    addChild(m_rows);
    m_cancel = new platform::Node(QStringLiteral("vazgec_btn"));
    addChild(m_cancel);
    m_cancelLabel = new platform::Label(QStringLiteral("vazgec_txt"));
    addChild(m_cancelLabel);
    m_ok = new platform::Node(QStringLiteral("tamam_btn"));
    addChild(m_ok);
    m_okLabel = new platform::Label(QStringLiteral("tamam_txt"));
    addChild(m_okLabel);

    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    drawFrame();
    placeButtons(true);
}

void PickerList::drawFrame()
{
    const double W = App::width;
    const double H = App::height;
    // The veil takes every tap, so nothing under the picker can be touched.
    drawVeil(0.8);

    DrawRoundRect::Action(m_panel, W - px(80), H - px(80), 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    m_panel->setXY(px(40), px(40));
}

void PickerList::placeButtons(bool withCancel)
{
    const double W = App::width;
    const double btnH = px(90);
    const double btnY = App::height - px(39) - btnH;
    const double full = W - px(80);
    const double half = full / 2;
    const auto label = [btnY, btnH](platform::Label *l, const QString &text, double x, double width) {
        CreateTextField::action(l, text, px(32), platform::Label::Align::Center, FontSettings::bold.fontName, width, 0,
                                x, 0, 0xFFFFFF);
        // The height is read after the text is set, since the centring depends on it.
        l->setY(btnY + btnH / 2 - l->textHeight() / 2);
    };

    if (withCancel) {
        DrawRoundRect::Action(m_cancel, half, btnH, 0, 0, 0, 0, 0, 0, ColorSettings::button_red, 1);
        m_cancel->setXY(px(40), btnY);
        // An empty cancel label still has to say what the button does.
        label(m_cancelLabel, PickerOptions::BUTTON_CLOSE.isEmpty() ? QStringLiteral("VAZGEÇ") : PickerOptions::BUTTON_CLOSE,
              px(40), half);
        DrawRoundRect::Action(m_ok, half, btnH, 0, 0, 0, 0, 0, 0, ColorSettings::logo_color, 1);
        m_ok->setXY(px(40) + half, btnY);
        label(m_okLabel, PickerOptions::BUTTON_OK, px(40) + half, half);
    } else {
        // Without a cancel button the confirming one takes the full width. It is drawn again at
        // each opening because the previous one may have left it at half.
        DrawRoundRect::Action(m_ok, full, btnH, 0, 0, 0, 0, 0, 0, ColorSettings::logo_color, 1);
        m_ok->setXY(px(40), btnY);
        label(m_okLabel, PickerOptions::BUTTON_OK, px(40), full);
    }
    m_cancel->setVisible(withCancel);
    m_cancelLabel->setVisible(withCancel);
}

bool PickerList::cancelShown() const
{
    return m_cancel && m_cancel->isVisible();
}

void PickerList::initialize()
{
    if (!m_rows)
        return;
    // Has to change at every opening, since close compares it with the number noted before the
    // answer went out.
    ++m_openings;
    // Without rows there is nothing to confirm: the cancel button is the only way out on a
    // phone without a back key, so it always shows then.
    const bool withCancel = !PickerOptions::BUTTON_CLOSE.isEmpty() || PickerOptions::ARRAY_DATA.isEmpty();
    placeButtons(withCancel);
    buildRows();
    setVisible(true);
}

void PickerList::buildRows()
{
    for (const QPointer<PickerListClip> &r : std::as_const(m_rowList)) {
        if (r)
            m_rows->removeChild(r);
    }
    m_rowList.clear();
    m_chosen = nullptr;
    // Brings the container back to the top, as scrolling in an earlier opening may have moved it.
    m_rows->setXY(0, px(40));

    const QStringList labels = PickerOptions::ARRAY_DATA;
    const bool multi = PickerOptions::COKLU_SECIM;
    // Indices are compared as exact text here: "0,2" marks rows 0 and 2, but "0, 2" marks only row
    // 0 because of the space.
    const QStringList multiChosen =
        multi ? PickerOptions::SELECT_DATA.toString().split(QLatin1Char(','), Qt::KeepEmptyParts) : QStringList();
    const double h = rowHeight();
    for (int i = 0; i < labels.size(); ++i) {
        auto *row = new PickerListClip(i, labels[i], h, i == labels.size() - 1);
        m_rows->addChild(row);
        row->setXY(px(40), i * h);
        const bool chosen = multi ? multiChosen.contains(QString::number(i)) : selects(PickerOptions::SELECT_DATA, i);
        if (chosen) {
            row->selectUpdate(true);
            // If several rows were to match in single choice, the first would stay the chosen one.
            if (!multi && !m_chosen)
                m_chosen = row;
        }
        m_rowList.append(row);
    }

    const double window = windowHeight();
    const double total = labels.size() * h;
    // The scroll list exists only while the rows overflow the window. It is reused when the next
    // list overflows too, and otherwise removed and nulled, which also switches off the drag check
    // in onTouch.
    if (total > window) {
        if (m_scroll) {
            m_scroll->listeyiGuncelle(m_rows, false, total);
        } else {
            m_scroll = new ScrollList(m_rows, App::width, window, 0, px(40), 0, 0x999999, 0x0066FF, 50, total);
            addChild(m_scroll);
            m_scroll->setXY(0, px(40));
        }
        // A chosen row beyond the first window opens with its top at the window's middle.
        if (m_chosen) {
            // With a window of 1110 and rows of 100, row 15 has offset 1500, so the list goes to
            // 40 + 555 - 1500 = -905 and the row's top lands at 595. Row 11, at 1100, still starts
            // inside the window and leaves the list at the top.
            const double offset = m_chosen->id * h;
            if (offset >= window)
                m_scroll->listeNewPosition(px(40) + window / 2 - offset);
        }
    } else if (m_scroll) {
        m_scroll->destroy();
        removeChild(m_scroll);
        m_scroll = nullptr;
    }
    // The buttons stay above the rows.
    for (platform::Node *n : std::initializer_list<platform::Node *>{m_cancel, m_cancelLabel, m_ok, m_okLabel})
        bringToFront(n);
}

void PickerList::disposeTemporarily()
{
    if (m_rows) {
        for (const QPointer<PickerListClip> &r : std::as_const(m_rowList)) {
            if (r)
                m_rows->removeChild(r);
        }
    }
    m_rowList.clear();
    m_chosen = nullptr;
    setVisible(false);
}

void PickerList::screenSizeUpdate()
{
    if (!m_rows)
        return;
    drawFrame();
    placeButtons(!PickerOptions::BUTTON_CLOSE.isEmpty() || PickerOptions::ARRAY_DATA.isEmpty());
    // A hidden picker needs no rows here, as initialize builds them at the next opening.
    if (isVisible())
        buildRows();
}

void PickerList::backClick()
{
    // While hidden, a back press must not send a cancel to whoever is listening.
    if (isVisible())
        cancel();
}

QVector<PickerListClip *> PickerList::rows() const
{
    QVector<PickerListClip *> out;
    for (const QPointer<PickerListClip> &r : m_rowList) {
        if (r)
            out.append(r);
    }
    return out;
}

PickerListClip *PickerList::row(int index) const
{
    // Gives null for an index out of range and for a row that has since been deleted.
    return index >= 0 && index < m_rowList.size() ? m_rowList[index].data() : nullptr;
}

void PickerList::send(const QString &text)
{
    platform::DataEvent e(DATA, text);
    dispatchEvent(e);
}

void PickerList::close(quint64 opening)
{
    // An answer whose listener or callback opened the picker again leaves the new one up.
    if (m_openings == opening)
        NavigationEvent::raise(this, QStringLiteral("PickerClose"));
}

void PickerList::confirm()
{
    const quint64 opening = m_openings;
    // Multiple choice answers by data message even if a handler is set. Rows 0 and 2 give "0,2";
    // with no row marked the text is empty and the picker still closes.
    if (PickerOptions::COKLU_SECIM) {
        QStringList chosen;
        for (const QPointer<PickerListClip> &r : std::as_const(m_rowList)) {
            if (r && r->selectSecim)
                chosen.append(QString::number(r->id));
        }
        send(chosen.join(QLatin1Char(',')));
        close(opening);
        return;
    }
    // In single choice, confirming without a chosen row does nothing and the picker stays open.
    if (!m_chosen)
        return;
    const int index = m_chosen->id;
    if (PickerOptions::HANDLER_DATA) {
        // The handler is moved out and the options cleared before it runs, so it can fill them for
        // a new opening without having them wiped afterwards. It counts from 1, unlike the data
        // message: the first row is "1" here and "0" there.
        PickerOptions::Handler handler = std::move(PickerOptions::HANDLER_DATA);
        PickerOptions::clearData();
        handler(QString::number(index + 1));
    } else {
        send(QString::number(index));
    }
    close(opening);
}

void PickerList::cancel()
{
    const quint64 opening = m_openings;
    // Read before sending, because a listener may change the options. The handler itself is not
    // called on a cancel; its options are dropped unless the picker was opened again, when they
    // belong to the new opening.
    const bool sheet = bool(PickerOptions::HANDLER_DATA);
    send(CANCELLED);
    if (sheet && m_openings == opening)
        PickerOptions::clearData();
    close(opening);
}

void PickerList::onTouch(platform::TouchEvent &e)
{
    platform::Node *target = e.target();
    const QString name = e.targetName();
    if (!target || !isVisible())
        return;
    if (target == m_ok) {
        confirm();
        return;
    }
    if (target == m_cancel) {
        cancel();
        return;
    }
    auto *row = qobject_cast<PickerListClip *>(target);
    if (!row || !name.startsWith(PickerListClip::PREFIX))
        return;
    // The release that ends a drag is not a tap.
    if (m_scroll && m_scroll->isMoving)
        return;
    if (PickerOptions::COKLU_SECIM) {
        row->selectUpdate(!row->selectSecim);
        return;
    }
    // Tapping the chosen row again keeps it chosen; single choice has no way back to no choice.
    if (m_chosen && m_chosen != row)
        m_chosen->selectUpdate(false);
    row->selectUpdate(true);
    m_chosen = row;
}
