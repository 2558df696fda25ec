/*
 * Ties one form to the shared date picker through two signal connections, dateChosen and closed.
 * Opening drops the old connections, makes new ones and then shows the picker; its closing signal,
 * a cancel or destruction drops them again, so later dates do not reach the form.
 */
#include "DatePickerHold.h"

void DatePickerHold::open(QObject *context, const platform::PickerRequest &request,
                          std::function<void(const QDate &)> onDate)
{
    if (m_picker && m_picker->isOpen())
        return;
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    // Another screen's picker gives way first, so its closing is not taken for ours.
    if (picker->isOpen())
        picker->cancel();
    release();
    m_picker = picker;
    m_chosen = QObject::connect(picker, &platform::DateTimePicker::dateChosen, context,
                                [onDate = std::move(onDate)](const QDate &day) {
                                    if (day.isValid())
                                        onDate(day);
                                });
    m_closed = QObject::connect(picker, &platform::DateTimePicker::closed, context, [this] { release(); });
    picker->open(request);
}

void DatePickerHold::cancel()
{
    if (m_picker && m_picker->isOpen())
        m_picker->cancel();
    // Also covers a picker already closed or gone; releasing twice is harmless, as the members are
    // reset to empty.
    release();
}

void DatePickerHold::release()
{
    QObject::disconnect(m_chosen);
    QObject::disconnect(m_closed);
    m_chosen = {};
    m_closed = {};
    m_picker = nullptr;
}
