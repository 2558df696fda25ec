/*
 * Builds a row from one entry of the list's data, settles at construction whether it may be
 * removed, and draws it when it joins the stage. The look handed to the constructor carries the
 * texts, icon, messages and removal rule, so the different kinds of row share this code. Rights
 * and assigner come from Task_db, which must hold the open task's records before the row is made.
 * A tap ends in the add message for the placeholder, or in the delete message once the question is
 * confirmed and the entry stored.
 */
#include "AssignedUserList.h"

#include "component/Create.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPointer>

namespace {
constexpr quint32 kGrey = 0xB7BFC6;
constexpr quint32 kText = 0x222B37;
constexpr quint32 kIcon = 0x9CA6AF;
constexpr quint32 kDelete = 0xFD1200;
constexpr quint32 kLine = 0xE0E6E8;
// Width of the icon column before px() scaling; icons are centred at its half, 50, and texts start
// at its end.
constexpr double kColumn = 100;
} // namespace

AssignedUserList::AssignedUserList(int index, const QVariant &data)
    : AssignedUserList(index, data,
                       {Task_db::TYPE_USER, Removal::AssignerNotCopied, 120, QStringLiteral("icon_user_32"), 2,
                        QStringLiteral("Kişi Sil"), QStringLiteral(" adlı kişiyi silmek istiyor musun?"),
                        QStringLiteral("infoNewUser"), QStringLiteral("infoDeleteUser")})
{
}

// The look is moved into m_look, so the body must read m_look and not the emptied parameter.
AssignedUserList::AssignedUserList(int index, const QVariant &data, Look look) : ListRow(index), m_look(std::move(look))
{
    setName(QStringLiteral("member_row"));
    // An index outside the list gives an entry with empty id and name, not a crash; such a row is
    // no placeholder.
    const NameEntry entry = data.value<QList<NameEntry>>().value(index);
    m_id = entry.id;
    m_name = entry.name;
    if (!isPlaceholder()) {
        // Worked out when the row is made: the rows are rebuilt after every change.
        QString assigner;
        if (!m_look.type.isEmpty()) {
            // The key is type, id and open task id run together: person "12" on task "345" is
            // looked up as "012345".
            const auto found = Task_db::assignments_dict.constFind(m_look.type + m_id + Task_db::detailsTaskId());
            if (found != Task_db::assignments_dict.constEnd())
                assigner = found->assigner;
            m_assignerName = assigner.isEmpty() ? QString() : Task_db::personObjName(assigner);
        }
        // Without the test for empty, an unknown assigner would equal an empty own number and
        // grant the removal.
        const bool own = !assigner.isEmpty() && assigner == User_db::SICIL_NO;
        switch (m_look.removal) {
        case Removal::AssignerNotCopied:
            // taskInfoUser() is already false for a task editor, so the first test takes the right
            // only from an assigner who is merely copied.
            m_removable = !Task_db::taskInfoUser() && (Task_db::taskEditAdmin() || own);
            break;
        case Removal::Assigner:
            m_removable = Task_db::taskEditAdmin() || own;
            break;
        case Removal::Anyone:
            m_removable = true;
            break;
        }
    }
    onTap([this](platform::TouchEvent &e) {
        // thisClick() receives no event, so the tap's position has to be kept before the click is
        // sent.
        m_tapX = e.stagePos.x();
        send(CLICK);
    });
}

void AssignedUserList::thisClick()
{
    if (isPlaceholder()) {
        send(m_look.addMessage);
        return;
    }
    // The tap is measured in stage coordinates against the screen's width, and a tap exactly on
    // the zone's edge does nothing.
    if (!m_removable || m_tapX <= App::width - px(DELETE_ZONE))
        return;
    const bool project = m_look.type.isEmpty();
    // The row can be destroyed while the question is open, as rows are rebuilt after changes; the
    // guarded pointer then turns the answer into nothing.
    QPointer<AssignedUserList> self(this);
    Alert::showYesNo(m_look.confirmTitle, m_name + m_look.confirmText,
                     project ? QStringLiteral("Evet, Kaldır") : QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"),
                     [self] {
                         if (!self)
                             return;
                         // The entry is stored before the message goes out, so that whoever
                         // handles the message finds it in place.
                         self->storeRemoval();
                         self->send(self->m_look.deleteMessage);
                     });
}

void AssignedUserList::storeRemoval()
{
    // There is a single slot, so a later removal overwrites an earlier one.
    Task_db::delete_data = {m_id, m_name};
}

void AssignedUserList::onAddedToStage()
{
    const double h = px(m_look.height);
    Create::movie_clip(this, QStringLiteral("member_row_bg"), 0xFFFFFF, QRectF(0, 0, App::width, h), 1, true);
    const auto iconAt = [&](const QString &symbol, double centreX, double centreY, quint32 tint, int frame) {
        platform::Symbol *icon = Create::icon(this, symbol, QStringLiteral("row_icon"), 1, QRectF(), false, true, true,
                                              tint, frame);
        // The icon is placed by its real size after creation, so its centre lands on the given
        // point whatever its dimensions.
        if (icon)
            icon->setXY(centreX - icon->width() / 2, centreY - icon->height() / 2);
        return icon;
    };
    if (isPlaceholder()) {
        iconAt(QStringLiteral("icon_plus_32"), px(kColumn) / 2, h / 2, kGrey, IconSize::SMALL);
        // Starting at 100 with 130 taken off the width, the text ends 30 short of the right edge.
        Create::text_field(this, QStringLiteral("name_txt"), m_name, Theme::fontSize(0), platform::Label::Align::Left,
                           Theme::regularFontName, kGrey, QRectF(px(kColumn), 0, App::width - px(130), h));
    } else {
        iconAt(m_look.icon, px(kColumn) / 2, h / 2, kIcon, IconSize::SMALL);
        // A removable row keeps the whole delete zone free, so a long name does not run under the
        // mark.
        const double right = m_removable ? px(DELETE_ZONE) : px(20);
        if (m_look.type.isEmpty()) {
            Create::text_field(this, QStringLiteral("name_txt"), m_name, Theme::fontSize(m_look.nameSize),
                               platform::Label::Align::Left, Theme::regularFontName, kText,
                               QRectF(px(kColumn), 0, App::width - px(kColumn) - right, h));
        } else {
            // Who assigned, then whom.
            const double top = px(18);
            if (!m_assignerName.isEmpty()) {
                if (platform::Node *chip = Create::text_field_background(this, QStringLiteral("assigner_chip"),
                                                                         m_assignerName, 0, 0xFFFFFF, kIcon, kIcon))
                    chip->setXY(px(kColumn), top);
            }
            // The name's line starts below the chip: 18 + 35 + 8 = 61 before scaling, which leaves
            // 120 - 61 - 10 = 49 in a people row. The space is kept even when no chip is drawn.
            const double lineTop = top + px(35) + px(8);
            const double lineH = h - lineTop - px(10);
            platform::Symbol *arrow = iconAt(QStringLiteral("icon_double_right_16"), px(kColumn) + px(8),
                                             lineTop + lineH / 2, kText, IconSize::LINE);
            // Without an arrow its width counts as 0 and the name moves left.
            const double x = px(kColumn) + (arrow ? arrow->width() : 0) + px(12);
            Create::text_field(this, QStringLiteral("name_txt"), m_name, Theme::fontSize(m_look.nameSize),
                               platform::Label::Align::Left, Theme::regularFontName, kText,
                               QRectF(x, lineTop, App::width - x - right, lineH));
        }
        // The mark sits in the middle of the zone that thisClick() tests, 40 from the right edge;
        // both follow DELETE_ZONE.
        if (m_removable)
            iconAt(QStringLiteral("icon_delete_32"), App::width - px(DELETE_ZONE) / 2, h / 2, kDelete, IconSize::SMALL);
    }
    // The line takes the lowest 2 of the row's own height, so it adds nothing to it.
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - px(2), App::width, px(2)), 1);
}
