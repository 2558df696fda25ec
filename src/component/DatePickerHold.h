#pragma once
// A form's hold on the one date picker: the date chosen reaches only the form that opened it,
// another form's open picker gives way first, and the hold ends when the picker closes.

#include "platform/DateTimePicker.h"

#include <QDate>
#include <QMetaObject>
#include <QPointer>
#include <functional>

class DatePickerHold {
public:
    DatePickerHold() = default;
    DatePickerHold(const DatePickerHold &) = delete;
    DatePickerHold &operator=(const DatePickerHold &) = delete;
    ~DatePickerHold() { release(); }

    // Opens the picker for context; onDate gets every valid date chosen while the hold lasts.
    // Nothing happens while this hold's picker is already open.
    void open(QObject *context, const platform::PickerRequest &request, std::function<void(const QDate &)> onDate);
    // Cancels the picker if it is this hold's and open (a date chosen later would land in
    // another opening's record), then lets go.
    void cancel();
    void release();

private:
    QPointer<platform::DateTimePicker> m_picker;
    QMetaObject::Connection m_chosen;
    QMetaObject::Connection m_closed;
};
