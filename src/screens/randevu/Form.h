#pragma once
// The appointment form, the "Randevu Al" tab of the appointment details: when the member was
// called, when the appointment is, who of the office goes, the call's outcome and a note;
// add-appointment sends them with the member as Profile_db holds it. Built anew at each opening
// of the details, from its defaults; the one row of its list.

#include "component/ListRow.h"
#include "net/service/PhpData.h"

#include <QDate>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <optional>

namespace platform {
class DateTimePicker;
class Label;
}

namespace randevu {

class Form : public ListRow {
    Q_OBJECT
public:
    explicit Form(int index);
    ~Form() override;

    static inline const QString SECINIZ = QStringLiteral("Seçiniz");
    static inline const QString NOT_EKLE = QStringLiteral("Not Ekle");

    void initialize() override;
    void disposeTemporarily();
    void screenSizeUpdate() {}
    void thisClick() override;

    // What a field shows: "arama", "arama_s", "randevu", "randevu_s", "sicil", "durum", "not".
    [[nodiscard]] QString fieldText(const QString &key) const { return m_values.value(key); }
    [[nodiscard]] int kisiStatus() const { return kisi_status; }
    [[nodiscard]] int durumStatus() const { return status; }

    // The day the appointment starts on: the calendar's chosen day ("Y-M-D", month from 0),
    // or today when that day has gone.
    [[nodiscard]] static QDate defaultAppointmentDate(const QString &goreDate, const QDate &today);
    // The pairs of add-appointment, in the order the service reads them.
    [[nodiscard]] RequestPairs appointmentPairs() const;
    // Whether a get-visit-list answer holds the member's visit at that "yyyy-MM-dd HH:mm:ss";
    // nothing when the answer is a refusal.
    [[nodiscard]] static std::optional<bool> hasAppointment(const QString &visitList, const QString &memberSicilNo,
                                                            const QString &when);

    QString click_name;

protected:
    void onAddedToStage() override;

private:
    void drawGame();
    void redraw();
    double dateRow(const QString &left, const QString &leftTitle, const QString &right, const QString &rightTitle, double y);
    double singleRow(const QString &key, const QString &title, double y);
    void tarihDegistir(const QString &key);
    void saatDegistir(const QString &key);
    void openDialog(const QString &key, bool time);
    void dialogClosed();
    void newPickerList(const QString &which);
    void pickerListShowControl(const QString &answer);
    void stopPicker();
    void notDuzenle();
    void kaydetClick();
    void phpSuccess(const QString &answer);
    // After a lost answer: asks the visit list whether the appointment was stored.
    void readBack();
    void saved();

    QHash<QString, QString> m_values;
    int kisi_status = 0;
    int status = 0;
    // The person chosen, as the picker showed them at the pick: the list may be replaced later.
    QString m_visitorId;
    QString m_pressed;
    QString m_pickerFor;
    int m_pickerListener = -1;
    // The people are being asked for again before the person picker can open.
    bool m_usersLoading = false;
    // The one native date or time dialog this form has open, and the field it writes.
    QString dateTimeView_str;
    bool m_dialogIsTime = false;
    QPointer<platform::DateTimePicker> m_dialog;
    QMetaObject::Connection m_dateChosen, m_timeChosen, m_closed;
};

} // namespace randevu
