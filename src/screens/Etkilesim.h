#pragma once
// The signed-in staff member's interaction page of the service, in a web view under the bar.
// The view is made at the first showing and kept, so the page keeps its state between showings;
// another staff member gets a page of their own.

#include "component/Screen.h"
#include "screens/native/WebLoadControl.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Etkilesim : public Screen {
    Q_OBJECT
public:
    Etkilesim();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;

    // The page's address for a registration number.
    [[nodiscard]] static QString pageUrl(const QString &sicilNo);

protected:
    void onAddedToStage() override;

private:
    void webLoader();
    void forget();

    QPointer<WebLoadControl> m_web;
    QPointer<NavigationBarLoader> m_bar;
    bool web_start = false;
    // The registration number the held page was made for.
    QString m_pageSicilNo;
};
