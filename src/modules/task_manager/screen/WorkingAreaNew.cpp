#include "WorkingAreaNew.h"

#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaNewList.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

namespace {
constexpr quint32 kGreen = 0x3EB53A;
} // namespace

WorkingAreaNew::WorkingAreaNew() : Screen(QStringLiteral("WorkingAreaNew"))
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<WorkingAreaNew> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        // new_workingarea is blank by now: the body drops what it showed.
        self->disposeTemporarily();
        self->rebuild();
    });
}

void WorkingAreaNew::onAddedToStage()
{
    const double top = App::top_height;
    const double bottom = App::bottom_height;
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(top, bottom, rowClass<WorkingAreaNewList>(), 1);
    m_list->setName(QStringLiteral("working_new_list"));
    addChild(m_list);
    m_list->disposeTemporarily();

    m_bar = new NavigationBar(top, QStringLiteral("Çalışma Planı Oluştur"), QStringLiteral("icon_close_32"),
                              QStringLiteral("workingAreaNewBack_btn"));
    addChild(m_bar);
    m_bar->colorChange(0x222B37, 0xFFFFFF);

    // The create band: a green line along its top, the check and the text centred.
    const double y = App::height - bottom;
    Create::movie_clip(this, QStringLiteral("create_bg"), 0xFFFFFF, QRectF(0, y, App::width, bottom), 1);
    Create::movie_clip(this, QStringLiteral("create_line"), kGreen, QRectF(0, y, App::width, 1), 1);
    platform::Label *label = Create::text_field(this, QStringLiteral("create_txt"), QStringLiteral("Çalışma Planı Oluştur"),
                                                Theme::fontSize(2), platform::Label::Align::Left, Theme::regularFontName,
                                                kGreen, QRectF(0, y, App::width, bottom));
    platform::Symbol *check = Create::icon(this, QStringLiteral("icon_circle_check_32"), QStringLiteral("create_icon"), 1,
                                           QRectF(), false, true, true, kGreen, IconSize::SMALL);
    if (label && check) {
        const double gap = px(12);
        const double x = (App::width - (check->width() + gap + label->textWidth())) / 2;
        check->setXY(x, y + bottom / 2 - check->height() / 2);
        label->setX(x + check->width() + gap);
    }
    Create::movie_clip(this, QStringLiteral("workingAreaNew_btn"), 0x000000, QRectF(0, y, App::width, bottom), 0, true);
}

void WorkingAreaNew::initialize()
{
    Task_db::new_workingarea = {};
    rebuild();
    Screen::initialize();
}

void WorkingAreaNew::reopen()
{
    rebuild();
    Screen::initialize();
}

void WorkingAreaNew::backClick()
{
    send(QStringLiteral("NewWorkingAreaBackClose"));
}

void WorkingAreaNew::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void WorkingAreaNew::rebuild()
{
    if (m_list)
        m_list->initialize(1);
}

void WorkingAreaNew::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("workingAreaNewBack_btn")) {
        backClick();
        return;
    }
    if (name == QLatin1String("workingAreaNew_btn")) {
        if (Task_db::new_workingarea.name.trimmed().isEmpty())
            Alert::show(QStringLiteral("Bilgi"), NAME_MISSING, QStringLiteral("Kapat"));
        else
            send(QStringLiteral("NewWorkingDataSuccess"));
        return;
    }
    // A drag of the body is no tap on the band it ends over.
    if (!m_list || m_list->scrollListMoving())
        return;
    if (name == QLatin1String("editName_btn"))
        editText(true);
    else if (name == QLatin1String("editDsc_btn"))
        editText(false);
}

void WorkingAreaNew::editText(bool name)
{
    const QString current = name ? Task_db::new_workingarea.name : Task_db::new_workingarea.dsc;
    QPointer<WorkingAreaNew> self(this);
    // Only "Kaydet" (or Enter) stores: any other close keeps what was there.
    Dialog_db::inputShow(name ? QStringLiteral("Çalışma Planı İsmi") : QStringLiteral("Çalışma Planı Açıklaması"),
                         name ? QStringLiteral("Çalışma planı ismini düzenle")
                              : QStringLiteral("Çalışma planı açıklamasını düzenle"),
                         current, QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, name](bool confirmed, const QString &text) {
                             if (!self || !confirmed)
                                 return;
                             (name ? Task_db::new_workingarea.name : Task_db::new_workingarea.dsc) = text;
                             self->rebuild();
                         });
}
