#include "WorkingAreaTargetNew.h"

#include "TaskNew.h"
#include "component/Create.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"

#include <QDateTime>

namespace {
constexpr quint32 kGreen = 0x3EB53A;
} // namespace

WorkingAreaTargetNew::WorkingAreaTargetNew()
    : WorkingAreaTargetForm(QStringLiteral("WorkingAreaTargetNew"), QStringLiteral("Hedef Oluştur"))
{
}

void WorkingAreaTargetNew::onAddedToStage()
{
    WorkingAreaTargetForm::onAddedToStage();
    // The create band: a green line along its top, the check and the text centred.
    const double bottom = App::bottom_height;
    const double y = App::height - bottom;
    Create::movie_clip(this, QStringLiteral("create_bg"), 0xFFFFFF, QRectF(0, y, App::width, bottom), 1);
    Create::movie_clip(this, QStringLiteral("create_line"), kGreen, QRectF(0, y, App::width, 1), 1);
    platform::Label *label =
        Create::text_field(this, QStringLiteral("create_txt"), QStringLiteral("Hedefi Oluştur"), Theme::fontSize(2),
                           platform::Label::Align::Left, Theme::regularFontName, kGreen, QRectF(0, y, App::width, bottom));
    platform::Symbol *check = Create::icon(this, QStringLiteral("icon_circle_check_32"), QStringLiteral("create_icon"), 1,
                                           QRectF(), false, true, true, kGreen, IconSize::SMALL);
    if (label && check) {
        const double gap = px(12);
        const double x = (App::width - (check->width() + gap + label->textWidth())) / 2;
        check->setXY(x, y + bottom / 2 - check->height() / 2);
        label->setX(x + check->width() + gap);
    }
    Create::movie_clip(this, QStringLiteral("targetNew_btn"), 0x000000, QRectF(0, y, App::width, bottom), 0, true);
}

void WorkingAreaTargetNew::initialize()
{
    NewTargetRecord &t = Task_db::new_target;
    t = {};
    t.workingId = Task_db::workarea_list_id;
    t.createdBy = User_db::SICIL_NO;
    t.createdByName = User_db::NAME;
    // Today, as new tasks and projects are: a fixed day would send a date long past.
    t.date = TaskNew::dateText(QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date());
    rebuild();
    Screen::initialize();
}

void WorkingAreaTargetNew::backClick()
{
    send(QStringLiteral("NewTargetBackClose"));
}

void WorkingAreaTargetNew::textSaved(bool name, const QString &text)
{
    (name ? Task_db::new_target.targetName : Task_db::new_target.dsc) = text;
    rebuild();
}

void WorkingAreaTargetNew::dateSaved(const QString &text)
{
    Task_db::new_target.date = text;
    rebuild();
}

void WorkingAreaTargetNew::controlTapped(const QString &name)
{
    if (name == QLatin1String("targetNew_btn"))
        check();
}

void WorkingAreaTargetNew::check()
{
    const NewTargetRecord &t = Task_db::new_target;
    QString problem;
    if (t.targetName.isEmpty())
        problem = QStringLiteral("Lütfen bir hedef adı yazın.");
    else if (t.date.isEmpty())
        problem = QStringLiteral("Lütfen hedef tarihini belirleyin.");
    if (!problem.isEmpty()) {
        Alert::show(QStringLiteral("Bilgi"), problem, QStringLiteral("Kapat"));
        return;
    }
    send(QStringLiteral("NewTargetDataSuccess"));
}
