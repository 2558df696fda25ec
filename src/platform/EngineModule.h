#pragma once
// What the web engine's module gives the app: a view of the engine on a widget of the stage.
// Only the module links the engine, and it is loaded when the first web view is made, so a
// start that shows no page never loads the engine's libraries. The module links nothing of
// the app (the app carries its own code built in): what its pages need comes as plain functions.

#include <QString>
#include <QUrl>

class QWidget;

namespace platform::engine {

inline constexpr int VERSION = 2;

struct Api {
    // A shown view child of parent; a page's main frame goes to url only where
    // acceptMainFrame(url) says so. A page that fails to load (no answer, or an HTTP error
    // status) is replaced by the page failurePage() gives, which loads nothing itself.
    QWidget *(*makeView)(QWidget *parent, bool (*acceptMainFrame)(const QUrl &url), QString (*failurePage)());
    void (*load)(QWidget *view, const QUrl &url);
    void (*reload)(QWidget *view);
};

// The module's one entry, looked up by name; nullptr for another version of this header.
using Entry = const Api *(*)(int version);
inline constexpr char ENTRY_NAME[] = "staffapp_engine_api";

// The module's Api, the module loaded on the first call; nullptr, said once on the log, where
// it cannot be loaded.
[[nodiscard]] const Api *api();

} // namespace platform::engine
