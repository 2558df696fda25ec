#pragma once
// What the task module's five pickers share: a white full-screen page with a top bar (close
// icon, title), the search line under it and the rows of one list of the task store, narrowed
// while the user types. A tapped row goes to the pick callback of the latest opening, the close
// icon to its cancel callback; either way the picker hides. A picker sends no request and
// writes nothing to the store: the choice is the caller's business.

#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "component/Screen.h"
#include "modules/task_manager/list/PickerListRow.h"
#include "modules/task_manager/screen/MessageInputClip.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QPointer>
#include <functional>

namespace platform {
class TouchEvent;
}

class EntityPicker : public Screen {
    Q_OBJECT
public:
    using PickFn = std::function<void(const QString &id, const QString &name)>;
    using CancelFn = std::function<void()>;

    // Shows the picker; an empty title shows the default one. A call on an open picker
    // replaces its title and both callbacks.
    void initialize(PickFn pick, const QString &title = QString(), CancelFn cancel = {});
    // The rows again from the source, as at an opening.
    void reloadRows();
    // Hides the search line, then the picker.
    void disposeTemporarily() override;

    // What a tap on a row does: hides the picker, then hands {id, name} to the pick callback.
    // Nothing on a hidden picker.
    void pick(const QString &id, const QString &name);
    // What the close icon does: hides the picker, then calls the cancel callback if any.
    void cancel();

    [[nodiscard]] QString shownTitle() const;
    // The rows on view, in order; empty when the row list is hidden.
    [[nodiscard]] QList<PickerEntry> rows() const;
    [[nodiscard]] bool listShown() const { return m_listShown; }
    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] MessageInputClip *searchBar() const { return m_search; }
    [[nodiscard]] QString closeName() const { return m_closeName; }

protected:
    // keepRows: the rows are built once and kept between openings (the person picker); else
    // they are read from the source list at every opening and keystroke. rowsToBottom: the
    // rows reach the screen's bottom, else they stop one bar's height above it.
    EntityPicker(const QString &name, const QString &defaultTitle, const QString &placeholder,
                 const QString &closeName, RowFactory rowClass, bool keepRows, bool rowsToBottom);

    void onAddedToStage() override;
    // The entries of the source list, in its order, with no search text.
    [[nodiscard]] virtual QList<PickerEntry> source() const = 0;
    // Puts the picker in its slot of Scn.
    virtual void registerSlot() = 0;

private:
    using Screen::initialize;
    void onTouch(platform::TouchEvent &e);
    void onRow(const QString &message);
    void onSearch(const QString &message);
    void narrow(const QString &search);
    void showRows(const QList<PickerEntry> &rows);
    void forget();

    QString m_defaultTitle;
    QString m_placeholder;
    QString m_closeName;
    RowFactory m_rowClass;
    bool m_keepRows;
    bool m_rowsToBottom;

    PickFn m_pick;
    CancelFn m_cancel;
    // Every entry, with the last search text (the person picker narrows this, never the shown set).
    QList<PickerEntry> m_all;
    QList<PickerEntry> m_rows;
    bool m_listShown = false;

    QPointer<NavigationBar> m_bar;
    QPointer<MessageInputClip> m_search;
    QPointer<ListLoader> m_list;
};
