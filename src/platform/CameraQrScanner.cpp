/*
 * Opens a scanner panel over the stage and passes its result on as codeFound() or cancelled().
 * m_panel is the open panel and clears itself when the widget dies; the signal handlers clear it
 * before they emit, so listeners already find isScanning() false for a panel that has reported.
 */
#include "CameraQrScanner.h"

#include "MediaModule.h"
#include "QrScannerPanel.h"
#include "Stage.h"

#include <QTimer>

namespace platform {

CameraQrScanner::CameraQrScanner(bool useCamera) : m_useCamera(useCamera) {}

CameraQrScanner::~CameraQrScanner()
{
    if (m_panel)
        m_panel->deleteLater();
}

bool CameraQrScanner::hasCamera()
{
    const media::Api *media = media::api();
    return media && media->hasCamera();
}

void CameraQrScanner::requestPermission()
{
    QPointer<CameraQrScanner> self(this);
    // Answered in a later turn, so requestPermission() returns before the signal comes.
    QTimer::singleShot(0, this, [self] {
        if (self)
            emit self->permissionChanged(Authorisation::Authorised);
    });
}

void CameraQrScanner::startScan(const Options &options)
{
    // One scanner at a time: a new scan takes the place of an open one.
    if (m_panel) {
        m_panel->close();
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    Stage *stage = Stage::instance();
    if (!stage) {
        QTimer::singleShot(0, this, [self = QPointer<CameraQrScanner>(this)] {
            if (self)
                emit self->cancelled();
        });
        return;
    }
    auto *panel = new QrScannerPanel(stage, options, m_useCamera && hasCamera());
    m_panel = panel;
    connect(panel, &QrScannerPanel::found, this, [this, panel](const QString &text) {
        // A replaced panel may still report, and must not clear the pointer to its successor.
        if (m_panel == panel)
            m_panel = nullptr;
        emit codeFound(text);
    });
    connect(panel, &QrScannerPanel::cancelled, this, [this, panel] {
        if (m_panel == panel)
            m_panel = nullptr;
        emit cancelled();
    });
    panel->start();
}

void CameraQrScanner::stopScan()
{
    if (!m_panel)
        return;
    QrScannerPanel *panel = m_panel;
    m_panel = nullptr;
    // Disconnected first, so whatever the panel emits while closing is not passed on and listeners
    // hear stopped() alone.
    panel->disconnect(this);
    panel->finishSilently();
    emit stopped();
}

} // namespace platform
