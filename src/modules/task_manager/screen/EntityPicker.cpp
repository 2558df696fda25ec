/*
 * Runs one opening of a picker from its callbacks to the choice. initialize() stores the callbacks
 * and fills the list from source(); text typed in the search line goes through narrow(), which
 * filters m_all into the rows on view. A row tap arrives as an "id~name" message and ends in
 * pick(), the close icon in cancel(), and both hide the page before calling back. m_listShown
 * records whether rows are on view and also decides if a picker that keeps its rows must build
 * them again.
 */
#include "EntityPicker.h"

#include "component/Create.h"
#include "component/ListLoader.h"
#include "data/User_db.h"
#include "modules/task_manager/screen/MessageInputClip.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBar.h"
#include "utils/SearchFold.h"

EntityPicker::EntityPicker(const QString &name, const QString &defaultTitle, const QString &placeholder,
                           const QString &closeName, RowFactory rowClass, bool keepRows, bool rowsToBottom)
    : Screen(name), m_defaultTitle(defaultTitle), m_placeholder(placeholder), m_closeName(closeName),
      m_rowClass(std::move(rowClass)), m_keepRows(keepRows), m_rowsToBottom(rowsToBottom)
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<EntityPicker> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void EntityPicker::onAddedToStage()
{
    // In the slot before anything is drawn, so a caller finds the picker as soon as it exists.
    registerSlot();
    const double top = App::top_height;
    const double bar = App::bottom_height;
    // Takes every tap, so nothing under the picker can be touched.
    Create::movie_clip(this, QStringLiteral("picker_bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);

    m_list = new ListLoader(top + bar, m_rowsToBottom ? 0 : bar, m_rowClass, 1);
    m_list->setName(QStringLiteral("picker_list"));
    addChild(m_list);
    // Stays hidden until showRows() has at least one row for it.
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onRow(static_cast<platform::DataEvent &>(e).data);
    });

    m_bar = new NavigationBar(top, m_defaultTitle, QStringLiteral("icon_close_32"), m_closeName);
    addChild(m_bar);

    m_search = new MessageInputClip(top, m_placeholder);
    addChild(m_search);
    m_search->disposeTemporarily();
    m_search->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onSearch(static_cast<platform::DataEvent &>(e).data);
    });
}

void EntityPicker::initialize(PickFn pick, const QString &title, CancelFn cancel)
{
    m_pick = std::move(pick);
    m_cancel = std::move(cancel);
    if (m_bar)
        m_bar->titleUpdate(title.isEmpty() ? m_defaultTitle : title);
    // Rows measure their drawing only on a shown page.
    Screen::initialize();
    // Kept rows are reused only while some are on view. After a search that matched nothing, or
    // after forget(), m_listShown is false and the rows are built from the source again.
    if (m_keepRows && m_listShown) {
        if (m_list)
            m_list->scrollListStartPosition();
    } else {
        m_all = source();
        showRows(m_all);
    }
    if (m_search)
        m_search->initialize();
}

// Shows every entry, whatever text stands in the search line.
void EntityPicker::reloadRows()
{
    m_all = source();
    showRows(m_all);
}

void EntityPicker::disposeTemporarily()
{
    if (m_search)
        m_search->disposeTemporarily();
    Screen::disposeTemporarily();
}

void EntityPicker::pick(const QString &id, const QString &name)
{
    // Once the picker is hidden, a second tap on a row ends here, so one opening yields at most
    // one choice.
    if (!isVisible())
        return;
    // Hidden first: a callback may open this picker again.
    const PickFn pick = m_pick;
    // The callback was copied to a local because a reopening inside it assigns m_pick anew, which
    // would destroy the function while it runs.
    disposeTemporarily();
    if (pick)
        pick(id, name);
}

void EntityPicker::cancel()
{
    if (!isVisible())
        return;
    // Copied for the same reason as in pick(): the cancel callback may open the picker again and
    // replace m_cancel.
    const CancelFn cancel = m_cancel;
    disposeTemporarily();
    if (cancel)
        cancel();
}

QString EntityPicker::shownTitle() const
{
    return m_bar && m_bar->titleLabel() ? m_bar->titleLabel()->text() : m_defaultTitle;
}

QList<PickerEntry> EntityPicker::rows() const
{
    return m_listShown ? m_rows : QList<PickerEntry>{};
}

void EntityPicker::onTouch(platform::TouchEvent &e)
{
    if (e.targetName() == m_closeName)
        cancel();
}

// Splits at the first '~' and takes the name up to the next one: "12~Ali" gives id "12" and name
// "Ali". A message without '~' is dropped.
void EntityPicker::onRow(const QString &message)
{
    const qsizetype cut = message.indexOf(QLatin1Char('~'));
    if (cut < 0)
        return;
    pick(message.left(cut), message.section(QLatin1Char('~'), 1, 1));
}

void EntityPicker::onSearch(const QString &message)
{
    // "send~" (the arrow) means nothing here.
    if (message.startsWith(QLatin1String("change~")))
        narrow(message.section(QLatin1Char('~'), 1, 1));
}

// Filters from the full m_all, not from the rows on view, so deleting a letter brings rows back.
// The search text is written into every entry before the test, and the kept copies carry it to the
// list.
void EntityPicker::narrow(const QString &search)
{
    if (!m_keepRows)
        m_all = source();
    QList<PickerEntry> kept;
    for (PickerEntry &entry : m_all) {
        entry.selectLetter = search;
        // The name alone decides: a target's plan is marked but never keeps the row.
        if (SearchFold::matches(entry.name, search))
            kept.append(entry);
    }
    showRows(kept);
}

// With no rows the list is hidden instead of being initialized with a count of 0. m_listShown is
// set before the missing-list check, so it is also correct before the page is built.
void EntityPicker::showRows(const QList<PickerEntry> &rows)
{
    m_rows = rows;
    m_listShown = !rows.isEmpty() && m_list;
    if (!m_list)
        return;
    if (!m_listShown) {
        m_list->disposeTemporarily();
        return;
    }
    m_list->initialize(int(rows.size()), QVariant::fromValue(rows));
}

// Drops the callbacks without calling cancel. Clearing m_listShown matters for a picker that keeps
// its rows: its next opening then reads the source instead of scrolling through old entries.
void EntityPicker::forget()
{
    m_pick = {};
    m_cancel = {};
    m_all.clear();
    m_rows.clear();
    m_listShown = false;
    // The rows show the signed-out staff member's names.
    if (m_list)
        m_list->clear();
    disposeTemporarily();
}
