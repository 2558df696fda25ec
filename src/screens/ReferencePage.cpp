/*
 * Draws the ground and the centred text of a reference page, and sends its requests under one set
 * of rules for late answers. The drawing helpers accept a null node and do nothing, so a size
 * change may call them before the page is built. In send, an answer passes two gates: the page
 * must live and its load must not have been left, then the caller's latest and the session decide
 * whether loaded or failed runs.
 */
#include "ReferencePage.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

#include <QPointer>

namespace ReferencePage {

void busy(platform::Node *from, bool on)
{
    NavigationEvent::raise(from, on ? QStringLiteral("DialogLoaderOn") : QStringLiteral("DialogLoaderOff"));
}

platform::Node *addGround(platform::Node *page)
{
    auto *ground = new platform::Node(QStringLiteral("bg"));
    page->addChild(ground);
    drawGround(ground);
    return ground;
}

void drawGround(platform::Node *ground)
{
    if (ground)
        DrawRoundRect::Action(ground, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
}

platform::Label *addInfo(platform::Node *page, double fontSize, double margin)
{
    auto *info = new platform::Label(QStringLiteral("info_txt"));
    page->addChild(info);
    layoutInfo(info, LOADING, fontSize, margin);
    return info;
}

// The margin is taken off both sides: with px(1) equal to 1, a width of 640 and a margin of 30
// give a text 580 wide starting at 30.
void layoutInfo(platform::Label *info, const QString &text, double fontSize, double margin)
{
    if (info)
        CreateTextField::action(info, text, px(fontSize), CreateTextField::Align::Center,
                                FontSettings::regular.fontName, App::width - 2 * px(margin), 0, px(margin),
                                App::navigation_height + px(150), 0x313233);
}

void showInfo(platform::Label *info, const QString &text)
{
    if (!info)
        return;
    info->setText(text);
    info->setVisible(true);
}

void send(platform::Node *page, const RequestPairs &pairs, std::function<bool()> latest, bool answerEndsBusy,
          std::function<void(const QString &)> loaded, std::function<void()> failed)
{
    QPointer<platform::Node> self(page);
    const quint64 session = User_db::SESSION;
    // Adding and removing are changes the back key waits for; the lists are loads it leaves,
    // with their dialog.
    const QString action = pairs.value(0).second;
    // The kind is read from the first pair, so "do" must stand first in pairs; an empty list reads
    // as a load.
    const bool change = action.startsWith(QLatin1String("add-")) || action.startsWith(QLatin1String("remove-")) ||
                        action.startsWith(QLatin1String("set-"));
    // Both handlers hold this pointer, so it lasts until the last of them is gone.
    const std::shared_ptr<void> waits = change ? BusySign::change() : nullptr;
    auto dropped = [change, mark = BusySign::loadMark()] { return !change && !BusySign::sameLoad(mark); };
    auto *php = new PhpData;
    QObject::connect(php, &PhpData::dataLoaded, page,
                     [self, latest, session, dropped, waits, answerEndsBusy, loaded](const DataReturnEvent &e) {
                         // The page is tested before latest is called, since latest may reach into
                         // the page.
                         if (!self || dropped())
                             return;
                         const bool awaited = latest() && User_db::sameSession(session);
                         // When the answer is no longer awaited, loaded will not run, so the
                         // dialog has to be ended here.
                         if (answerEndsBusy || !awaited)
                             busy(self, false);
                         if (awaited)
                             loaded(e.item);
                     });
    QObject::connect(php, &PhpData::dataError, page, [self, latest, session, dropped, waits, failed](const DataReturnEvent &) {
        if (!self || dropped())
            return;
        busy(self, false);
        if (latest() && User_db::sameSession(session))
            failed();
    });
    php->sendData(App::domain, pairs);
}

} // namespace ReferencePage
