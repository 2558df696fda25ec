#pragma once
// The benchmarks' list row: an election contact (name, phone, status and a call icon) at the
// size of the app's own rows. Its texts are public so a peer list can show the same rows.

#include "component/ListRow.h"

#include <QRgb>

class ContactRow : public ListRow {
    Q_OBJECT
public:
    explicit ContactRow(int index) : ListRow(index) {}

    // The row's height in design units (times App::scale on the stage).
    static constexpr double HEIGHT = 120;

    [[nodiscard]] static QString nameOf(int i);
    [[nodiscard]] static QString phoneOf(int i);
    [[nodiscard]] static QString statusOf(int i);

    void onAddedToStage() override;

private:
    void addLabel(const QString &text, const QString &font, double size, QRgb color, double y);
};
