/*
 * Supplies browser views: a factory set through setFactory() takes precedence and needs neither
 * stage nor engine; without one, both must be present or make() returns null, which callers have
 * to check for.
 */
#include "WebView.h"

#include "EngineModule.h"
#include "EngineWebView.h"
#include "Stage.h"

namespace platform {

namespace {
WebView::Factory &factory()
{
    static WebView::Factory f;
    return f;
}
} // namespace

std::unique_ptr<WebView> WebView::make()
{
    if (factory())
        return factory()();
    Stage *stage = Stage::instance();
    if (!stage)
        return nullptr;
    const engine::Api *api = engine::api();
    if (!api)
        return nullptr;
    return std::make_unique<EngineWebView>(stage->viewport(), *api);
}

void WebView::setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace platform
