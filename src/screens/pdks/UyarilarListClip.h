#pragma once
// The open attendance warnings: each a title over a second line with a "BİLDİR" button that
// asks for the excuse and sends it; the answer is the new list of open warnings. An excuse
// that could not be sent is offered again at the next "BİLDİR" of its warning.

#include "screens/pdks/PdksListClip.h"

#include <QHash>

class UyarilarListClip : public PdksListClip {
    Q_OBJECT
public:
    explicit UyarilarListClip(int index);

    // Opens the excuse dialog for the warning tapped last.
    void thisClick() override;
    // Sends the excuse of the warning tapped last.
    void mazaretGonder(const QString &comment);

    // The warning id of the button tapped last.
    QString click_id;

    // Excuses not yet delivered, by warning id; gone at sign-out.
    static void forgetDrafts() { s_drafts.clear(); }
    // No drafts. For tests.
    static void reset() { s_drafts.clear(); }
    [[nodiscard]] static QString draft(const QString &warningId) { return s_drafts.value(warningId); }
    // Whether a pdks-getexcuse answer no longer holds the warning; nothing for a refusal.
    [[nodiscard]] static std::optional<bool> warningGone(const QString &warnings, const QString &id);

protected:
    void drawRecords(const QList<QStringList> &records) override;

private:
    // After a lost answer: the excuse went through when the open warnings no longer hold it.
    void readBack(const QString &id);

    static inline QHash<QString, QString> s_drafts = {};
};
