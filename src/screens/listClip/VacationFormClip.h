#pragma once
// What the two leave forms share: the column of field blocks (red title, value, pencil,
// separator, hit area), the blue send button, the date fields with their picker, the reason
// with its text dialog, and the checks made before sending. The form is the single row of its
// list; a tap keeps the tapped name and reports "click", and thisClick acts on that name.
// The form redraws itself from its values whenever one changes, so nothing shown is stale.

#include "component/ListRow.h"
#include "screens/LostAnswer.h"
#include "net/service/PhpData.h"

#include <QDate>
#include <QHash>
#include <QMetaObject>
#include <QPointer>

namespace platform {
class DateTimePicker;
class Label;
}

class VacationFormClip : public ListRow {
    Q_OBJECT
public:
    explicit VacationFormClip(int index);
    ~VacationFormClip() override;

    static inline const QString PLACEHOLDER = QStringLiteral("Yazınız");

    void initialize() override;
    void disposeTemporarily();
    void screenSizeUpdate() {}

    // The text a field shows ("cikis", "donus", "neden", ...).
    [[nodiscard]] QString fieldText(const QString &key) const { return m_values.value(key); }
    // Whether a picker this form opened is still open; cancelPicker closes it unanswered.
    [[nodiscard]] bool pickerOpen() const;
    void cancelPicker();

    QString click_name;
    QString dateTimeView_str;

protected:
    void onAddedToStage() override;
    // Lays out the whole form from the values, top to bottom.
    virtual void drawGame() = 0;
    // The earliest day the pickers offer; none when null.
    [[nodiscard]] virtual QDate minDate() const { return {}; }
    // A date field took a new date.
    virtual void dateChanged() {}

    void redraw();
    void setFieldText(const QString &key, const QString &text) { m_values.insert(key, text); }

    // A block of the form at y: title, value (unless valueShown is false), pencil, separator
    // `separatorGap` below the value, and the hit area "<key>_btn" of one title line plus
    // hitExtra. Returns the y below the separator; the value label is "<key>_txt".
    double block(const QString &key, const QString &title, double y, bool pencil, double separatorGap, double hitExtra,
                 bool valueShown = true, double valueHeight = 0);
    // The blue send button "kaydet_btn" at y; the form's content reaches 150 below its top.
    void sendButton(const QString &label, double y);

    // The picker of a date field, starting on the field's date.
    void tarihDegistir(const QString &key);
    // The text dialog of the reason.
    void notDuzenle(const QString &title, const QString &message);
    // A tap on a date field or on the reason, whose dialog says noteTitle and noteMessage:
    // opens its picker or dialog and gives true; any other tap gives false.
    bool fieldClick(const QString &name, const QString &noteTitle, const QString &noteMessage);
    // The checks before sending, each with its alert: a missing reason (reasonAlert), then
    // dates in reverse. True when both pass.
    [[nodiscard]] bool readyToSend(const QString &reasonAlert);
    // A reason that is blank or still the placeholder.
    [[nodiscard]] bool reasonMissing() const;
    // Both dates read as days and the return lies before the departure.
    [[nodiscard]] bool datesReversed() const;
    // Raises the busy dialog and sends; the answer and the failure come to the form only while
    // it exists and the staff member who sent it is still signed in.
    void sendRequest(const RequestPairs &pairs, std::function<void(const QString &)> answered);
    // After a lost answer, with the busy dialog up: reads the requests list back and calls done
    // when the matcher finds the send carried out, or shows what is known.
    void readBack(LostAnswer::Matcher matcher, std::function<void()> done);

    [[nodiscard]] static QDate readDate(const QString &text);
    [[nodiscard]] static QString dateText(const QDate &date);
    [[nodiscard]] static QDate today();

    QHash<QString, QString> m_values;
    QHash<QString, QPointer<platform::Label>> m_labels;
    double m_margin;

private:
    void onTouch(const QString &name, bool ended);
    void pickerClosed();

    QString m_pressed;
    QPointer<platform::DateTimePicker> m_picker;
    QMetaObject::Connection m_chosen;
    QMetaObject::Connection m_closed;
};
