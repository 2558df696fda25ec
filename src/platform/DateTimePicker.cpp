/*
 * Holds the run's one picker, a DialogDateTimePicker made on first use unless setInstance() put
 * another there, and implements the recording double. The double keeps its requests in order and
 * checks answers against the last one; choosing emits the choice and then closed(), cancelling
 * emits closed() alone.
 */
#include "DateTimePicker.h"

#include "DialogDateTimePicker.h"

namespace platform {

namespace {
std::unique_ptr<DateTimePicker> &current()
{
    static std::unique_ptr<DateTimePicker> picker;
    return picker;
}
} // namespace

DateTimePicker *DateTimePicker::instance()
{
    if (!current())
        current() = std::make_unique<DialogDateTimePicker>();
    return current().get();
}

void DateTimePicker::setInstance(std::unique_ptr<DateTimePicker> picker)
{
    current() = std::move(picker);
}

void RecordingDateTimePicker::open(const PickerRequest &request)
{
    if (m_open)
        cancel();
    m_requests.append(request);
    m_open = true;
}

void RecordingDateTimePicker::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    emit closed();
}

bool RecordingDateTimePicker::chooseDate(const QDate &date)
{
    if (!m_open || m_requests.last().mode != PickerRequest::Mode::Date)
        return false;
    // An invalid earliest day sets no limit, and the earliest day itself is accepted.
    const QDate earliest = m_requests.last().earliest;
    if (!date.isValid() || (earliest.isValid() && date < earliest))
        return false;
    // Cleared before the signals, so a listener that asks isOpen() is told false.
    m_open = false;
    emit dateChosen(date);
    emit closed();
    return true;
}

bool RecordingDateTimePicker::chooseTime(const QTime &time)
{
    if (!m_open || m_requests.last().mode != PickerRequest::Mode::Time || !time.isValid())
        return false;
    m_open = false;
    emit timeChosen(time);
    emit closed();
    return true;
}

} // namespace platform
