#include "TaskEditList.h"

#include "component/Create.h"
#include "modules/task_manager/data/TaskDetail.h"
#include "modules/task_manager/list/TaskDetailsList.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QPainterPath>

namespace {
constexpr quint32 kDark = 0x151B26;
constexpr quint32 kGrey = 0x9CA6AF;
constexpr quint32 kIcon = 0x646F79;
constexpr quint32 kIconOff = 0xB7BFC6;
constexpr quint32 kRule = 0xC8C7CC;
constexpr double kColumn = 100;
constexpr double kBand = 100;
} // namespace

TaskEditList::TaskEditList(int index, const QVariant &data)
    : TaskNewList(index), m_record(data.value<TaskDetailRecord>())
{
    setName(QStringLiteral("task_edit_body"));
}

void TaskEditList::onAddedToStage()
{
    const TaskDetailRecord &t = m_record;
    const auto field = [&](const QString &name) { return TaskDetail::field(t, name); };
    const double w = App::width;
    const double left = px(kColumn);
    clearChips();

    const auto rule = [&](double y, double x) {
        Create::movie_clip(this, QStringLiteral("rule"), kRule, QRectF(x, y, w - x, 1), 1);
    };
    const auto hit = [&](const QString &name, double top, double bottom) {
        Create::movie_clip(this, name, 0x000000, QRectF(0, top, w, bottom - top), 0, true);
    };
    const auto icon = [&](const QString &symbol, quint32 tint, double top) {
        const int frame = symbol.endsWith(QLatin1String("_50")) ? IconSize::NORMAL : IconSize::SMALL;
        platform::Symbol *s = Create::icon(this, symbol, QStringLiteral("band_icon"), 1, QRectF(), false, true, true,
                                           tint, frame);
        if (s)
            s->setXY(left / 2 - s->width() / 2, top + px(kBand) / 2 - s->height() / 2);
    };
    const auto label = [&](const QString &name, const QString &text, double size, quint32 colour, double x, double y,
                           double width) {
        return Create::text_field(this, name, text, size, platform::Label::Align::Left, Theme::regularFontName, colour,
                                  QRectF(x, y, width, 0), false);
    };
    const auto placeholder = [&](const QString &text, double top) {
        return Create::text_field(this, QStringLiteral("placeholder_txt"), text, Theme::fontSize(0),
                                  platform::Label::Align::Left, Theme::regularFontName, kGrey,
                                  QRectF(left, top, w - left - px(20), px(kBand)));
    };
    const auto band = [&](double top, double contentBottom, const QString &hitName) {
        const double bottom = std::max(contentBottom + px(20), top + px(kBand));
        rule(bottom, left);
        hit(hitName, top, bottom + 1);
        return bottom + 1;
    };
    const auto titled = [&](const QString &title, double top) {
        platform::Label *l = label(QStringLiteral("title_txt"), title, Theme::fontSize(-6), kGrey, left, top + px(20),
                                   w - left - px(20));
        return top + px(20) + (l ? l->textHeight() : 0) + px(8);
    };
    const auto textBand = [&](const QString &symbol, const QString &title, const QString &empty, const QString &text,
                              const QString &name, const QString &hitName, double top) {
        icon(symbol, kIcon, top);
        double bottom = top;
        if (text.isEmpty()) {
            placeholder(empty, top);
        } else {
            const double c = titled(title, top);
            platform::Label *l = label(name, text, Theme::fontSize(-2), kDark, left, c, w - left - px(20));
            bottom = c + (l ? l->textHeight() : 0);
        }
        return band(top, bottom, hitName);
    };

    // Name, as stored: an emptied name shows as an empty line.
    double y = 0;
    {
        platform::Label *l = label(QStringLiteral("name_txt"), field(TaskDetail::taskName), Theme::fontSize(6), kDark,
                                   px(20), px(30), w - px(40));
        const double bottom = std::max(px(30) + (l ? l->textHeight() : 0) + px(30), px(kBand));
        rule(bottom, 0);
        hit(QStringLiteral("editName_btn"), 0, bottom + 1);
        y = bottom + 1;
    }
    {
        const QString projects = field(TaskDetail::taskProject);
        icon(QStringLiteral("icon_project_50"), projects.isEmpty() ? kIconOff : kIcon, y);
        const double c = titled(QStringLiteral("Görevin Bağlı Olduğu Projeler"), y);
        y = band(y, chipFlow(QStringLiteral("project"), projects, c, true, QStringLiteral("+ Proje Bağla")),
                 QStringLiteral("editProject_btn"));
    }
    {
        icon(QStringLiteral("icon_user_50"), t.taskAssigned.isEmpty() ? kIconOff : kIcon, y);
        const double c = titled(QStringLiteral("Görevdeki Kişiler"), y);
        y = band(y, chipFlow(QStringLiteral("assigned"), t.taskAssigned, c, false, QStringLiteral("+ Kişi Ekle")),
                 QStringLiteral("editAssigned_btn"));
    }
    y = textBand(QStringLiteral("icon_calendar_32"), QStringLiteral("Tarih"), QStringLiteral("Göreve Tarih Ekle"),
                 field(TaskDetail::taskDate), QStringLiteral("date_txt"), QStringLiteral("editDate_btn"), y);
    y = textBand(QStringLiteral("icon_align_32"), QStringLiteral("Açıklama"), QStringLiteral("Göreve Açıklama Ekle"),
                 field(TaskDetail::taskDsc), QStringLiteral("dsc_txt"), QStringLiteral("editDsc_btn"), y);
    {
        icon(QStringLiteral("icon_group_user_32"), kIcon, y);
        const double c = titled(QStringLiteral("Grup"), y);
        y = band(y, chipFlow(QStringLiteral("group"), field(TaskDetail::taskGroup), c, true, QStringLiteral("+ Grup Ekle")),
                 QStringLiteral("editGroup_btn"));
    }
    {
        icon(QStringLiteral("icon_info_user_32"), kIcon, y);
        const double c = titled(QStringLiteral("Bilgi (CC)"), y);
        y = band(y, chipFlow(QStringLiteral("cc"), t.taskInfo, c, false, QStringLiteral("+ Kişi Ekle")),
                 QStringLiteral("editInfo_btn"));
    }

    QPainterPath ground;
    ground.addRect(0, 0, w, y);
    addShape(ground, QColor(0xFFFFFF));
}
