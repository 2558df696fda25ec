/*
 * Runs the whole app for a test: the constructor and the destructor clear the static stores,
 * bootFirstFrame() builds the stage with Main on its root, and boot() adds the remaining screens.
 * After that the methods read or steer the shell that Main holds. A boot has to come before the
 * screen readers, raise(), back() and the screenshots, as they work on the stage and shell it
 * makes. Both screenshot methods go through the layout check and share save().
 */
#include "AppHarness.h"

#include "LayoutCheck.h"

#include "Main.h"
#include "StartProject.h"
#include "screens/pdks/UyarilarListClip.h"
#include "component/ButtonFont.h"
#include "component/Screen.h"
#include "data/Bildirim_db.h"
#include "data/Bugun_db.h"
#include "data/Date_db.h"
#include "data/Dialog_db.h"
#include "data/Image_db.h"
#include "data/Kisiler_db.h"
#include "data/Menu_db.h"
#include "data/Profile_db.h"
#include "data/Randevu_db.h"
#include "data/Rapor_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "data/Yerler_db.h"
#include "events/NavigationEvent.h"
#include "net/service/BusySign.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/DateTimePicker.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "screens/dialog/Alert.h"
#include "screens/maps/MapsControl.h"
#include "screens/maps/MapsScreen.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "setup/AppScene.h"
#include "setup/Scn.h"
#include "utils/AppSharedObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTest>

AppHarness::AppHarness(QSize size) : m_size(size)
{
    resetStores();
}

AppHarness::~AppHarness()
{
    // A harness that never booted has no stage, and nothing to tear down. Otherwise m_main goes
    // first, while the stage that shows it still stands: it is a plain pointer, deleted by hand
    // here.
    if (m_stage) {
        delete m_main;
        m_stage.reset();
    }
    // Carries out deletions still queued by deleteLater(), whatever object they belong to, before
    // the stores are cleared; left queued, their destructors would run later, against the state of
    // the next harness.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetStores();
}

void AppHarness::resetStores()
{
    // The settings are copied before App::reset() and handed back right after it, which is how
    // they outlast the reset.
    const SettingsValues settings = SettingsFile::current();
    App::reset();
    App::configure(settings);
    User_db::reset();
    Menu_db::reset();
    Dialog_db::reset();
    Image_db::reset();
    Uyari_db::reset();
    Bildirim_db::reset();
    Date_db::reset();
    Takvim_db::reset();
    Kisiler_db::reset();
    Profile_db::reset();
    Bugun_db::reset();
    Randevu_db::reset();
    Rapor_db::reset();
    Yerler_db::reset();
    Task_db::reset();
    Scn::reset();
    AppScene::reset();
    Alert::reset();
    FontSettings::reset();
    ButtonFont::reset();
    MapsControl::reset();
    AppSharedObject::reset();
    UyarilarListClip::reset();
    BusySign::reset();
    // No dialog pops up in a test: the date and time pickers answer when the test says so.
    platform::DateTimePicker::setInstance(std::make_unique<platform::RecordingDateTimePicker>());
}

platform::RecordingDateTimePicker &AppHarness::picker()
{
    // The cast gives null once a test has installed a picker of another type, so picker() is for
    // runs that keep the one resetStores() put in.
    auto *recording = qobject_cast<platform::RecordingDateTimePicker *>(platform::DateTimePicker::instance());
    Q_ASSERT(recording);
    return *recording;
}

// Call it after the harness is constructed, since the constructor resets AppSharedObject, and
// before the boot, so that the start-up finds the account.
void AppHarness::storeSignIn(const ServiceFixture::Account &a)
{
    AppSharedObject::save(AppSharedObject::user_id, a.id);
    AppSharedObject::save(AppSharedObject::user_name, a.name);
    AppSharedObject::save(AppSharedObject::user_sicil_no, a.sicilNo);
    AppSharedObject::save(AppSharedObject::user_temsilci, a.temsilcilik);
    AppSharedObject::save(AppSharedObject::user_zone, a.zone);
}

void AppHarness::boot()
{
    bootFirstFrame();
    // Tests reach any screen at once; a launch makes the rest after its first frame.
    m_main->shell()->finishScreens();
}

void AppHarness::bootFirstFrame()
{
    platform::Fonts::load();
    m_stage = std::make_unique<platform::Stage>(m_size);
    m_stage->show();
    // Main gets the same size as the stage, 540 by 960 unless the test asks for another.
    m_main = new Main(QSizeF(m_size), QStringLiteral("Test"));
    m_stage->root()->addChild(m_main);
}

StartProject *AppHarness::shell() const
{
    // Null until a boot has made Main.
    return m_main ? m_main->shell() : nullptr;
}

QStringList AppHarness::visibleScreens() const
{
    QStringList out;
    for (Screen *s : shell()->screens()) {
        if (s->isVisible())
            out.append(s->name());
    }
    return out;
}

QStringList AppHarness::shownScreens() const
{
    // Drops exact names and keeps the order of the rest: MapsScreen, Background and Secim visible
    // gives Secim alone.
    QStringList out = visibleScreens();
    out.removeAll(QStringLiteral("MapsScreen"));
    out.removeAll(QStringLiteral("Background"));
    return out;
}

Screen *AppHarness::screen(const QString &name) const
{
    return shell()->screen(name);
}

void AppHarness::raise(const QString &id, const QVariantMap &extra)
{
    NavigationEvent::raise(shell(), id, extra);
}

void AppHarness::back()
{
    m_stage->key(Qt::Key_Back);
}

bool AppHarness::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The condition is tried before the clock is read, so one that already holds returns at once
    // without running the event loop, and one that comes true in the last 5 ms wait still counts.
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

QString AppHarness::savePng(const QString &name)
{
    // A layout fault is recorded without ending this method, so the picture of a faulty screen is
    // still written for a look.
    LayoutCheck::verify(*m_stage, name, __FILE__, __LINE__);
    return save(m_stage->grabImage(), name);
}

QImage AppHarness::shot(const QString &name)
{
    LayoutCheck::verify(*m_stage, name, __FILE__, __LINE__);
    QImage img = m_stage->grabImage();
    save(img, name);
    return img;
}

QString AppHarness::save(const QImage &img, const QString &name)
{
#ifdef TESTS_OUTPUT_DIR
    const QString dir = QStringLiteral(TESTS_OUTPUT_DIR);
#else
    const QString dir = QDir::tempPath();
#endif
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    // Written aside and renamed: a copy of the run reading the picture back never finds it half
    // written by another.
    QSaveFile file(path);
    // Only commit() puts the new file in place. When opening or encoding fails, QSaveFile drops
    // its temporary copy and an earlier picture of that name stays; the path is returned either
    // way.
    if (file.open(QIODevice::WriteOnly) && img.save(&file, "PNG"))
        file.commit();
    return path;
}
