/*
 * Carries the new-task flow for screens that hold a task list: plus button, form, creation and
 * retry. The list and the form report through one listener to onChild, which opens or hides the
 * form, starts the creation or asks the shell for a task's details. Opening and loading are left
 * to the subclass. The shell's bottom menu is switched by paired messages, so each path that shows
 * the form must hide the menu and each that closes it must show it again.
 */
#include "NewTaskHost.h"

#include "TaskNew.h"
#include "component/Create.h"
#include "component/ListRow.h"
#include "modules/task_manager/data/TaskCreate.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBar.h"

NewTaskHost::NewTaskHost(const QString &name) : Screen(name) {}

void NewTaskHost::send(const QString &message)
{
    platform::DataEvent event(ListRow::DATA, message);
    dispatchEvent(event);
}

bool NewTaskHost::plusShown() const
{
    // False before addPlus as well as while the button is hidden.
    return m_plus && m_plus->isVisible();
}

void NewTaskHost::addPlus(const QString &hitName)
{
    m_plus = Create::movie_clip(this, QStringLiteral("plus"));
    platform::Symbol *plus = Create::icon(m_plus, QStringLiteral("icon_plus_64"), QStringLiteral("plus_icon"), 1,
                                          QRectF(), false, true, true, 0x3CB371);
    NavigationBar::showNamedSize(plus);
    const double side = px(100);
    // A square px(20) from the right edge and px(10) above the bottom bar: on a width of 750 with
    // px(100) equal to 100 it starts at x 630.
    const QRectF area(App::width - side - px(20), App::height - App::bottom_height - side - px(10), side, side);
    if (plus)
        plus->setXY(area.center().x() - plus->width() / 2, area.center().y() - plus->height() / 2);
    // The transparent area carries the name taps are matched by. It is a child of m_plus, so
    // hiding that removes picture and target together.
    Create::movie_clip(m_plus, hitName, 0x000000, area, 0, true);
}

void NewTaskHost::addForm()
{
    m_form = new TaskNew;
    addChild(m_form);
    // The form is built with the screen but stays hidden until openForm.
    m_form->disposeTemporarily();
    listen(m_form);
}

void NewTaskHost::listen(platform::Node *list)
{
    list->addEventListener(ListRow::DATA, [this](platform::Event &e) {
        onChild(static_cast<platform::DataEvent &>(e).data);
    });
}

void NewTaskHost::onChild(const QString &message)
{
    if (message == QLatin1String("NewTask")) {
        openForm();
    } else if (message == QLatin1String("NewTaskBackClose")) {
        send(QStringLiteral("ShowBottomMenu"));
        if (m_form)
            m_form->disposeTemporarily();
    } else if (message == QLatin1String("NewTaskDataSuccess")) {
        send(QStringLiteral("ShowBottomMenu"));
        if (m_form)
            m_form->disposeTemporarily();
        // The form is already hidden and the menu back while the request runs; the failure branch
        // has to undo both.
        create();
    } else {
        // Any message not named above is taken as a row asking for its details, so a new message
        // from the form or the list needs its own branch before this one.
        send(QStringLiteral("showDetails"));
    }
}

LatestLoad::Guard NewTaskHost::createGuard() const
{
    // The sender drops the answer once this screen is gone.
    return [] { return true; };
}

void NewTaskHost::create()
{
    // Taken when the request starts and asked again when it ends; a false result drops the outcome
    // silently, with no alert, reload or reopened form.
    const LatestLoad::Guard live = createGuard();
    TaskCreate::send(
        this, QStringLiteral("0"), QString(),
        [this, live] {
            if (!live())
                return;
            send(QStringLiteral("showDetails"));
            // Reloads so that the list beneath the details is requested again after the creation.
            load();
        },
        [this, live](TaskCreate::Failure) {
            if (!live())
                return;
            Alert::show(QStringLiteral("Uyarı"), TaskCreate::FAILED, QStringLiteral("Kapat"));
            // The form comes back with what was typed.
            if (!m_form)
                return;
            // onChild has shown the menu again, so it must be hidden before the form returns.
            send(QStringLiteral("HideBottomMenu"));
            m_form->reopen();
        });
}

void NewTaskHost::askRetry()
{
    // The question may still be open when the screen is gone; the guarded pointer then makes the
    // answer do nothing. A further failure asks again, so retries go on until one succeeds or the
    // user declines.
    QPointer<NewTaskHost> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Görev listesi çekilemedi. Tekrar denemek ister misin?"),
                     QStringLiteral("Tekrar Dene"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             self->load();
                     });
}
