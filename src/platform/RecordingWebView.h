#pragma once
// A web view for tests: it shows nothing and writes each call into a log ("create",
// "rect 0,100 540x860", "load <url>", "reload", "show", "hide", "remove").

#include "WebView.h"

#include <QStringList>

namespace platform {

class RecordingWebView : public WebView {
    Q_OBJECT
public:
    explicit RecordingWebView(QStringList *log);
    ~RecordingWebView() override;

    // Makes every new web view of the run a recording one writing to log.
    static void install(QStringList *log);
    // The views that exist now; the last made is last.
    [[nodiscard]] static QList<RecordingWebView *> live();

    void setRect(const QRect &rect) override;
    void load(const QUrl &url) override;
    void reload() override;
    void setShown(bool shown) override;

    // What a link followed inside the page would do: the page changes, nothing is logged.
    void followLink(const QUrl &url) { m_page = url; }

    [[nodiscard]] QRect rect() const { return m_rect; }
    [[nodiscard]] QUrl page() const { return m_page; }
    [[nodiscard]] bool isShown() const { return m_shown; }

private:
    QStringList *m_log;
    QRect m_rect;
    QUrl m_page;
    bool m_shown = true;
};

} // namespace platform
