/*
 * Draws the open warnings with a button each and carries an excuse from the tap to the service. A
 * tap on a button keeps its id in click_id and sends CLICK; thisClick opens the dialog for that
 * id, and confirming it calls mazaretGonder. A lost reply leads to readBack, which fetches the
 * warnings again and judges by them. s_drafts is static, so a typed excuse outlives a row object
 * that the list replaces.
 */
#include "UyarilarListClip.h"

#include "data/SelfServiceAnswers.h"

#include "component/ButtonLoader.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "platform/Event.h"
#include "screens/LostAnswer.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "theme/color/ColorSettings.h"

#include <algorithm>
#include <memory>

UyarilarListClip::UyarilarListClip(int index)
    : PdksListClip(index, QStringLiteral("pdks-getexcuse"), QStringLiteral("2"), &User_db::pdks_2_log, 3)
{
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        if (!name.startsWith(QLatin1String("btn")) || !touch.target())
            return;
        // The id rides on the button itself: ids may hold "_" of their own.
        const QVariant id = touch.target()->metaData.value(QStringLiteral("id"));
        // A target without an id belongs to no warning; click_id then keeps its earlier value.
        if (!id.isValid())
            return;
        click_id = id.toString();
        send(CLICK);
    });
}

void UyarilarListClip::drawRecords(const QList<QStringList> &records)
{
    const double buttonW = px(150);
    const double buttonH = px(64);
    // What is left beside the margins, the button and a gap: for a width of px(640), 640 - 60 -
    // 150 - 20 gives 410 units.
    const double textW = App::width - px(60) - buttonW - px(20);
    double y = 0;
    for (int i = 0; i < records.size(); ++i) {
        const QStringList &r = records.at(i);
        platform::Node *row = twoLineRow(i, y, r.value(2), r.value(1), textW);
        // Measured before the button is added; it centres the button and also places the next row.
        const double h = row->height();
        auto *button = new ButtonLoader(QStringLiteral("btn_") + r.value(0) + QStringLiteral("_mc"), QStringLiteral("BİLDİR"),
                                        QRectF(App::width - px(30) - buttonW, h / 2 - buttonH / 2, buttonW, buttonH),
                                        px(8), ColorSettings::button_blue);
        row->addChild(button);
        // Set on the inner button node, because the tap handler reads the id from the touch target
        // itself.
        if (button->button)
            button->button->metaData.insert(QStringLiteral("id"), r.value(0));
        if (button->button_txt)
            button->button_txt->setFormat(FontSettings::bold.fontName, px(22), 0xFFFFFF, platform::Label::Align::Center);
        // A new format can change the text's height, so the label is centred on the button after
        // it.
        if (button->button_txt)
            button->button_txt->setY(button->button->y() + buttonH / 2 - button->button_txt->textHeight() / 2);
        y += h;
    }
}

void UyarilarListClip::thisClick()
{
    // Copied because another tap could change click_id while the dialog is open; the callback puts
    // this id back before sending.
    const QString id = click_id;
    QPointer<UyarilarListClip> self(this);
    Dialog_db::inputShow(QStringLiteral("Bildir"), QStringLiteral("Lütfen mazaretinizi bildirin."), s_drafts.value(id),
                         QStringLiteral("Gönder"), QStringLiteral("Vazgeç"),
                         [self, id](bool confirmed, const QString &text) {
                             if (!confirmed || !self)
                                 return;
                             self->click_id = id;
                             self->mazaretGonder(text);
                         }, QStringLiteral("default"), Dialog_db::FREE_TEXT);
}

void UyarilarListClip::mazaretGonder(const QString &comment)
{
    const QString id = click_id;
    // Kept until the service has it, so a failure loses nothing typed.
    s_drafts.insert(id, comment);
    // No onFailure is passed: the alert is enough, as the draft stays. Success removes the draft,
    // and a lost answer goes to readBack, since the service may have taken the excuse all the
    // same.
    sendRequest(QStringLiteral("pdks-setexcuse"),
                {{QStringLiteral("reg-id"), User_db::SICIL_NO}, {QStringLiteral("id"), id}, {QStringLiteral("comment"), comment}},
                {}, [id] { s_drafts.remove(id); }, [self = QPointer<UyarilarListClip>(this), id] {
                    if (self)
                        self->readBack(id);
                });
}

std::optional<bool> UyarilarListClip::warningGone(const QString &warnings, const QString &id)
{
    const std::optional<QList<QStringList>> list =
        SelfServiceAnswers::attendance(warnings, 1, SelfServiceAnswers::AttendanceList::Warnings);
    if (!list)
        return std::nullopt;
    // With warnings 4 and 7 open, id 7 gives false and id 9 true. On an empty list none_of is
    // true, so the warning counts as gone.
    return std::none_of(list->cbegin(), list->cend(), [&](const QStringList &row) { return row.value(0) == id; });
}

void UyarilarListClip::readBack(const QString &id)
{
    QPointer<UyarilarListClip> self(this);
    // Shared by the two callbacks, which run after this function has returned: the first keeps the
    // list, the second draws it.
    auto answer = std::make_shared<QString>();
    LostAnswer::check(
        this,
        {{QStringLiteral("do"), QStringLiteral("pdks-getexcuse")},
         {QStringLiteral("reg-id"), User_db::SICIL_NO},
         {QStringLiteral("st"), QStringLiteral("2")}},
        [id, answer](const QString &warnings) {
            *answer = warnings;
            return warningGone(warnings, id);
        },
        [self, id, answer](LostAnswer::Outcome outcome) {
            NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
            // The list read back is what the service holds now, sent or not.
            if (outcome != LostAnswer::Outcome::Unknown)
                self->phpSuccess(*answer);
            // Only a confirmed delivery drops the draft; any other outcome keeps the text for the
            // next try and shows an alert.
            if (outcome == LostAnswer::Outcome::Done)
                s_drafts.remove(id);
            else
                LostAnswer::alert(LostAnswer::Kind::Change, outcome);
        });
}
