#pragma once
// The platform's date and time pickers: one opened at a time over the app, reporting the chosen
// day or time and then its closing. On a desktop a small Qt dialog over the stage stands in for the
// phone's native picker (DialogDateTimePicker); tests put the recording double in its place.
// A caller listens for the one opening it made and lets go at closed().

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>
#include <memory>

namespace platform {

struct PickerRequest {
    enum class Mode { Date, Time };
    Mode mode = Mode::Date;
    // Date mode: the day shown first, and the earliest day that can be chosen (none when null).
    QDate date;
    QDate earliest;
    // Time mode: the time shown first (now when null).
    QTime time;
    QString title;
    QString acceptLabel;
    // No cancel button when empty; the back key still cancels.
    QString cancelLabel;
};

class DateTimePicker : public QObject {
    Q_OBJECT
public:
    // Opens the picker; an open one is cancelled first.
    virtual void open(const PickerRequest &request) = 0;
    // Closes an open picker without a choice (the back key).
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;

    // The picker of this run: the platform's, or one a test put in place.
    [[nodiscard]] static DateTimePicker *instance();
    static void setInstance(std::unique_ptr<DateTimePicker> picker);

signals:
    void dateChosen(const QDate &date);
    void timeChosen(const QTime &time);
    // After a choice or a cancel.
    void closed();
};

// A picker that only records what it was asked and answers when a test says so.
class RecordingDateTimePicker : public DateTimePicker {
    Q_OBJECT
public:
    void open(const PickerRequest &request) override;
    void cancel() override;
    [[nodiscard]] bool isOpen() const override { return m_open; }

    // Answers the open picker as the user would; a day before the earliest is refused (false).
    bool chooseDate(const QDate &date);
    bool chooseTime(const QTime &time);

    [[nodiscard]] const QList<PickerRequest> &requests() const { return m_requests; }

private:
    QList<PickerRequest> m_requests;
    bool m_open = false;
};

} // namespace platform
