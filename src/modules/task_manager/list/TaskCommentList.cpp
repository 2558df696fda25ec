/*
 * Draws one comment and lets its writer edit or delete it through the OwnComment sheet. The entry
 * is split into fields once, in the constructor, and drawing, ownership and the sheet's callbacks
 * work on those fields. After an edit the row changes its own text and then informs the screen;
 * after a delete it first takes the comment out of the open task's record, so that the screen
 * finds the store up to date.
 */
#include "TaskCommentList.h"

#include "component/Create.h"
#include "data/User_db.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/OwnComment.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "settings/App.h"
#include "theme/Theme.h"

namespace {
constexpr quint32 kDark = 0x222B37;
constexpr quint32 kRed = 0xE43232;
constexpr quint32 kLightGrey = 0xB8BEC4;
constexpr quint32 kLine = 0xE4E8EB;
} // namespace

TaskCommentList::TaskCommentList(int index, const QVariant &data) : ListRow(index)
{
    setName(QStringLiteral("comment_row"));
    m_fields = data.toStringList().value(index).split(QLatin1Char('~'));
    // Padding comes before own() is called, because own() and the drawing index the fields
    // directly. An empty entry would otherwise hold just one field.
    while (m_fields.size() < TaskDetail::COMMENT_FIELDS)
        m_fields.append(QString());
    if (own())
        onTap([this](platform::TouchEvent &) { send(CLICK); });
}

bool TaskCommentList::own() const
{
    // The empty check matters: without a staff number, a comment whose sender field was padded
    // with "" would count as the user's own.
    return !User_db::SICIL_NO.isEmpty() && m_fields[1] == User_db::SICIL_NO;
}

QString TaskCommentList::shownText() const
{
    return m_text ? m_text->text() : QString();
}

void TaskCommentList::onAddedToStage()
{
    const double m = px(30);
    double y = px(20);
    // Sender "0" marks an anonymous comment: no name line, red text, and a text width reduced by a
    // third of the screen, beside the date on the same line.
    const bool anonymous = m_fields[1] == QLatin1String("0");
    Create::text_field(this, QStringLiteral("comment_date"), m_fields[3], Theme::fontSize(-8),
                       platform::Label::Align::Right, Theme::regularFontName, kLightGrey,
                       QRectF(App::width / 2, y, App::width / 2 - m, px(32)));
    if (!anonymous) {
        Create::text_field(this, QStringLiteral("comment_sender"), Task_db::personObjName(m_fields[1]),
                           Theme::fontSize(-4), platform::Label::Align::Left, Theme::boldFontName, kDark,
                           QRectF(m, y, App::width / 2 - m, px(32)));
        y += px(40);
    }
    m_text = Create::text_field(this, QStringLiteral("comment_txt"), m_fields[2], Theme::fontSize(-4),
                                platform::Label::Align::Left, Theme::regularFontName, anonymous ? kRed : kDark,
                                QRectF(m, y, App::width - 2 * m - (anonymous ? App::width / 3 : 0), 0), false);
    // A short or missing text still takes 32, the height of the date's box.
    y += std::max(m_text ? m_text->textHeight() : 0.0, px(32)) + px(20);
    Create::movie_clip(this, QStringLiteral("comment_line"), kLine, QRectF(0, y - 1, App::width, 1), 1);
    // The whole row takes the tap of an own comment; others only a backing for the list.
    Create::movie_clip(this, QStringLiteral("comment_row_bg"), 0xFFFFFF, QRectF(0, 0, App::width, y), 1, own());
    // The backing is made last, as its height comes from the texts, and so has to be moved behind
    // them.
    if (platform::Node *bg = getChildByName(QStringLiteral("comment_row_bg")))
        bg->setZValue(-1);
}

void TaskCommentList::thisClick()
{
    if (!own())
        return;
    // The sheet's callbacks may run after the list has deleted this row; the guarded pointer turns
    // them into no-ops then.
    QPointer<TaskCommentList> self(this);
    OwnComment::open(this, m_fields[0],
                     {[self](const QString &message) {
                          if (self)
                              self->send(message);
                      },
                      [self] { return self ? self->shownText() : QString(); },
                      [self](const QString &sent) {
                          if (!self)
                              return;
                          // The stored field changes along with the label, so the row's data and
                          // its display stay the same. For comment 12 the screen gets
                          // "CommentListRefresh~12~" followed by the new text.
                          self->m_fields[2] = sent;
                          if (self->m_text)
                              self->m_text->setText(sent);
                          self->send(QStringLiteral("CommentListRefresh~") + self->m_fields[0] + QLatin1Char('~') + sent);
                      },
                      [self] {
                          if (!self)
                              return;
                          // Works on a copy and hands it back through detailsUpdate(). With no
                          // open record the store is left alone and the message still goes out.
                          if (const TaskDetailRecord *top = Task_db::detailsObject()) {
                              TaskDetailRecord r = *top;
                              TaskDetail::setField(r, TaskDetail::comment,
                                                   TaskDetail::removeComment(TaskDetail::field(r, TaskDetail::comment),
                                                                             self->m_fields[0]));
                              Task_db::detailsUpdate(r);
                          }
                          self->send(QStringLiteral("CommentListUpdate"));
                      }});
}
