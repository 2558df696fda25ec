#include "ActionSheet.h"

#include "PickerList.h"
#include "PickerOptions.h"
#include "setup/AppScene.h"

void ActionSheet::show(const QString &title, const QString &message, const QList<Action> &entries,
                       std::function<void(const QString &)> callback)
{
    Q_UNUSED(title);
    Q_UNUSED(message);
    PickerList *picker = AppScene::PICKER_LIST;
    if (!picker) {
        if (callback)
            callback(QStringLiteral("-1"));
        return;
    }
    QStringList labels;
    labels.reserve(entries.size());
    for (const Action &a : entries)
        labels.append(a.action);
    PickerOptions::ARRAY_DATA = labels;
    PickerOptions::SELECT_DATA = QStringLiteral("-1");
    PickerOptions::COKLU_SECIM = false;
    PickerOptions::HANDLER_DATA = std::move(callback);
    picker->initialize();
}
