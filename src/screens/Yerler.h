#pragma once
// The chosen day's visits. Its module is not built yet: a titled page with a way back that keeps
// the screen contract the shell relies on.

#include "component/PlaceholderScreen.h"

class Yerler : public PlaceholderScreen {
    Q_OBJECT
public:
    Yerler() : PlaceholderScreen(QStringLiteral("Yerler"), QStringLiteral("Ziyaretler"), QStringLiteral("")) {}
    void initialize() override { initialize(QString()); }
    // tag: who opened the screen; "takvim" returns to the calendar.
    void initialize(const QString &tag);
    void backClick() override;
    // Shows the chosen day's visits again when the profile above closes.
    void showMap() { record(QStringLiteral("showMap")); }
private:
    QString m_tag;
};
