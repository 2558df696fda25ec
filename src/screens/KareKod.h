#pragma once
// The QR scanner overlay, opened with a mode: for attendance ("pdks") and references
// ("referans") it shows the service's QR reader page for the scanned code in its web view;
// for inventory ("envanter") it hands the code over through User_db and closes.

#include "component/Screen.h"
#include "screens/native/WebLoadControl.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "platform/QrScanner.h"

#include <QPointer>

class KareKod : public Screen {
    Q_OBJECT
public:
    KareKod();

    void initialize() override { initialize(QString()); }
    // mode: "pdks" (attendance), "envanter" (inventory) or "referans".
    void initialize(const QString &mode);
    void disposeTemporarily() override;
    void backClick() override;

    [[nodiscard]] QString mode() const { return screenHandler; }
    [[nodiscard]] WebLoadControl *web() const { return m_web; }

    // What a found code leads to in the current mode.
    void kareKodDataControl(const QString &text);

    // A code that could add fields or segments of its own to an address or to the hand-off
    // (separators, query marks, line breaks and other control characters, a registration key)
    // is refused: no code may act for another staff member. In inventory mode the code is an
    // item card's page address, so "?" and "~" may stand in it; the inventory screen checks the
    // rest of it.
    [[nodiscard]] static bool isAcceptable(const QString &code, const QString &mode = QString());
    // The QR reader page for op ("pdks", "reference") and a code.
    [[nodiscard]] static QString readerPageUrl(const QString &op, const QString &code);

    // The mode of the current opening and the address of the last reader page.
    QString screenHandler;
    QString send_url_data;

protected:
    void onAddedToStage() override;

private:
    void bindScanner();
    void cameraControl();
    void authorisationChangedHandler(platform::QrScanner::Authorisation status);
    void startCamera();
    void deniedAlert(const QString &msg);
    void openReaderPage(const QString &op, const QString &code);

    QPointer<WebLoadControl> m_web;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<platform::QrScanner> m_scanner;
    QMetaObject::Connection m_permissionWait;
};
