/*
 * Draws a person row or the add row and turns taps into messages for the screen. The tap handler
 * keeps the stage x and sends CLICK; thisClick() then decides by the kind of row, its owner and
 * that x. A removal is not carried out here: after a yes in the dialog the person is put in
 * Task_db::delete_data and the message follows.
 */
#include "NewUserList.h"

#include "component/Create.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPointer>

namespace {
constexpr quint32 kAdd = 0xB7BFC6;
constexpr quint32 kIcon = 0x9CA6AF;
constexpr quint32 kText = 0x222B37;
constexpr quint32 kDelete = 0xFD1200;
constexpr quint32 kLine = 0xE0E6E8;
constexpr double kColumn = 100;
} // namespace

NewUserList::NewUserList(int index, const QVariant &data) : ListRow(index)
{
    setName(QStringLiteral("user_row"));
    // An index out of range gives an entry with an empty id, which is drawn as a person row, not
    // as the add row.
    const NameEntry entry = data.value<QList<NameEntry>>().value(index);
    m_id = entry.id;
    m_name = entry.name;
    onTap([this](platform::TouchEvent &e) {
        m_tapX = e.stagePos.x();
        send(CLICK);
    });
}

// An empty id never counts as own, even when SICIL_NO is empty too.
bool NewUserList::isOwn() const
{
    return !m_id.isEmpty() && m_id == User_db::SICIL_NO;
}

void NewUserList::thisClick()
{
    if (isAddRow()) {
        send(QStringLiteral("infoNewUser"));
        return;
    }
    // With a width of 640 and px(80) equal to 80, a tap at 560 does nothing and one at 561 asks.
    if (isOwn() || m_tapX <= App::width - px(DELETE_ZONE))
        return;
    // The row may be destroyed while the dialog is open; the pointer then turns null and the
    // answer is dropped.
    QPointer<NewUserList> self(this);
    Alert::showYesNo(QStringLiteral("Kişi Sil"), m_name + QStringLiteral(" adlı kişiyi silmek istiyor musun?"),
                     QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"), [self] {
                         if (!self)
                             return;
                         // Filled before the message goes out, so that a receiver finds the person
                         // already there.
                         Task_db::delete_data = {self->m_id, self->m_name};
                         self->send(QStringLiteral("infoDeleteUser"));
                     });
}

void NewUserList::onAddedToStage()
{
    const double h = px(HEIGHT);
    const double w = App::width;
    // Transparent, but a hit area all the same.
    Create::movie_clip(this, QStringLiteral("user_row_bg"), 0xFFFFFF, QRectF(0, 0, w, h), 0, true);
    // x is the icon's middle when centred is set, otherwise its left edge; vertically it is
    // centred either way. May return null.
    const auto iconAt = [&](const QString &symbol, double x, quint32 tint, bool centred) {
        platform::Symbol *icon = Create::icon(this, symbol, QStringLiteral("row_icon"), 1, QRectF(), false, true, true,
                                              tint, IconSize::SMALL);
        if (icon)
            icon->setXY(centred ? x - icon->width() / 2 : x, h / 2 - icon->height() / 2);
        return icon;
    };
    const double x = px(kColumn);
    if (isAddRow()) {
        iconAt(QStringLiteral("icon_plus_32"), x / 2, kAdd, true);
        Create::text_field(this, QStringLiteral("name_txt"), m_name, Theme::fontSize(0), platform::Label::Align::Left,
                           Theme::regularFontName, kAdd, QRectF(x, 0, w - px(130), h));
    } else {
        iconAt(QStringLiteral("icon_avatar_32"), x / 2, kIcon, true);
        Create::text_field(this, QStringLiteral("name_txt"), m_name, Theme::fontSize(0), platform::Label::Align::Left,
                           Theme::regularFontName, kText, QRectF(x, 0, w - px(180), h));
        if (!isOwn()) {
            // Left out on the own row by the same isOwn() that makes thisClick() ignore taps
            // there.
            platform::Symbol *del = iconAt(QStringLiteral("icon_delete_32"), w - (IconSize::W_SMALL() + px(20)), kDelete,
                                           false);
            if (del)
                del->setName(QStringLiteral("delete_icon"));
        }
    }
    Create::movie_clip(this, QStringLiteral("row_line"), kLine, QRectF(0, h - px(2), w, px(2)), 1);
}
