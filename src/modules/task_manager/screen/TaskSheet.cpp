/*
 * Wraps ActionSheet::show() so that a choice, which comes through its callback, and a cancel,
 * which comes as an event of the shared picker list, run the same finish step.
 */
#include "TaskSheet.h"

#include "platform/Event.h"
#include "screens/dialog/PickerList.h"
#include "setup/AppScene.h"

#include <QPointer>
#include <memory>

namespace TaskSheet {

void show(const QString &title, const QList<ActionSheet::Action> &entries, std::function<void(const QString &)> chosen,
          std::function<void()> closed)
{
    // One call of closed, whichever way the sheet goes.
    auto pending = std::make_shared<std::function<void()>>(std::move(closed));
    // Shared because finish is copied into the listener before addEventListener() has returned the
    // id; -1 means none is registered.
    auto listener = std::make_shared<int>(-1);
    QPointer<PickerList> picker(AppScene::PICKER_LIST);
    const auto finish = [pending, listener, picker] {
        if (picker && *listener >= 0)
            picker->removeEventListener(*listener);
        *listener = -1;
        if (*pending) {
            // Emptied before the call, so a second finish, even from within closed, finds nothing
            // to run.
            const std::function<void()> call = std::move(*pending);
            *pending = {};
            call();
        }
    };
    if (picker) {
        *listener = picker->addEventListener(PickerList::DATA, [finish](platform::Event &e) {
            if (static_cast<platform::DataEvent &>(e).data == PickerList::CANCELLED)
                finish();
        });
    }
    ActionSheet::show(title, QString(), entries, [finish, chosen](const QString &entry) {
        finish();
        if (chosen)
            chosen(entry);
    });
}

} // namespace TaskSheet
