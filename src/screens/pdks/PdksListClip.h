#pragma once
// What the three attendance lists share: one row object draws the whole list of its tab. It
// sends the tab's request when the list makes it, shows the loading text meanwhile, draws the
// answer's records and tells the list to measure it again. An answer for an object the list has
// since replaced, or for a signed-out session, is dropped.

#include "component/ListRow.h"
#include "net/service/PhpData.h"
#include "platform/Label.h"

#include <QPointer>
#include <functional>
#include <optional>

class PdksListClip : public ListRow {
    Q_OBJECT
public:
    static inline const QString LOADING = QStringLiteral("Liste yükleniyor.\n\nLütfen bekleyiniz.");
    static inline const QString EMPTY = QStringLiteral("Kayıt bulunamadı.");

    // Sends the tab's request and shows the object.
    void initialize() override;
    void disposeTemporarily() { setVisible(false); }

    [[nodiscard]] platform::Label *infoText() const { return info_txt; }
    // The drawn records, top to bottom; none before the first answer.
    [[nodiscard]] int recordCount() const { return m_records; }
    [[nodiscard]] platform::Node *rows() const { return m_rows; }


protected:
    // action and st of the tab's request; log keeps the raw answer of the last load.
    PdksListClip(int index, QString action, QString st, QString *log, int fieldCount);

    void onAddedToStage() override;
    // Sends the tab's own request.
    void girisService();
    // Draws the records under the top of the object (rows, header, buttons).
    virtual void drawRecords(const QList<QStringList> &records) = 0;

    // Sends pairs after "do" of action; the answer replaces what is drawn, an empty one being an
    // empty list. onFailure runs after the alert is up (the refusal's for "r=x", else the
    // connection's), onSuccess before the answer is drawn.
    // With onLost, a failed transport or an empty or cut-short answer goes there instead, with
    // the busy dialog still up.
    void sendRequest(const QString &action, const RequestPairs &pairs, std::function<void()> onFailure = {},
                     std::function<void()> onSuccess = {}, std::function<void()> onLost = {});
    void phpSuccess(const QString &answer);
    // One row of a title in bold over a grey second line, both wrapping over textWidth, with a
    // thin line under it; added to m_rows at y. Returns the row node.
    platform::Node *twoLineRow(int i, double y, const QString &title, const QString &second, double textWidth);

    QPointer<platform::Node> m_rows;
    QPointer<platform::Label> info_txt;

private:
    void raiseBusy();
    // The records of an answer of this list (or of the excuse sent from it); none when it does
    // not read.
    [[nodiscard]] std::optional<QList<QStringList>> read(const QString &answer) const;

    QString m_action;
    QString m_st;
    QString *m_log;
    int m_fieldCount;
    int m_records = 0;
    int m_request = 0;
    bool m_busyOwed = false;
};
