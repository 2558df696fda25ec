/*
 * Supplies the shared frame for pages that show one list of names. A subclass builds the frame
 * with addPage, fills it with showNames and receives row messages in onRow and taps in onTouch;
 * tell passes its result to the owner.
 */
#include "NameListScreen.h"

#include "component/Create.h"
#include "component/ListLoader.h"
#include "data/User_db.h"
#include "platform/Event.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBar.h"

NameListScreen::NameListScreen(const QString &name) : Screen(name)
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    // The guarded pointer lets the registered callback outlive the page.
    QPointer<NameListScreen> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void NameListScreen::forget()
{
    m_rows.clear();
    if (m_list) {
        // The list is given one blank add row before it hides, so the names it was last handed are
        // replaced and not merely put out of sight.
        m_list->initialize(1, QVariant::fromValue(QList<NameEntry>{{QStringLiteral("-1"), QString()}}));
        m_list->disposeTemporarily();
    }
    disposeTemporarily();
}

void NameListScreen::addPage(const QString &listName, const RowFactory &rows, const QString &title,
                             const QString &backName)
{
    // Opaque and tappable, so nothing of the card or the form beneath takes a tap.
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(App::top_height, 0, rows, 1);
    m_list->setName(listName);
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onRow(static_cast<platform::DataEvent &>(e).data);
    });
    m_bar = new NavigationBar(App::top_height, title, QStringLiteral("icon_back_32"), backName);
    addChild(m_bar);
}

void NameListScreen::showNames(const QString &list, const QString &emptyText)
{
    m_rows = Task_db::nameEntries(list);
    // The list is never empty: a text without pairs gives one row with id "-1" and the given text,
    // so code reading rows() must not take that row for a person.
    if (m_rows.isEmpty())
        m_rows = {{QStringLiteral("-1"), emptyText}};
    // Before addPage has run only m_rows is filled; nothing is drawn later by itself.
    if (m_list)
        m_list->initialize(int(m_rows.size()), QVariant::fromValue(m_rows));
}

void NameListScreen::tell(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}
