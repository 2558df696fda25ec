#pragma once
// The platform's browser engine as the app's web view: a QWebEngineView child of the stage's
// viewport, so it lies above the drawn scene, showing a ServicePage.

#include "WebView.h"

#include <QPointer>
#include <QWebEngineView>

namespace platform {

class EngineWebView : public WebView {
    Q_OBJECT
public:
    explicit EngineWebView(QWidget *stageViewport);
    ~EngineWebView() override;

    void setRect(const QRect &rect) override;
    void load(const QUrl &url) override;
    void reload() override;
    void setShown(bool shown) override;

    // The engine's widget, for tests that wait on its page.
    [[nodiscard]] QWebEngineView *widget() const { return m_view; }

private:
    QPointer<QWebEngineView> m_view;
};

} // namespace platform
