#pragma once
// The QR scanner. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class KareKod : public PlaceholderScreen {
    Q_OBJECT
public:
    KareKod() : PlaceholderScreen(QStringLiteral("KareKod"), QStringLiteral("Karekod Okuyucu"), QStringLiteral("KareKodClose")) {}
    void initialize() override { initialize(QString()); }
    // mode: "pdks" (attendance) or "envanter" (inventory).
    void initialize(const QString &mode);
    [[nodiscard]] QString mode() const { return m_mode; }
private:
    QString m_mode;
};
