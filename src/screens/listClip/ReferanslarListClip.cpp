/*
 * Draws a reference row and carries out its two actions, removing the entry or fetching a phone
 * number to dial. A tap stores its kind and key before CLICK goes out, and thisClick picks the
 * action from them. Both requests note the session when they are sent, so an answer for a hidden
 * row or another session changes nothing. A removal without a clear answer is settled by reading
 * the reference list again, while a failed number request just shows an alert. The busy dialog is
 * raised before each request, and each handler has to lower it on the paths it finishes.
 */
#include "ReferanslarListClip.h"

#include "data/ElectionAnswers.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "net/service/PhpData.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "data/User_db.h"
#include "screens/LostAnswer.h"
#include "screens/Referanslar.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"
#include "utils/PhoneDial.h"

#include <algorithm>

namespace {

// Shared by an empty service answer and by an answer that PhoneDial refuses, so both look the same
// to the staff member.
void noNumber()
{
    Alert::show(QStringLiteral("Bilgi!"), QStringLiteral("Bu kişiye ait telefon numarası bulunamadı."),
                QStringLiteral("Tamam"));
}

} // namespace

// The row keeps its own copy of the record, so later changes to referans_ar do not reach it. An
// index outside the list gives a default record.
ReferanslarListClip::ReferanslarListClip(int index) : ListRow(index), m_record(User_db::referans_ar.value(index))
{
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        // Before onAddedToStage has built the labels there is nothing to tap, and a target without
        // a name cannot be told apart.
        if (name.isEmpty() || !m_name)
            return;
        // The prefix is enough because the area's full name ends in the record's id. Removal works
        // by id, the phone request by sicil_no.
        if (name.startsWith(QLatin1String("delete"))) {
            m_kind = QStringLiteral("delete");
            m_key = m_record.id;
        } else {
            m_kind = QStringLiteral("phone");
            m_key = m_record.sicil_no;
        }
        // Sent last, because thisClick reads m_kind and m_key.
        send(CLICK);
    });
}

void ReferanslarListClip::onAddedToStage()
{
    // Being added to the stage again must not build a second set of children; m_name marks a built
    // row.
    if (m_name)
        return;
    const double W = App::width;

    auto *bg = new platform::Node(QStringLiteral("row_bg"));
    addChild(bg);

    // The removal area's width follows the word at its size.
    platform::Label measure;
    // Measured on a label that is never added to the row. The px(60) on top of the word's width is
    // the room around it.
    CreateTextField::action(&measure, QStringLiteral("Sil"), px(28), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, W, 0, 0, 0, 0, false);
    const double deleteWidth = measure.textWidth() + px(60);

    m_name = new platform::Label(QStringLiteral("name_txt"));
    addChild(m_name);
    // The text starts at px(90), right of the icon, and is px(90) plus deleteWidth narrower than
    // the row, so it ends where the removal area begins.
    CreateTextField::action(m_name, m_record.name, px(28), CreateTextField::Align::Left, FontSettings::bold.fontName,
                            W - px(90) - deleteWidth, 0, px(90), px(30), 0x000000);
    auto *number = new platform::Label(QStringLiteral("sicil_txt"));
    addChild(number);
    CreateTextField::action(number, m_record.sicil_no, px(28), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, W - px(90) - deleteWidth, 0, px(90),
                            px(30) + m_name->textHeight() + px(20), 0x848484);
    // The px(90) is 30 above the name, 20 between the two lines and 40 below the number. With
    // lines of 35 and 35 at scale 1 the row is 160 high.
    const double height = m_name->textHeight() + number->textHeight() + px(90);
    DrawRoundRect::Action(bg, W, height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    platform::Symbol *icon = ImageLoader::movieClipLoader(this, QStringLiteral("PhoneIcon"), QStringLiteral("phone_icon"),
                                                          1, 0, 0, false, true, true, ColorSettings::logo_color);
    // The icon is optional: without it the row is still complete and can be tapped.
    if (icon)
        icon->setXY(px(20), height / 2 - icon->height() / 2);

    auto *del = new platform::Node(QStringLiteral("delete_bg_") + m_record.id);
    addChild(del);
    // Drawn at alpha 0 over the full row height, so the tap area is larger than the word while the
    // white background shows through.
    DrawRoundRect::Action(del, deleteWidth, height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
    del->setX(W - deleteWidth);
    auto *word = new platform::Label(QStringLiteral("delete_txt"));
    del->addChild(word);
    CreateTextField::action(word, QStringLiteral("Sil"), px(26), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, deleteWidth, 0, 0, 0, 0xCC0000, false);
    word->setY(height / 2 - word->textHeight() / 2);
    // With taps off on the word, a tap there goes to the area that carries the record's id in its
    // name.
    word->setTapsEnabled(false);

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, W, 1, 0, 0, 0, 0, 0, 0, 0xC8C7CC, 1);
    line->setTapsEnabled(false);
    line->setY(height - 1);
}

// Removal asks first, the phone request starts at once, and an empty m_kind does nothing.
void ReferanslarListClip::thisClick()
{
    if (m_kind == QLatin1String("delete")) {
        // The question can stay open longer than the row lives, so the answer checks the row
        // before using it.
        QPointer<ReferanslarListClip> self(this);
        Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Bu kişiyi referanslarınızdan silmek istiyor musunuz?"),
                         QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"), [self] {
                             if (self)
                                 self->referansSil();
                         });
    } else if (m_kind == QLatin1String("phone")) {
        phoneService();
    }
}

// session is the value of User_db::SESSION noted when the request was sent, not the current one.
bool ReferanslarListClip::stillMine(quint64 session) const
{
    return isVisible() && User_db::sameSession(session);
}

// Sends the removal and sorts the answer three ways: "ok" refreshes the list, a lost answer is
// checked against the service, and anything else is reported as an error.
void ReferanslarListClip::referansSil()
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    QPointer<ReferanslarListClip> self(this);
    const quint64 session = User_db::SESSION;
    // A change: the back key waits for it.
    const std::shared_ptr<void> change = BusySign::change();
    // Both handlers hold a copy of the change token, so it lives on after this method returns, for
    // as long as either handler exists.
    auto *php = new PhpData;
    connect(php, &PhpData::dataLoaded, this, [self, session, change](const DataReturnEvent &e) {
        if (!self)
            return;
        // Lowered before the stillMine check, or an answer that is then dropped would leave the
        // dialog up.
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (!self->stillMine(session))
            return;
        if (e.item == QLatin1String("ok"))
            self->send(QStringLiteral("refresh_list"));
        else if (LostAnswer::isLost(e.item, QStringLiteral("ok")))
            self->readBackRemoval();
        else
            Alert::show(QStringLiteral("Hata!"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                        QStringLiteral("Tamam"));
    });
    // A network error does not tell whether the service had already removed the entry, so the list
    // is read back instead of reporting a failure.
    connect(php, &PhpData::dataError, this, [self, session, change](const DataReturnEvent &) {
        if (!self)
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (self->stillMine(session))
            self->readBackRemoval();
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("remove-from-reference-list")},
                                {QStringLiteral("id"), m_key}});
    // REFRESH goes out without waiting for the answer; "refresh_list" follows once the removal is
    // confirmed.
    send(REFRESH);
}

void ReferanslarListClip::readBackRemoval()
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    // Copied for the check, since a further tap on the row overwrites m_key.
    const QString key = m_key;
    QPointer<ReferanslarListClip> self(this);
    LostAnswer::check(
        this, {{QStringLiteral("do"), QStringLiteral("reference-list")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
        [key](const QString &list) -> std::optional<bool> {
            const auto read = ElectionAnswers::references(list);
            // No usable list means no verdict. This has to come before the search below, because
            // none_of is true for an empty list and would count as a removal.
            if (!read || list.trimmed() == QLatin1String("r=x"))
                return std::nullopt;
            const QList<User_db::ReferansRecord> &refs = *read;
            // With id 7 removed, a list of 3 and 5 gives true; a list of 3 and 7 gives false, so
            // the entry is still there.
            return std::none_of(refs.cbegin(), refs.cend(), [&](const auto &r) { return r.id == key; });
        },
        [self](LostAnswer::Outcome outcome) {
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            if (!self->isVisible())
                return;
            if (outcome == LostAnswer::Outcome::Done)
                self->send(QStringLiteral("refresh_list"));
            else
                LostAnswer::alert(LostAnswer::Kind::Delete, outcome);
        });
}

// Asks for the number of the tapped record. This is a read, so it takes a load mark rather than a
// change token, and the back key may leave it.
void ReferanslarListClip::phoneService()
{
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
    QPointer<ReferanslarListClip> self(this);
    const quint64 session = User_db::SESSION;
    // Taken after the dialog is raised; the handlers compare it to tell whether this load is still
    // the one on screen.
    const quint64 mark = BusySign::loadMark();
    auto *php = new PhpData;
    connect(php, &PhpData::dataLoaded, this, [self, session, mark](const DataReturnEvent &e) {
        // Left by the back key: its dialog is down already.
        if (!self || !BusySign::sameLoad(mark))
            return;
        // The answer is dropped here, but the dialog this row raised still has to come down.
        if (!self->stillMine(session)) {
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            return;
        }
        if (e.item.isEmpty()) {
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            noNumber();
            return;
        }
        // The dialog is still up at this point; telefonStart raises LoaderOff before it dials.
        self->telefonStart(e.item);
    });
    connect(php, &PhpData::dataError, this, [self, session, mark](const DataReturnEvent &) {
        if (!self || !BusySign::sameLoad(mark))
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (self->stillMine(session))
            Alert::connectionFailed();
    });
    php->sendData(App::domain, {{QStringLiteral("do"), QStringLiteral("get-phone")}, {QStringLiteral("reg-id"), m_key}});
    send(REFRESH);
}

// Expects a non-empty answer, as phoneService handles the empty one. dial returns false when it
// does not accept the text.
void ReferanslarListClip::telefonStart(const QString &number)
{
    NavigationEvent::raise(this, QStringLiteral("LoaderOff"));
    // Only a phone number reaches the dialer; anything else is as no number.
    if (!PhoneDial::dial(number, PhoneDial::Rule::Country))
        noNumber();
}
