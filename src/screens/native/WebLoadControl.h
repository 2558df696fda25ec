#pragma once
// One native web view for a screen: placed in a rectangle under the screen's title bar, loading
// a service page, hidden and shown with its screen, and disposed of when the page is done.

#include "platform/Node.h"

#include <QRect>
#include <memory>

namespace platform {
class WebView;
}

class WebLoadControl : public platform::Node {
    Q_OBJECT
public:
    explicit WebLoadControl(const QString &name = QString());
    ~WebLoadControl() override;

    // Removes a held view first, then places a new one in the rectangle (device pixels of the
    // stage) and starts loading url.
    void create(const QRectF &rectangle, const QString &url);
    // The same, the view made once the frame showing the screen is on the stage: making it
    // (loading the engine the first time) takes far longer than a frame. Until then the control
    // acts as though it held the view: show, hide and viewRefresh apply when it is made, and
    // remove drops it unmade.
    void createAfterFrame(const QRectF &rectangle, const QString &url);
    // Puts the held view back on the stage with its page as it was.
    void show();
    // Takes the held view off the stage; it keeps its page and rectangle.
    void hide();
    void viewRefresh(const QRectF &rectangle);
    // Loads the address the view was created with, wherever the page has gone since.
    void urlRefresh();
    // Disposes of the held view; url() is "" afterwards in every case.
    void remove();

    // The address the held view was created with; "" while none is held. Screens test it to
    // choose between create and show.
    [[nodiscard]] QString url() const { return m_url; }
    [[nodiscard]] bool holdsView() const { return m_view != nullptr || m_pending; }
    // True while the view is still to be made.
    [[nodiscard]] bool viewPending() const { return m_pending; }

private:
    void make();

    std::unique_ptr<platform::WebView> m_view;
    bool m_pending = false;
    bool m_pendingShown = true;
    // Counts requests, so that a view asked for and then dropped is not made later.
    int m_request = 0;
    QString m_url;
    QRect m_rect;
};
