/*
 * Runs one picker panel at a time on the stage's viewport and turns its signals into the picker's
 * own. An accepted panel gives the chosen value and then closed(); a cancelled one gives closed()
 * alone. Both ways pass through closePanel(), which clears the state before anything is emitted.
 */
#include "DialogDateTimePicker.h"

#include "DateTimePickerPanel.h"
#include "Stage.h"

#include <QApplication>
#include <QTimer>

namespace platform {

DialogDateTimePicker::~DialogDateTimePicker()
{
    if (m_panel)
        m_panel->deleteLater();
}

void DialogDateTimePicker::open(const PickerRequest &request)
{
    // A picker still open ends with its own closed() first, and its focus return is done before
    // the focus is read below.
    cancel();
    Stage *stage = Stage::instance();
    if (!stage) {
        // Delivered from the event loop, so this closed() arrives after open() has returned.
        QTimer::singleShot(0, this, [self = QPointer<DialogDateTimePicker>(this)] {
            if (self)
                emit self->closed();
        });
        return;
    }
    m_focusBefore = QApplication::focusWidget();
    auto *panel = new DateTimePickerPanel(stage->viewport(), request);
    m_panel = panel;
    // The state is settled before the signals go out, so a listener may open the next picker.
    connect(panel, &DateTimePickerPanel::dateAccepted, this, [this](const QDate &date) {
        closePanel();
        emit dateChosen(date);
        emit closed();
    });
    connect(panel, &DateTimePickerPanel::timeAccepted, this, [this](const QTime &time) {
        closePanel();
        emit timeChosen(time);
        emit closed();
    });
    connect(panel, &DateTimePickerPanel::cancelled, this, &DialogDateTimePicker::cancel);
    panel->show();
    panel->raise();
}

void DialogDateTimePicker::cancel()
{
    if (!m_panel)
        return;
    closePanel();
    emit closed();
}

void DialogDateTimePicker::closePanel()
{
    DateTimePickerPanel *panel = m_panel;
    // Cleared first, so isOpen() is already false if hiding or refocusing runs other code.
    m_panel = nullptr;
    if (panel) {
        panel->disconnect(this);
        panel->hide();
        // Its own button or key handler may be running.
        panel->deleteLater();
    }
    if (m_focusBefore && m_focusBefore->isVisible())
        m_focusBefore->setFocus();
    else if (Stage *stage = Stage::instance())
        stage->setFocus();
    m_focusBefore = nullptr;
}

} // namespace platform
