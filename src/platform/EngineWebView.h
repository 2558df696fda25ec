#pragma once
// The platform's browser engine as the app's web view: the engine's view, a child of the
// stage's viewport so it lies above the drawn scene, made by the web engine's module.

#include "WebView.h"

#include <QPointer>
#include <QWidget>

namespace platform {

namespace engine {
struct Api;
}

class EngineWebView : public WebView {
    Q_OBJECT
public:
    EngineWebView(QWidget *stageViewport, const engine::Api &api);
    ~EngineWebView() override;

    void setRect(const QRect &rect) override;
    void load(const QUrl &url) override;
    void reload() override;
    void setShown(bool shown) override;

    // The engine's widget, for tests that wait on its page.
    [[nodiscard]] QWidget *widget() const { return m_view; }

private:
    const engine::Api &m_api;
    QPointer<QWidget> m_view;
};

} // namespace platform
