#pragma once
// The contact status editor of the election screens, the one row of their editor list: loads
// the member's card and last interaction, lets the staff member set the status, the date, time,
// result and type of the interaction and notes, and saves them. Every opening builds a new one.

#include "component/ListRow.h"
#include "data/ElectionAnswers.h"
#include "net/service/PhpData.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <functional>

#include "platform/Label.h"

namespace platform { class DateTimePicker; }

class ReferansSecimDuzenleClip : public ListRow {
    Q_OBJECT
public:
    using Info = ElectionAnswers::ElectionInfo;
    // The editable fields, as the texts shown.
    struct Fields {
        QString durum, date, time, result, type, notes;
    };

    static const QStringList &resultLabels();
    static const QStringList &typeLabels();

    // The first values of the fields for an interaction, with the device's day and time.
    [[nodiscard]] static Fields firstValues(const QStringList &interaction, const QDate &today, const QTime &now);
    // "A" AKTİF, "P" PASİF, "N" NÖTÜR, else "-"; then " - " and the branch note when there is one.
    [[nodiscard]] static QString memberStatus(const QString &code, const QString &note);
    // Whether a get-election-info interaction holds the status, type, result and notes sent.
    [[nodiscard]] static bool holds(const QStringList &interaction, const QString &opt, const QString &type,
                                    const QString &result, const QString &notes);

    // saved runs once the service has taken a save; the screen then closes the editor.
    ReferansSecimDuzenleClip(int index, std::function<void()> saved);
    ~ReferansSecimDuzenleClip() override;

    void thisClick() override;
    // Lets go of the shared picker and closes a date or time picker of this editor.
    void closeOverlays();

    [[nodiscard]] Fields fields() const { return m_fields; }
    [[nodiscard]] bool built() const { return m_built; }

protected:
    void onAddedToStage() override;

private:
    void electionInfoService();
    void infoSuccess(const QString &answer);
    void build(const Info &info);
    void buildFields();
    double addCardItem(const QString &name, const QString &label, const QString &value, const QString &icon, double y);
    double addField(const QString &key, const QString &title, double y, double height);
    void showValue(const QString &key, const QString &value);
    void choose(const QString &key, const QStringList &labels);
    void linkPicker(platform::DateTimePicker *picker);
    void openDate();
    void openTime();
    void openNotes();
    void save();
    void saveSuccess(const QString &answer);
    // After a lost answer: the save went through when the card read back holds what was sent.
    void readBack();
    void saved();
    // Sends under the busy dialog with the flag up till the answer. answered gets the answer
    // while the staff member who sent it is still signed in, and then owns the busy dialog; a
    // network failure shows the connection alert.
    void request(const RequestPairs &pairs, bool ReferansSecimDuzenleClip::*flag,
                 std::function<void(const QString &answer)> answered, std::function<void()> lost = {});
    void relayout();

    std::function<void()> m_saved;
    Fields m_fields;
    QString m_phone;
    QString m_mail;
    QString m_tapped;
    bool m_built = false;
    bool m_loading = false;
    bool m_saving = false;
    int m_pickerListener = 0;
    enum class NativePicker { None, Date, Time };
    NativePicker m_native = NativePicker::None;
    QPointer<platform::Node> m_form;
    QPointer<platform::Node> m_fieldsNode;
    double m_fieldsTop = 0;
    QList<QMetaObject::Connection> m_pickerLinks;
};
