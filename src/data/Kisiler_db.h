#pragma once
// The members met in any loaded list, one record per registration number; a later row of the
// same member replaces the earlier record.

#include "classes/Person.h"

#include <QHash>
#include <QString>
#include <memory>

class Kisiler_db {
public:
    // Shared, so that a screen holding a member sees the coordinates stored later.
    static inline QHash<QString, std::shared_ptr<Person>> dict = {};

    static void add(const QString &id, const QString &sicilNo, const QString &name, const QString &telefon,
                    const QString &adres, const QString &ilce, const QString &firma, const QString &latitude,
                    const QString &longitude, const QString &aramaTarihi = QString(),
                    const QString &randevuTarihi = QString(), const QString &status = QString());
    static void add(const Person &person);
    // The member under the registration number, or null.
    [[nodiscard]] static std::shared_ptr<Person> load(const QString &sicilNo);
    static void reset();
};
