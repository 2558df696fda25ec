#pragma once
// The outcome of one request: sent, loaded (with the answer text) or failed in transport.

#include <QString>

#include <utility>

class DataReturnEvent {
public:
    static inline const QString DATA_SENT = QStringLiteral("dataSent");
    static inline const QString DATA_LOADED = QStringLiteral("dataLoaded");
    static inline const QString DATA_ERROR = QStringLiteral("dataError");

    DataReturnEvent(QString type, QString item = QString()) : type(std::move(type)), item(std::move(item)) {}

    // The answer for the one receiver that reads it up: taken, not shared with the event, so
    // that a large answer can be given back while it is read.
    [[nodiscard]] QString take() const { return std::exchange(item, QString()); }

    QString type;
    mutable QString item;  // the unscrambled answer; "" for sent and error
};
