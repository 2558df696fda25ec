/*
 * Lists each view from its construction to its destruction and appends its calls to a log held by
 * raw pointer. The log must outlive the views, since even the destructor writes to it.
 */
#include "RecordingWebView.h"

namespace platform {

namespace {
QList<RecordingWebView *> &views()
{
    static QList<RecordingWebView *> list;
    return list;
}
} // namespace

RecordingWebView::RecordingWebView(QStringList *log) : m_log(log)
{
    views().append(this);
    m_log->append(QStringLiteral("create"));
}

RecordingWebView::~RecordingWebView()
{
    views().removeOne(this);
    m_log->append(QStringLiteral("remove"));
}

void RecordingWebView::install(QStringList *log)
{
    // The factory keeps the pointer as well, so log must stay alive for as long as this factory
    // can be called.
    WebView::setFactory([log] { return std::make_unique<RecordingWebView>(log); });
}

QList<RecordingWebView *> RecordingWebView::live()
{
    return views();
}

void RecordingWebView::setRect(const QRect &rect)
{
    m_rect = rect;
    m_log->append(QStringLiteral("rect %1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
}

void RecordingWebView::load(const QUrl &url)
{
    m_page = url;
    m_log->append(QStringLiteral("load ") + url.toString());
}

void RecordingWebView::reload()
{
    // The page is left as it is, even after followLink() has changed it.
    m_log->append(QStringLiteral("reload"));
}

void RecordingWebView::setShown(bool shown)
{
    m_shown = shown;
    m_log->append(shown ? QStringLiteral("show") : QStringLiteral("hide"));
}

} // namespace platform
