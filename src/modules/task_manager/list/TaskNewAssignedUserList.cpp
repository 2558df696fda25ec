/*
 * Builds one row of a people list and turns a tap on it into an add message or a confirmed
 * removal. The public constructor fills a Look with the person row's texts, icon and message
 * names; the protected one does the work for it and for derived rows. Drawing, tapping and
 * confirming read that Look. A removal is first stored through the virtual storeRemoval and then
 * announced with the delete message.
 */
#include "TaskNewAssignedUserList.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPointer>

namespace {
constexpr quint32 kGrey = 0xB7BFC6;
constexpr quint32 kText = 0x222B37;
constexpr quint32 kDelete = 0xFD1200;
constexpr double kColumn = 100;
} // namespace

TaskNewAssignedUserList::TaskNewAssignedUserList(int index, const QVariant &data)
    : TaskNewAssignedUserList(index, data,
                              {HEIGHT, QStringLiteral("icon_user_32"), 2, QStringLiteral("Kişi Sil"),
                               QStringLiteral(" adlı kişiyi silmek istiyor musun?"), QStringLiteral("infoNewUser"),
                               QStringLiteral("infoDeleteUser")})
{
}

TaskNewAssignedUserList::TaskNewAssignedUserList(int index, const QVariant &data, Look look)
    : ListRow(index), m_look(std::move(look))
{
    setName(QStringLiteral("name_row"));
    // An index outside the list, or data of another type, gives a default NameEntry rather than a
    // failure.
    const NameEntry entry = data.value<QList<NameEntry>>().value(index);
    m_id = entry.id;
    m_name = entry.name;
    addEventListener(platform::TouchEvent::END, [this](platform::Event &e) {
        // thisClick gets no event to look at, so the tap's x is kept here before CLICK goes out.
        m_tapX = static_cast<platform::TouchEvent &>(e).stagePos.x();
        send(CLICK);
    });
}

void TaskNewAssignedUserList::thisClick()
{
    if (isPlaceholder()) {
        send(m_look.addMessage);
        return;
    }
    // Taps left of the delete zone do nothing: on a 640 wide stage with px(80) at 80, x = 560
    // returns and 561 asks.
    if (m_tapX <= App::width - px(DELETE_ZONE))
        return;
    // The answer may come after the row is gone; the guarded pointer is then null and nothing is
    // stored or sent.
    QPointer<TaskNewAssignedUserList> self(this);
    Alert::showYesNo(m_look.confirmTitle, m_name + m_look.confirmText, m_look.yesLabel, QStringLiteral("Vazgeç"),
                     [self] {
                         if (!self)
                             return;
                         // Stored before the message goes out, so that a receiver can already read
                         // which entry to remove.
                         self->storeRemoval();
                         self->send(self->m_look.deleteMessage);
                     });
}

void TaskNewAssignedUserList::storeRemoval()
{
    Task_db::delete_data = {m_id, m_name};
}

void TaskNewAssignedUserList::onAddedToStage()
{
    const double h = px(m_look.height);
    Create::movie_clip(this, QStringLiteral("name_row_bg"), 0xFFFFFF, QRectF(0, 0, App::width, h), 1, true);
    const auto iconAt = [&](const QString &symbol, double centreX, quint32 tint) {
        platform::Symbol *icon = Create::icon(this, symbol, QStringLiteral("row_icon"), 1, QRectF(), false, true,
                                              true, tint, IconSize::SMALL);
        if (icon)
            icon->setXY(centreX - icon->width() / 2, h / 2 - icon->height() / 2);
    };
    if (isPlaceholder()) {
        iconAt(QStringLiteral("icon_plus_32"), px(kColumn) / 2, kGrey);
        Create::text_field(this, QStringLiteral("name_txt"), m_name, Theme::fontSize(0), platform::Label::Align::Left,
                           Theme::regularFontName, kGrey, QRectF(px(kColumn), 0, App::width - px(130), h));
    } else {
        iconAt(m_look.icon, px(kColumn) / 2, m_look.iconTint);
        Create::text_field(this, QStringLiteral("name_txt"), label(), Theme::fontSize(m_look.nameSize),
                           platform::Label::Align::Left, Theme::regularFontName, kText,
                           QRectF(px(120), 0, App::width - px(180), h));
        // Centred in the strip where thisClick accepts a removal; changing DELETE_ZONE moves both.
        iconAt(QStringLiteral("icon_delete_32"), App::width - px(DELETE_ZONE) / 2, kDelete);
    }
    Create::movie_clip(this, QStringLiteral("row_line"), m_look.lineColour,
                       QRectF(0, h - m_look.lineHeight, App::width, m_look.lineHeight), 1);
}
