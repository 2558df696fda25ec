/*
 * Builds the card of the open task from top to bottom and turns a tap on it into a message, a
 * comment sheet or the date picker. The drawing lays invisible named hit areas over the sections;
 * the touch listener remembers the name that was hit and thisClick() routes on it, so the names
 * given while drawing and those compared there must agree. Service answers come later: an accepted
 * change updates the labels kept from drawing and, if the same task is still on top, its record in
 * Task_db.
 */
#include "TaskDetailsList.h"

#include "FittedChip.h"
#include "component/Create.h"
#include "component/DrawRoundRect.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/TaskDueDate.h"
#include "modules/task_manager/list/OwnComment.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"
#include "utils/FormatUtil.h"

#include <QDateTime>

namespace {

constexpr quint32 kDark = 0x222B37;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kNoDate = 0xB7BFC6;
constexpr quint32 kLine = 0xE4E8EB;
constexpr quint32 kBlue = 0x008CE3;
constexpr quint32 kRed = 0xE43232;
constexpr quint32 kLightGrey = 0xB8BEC4;

double margin()
{
    return px(30);
}

// Where a section's chips and texts begin, right of its icon.
double indent()
{
    return px(80);
}

// The icon is placed by its top left corner. The result may be null, so callers that move or
// rescale it check first.
platform::Symbol *placeIcon(platform::Node *parent, const QString &symbol, const QString &name, double x, double y,
                            quint32 tint)
{
    platform::Symbol *icon = Create::icon(parent, symbol, name, 1, QRectF(), false, true, true, tint);
    NavigationBar::showNamedSize(icon);
    if (icon)
        icon->setXY(x, y);
    return icon;
}

// Both the empty field and the zero date mean that the task has no due date.
bool undated(const QString &date)
{
    return date.isEmpty() || date == QLatin1String("0000-00-00");
}

} // namespace

TaskDetailsList::TaskDetailsList(int index, const QVariant &data) : ListRow(index)
{
    setName(QStringLiteral("task_details_card"));
    m_record = data.value<TaskDetailRecord>();
    // Read once here, so that the sections of one card agree on the mode even if the setting
    // changes later. The full preview adds section titles and also shows an empty description or
    // sub-task section.
    m_full = Task_db::taskFullPreview();
    // thisClick() takes no event, so the name of the touched area is stored before CLICK is sent.
    addEventListener(platform::TouchEvent::END, [this](platform::Event &e) {
        m_tapped = static_cast<platform::TouchEvent &>(e).targetName();
        send(CLICK);
    });
}

TaskDetailsList::~TaskDetailsList()
{
    // The picker is a shared instance that can outlive the card. If none was opened the
    // connections are default-constructed, and disconnecting those does nothing.
    QObject::disconnect(m_chosen);
    QObject::disconnect(m_closed);
}

// A name of exactly CHIP_CHARS characters stays whole; a longer one becomes its first CHIP_CHARS
// characters plus three dots.
QString TaskDetailsList::chipName(const QString &name)
{
    return name.size() > CHIP_CHARS ? name.left(CHIP_CHARS) + QStringLiteral("...") : name;
}

QString TaskDetailsList::dateText() const
{
    return m_date ? m_date->text() : QString();
}

quint32 TaskDetailsList::dateColor() const
{
    // The mask drops the alpha byte, so the result compares directly with colours such as
    // 0x222B37. Without a label it is 0, the same value as black.
    return m_date ? m_date->color() & 0xFFFFFF : 0;
}

QString TaskDetailsList::commentText(const QString &id) const
{
    // An unknown id and a label deleted in the meantime both give a null pointer, and so an empty
    // text.
    const QPointer<platform::Label> label = m_commentLabels.value(id);
    return label ? label->text() : QString();
}

void TaskDetailsList::onAddedToStage()
{
    // White behind the blocks down to the sub-tasks; the comments lie on the screen's background.
    platform::Node *white = Create::movie_clip(this, QStringLiteral("card_bg"));
    // Each draw method takes the y at which its section starts and returns the y at which the next
    // one begins, so the order of the calls is the order on the screen.
    double y = drawHead(0);
    y = drawChips(y, TaskDetail::taskAssigned, QStringLiteral("icon_user_32"), QStringLiteral("Görevdeki Kişiler"),
                  0xFD9A00, 0xF2970A, 0xFFFFFF, QStringLiteral(" Kişi"), QStringLiteral("+ Kişi Görevlendir"),
                  QStringLiteral("taskAssigned_btn"));
    y = drawChips(y, TaskDetail::taskProject, QStringLiteral("icon_project_32"), QStringLiteral("Göreve Bağlı Projeler"),
                  0xEDF1F2, 0xBEC1C2, kDark, QStringLiteral(" Proje"), QStringLiteral("+ Görevi Projeye Bağla"),
                  QStringLiteral("taskDetailsProject_btn"));
    y = drawChips(y, TaskDetail::taskGroup, QStringLiteral("icon_group_user_32"), QStringLiteral("Göreve Bağlı Gruplar"),
                  0xEDF1F2, 0xBEC1C2, kDark, QStringLiteral(" Grup"), QStringLiteral("+ Grup Ekle"),
                  QStringLiteral("taskGroup_btn"));
    y = drawChips(y, TaskDetail::taskInfo, QStringLiteral("icon_info_user_32"), QStringLiteral("Bilgi (CC)"), 0xEDF1F2,
                  0xBEC1C2, kDark, QStringLiteral(" Kişi"), QStringLiteral("+ Bilgi(CC) Kişisi Ekle"),
                  QStringLiteral("taskInfo_btn"));
    y = drawDescription(y);
    y = drawSubTasks(y);
    // The backing was created empty at the start and gets its shape here, when the height down to
    // the last sub-task is known. This has to happen before drawComments() moves y on.
    if (white) {
        QPainterPath area;
        area.addRect(0, 0, App::width, y);
        white->addShape(area, QColor::fromRgb(0xFFFFFF));
        white->setZValue(-1);
    }
    y = drawComments(y);
    // The card's full extent, so that the list measures all of it.
    Create::movie_clip(this, QStringLiteral("card_end"), 0x000000, QRectF(0, 0, App::width, y + px(30)), 0);
}

void TaskDetailsList::separator(double y)
{
    Create::movie_clip(this, QStringLiteral("section_line"), kLine, QRectF(margin(), y, App::width - 2 * margin(), 1), 1);
}

// Draws the task name over its full height, then one line split at mid-screen: the creator on the
// left, the due date on the right. The right half is one hit area, so a tap beside the date text
// counts too.
double TaskDetailsList::drawHead(double y)
{
    const double m = px(20);
    y += px(30);
    platform::Label *name = Create::text_field(this, QStringLiteral("task_name_txt"),
                                               TaskDetail::field(m_record, TaskDetail::taskName), Theme::fontSize(4),
                                               platform::Label::Align::Left, Theme::regularFontName, kDark,
                                               QRectF(m, y, App::width - 2 * m, 0), false);
    y += (name ? name->textHeight() : 0) + px(20);

    const double line = px(60);
    const double half = App::width / 2;
    // The arrow is placed first and centred afterwards, because its height can be read only from
    // the finished symbol.
    if (platform::Symbol *arrow = placeIcon(this, QStringLiteral("icon_up_right_24"), QStringLiteral("creator_icon"), m, y,
                                            kGrey))
        arrow->setY(y + line / 2 - arrow->height() / 2);
    platform::Label *creator = Create::text_field(this, QStringLiteral("creator_txt"), QString(), Theme::fontSize(-6),
                                                  platform::Label::Align::Left, Theme::regularFontName, kGrey,
                                                  QRectF(m + px(34), y, half - m - px(34), line));
    if (creator) {
        // textLength() fits the name to the room before mid-screen. The label is centred after
        // that, as its text height counts once the text is set.
        FormatUtil::textLength(creator, Task_db::personObjName(m_record.createdBy), half - m - px(40));
        creator->setY(y + line / 2 - creator->textHeight() / 2);
    }

    const QString date = TaskDetail::field(m_record, TaskDetail::taskDate);
    const bool none = undated(date);
    const quint32 colour = none ? kNoDate : kDark;
    // At scale 1 and width 750 the icon starts at 375 + 50 = 425 and the date text at 469, leaving
    // it 750 - 469 - 20 = 261.
    const double dateX = half + px(50);
    m_calendar = placeIcon(this, QStringLiteral("icon_calendar_50"), QStringLiteral("calendar_icon"), dateX,
                           y + line / 2 - px(16), colour);
    if (m_calendar) {
        // Rescaling changes the symbol's height, so y is computed again from the new height.
        m_calendar->setScaleXY(App::scale * 0.64, App::scale * 0.64);
        m_calendar->setY(y + line / 2 - m_calendar->height() / 2);
    }
    m_date = Create::text_field(this, QStringLiteral("date_txt"),
                                none ? QStringLiteral("Tarih Ekle") : FormatUtil::tarihTaskString(date),
                                Theme::fontSize(-6), platform::Label::Align::Left, Theme::regularFontName, colour,
                                QRectF(dateX + px(44), y, App::width - dateX - px(44) - m, line));
    Create::movie_clip(this, QStringLiteral("taskCalendar_btn"), 0x000000, QRectF(half, y, half, line), 0, true);
    return y + line + px(10);
}

// Draws one section of people, projects or groups: a separator, the icon, the title in full
// preview, and chips that wrap over as many lines as they need. field chooses the list in the
// record and also prefixes the names of the nodes; word ends the chip that counts the rest, empty
// is the text shown for an empty list, and hit names the area that thisClick() looks for.
double TaskDetailsList::drawChips(double y, const QString &field, const QString &icon, const QString &title,
                                  quint32 fill, quint32 line, quint32 text, const QString &word, const QString &empty,
                                  const QString &hit)
{
    const double top = y;
    separator(top);
    y += px(20);
    placeIcon(this, icon, field + QStringLiteral("_icon"), margin(), y, kGrey);
    if (m_full) {
        Create::text_field(this, field + QStringLiteral("_title"), title, Theme::fontSize(-4),
                           platform::Label::Align::Left, Theme::regularFontName, kGrey,
                           QRectF(indent(), y, App::width - indent() - margin(), px(32)));
        y += px(45);
    }
    const QList<QStringList> items = TaskDetail::entries(TaskDetail::field(m_record, field), 1);
    QStringList labels;
    if (items.isEmpty()) {
        labels.append(empty);
    } else {
        // At most two names are shown and the rest are counted: five people give two names and "+3
        // Kişi", three give two names and "+1 Kişi", two give no counter.
        for (int i = 0; i < items.size() && i < 2; ++i)
            labels.append(chipName(items[i].value(1)));
        if (items.size() > 2)
            labels.append(QStringLiteral("+") + QString::number(items.size() - 2) + word);
    }
    const double gap = px(10);
    const double chipH = 35 * App::scale;
    const double left = indent();
    // No chip is wider than the card between its indent and its margin.
    const double widest = App::width - margin() - left;
    double x = left;
    for (int i = 0; i < labels.size(); ++i) {
        // The invitation of an empty list is white with a grey outline, to set it apart from real
        // entries. The label is passed by address as well, so its entry in labels can be changed
        // by the call.
        platform::Node *chip =
            items.isEmpty()
                ? FittedChip::make(this, field + QStringLiteral("_chip"), labels[i], widest, px(6), 0xFFFFFF, kGrey,
                                   kGrey, &labels[i])
                : FittedChip::make(this, field + QStringLiteral("_chip"), labels[i], widest, px(6), fill, line, text,
                                   &labels[i]);
        if (!chip)
            continue;
        // The chip's own width entry is used for the flow, as the fitted width is not known before
        // the chip is made.
        const double w = chip->metaData.value(QStringLiteral("width")).toDouble();
        // At scale 1 and width 750 chips run from 80 to 720. Widths 300, 250 and 200 put the first
        // at 80, the second at 390, and the third, which would end at 850, on the next line. The
        // test x > left keeps a chip that already starts a line from wrapping and leaving that
        // line blank.
        if (x > left && x + w > App::width - margin()) {
            x = left;
            y += chipH + gap;
        }
        chip->setXY(x, y);
        x += w + gap;
    }
    // Stored after the loop, so the list holds the labels as they stand once the chips are made.
    m_chips.insert(field, labels);
    // Wrapping has added the earlier lines already; this adds the last one and the space below it.
    y += chipH + px(20);
    // Made last, when the section's height is known, and laid over the whole section: icon, title
    // and chips all answer as the same target.
    Create::movie_clip(this, hit, 0x000000, QRectF(0, top, App::width, y - top), 0, true);
    return y;
}

// In the short preview an empty description takes no room: y comes back unchanged and no separator
// is drawn. Otherwise the section grows with its text.
double TaskDetailsList::drawDescription(double y)
{
    const QString dsc = TaskDetail::field(m_record, TaskDetail::taskDsc);
    if (!m_full && dsc.isEmpty())
        return y;
    separator(y);
    y += px(20);
    placeIcon(this, QStringLiteral("icon_align_32"), QStringLiteral("dsc_icon"), margin(), y, kGrey);
    const QRectF box(indent(), y, App::width - indent() - margin(), 0);
    if (m_full) {
        Create::text_field(this, QStringLiteral("dsc_title"), QStringLiteral("Görev Açıklaması"), Theme::fontSize(-4),
                           platform::Label::Align::Left, Theme::regularFontName, kGrey,
                           QRectF(indent(), y, box.width(), px(32)));
        y += px(45);
    }
    // The dash can appear in full preview only, since the short one has returned by now if there
    // is no text.
    platform::Label *text = Create::text_field(this, QStringLiteral("dsc_txt"), dsc.isEmpty() ? QStringLiteral("-") : dsc,
                                               Theme::fontSize(-4), platform::Label::Align::Left,
                                               Theme::regularFontName, kDark, QRectF(box.x(), y, box.width(), 0), false);
    // The minimum of 32 also covers a missing label, so the next section starts below the icon's
    // line.
    return y + std::max(text ? text->textHeight() : 0.0, px(32)) + px(20);
}

// Draws the sub-tasks as rows 80 high, each with its own hit area. The short preview shows the
// bare rows, or nothing if there are none; the full one adds a title, and a chip in place of an
// empty list. Names go into m_subTaskNames by id, where thisClick() finds them.
double TaskDetailsList::drawSubTasks(double y)
{
    const QList<QStringList> rows = TaskDetail::entries(TaskDetail::field(m_record, TaskDetail::subTask), 4);
    if (!m_full && rows.isEmpty())
        return y;
    if (m_full) {
        const double top = y;
        separator(y);
        y += px(20);
        placeIcon(this, QStringLiteral("icon_subtask_32"), QStringLiteral("subtask_icon"), margin(), y, kGrey);
        Create::text_field(this, QStringLiteral("subtask_title"), QStringLiteral("Alt Görevler"), Theme::fontSize(-4),
                           platform::Label::Align::Left, Theme::regularFontName, kGrey,
                           QRectF(indent(), y, App::width - indent() - margin(), px(32)));
        y += px(45);
        if (rows.isEmpty()) {
            platform::Node *chip = Create::text_field_background(this, QStringLiteral("subtask_chip"),
                                                                 QStringLiteral("+ Alt Görev Ekle"), px(6), 0xFFFFFF,
                                                                 kGrey, kGrey);
            if (chip)
                chip->setXY(indent(), y);
            y += 35 * App::scale + px(20);
            Create::movie_clip(this, QStringLiteral("subTask_btn"), 0x000000, QRectF(0, top, App::width, y - top), 0,
                               true);
            return y;
        }
    }
    const double h = px(80);
    // With a title the rows align with it, right of the section icon; without one they start at
    // the margin.
    const double x = m_full ? indent() : margin();
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &f = rows[i];
        const QString &id = f[0];
        const QString &st = f[3];
        // Another status value draws no icon, and the name keeps its place, as nameX does not
        // depend on the icon.
        if (st == QLatin1String("0"))
            placeIcon(this, QStringLiteral("icon_status_acikta_32"), QStringLiteral("subtask_status"), x,
                      y + h / 2 - px(16), 0xF0A030);
        else if (st == QLatin1String("1"))
            placeIcon(this, QStringLiteral("icon_status_success_32"), QStringLiteral("subtask_status"), x,
                      y + h / 2 - px(16), 0x3CB371);
        else if (st == QLatin1String("2"))
            placeIcon(this, QStringLiteral("icon_status_islemde_32"), QStringLiteral("subtask_status"), x,
                      y + h / 2 - px(16), 0x3C8DDE);
        const double nameX = x + px(50);
        platform::Label *name = Create::text_field(this, QStringLiteral("subtask_name"), QString(), Theme::fontSize(-2),
                                                   platform::Label::Align::Left, Theme::regularFontName, kDark,
                                                   QRectF(nameX, y, App::width - nameX, h));
        if (name) {
            // The limit keeps 50 free at the right edge. The date is not subtracted here, because
            // its white box is drawn later and covers the end of the name.
            FormatUtil::textLength(name, f[1], App::width - px(50) - nameX);
            name->setY(y + h / 2 - name->textHeight() / 2);
            if (st == QLatin1String("1"))
                name->setAlpha(0.5);
            m_subTaskNames.insert(id, name->text());
        }
        if (!undated(f[2])) {
            // A white box with a fade on its left, so that a long name ends under the date.
            const double box = px(170);
            const double fade = px(50);
            platform::Node *shade = Create::movie_clip(this, QStringLiteral("subtask_fade"));
            if (shade) {
                DrawRoundRect::gradientFill(shade, fade, h - 2, 0xFFFFFF, 0xFFFFFF, 100, 0);
                shade->setXY(App::width - box - fade, y + 1);
            }
            // Starting one unit down and ending one unit short of the row leaves the separator
            // lines above and below uncovered.
            Create::movie_clip(this, QStringLiteral("subtask_date_bg"), 0xFFFFFF,
                               QRectF(App::width - box, y + 1, box, h - 2), 1);
            Create::text_field(this, QStringLiteral("subtask_date"), f[2], Theme::fontSize(-6),
                               platform::Label::Align::Right, Theme::regularFontName, kGrey,
                               QRectF(App::width - box, y, box - margin(), h));
        }
        // Lines stand between rows only: three sub-tasks get two lines, and the last row has none.
        if (i + 1 < rows.size())
            Create::movie_clip(this, QStringLiteral("subtask_line"), kLine, QRectF(x, y + h - 1, App::width - x, 1), 1);
        // thisClick() splits this name at "_" and expects exactly three parts, so the id itself
        // must not contain an underscore.
        Create::movie_clip(this, QStringLiteral("task_") + id + QStringLiteral("_btn"), 0x000000,
                           QRectF(0, y, App::width, h), 0, true);
        y += h;
    }
    return y;
}

// Draws the comment count and then the comments held in the record, which may be fewer than the
// total. Each comment's label is kept by id, so that an edit can change its text without redrawing
// the card.
double TaskDetailsList::drawComments(double y)
{
    const QString list = TaskDetail::field(m_record, TaskDetail::comment);
    const int total = TaskDetail::field(m_record, TaskDetail::totalComment).toInt();
    const double m = margin();
    const double line = px(70);
    // The line appears with a positive total or an empty list. A total of 0, or one that toInt()
    // cannot read, next to existing comments leaves it out, so the card does not claim there are
    // none.
    if (total > 0 || list.isEmpty()) {
        const QString text = total > 0 ? QStringLiteral("Toplam ") + QString::number(total) + QStringLiteral(" yorum")
                                       : QStringLiteral("Hiç yorum yok.");
        Create::text_field(this, QStringLiteral("comment_count_txt"), text, Theme::fontSize(-4),
                           platform::Label::Align::Left, Theme::regularFontName, kBlue,
                           QRectF(m, y, App::width - 2 * m, line));
        // The arrow and the hit area come with a positive total; the "no comments" line does not
        // respond to taps.
        if (total > 0) {
            placeIcon(this, QStringLiteral("icon_double_right_16"), QStringLiteral("comment_count_icon"),
                      App::width - m - px(16), y + line / 2 - px(8), kBlue);
            Create::movie_clip(this, QStringLiteral("taskTotalComment_btn"), 0x000000, QRectF(0, y, App::width, line), 0,
                               true);
        }
        y += line;
        Create::movie_clip(this, QStringLiteral("comment_count_line"), kLine, QRectF(m, y - 1, App::width - 2 * m, 1), 1);
    }
    const QString me = User_db::SICIL_NO;
    for (const QStringList &f : TaskDetail::entries(list, TaskDetail::COMMENT_FIELDS)) {
        const double top = y;
        y += px(20);
        // An anonymous comment has no sender line, so its text begins beside the date and is a
        // third of the screen narrower to stay clear of it.
        const bool anonymous = f[1] == QLatin1String("0");
        Create::text_field(this, QStringLiteral("comment_date"), f[3], Theme::fontSize(-8), platform::Label::Align::Right,
                           Theme::regularFontName, kLightGrey, QRectF(App::width / 2, y, App::width / 2 - m, px(32)));
        if (!anonymous) {
            Create::text_field(this, QStringLiteral("comment_sender"), Task_db::personObjName(f[1]), Theme::fontSize(-4),
                               platform::Label::Align::Left, Theme::boldFontName, kDark,
                               QRectF(m, y, App::width / 2 - m, px(32)));
            y += px(40);
        }
        platform::Label *text = Create::text_field(this, QStringLiteral("comment_txt"), f[2], Theme::fontSize(-4),
                                                   platform::Label::Align::Left, Theme::regularFontName,
                                                   anonymous ? kRed : kDark,
                                                   QRectF(m, y, App::width - 2 * m - (anonymous ? App::width / 3 : 0), 0),
                                                   false);
        // The map holds guarded pointers: a label deleted with its card reads as null later
        // instead of dangling.
        m_commentLabels.insert(f[0], text);
        y += std::max(text ? text->textHeight() : 0.0, px(32)) + px(16);
        Create::movie_clip(this, QStringLiteral("comment_line"), kLine, QRectF(m, y, App::width - 2 * m, 1), 1);
        y += px(10);
        // Only the user's own comments get a hit area, spanning the comment from its top to y. The
        // empty check keeps comments with a blank sender from matching when no staff number is
        // set.
        if (!me.isEmpty() && f[1] == me)
            Create::movie_clip(this, QStringLiteral("comment_") + f[0] + QStringLiteral("_btn"), 0x000000,
                               QRectF(0, top, App::width, y - top), 0, true);
    }
    return y;
}

// Routes the remembered name. The two patterns that carry an id come first, the fixed section
// names after them; a name that matches none of them does nothing.
void TaskDetailsList::thisClick()
{
    const QString name = m_tapped;
    const QStringList parts = name.split(QLatin1Char('_'));
    // "task_42_btn" splits into "task", "42" and "btn" and opens sub-task 42. "taskAssigned_btn"
    // has two parts and so cannot be mistaken for a sub-task.
    if (parts.size() == 3 && parts[0] == QLatin1String("task") && parts[2] == QLatin1String("btn")) {
        // Id and name are stored before the message is sent, as the receiver may read them at
        // once.
        Task_db::task_id = parts[1];
        Task_db::task_name = m_subTaskNames.value(parts[1]);
        send(QStringLiteral("TaskShowDetails"));
    } else if (parts.size() == 3 && parts[0] == QLatin1String("comment") && parts[2] == QLatin1String("btn")) {
        comment_id = parts[1];
        openCommentSheet();
    } else if (name == QLatin1String("taskAssigned_btn")) {
        send(QStringLiteral("AssignedUserListShow"));
    } else if (name == QLatin1String("taskDetailsProject_btn")) {
        send(QStringLiteral("projectEditShow"));
    } else if (name == QLatin1String("taskGroup_btn")) {
        send(QStringLiteral("groupEditShow"));
    } else if (name == QLatin1String("taskInfo_btn")) {
        send(QStringLiteral("InfoUserListShow"));
    } else if (name == QLatin1String("taskTotalComment_btn")) {
        send(QStringLiteral("taskTotalMessageShow"));
    } else if (name == QLatin1String("taskCalendar_btn")) {
        changeDate();
    }
}

// Opens the sheet for the tapped comment with four callbacks: passing messages on, reading the
// current text, and applying an accepted edit or a delete. They may run long after this method has
// returned, so they hold a guarded pointer and not a bare this.
void TaskDetailsList::openCommentSheet()
{
    QPointer<TaskDetailsList> self(this);
    // A copy, because comment_id is overwritten by the next tap on a comment while these callbacks
    // may still be waiting.
    const QString id = comment_id;
    // The stack's top may be another task by the time the service answers.
    const auto ownTop = [self]() -> std::optional<TaskDetailRecord> {
        const TaskDetailRecord *top = Task_db::detailsObject();
        // Gives nothing if the card is gone, no task is open or a different one is on top.
        // Otherwise the caller receives a copy, and its changes reach the store through
        // detailsUpdate() alone.
        if (!self || !top || top->taskId != self->m_record.taskId)
            return std::nullopt;
        return *top;
    };
    OwnComment::open(this, id,
                     {[self](const QString &message) {
                          if (self)
                              self->send(message);
                      },
                      [self, id] { return self ? self->commentText(id) : QString(); },
                      [self, id, ownTop](const QString &sent) {
                          if (!self)
                              return;
                          // The label changes whether or not the task is still on top, since it
                          // belongs to this card; the record below needs that check.
                          if (const QPointer<platform::Label> label = self->m_commentLabels.value(id))
                              label->setText(sent);
                          if (std::optional<TaskDetailRecord> r = ownTop()) {
                              TaskDetail::setField(*r, TaskDetail::comment,
                                                   TaskDetail::replaceCommentText(
                                                       TaskDetail::field(*r, TaskDetail::comment), id, sent));
                              Task_db::detailsUpdate(*r);
                              // The card's own copy follows the store, so that later reads of
                              // m_record see the new text.
                              self->m_record = *r;
                          }
                      },
                      [self, id, ownTop] {
                          if (!self)
                              return;
                          if (std::optional<TaskDetailRecord> r = ownTop()) {
                              TaskDetail::setField(*r, TaskDetail::comment,
                                                   TaskDetail::removeComment(TaskDetail::field(*r, TaskDetail::comment), id));
                              Task_db::detailsUpdate(*r);
                          }
                          // Sent after the store has been updated, so a list that rebuilds on this
                          // message reads the record without the comment. It goes out even if
                          // another task is on top.
                          self->send(QStringLiteral("TaskDetailsListRefresh"));
                      }});
}

// Shows a message through OwnComment's alert; what the alert sends back goes on as the card's own
// message, as long as the card exists.
void TaskDetailsList::alert(const QString &message)
{
    QPointer<TaskDetailsList> self(this);
    OwnComment::alert(this, [self](const QString &m) {
        if (self)
            self->send(m);
    }, message);
}

// Opens the shared date picker for the due date if taskEditAdmin() allows it, and shows
// DATE_REFUSED otherwise. The choice comes back in dateChosen(), the end of the picker in
// pickerClosed().
void TaskDetailsList::changeDate()
{
    if (!Task_db::taskEditAdmin()) {
        alert(DATE_REFUSED);
        return;
    }
    // A second tap while the picker is open must not connect the signals again: one choice would
    // then be sent twice, and the first pair of connections would be lost.
    if (m_pickerOpen)
        return;
    platform::DateTimePicker *picker = platform::DateTimePicker::instance();
    if (!picker)
        return;
    // Another screen's picker gives way first, so its closing is not taken for ours.
    if (picker->isOpen())
        picker->cancel();
    m_pickerOpen = true;
    m_chosen = connect(picker, &platform::DateTimePicker::dateChosen, this, &TaskDetailsList::dateChosen);
    m_closed = connect(picker, &platform::DateTimePicker::closed, this, &TaskDetailsList::pickerClosed);
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    // The picker starts at the present due date, or at today's local date from the platform clock
    // if the field holds no readable day.
    const std::optional<QDate> due = Task_db::dueDay(TaskDetail::field(m_record, TaskDetail::taskDate));
    request.date = due ? *due : QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    request.acceptLabel = QStringLiteral("Tamam");
    request.cancelLabel = QStringLiteral("Vazgeç");
    picker->open(request);
}

// Lets go of the shared picker. If the connections stayed, a date chosen for another screen would
// arrive here; if the flag stayed set, this card could not open the picker again.
void TaskDetailsList::pickerClosed()
{
    QObject::disconnect(m_chosen);
    QObject::disconnect(m_closed);
    m_chosen = {};
    m_closed = {};
    m_pickerOpen = false;
}

// Sends the chosen day to the service and changes the display on success only, so the card does
// not show a date that was not accepted. An invalid date is dropped without a request.
void TaskDetailsList::dateChosen(const QDate &date)
{
    if (!date.isValid())
        return;
    m_dateSent = TaskDueDate::text(date);
    // The callback gets its own copy, because m_dateSent changes if another date is chosen before
    // the answer arrives.
    const QString sent = m_dateSent;
    QPointer<TaskDetailsList> self(this);
    TaskDueDate::send(
        this, TaskDetail::field(m_record, TaskDetail::taskId), sent,
        [self, sent] {
            if (!self)
                return;
            // The card's record changes first and regardless of the stack, so the picker opens at
            // the new day next time.
            TaskDetail::setField(self->m_record, TaskDetail::taskDate, sent);
            const TaskDetailRecord *top = Task_db::detailsObject();
            // By now another task may lie on top of the stack; without comparing the ids, its due
            // date would be overwritten with this one.
            if (top && top->taskId == self->m_record.taskId) {
                TaskDetailRecord r = *top;
                TaskDetail::setField(r, TaskDetail::taskDate, sent);
                Task_db::detailsUpdate(r);
            }
            // A card that had no date shows its prompt and icon in light grey. Text, text colour
            // and icon tint therefore change together, to look like a dated task.
            if (self->m_date) {
                self->m_date->setText(FormatUtil::tarihTaskString(sent));
                self->m_date->setColor(kDark);
            }
            if (self->m_calendar)
                self->m_calendar->setTint(kDark);
            // Sent last, when record, store and labels already agree on the new date.
            self->send(QStringLiteral("TaskRefreshSuccess"));
        },
        [self] {
            // On failure the record and the label still hold the old date, so there is nothing to
            // undo and the message is enough.
            if (self)
                self->alert(DATE_FAILED);
        });
}
