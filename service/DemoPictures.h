#pragma once
// Made-up pictures for the demo branch, drawn on the fly: a staff or member portrait and a zone
// view, each with colours taken from its name so that different people look different.

#include <QByteArray>
#include <QString>

class DemoPictures {
public:
    [[nodiscard]] static QByteArray staff(const QString &id);
    [[nodiscard]] static QByteArray member(const QString &tc);
    [[nodiscard]] static QByteArray zone(const QString &zone);
};
