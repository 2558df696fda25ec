/*
 * Lists the staff member's references and adds new ones. Listing, adding and reading back all go
 * through request(), which numbers them in one sequence so that a newer request outdates an older
 * one. A list that reads well lands in User_db::referans_ar through referansSuccess(). When an add
 * fails or brings back nothing, readBackAdd() loads the list and looks for the member there, to
 * tell whether the add took place.
 */
#include "Referanslar.h"

#include "data/ElectionAnswers.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/LostAnswer.h"
#include "screens/ReferenceAdd.h"
#include "screens/ReferencePage.h"
#include "screens/dialog/Alert.h"
#include "screens/listClip/ReferanslarListClip.h"
#include "settings/App.h"

#include <algorithm>

using ReferencePage::busy;

Referanslar::Referanslar() : Screen(QStringLiteral("Referanslar"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e.targetName()); });
    QPointer<Referanslar> self(this);
    User_db::registerForget([self] {
        if (self)
            self->forget();
    });
}

void Referanslar::onAddedToStage()
{
    // Being added to the stage again must not build a second set of nodes.
    if (m_bg)
        return;
    const double bar = App::navigation_height;
    m_bg = ReferencePage::addGround(this);
    m_info = ReferencePage::addInfo(this, 30, 20);

    m_list = new ListLoader(bar, 0, rowClass<ReferanslarListClip>(), 1);
    m_list->setName(QStringLiteral("referans_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    // A row asks for a reload with the text "refresh_list"; other data is ignored. The cast holds
    // only as long as rows send DATA as a platform::DataEvent.
    m_list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        if (static_cast<platform::DataEvent &>(e).data == QLatin1String("refresh_list"))
            referansService();
    });

    m_bar = new NavigationBarLoader(bar, QStringLiteral("Referanslar"), QStringLiteral("BackIcon"),
                                    QStringLiteral("back_btn"), QStringLiteral("PlusFillIcon"),
                                    QStringLiteral("karekod_btn"));
    addChild(m_bar);
}

void Referanslar::initialize()
{
    setVisible(true);
    referansService();
}

void Referanslar::disposeTemporarily()
{
    if (m_list)
        m_list->disposeTemporarily();
    setVisible(false);
}

void Referanslar::backClick()
{
    NavigationEvent::raise(this, QStringLiteral("ReferanslarClose"));
}

void Referanslar::screenSizeUpdate()
{
    ReferencePage::drawGround(m_bg);
    // The label is laid out with the text it already shows, so a resize keeps the current message.
    if (m_info)
        ReferencePage::layoutInfo(m_info, m_info->text(), 30, 20);
    if (m_list && isVisible() && m_list->isVisible())
        m_list->initialize();
    if (m_bar)
        m_bar->screenSizeUpdate();
}

void Referanslar::onTouch(const QString &name)
{
    if (!isVisible())
        return;
    if (name == QLatin1String("back_btn"))
        backClick();
    else if (name == QLatin1String("karekod_btn"))
        referansEkleClick();
}

void Referanslar::forget()
{
    if (m_list)
        m_list->disposeTemporarily();
    ReferencePage::showInfo(m_info, ReferencePage::LOADING);
}

void Referanslar::request(const RequestPairs &pairs, std::function<void(const QString &)> loaded,
                          std::function<void()> failed)
{
    // If a list request with ticket 4 is still out when an add takes ticket 5, the check handed to
    // send() is false for 4 from then on, which marks its late answer as out of date.
    const quint64 ticket = ++m_ticket;
    QPointer<Referanslar> self(this);
    ReferencePage::send(
        this, pairs, [self, ticket] { return ticket == self->m_ticket; }, true, std::move(loaded), std::move(failed));
}

void Referanslar::referansService()
{
    busy(this, true);
    request({{QStringLiteral("do"), QStringLiteral("reference-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
            [this](const QString &answer) { referansSuccess(answer); }, [] { Alert::connectionFailed(); });
}

void Referanslar::referansSuccess(const QString &answer)
{
    std::optional<QList<User_db::ReferansRecord>> read = ElectionAnswers::references(answer);
    // An answer that does not read is a failed load: the rows shown stay.
    if (!read) {
        User_db::referans_refresh = true;
        Alert::connectionFailed();
        return;
    }
    User_db::referans_ar = std::move(*read);
    // Read but empty is a valid answer: the rows go and the empty message shows, unlike the
    // unreadable case above, which leaves the rows alone.
    if (User_db::referans_ar.isEmpty()) {
        m_list->disposeTemporarily();
        ReferencePage::showInfo(m_info, ReferencePage::EMPTY);
        return;
    }
    m_info->setVisible(false);
    m_list->initialize(int(User_db::referans_ar.size()));
}

void Referanslar::referansEkleClick(const QString &typed)
{
    QPointer<Referanslar> self(this);
    // The dialog may be answered after the screen is gone, hence the QPointer; without a
    // confirmation nothing is sent.
    ReferenceAdd::ask(typed, [self](bool confirmed, const QString &text) {
        if (self && confirmed)
            self->referanceEkleService(text);
    });
}

void Referanslar::referanceEkleService(const QString &typed)
{
    busy(this, true);
    QPointer<Referanslar> self(this);
    // After a failure the dialog comes back with what was typed.
    const auto again = [self, typed] {
        // Checking isVisible() keeps the dialog from opening again once this screen has been left.
        if (self && self->isVisible())
            self->referansEkleClick(typed);
    };
    request(
        ReferenceAdd::request(typed),
        [this, typed, again](const QString &answer) {
            // Nothing came back: the member may have been added all the same.
            if (answer.trimmed().isEmpty())
                readBackAdd(typed, again);
            else if (ReferenceAdd::added(answer, again))
                referansService();
        },
        [this, typed, again] { readBackAdd(typed, again); });
}

// Settles an add whose fate is unknown by asking for the list. The decide function gets a pointer
// to the answer, or null when this request fails too; it uses the pointer during the call only, as
// the text belongs to the caller.
void Referanslar::readBackAdd(const QString &typed, std::function<void()> again)
{
    busy(this, true);
    const auto decide = [this, typed, again](const QString *answer) {
        const auto outcome = LostAnswer::outcomeOf(answer, [&](const QString &list) -> std::optional<bool> {
            const auto read = ElectionAnswers::references(list);
            // No verdict for a list that does not read, nor for "r=x": taking either as "not in
            // the list" would count a member as missing who may be there.
            if (!read || list.trimmed() == QLatin1String("r=x"))
                return std::nullopt;
            const QList<User_db::ReferansRecord> &refs = *read;
            // The number has to match exactly as text: a typed "123" finds "123" but not "0123".
            return std::any_of(refs.cbegin(), refs.cend(), [&](const auto &r) { return r.sicil_no == typed; });
        });
        if (outcome == LostAnswer::Outcome::Done) {
            Alert::toast(QStringLiteral("Kişi referanslarınıza başarıyla eklendi."));
            // The list just read already holds the new reference, so it is shown directly, without
            // another request.
            referansSuccess(*answer);
            return;
        }
        LostAnswer::alert(LostAnswer::Kind::Create, outcome, again);
    };
    request({{QStringLiteral("do"), QStringLiteral("reference-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
            [decide](const QString &answer) { decide(&answer); }, [decide] { decide(nullptr); });
}
