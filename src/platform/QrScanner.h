#pragma once
// The device's QR code scanner: the camera permission, one scan at a time over the stage with
// the caller's heading and colours, and the code it found. Screens see only this interface;
// the platform's scanner, or one a test put in place, does the work.

#include <QObject>
#include <QRgb>
#include <QString>
#include <memory>

namespace platform {

class QrScanner : public QObject {
    Q_OBJECT
public:
    // The camera permission as the platform reports it.
    enum class Authorisation {
        NotDetermined,
        // The platform wants the app to explain why before it asks.
        ShouldExplain,
        Denied,
        Restricted,
        // The platform cannot tell.
        Unknown,
        Authorised,
    };

    struct Options {
        QString heading;
        QString cancelLabel;
        QRgb barColor = 0x01295A;
        QRgb textColor = 0xFFFFFF;
        bool rearCamera = true;
        // 0: no timed refocus.
        int refocusIntervalMs = 0;
        bool autoTorch = true;
    };

    [[nodiscard]] virtual Authorisation permissionStatus() const = 0;
    // Asks the user; the new status comes once as permissionChanged, never inside this call.
    virtual void requestPermission() = 0;
    // Opens the scanner over the stage for one QR code; it closes itself after a code
    // (codeFound) or a cancel (cancelled).
    virtual void startScan(const Options &options) = 0;
    // Closes an open scanner without reporting anything.
    virtual void stopScan() = 0;
    [[nodiscard]] virtual bool isScanning() const = 0;

    // The scanner of this run: the platform's, or one a test put in place.
    [[nodiscard]] static QrScanner *instance();
    static void setInstance(std::unique_ptr<QrScanner> scanner);

signals:
    void permissionChanged(platform::QrScanner::Authorisation status);
    void codeFound(const QString &text);
    void cancelled();
    void stopped();
};

} // namespace platform
