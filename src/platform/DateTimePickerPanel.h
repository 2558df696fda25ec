#pragma once
// The desktop's date or time picker: a small card over a dimmed stage with the caller's title,
// a month calendar or an hour-and-minute field, and its accept and cancel buttons. Taps beside
// the card reach nothing under it; the back key goes to the stage, whose shell closes it.

#include "DateTimePicker.h"

#include <QWidget>

class QAbstractButton;
class QCalendarWidget;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace platform {

class DateTimePickerPanel : public QWidget {
    Q_OBJECT
public:
    DateTimePickerPanel(QWidget *stage, const PickerRequest &request);

    [[nodiscard]] const PickerRequest &request() const { return m_request; }
    // The calendar of date mode and the field of time mode; nullptr in the other mode.
    [[nodiscard]] QCalendarWidget *calendar() const { return m_calendar; }
    [[nodiscard]] QTimeEdit *timeEdit() const { return m_time; }
    [[nodiscard]] QLabel *titleLabel() const { return m_title; }
    [[nodiscard]] QPushButton *acceptButton() const { return m_accept; }
    // nullptr without a cancel label.
    [[nodiscard]] QPushButton *cancelButton() const { return m_cancel; }
    // Time mode's steps, by name: "hour_up", "hour_down", "minute_up", "minute_down".
    [[nodiscard]] QAbstractButton *stepButton(const QString &name) const;
    // The smallest side a tap target of the picker has: 88 design pixels at this screen's scale.
    [[nodiscard]] int tapSide() const { return m_tapSide; }
    // Greys for weekend days and for days before the earliest.
    static constexpr QRgb WEEKEND = 0xA2A2A2;
    static constexpr QRgb UNAVAILABLE = 0xCDCDCD;

    // What the accept button does: reports the day or time shown.
    void accept();

signals:
    void dateAccepted(const QDate &date);
    void timeAccepted(const QTime &time);
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The back key and Escape go to the stage, so the shell's order of overlays holds.
    bool passBackKey(int key);
    // The calendar's month bar with the app's chevrons, scaled, and its day colours.
    void styleCalendar(double scale);
    // The time field with a step up and down over and under the hours and the minutes.
    QWidget *timeField(QWidget *card, double scale);
    void step(int hours, int minutes);

    PickerRequest m_request;
    QLabel *m_title = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QTimeEdit *m_time = nullptr;
    QPushButton *m_accept = nullptr;
    QPushButton *m_cancel = nullptr;
    int m_tapSide = 88;
};

} // namespace platform
