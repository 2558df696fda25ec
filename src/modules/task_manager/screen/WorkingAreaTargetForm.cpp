#include "WorkingAreaTargetForm.h"

#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListLoader.h"
#include "component/ListRow.h"
#include "data/Dialog_db.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/WorkingAreaTargetNewList.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QDateTime>

WorkingAreaTargetForm::WorkingAreaTargetForm(const QString &name, const QString &title)
    : Screen(name), m_title(title)
{
    onTap([this](platform::TouchEvent &e) { onTouch(e); });
    QPointer<WorkingAreaTargetForm> self(this);
    User_db::registerForget([self] {
        if (!self)
            return;
        ++self->m_session;
        // new_target is blank by now: the body drops what it showed.
        self->disposeTemporarily();
        self->rebuild();
    });
}

ListLoader *WorkingAreaTargetForm::body() const
{
    return m_list;
}

void WorkingAreaTargetForm::onAddedToStage()
{
    Create::movie_clip(this, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    m_list = new ListLoader(App::top_height, App::bottom_height, rowClass<WorkingAreaTargetNewList>(), 1);
    m_list->setName(QStringLiteral("target_new_list"));
    addChild(m_list);
    m_list->disposeTemporarily();
    m_bar = new NavigationBar(App::top_height, m_title, QStringLiteral("icon_close_32"),
                              QStringLiteral("targetNewBack_btn"));
    addChild(m_bar);
    m_bar->colorChange(0x222B37, 0xFFFFFF);
}

void WorkingAreaTargetForm::disposeTemporarily()
{
    // A date chosen after the form has gone would land in another opening's record.
    m_date.cancel();
    Screen::disposeTemporarily();
}

void WorkingAreaTargetForm::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

void WorkingAreaTargetForm::rebuild()
{
    if (m_list)
        m_list->initialize(1);
}

void WorkingAreaTargetForm::onTouch(platform::TouchEvent &e)
{
    const QString name = e.targetName();
    if (name == QLatin1String("targetNewBack_btn")) {
        backClick();
        return;
    }
    if (name == QLatin1String("editDate_btn")) {
        openDate();
        return;
    }
    if (name == QLatin1String("editName_btn") || name == QLatin1String("editDsc_btn")) {
        // A drag of the body is no tap on the band it ends over.
        if (!m_list || m_list->scrollListMoving())
            return;
        const bool isName = name == QLatin1String("editName_btn");
        editText(isName, isName ? Task_db::new_target.targetName : Task_db::new_target.dsc);
        return;
    }
    controlTapped(name);
}

void WorkingAreaTargetForm::editText(bool name, const QString &text)
{
    QPointer<WorkingAreaTargetForm> self(this);
    const int session = m_session;
    // Only "Kaydet" (or Enter) saves: any other close keeps what was there.
    Dialog_db::inputShow(name ? QStringLiteral("Hedef İsmi") : QStringLiteral("Hedef Açıklaması"),
                         name ? QStringLiteral("Hedef ismini düzenle") : QStringLiteral("Hedef açıklamasını düzenle"),
                         text, QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, session, name](bool confirmed, const QString &typed) {
                             if (self && confirmed && self->m_session == session)
                                 self->textSaved(name, typed);
                         });
}

void WorkingAreaTargetForm::openDate()
{
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    // A date that is no day ("-", "0000-00-00") starts on today.
    const std::optional<QDate> shown = Task_db::dueDay(Task_db::new_target.date);
    request.date = shown ? *shown : QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    request.acceptLabel = QStringLiteral("Tamam");
    request.cancelLabel = QStringLiteral("Vazgeç");
    m_date.open(this, request, [this](const QDate &day) { dateSaved(TaskNew::dateText(day)); });
}
