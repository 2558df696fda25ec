/*
 * Builds one row of a task list from the record at its index and turns a tap into a message. The
 * constructor copies the record and notes where the finger lifted; thisClick later weighs that
 * position before it sends anything. The children are laid down in onAddedToStage from back to
 * front, because the fade must cover the name but not the creator and the date.
 */
#include "TaskList.h"

#include "component/Create.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"
#include "utils/FormatUtil.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr quint32 kText = 0x222B37;
constexpr quint32 kGrey = 0x8A939D;
constexpr quint32 kLight = 0xB8BEC4;
} // namespace

namespace {

// The fade and the block as one picture, made once for the size rows have.
QImage coverPicture(double fade, double block, double h)
{
    // Rows share this picture until the rounded size changes. Only the size is compared, so fade
    // and block must keep the same proportion for a given size.
    static QImage picture;
    const QSize size(qCeil(fade + block), qCeil(h));
    if (picture.size() == size)
        return picture;
    picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Six strips of rising opacity: the alphas are 36, 73, 109, 146, 182 and 219, then the block
    // is fully white. The extra pixel makes neighbouring strips overlap, so a fractional width
    // leaves no gap.
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(i * fade / 6, 0, fade / 6 + 1, h), QColor(255, 255, 255, qRound(255 * (i + 1) / 7.0)));
    p.fillRect(QRectF(fade, 0, block + 1, h), Qt::white);
    return picture;
}

} // namespace

TaskList::TaskList(int index, const QVariant &data) : ListRow(index)
{
    setName(QStringLiteral("task_row"));
    // QList::value gives a default record for an index out of range instead of failing.
    m_record = data.value<QList<TaskRowRecord>>().value(index);
    addEventListener(platform::TouchEvent::END, [this](platform::Event &e) {
        // Stored before CLICK goes out, since thisClick decides by it.
        m_tapX = static_cast<platform::TouchEvent &>(e).stagePos.x();
        send(CLICK);
    });
}

void TaskList::thisClick()
{
    if (m_tapX < px(DEAD_ZONE))
        return;
    if (m_record.id == QLatin1String("-1")) {
        send(QStringLiteral("NewTask"));
        return;
    }
    // The id is in the store before the message leaves, so a listener can read which task was
    // tapped. The add row returns earlier and leaves task_id as it was.
    Task_db::task_id = m_record.id;
    send(QString::number(index()));
}

void TaskList::onAddedToStage()
{
    const double h = px(HEIGHT);
    Create::movie_clip(this, QStringLiteral("task_row_bg"), 0xFFFFFF, QRectF(0, 0, App::width, h), 0, true);
    const double x = px(80);
    const auto iconAt = [&](const QString &symbol, quint32 tint) {
        platform::Symbol *icon = Create::icon(this, symbol, QStringLiteral("status_icon"), 1, QRectF(), false, true,
                                              true, tint);
        NavigationBar::showNamedSize(icon);
        if (icon)
            icon->setXY(px(25), h / 2 - icon->height() / 2);
    };
    if (m_record.id == QLatin1String("-1")) {
        iconAt(QStringLiteral("icon_plus_32"), kLight);
        Create::text_field(this, QStringLiteral("name_txt"), m_record.name, Theme::fontSize(0),
                           platform::Label::Align::Left, Theme::regularFontName, kLight,
                           QRectF(x, 0, App::width - x - px(25), h));
    } else {
        // A status other than these three gets no icon, but the row is still drawn.
        const QString &st = m_record.taskComplete;
        if (st == QLatin1String("0"))
            iconAt(QStringLiteral("icon_status_acikta_32"), 0xF0A030);
        else if (st == QLatin1String("1"))
            iconAt(QStringLiteral("icon_status_success_32"), 0x3CB371);
        else if (st == QLatin1String("2"))
            iconAt(QStringLiteral("icon_status_islemde_32"), 0x3C8DDE);
        platform::Label *name = Create::text_field(this, QStringLiteral("name_txt"), QString(), Theme::fontSize(0),
                                                   platform::Label::Align::Left, Theme::boldFontName, kText,
                                                   QRectF(x, 0, App::width - x, h));
        if (name) {
            FormatUtil::textLength(name, m_record.name, App::width - px(50) - x);
            // Centred only after the text is set, as the height depends on it.
            name->setY(h / 2 - name->textHeight() / 2);
            if (st == QLatin1String("1"))
                name->setAlpha(0.5);
        }
        // A white block with a fade on its left, so that a long name fades out under the texts:
        // one picture for every row, blitted; drawn as strips it was most of a frame.
        const double block = px(230);
        const double fade = px(60);
        // Added after the name and before the two texts. With a 640 pixel width at scale 1 the
        // fade starts at 350, the white at 410, and the texts span 410 to 615, while the name may
        // run to 590.
        auto *cover = new platform::Bitmap(coverPicture(fade, block, h), QStringLiteral("fade_block"));
        addChild(cover);
        cover->setX(App::width - block - fade);
        const QRectF top(App::width - block, px(10), block - px(25), h / 2 - px(10));
        const QRectF bottom(App::width - block, h / 2, block - px(25), h / 2 - px(10));
        Create::text_field(this, QStringLiteral("creator_txt"), Task_db::personObjName(m_record.createdBy),
                           Theme::fontSize(-6), platform::Label::Align::Right, Theme::regularFontName, kGrey, top);
        // A missing date shows as a dash and never reaches the formatter.
        const bool undated = m_record.date.isEmpty() || m_record.date == QLatin1String("-");
        Create::text_field(this, QStringLiteral("date_txt"),
                           undated ? QStringLiteral("-") : FormatUtil::tarihTaskString(m_record.date),
                           Theme::fontSize(-6), platform::Label::Align::Right, Theme::regularFontName, kGrey, bottom);
    }
    Create::movie_clip(this, QStringLiteral("row_line"), 0xE4E8EB, QRectF(0, h - 1, App::width, 1), 1);
}
