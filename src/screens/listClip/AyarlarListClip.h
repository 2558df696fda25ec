#pragma once
// The one row of the account screen's list, which draws the whole content: the own QR code,
// the photo and password entries, the account details with the two editable boxes, the
// version and the IP registration button. Its hit areas are handled by the screen.

#include "component/ListRow.h"

class AyarlarListClip : public ListRow {
    Q_OBJECT
public:
    explicit AyarlarListClip(int index);

    // The QR picture's address for a registration number.
    [[nodiscard]] static QString qrUrl(const QString &sicilNo);

protected:
    void onAddedToStage() override;

private:
    double userQrLoader(double y);
    double heading(const QString &text, double y);
    double entryRow(const QString &name, const QString &text, double y);
    double detailBlock(const QString &caption, const QString &value, const QString &block, bool editable, double y);
    double versionRow(double y);
};
