#pragma once
// The outcome of one request: sent, loaded (with the answer text) or failed in transport.

#include <QString>

class DataReturnEvent {
public:
    static inline const QString DATA_SENT = QStringLiteral("dataSent");
    static inline const QString DATA_LOADED = QStringLiteral("dataLoaded");
    static inline const QString DATA_ERROR = QStringLiteral("dataError");

    DataReturnEvent(QString type, QString item = QString()) : type(std::move(type)), item(std::move(item)) {}

    QString type;
    QString item;  // the unscrambled answer; "" for sent and error
};
