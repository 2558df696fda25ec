/*
 * Draws one group row and turns a tap on it into one of two messages. The constructor copies the
 * row's record out of the list's data, and its tap handler notes the tap's stage x before sending
 * CLICK. thisClick() compares that x with the edit zone, fills the Task_db project fields and only
 * then sends its message.
 */
#include "GroupList.h"

#include "component/Create.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "utils/FormatUtil.h"

namespace {
constexpr quint32 kIcon = 0x9CA6AF;
constexpr quint32 kText = 0x222B37;
constexpr quint32 kLine = 0xE0E6E8;
constexpr quint32 kZone = 0x82D3FC;
constexpr double kColumn = 100;
} // namespace

GroupList::GroupList(int index, const QVariant &data) : ListRow(index)
{
    setName(QStringLiteral("group_row"));
    // An index past the end, or data of another type, gives a default-constructed record.
    m_record = data.value<QList<TaskGroupRecord>>().value(index);
    onTap([this](platform::TouchEvent &e) {
        // Kept before CLICK goes out, because thisClick() gets no event and reads the position
        // from here.
        m_tapX = e.stagePos.x();
        send(CLICK);
    });
}

void GroupList::thisClick()
{
    // These three are written for both kinds of tap; project_id, project_name and project_admin
    // change only when the group is opened.
    Task_db::project_edit_id = m_record.id;
    Task_db::project_new_name = m_record.name;
    Task_db::project_user_data = m_record.members;
    // With a width of 640 and px(100) equal to 100, a tap at 541 edits and one at 540 opens.
    if (m_tapX > App::width - px(EDIT_ZONE)) {
        send(QStringLiteral("editGroup"));
        return;
    }
    Task_db::project_id = m_record.id;
    Task_db::project_name = m_record.name;
    Task_db::project_admin = m_record.adminId;
    send(QString::number(index()));
}

void GroupList::onAddedToStage()
{
    const double h = px(HEIGHT);
    const double w = App::width;
    Create::movie_clip(this, QStringLiteral("group_row_bg"), 0xFFFFFF, QRectF(0, 0, w, h), 1, true);
    Create::movie_clip(this, QStringLiteral("edit_zone"), kZone, QRectF(w - px(EDIT_ZONE), 0, px(EDIT_ZONE), h), 0.1);
    platform::Symbol *icon = Create::icon(this, QStringLiteral("icon_group_user_32"), QStringLiteral("group_icon"), 1,
                                          QRectF(), false, true, true, kIcon, IconSize::SMALL);
    if (icon)
        icon->setXY(px(kColumn) / 2 - icon->width() / 2, h / 2 - icon->height() / 2);
    const double x = px(kColumn);
    // Created empty: textLength() below fills in the name, cut to the room left.
    platform::Label *name = Create::text_field(this, QStringLiteral("name_txt"), QString(), Theme::fontSize(0),
                                               platform::Label::Align::Left, Theme::regularFontName, kText,
                                               QRectF(x, 0, w - x, h));
    if (name) {
        // Clear of the edit zone.
        FormatUtil::textLength(name, m_record.name, w - px(EDIT_ZONE) - px(10) - x);
        // Placed after the text is in, since the height is measured from it.
        name->setY(h / 2 - name->textHeight() / 2);
    }
    platform::Symbol *edit = Create::icon(this, QStringLiteral("icon_edit_32"), QStringLiteral("edit_icon"), 1, QRectF(),
                                          false, true, true, kIcon, IconSize::SMALL);
    if (edit)
        edit->setXY(w - px(66), h / 2 - edit->height() / 2);
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - px(2), w, px(2)), 1);
}
