// The task module's five pickers inside the running module: narrowing and red marks while the
// user types, picks and closes with their callbacks, the person picker's kept rows, the target
// picker's plan names, taps on a moving list, and how a picker looks.

#include "support/AppHarness.h"
#include "support/Keyboard.h"
#include "support/TaskModuleTest.h"
#include "component/ListLoader.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/PickerListRow.h"
#include "modules/task_manager/screen/AddUser.h"
#include "modules/task_manager/screen/GroupAdd.h"
#include "modules/task_manager/screen/MessageInputClip.h"
#include "modules/task_manager/screen/ProjectAdd.h"
#include "modules/task_manager/screen/TargetAdd.h"
#include "modules/task_manager/screen/WorkingAreaAdd.h"
#include "net/service/Preloader.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "settings/App.h"
#include "setup/Scn.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QFileInfo>
#include <QApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QtTest>

namespace {

using Marks = QList<std::pair<qsizetype, qsizetype>>;

// The empty entry between the two bars must give no row: six people remain. The names mix capitals
// with dotted and dotless i, which the narrowing has to treat alike.
const QString kPeople = QStringLiteral(
    "10101~Can Demir|10102~ANAR Kaya|10103~Hakan Yıldız|10104~İsmail Şahin||10105~Burak Aydın|10106~Işıl Er");

// Reduces the rows to their ids, in order, so that a test compares both the choice and the order
// of the rows at once.
QStringList idsOf(const QList<PickerEntry> &rows)
{
    QStringList out;
    for (const PickerEntry &e : rows)
        out << e.id;
    return out;
}

} // namespace

// The tests fill the Task_db lists by hand, open one of the shared pickers in Scn with
// initialize(), and type into its real search field. Results are read in two ways: rows() tells
// what the picker holds, drawnRows() what stands in the scene. Data set by hand has to come after
// openModule(), which puts its own in place.
class TestTaskPickers : public TaskModuleTest {
    Q_OBJECT

    void openModule(QSize size = QSize(540, 960))
    {
        app = std::make_unique<AppHarness>(size);
        // Stored before boot(), so the application starts on the home screen instead of the
        // sign-in.
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        app->raise("MenuGorevStart");
        // Both loads must be over before the lists below are replaced, or a late answer would
        // overwrite them.
        QVERIFY(fx->waitForRequests("get-project"));
        QVERIFY(fx->waitForRequests("get-target"));
        QVERIFY(idle());
        Task_db::person_list = kPeople;
        Task_db::project_ar = {{"g1", "Saha Ekibi", {}, {}}, {"g2", "Eğitim Komisyonu", {}, {}}};
        Task_db::project_full_list = {{"p1", "10101", "Üye Anketi", {}, "0", {}, {}},
                                      {"p2", "10101", "Bina Bakımı", {}, "0", {}, {}}};
        // Only w1 is in the dictionary, while the list has w1 and w2. The target picker finds the
        // plan's name through the dictionary; the plan picker shows both rows of the list.
        Task_db::workarea_dict = {{"w1", {"w1", "10101", "Yıllık Plan", {}, {}}}};
        Task_db::workarea_list = {Task_db::workarea_dict.value("w1"), {"w2", "10101", "Bahar Planı", {}, {}}};
        const TaskTargetRecord planned{"t1", "w1", {}, "10101", "Üye Artışı", {}, {}, {}};
        // Its plan w9 is in neither store, so this target is the case of a name without brackets.
        const TaskTargetRecord loose{"t2", "w9", {}, "10101", "Eğitim Günleri", {}, {}, {}};
        Task_db::target_dict = {{"t1", planned}, {"t2", loose}};
        Task_db::target_list = {planned, loose};
    }

    // An unknown name falls through to the working area picker; eachPicker() compares the picker's
    // own name, so a misspelt one fails there.
    static EntityPicker *picker(const QString &name)
    {
        if (name == "AddUser")
            return Scn::ADD_USER;
        if (name == "GroupAdd")
            return Scn::ADD_GROUP;
        if (name == "ProjectAdd")
            return Scn::ADD_PROJECT;
        if (name == "TargetAdd")
            return Scn::ADD_TARGET;
        return Scn::ADD_WORKING_AREA;
    }
    // The rows the list has drawn, top to bottom.
    QList<PickerListRow *> drawnRows(EntityPicker *p) const
    {
        // All pickers use the same row class in one scene, so only rows under the given picker are
        // taken. The scene's order is one of stacking, hence the sort by height on screen.
        QList<PickerListRow *> out;
        for (QGraphicsItem *item : app->stage().scene()->items(Qt::AscendingOrder)) {
            auto *row = dynamic_cast<PickerListRow *>(item);
            if (row && row->isVisible() && p->isAncestorOf(row))
                out << row;
        }
        std::sort(out.begin(), out.end(), [](PickerListRow *a, PickerListRow *b) {
            return a->scenePos().y() < b->scenePos().y();
        });
        return out;
    }
    // Null when the row was narrowed away or is not drawn, so a test checks the result or has
    // first compared the ids.
    PickerListRow *drawnRow(EntityPicker *p, const QString &id) const
    {
        for (PickerListRow *row : drawnRows(p)) {
            if (row->entry().id == id)
                return row;
        }
        return nullptr;
    }
    // Half of the standard row height below the row's top, which is the middle of a row whose name
    // fits on one line.
    static QPointF middleOf(PickerListRow *row)
    {
        return row->mapToScene(QPointF(App::width / 2, px(PickerListRow::HEIGHT) / 2));
    }
    // Sends key presses to the field's widget, since narrowing has to follow from what a user
    // types.
    static void type(EntityPicker *p, const QString &text)
    {
        Keyboard::type(p->searchBar()->field()->widget(), text);
    }
    // Deletes from the end, one key at a time, so the list narrows at each step. The cursor must
    // stand behind the text, as it does after typing, for the loop to come to its end.
    static void clearTyped(EntityPicker *p)
    {
        QWidget *w = p->searchBar()->field()->widget();
        while (!p->searchBar()->field()->text().isEmpty())
            QTest::keyClick(w, Qt::Key_Backspace);
    }

private slots:
    void init()
    {
        QVERIFY(startService());
    }
    // The application goes first, while the service it talks to still stands.
    void cleanup()
    {
        app.reset();
        fx.reset();
    }

    void narrowing_data()
    {
        // A mark is a pair of start and length, counted from 0 in the drawn name.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("markedId");
        QTest::addColumn<Marks>("marks");
        // In "Hakan Yıldız" the letters "an" stand at 3 and 4, giving {3, 2}. The row "ANAR Kaya"
        // is kept by the same text in capitals.
        QTest::newRow("an in any case, every occurrence")
            << "an" << QStringList{"10101", "10102", "10103"} << "10103" << Marks{{3, 2}};
        QTest::newRow("an at the start of a capitalised name") << "an" << QStringList{"10101", "10102", "10103"}
                                                               << "10102" << Marks{{0, 2}};
        // "ANAR Kaya" has an a at 0, 2, 6 and 8, and each is marked on its own. Only "Işıl Er" has
        // none and leaves.
        QTest::newRow("a repeated letter marks each place")
            << "a" << QStringList{"10101", "10102", "10103", "10104", "10105"} << "10102"
            << Marks{{0, 1}, {2, 1}, {6, 1}, {8, 1}};
        // Dots on the i are ignored, other letters are not: "Işıl" stays out because its second
        // letter is ş and not s.
        QTest::newRow("is finds a dotted capital I") << "is" << QStringList{"10104"} << "10104" << Marks{{0, 2}};
        QTest::newRow("a dotless i finds the dotted one, marks in place")
            << "ıs" << QStringList{"10104"} << "10104" << Marks{{0, 2}};
        QTest::newRow("dotted and dotless alike") << "işil" << QStringList{"10106"} << "10106" << Marks{{0, 4}};
        QTest::newRow("nothing typed keeps every row, unmarked")
            << "" << QStringList{"10101", "10102", "10103", "10104", "10105", "10106"} << "10103" << Marks{};
        // With no rows left there is nothing to mark, and the empty id ends the test before the
        // marks are read.
        QTest::newRow("found in no name") << "xq" << QStringList{} << "" << Marks{};
    }
    void narrowing()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, kept);
        QFETCH(QString, markedId);
        QFETCH(Marks, marks);
        openModule();
        AddUser *p = Scn::ADD_USER;
        p->initialize([](const QString &, const QString &) {});
        QCOMPARE(idsOf(p->rows()).size(), 6);
        // For the empty case a letter is typed and deleted again, so the full list comes from
        // narrowing back and not from the untouched opening.
        type(p, typed.isEmpty() ? "a" : typed);
        if (typed.isEmpty())
            clearTyped(p);
        QCOMPARE(idsOf(p->rows()), kept);
        // An empty result hides the list itself, so both the picker's own state and the visible
        // item are checked.
        QCOMPARE(p->listShown(), !kept.isEmpty());
        QCOMPARE(p->list()->isVisible(), !kept.isEmpty());
        if (markedId.isEmpty())
            return;
        PickerListRow *row = drawnRow(p, markedId);
        QVERIFY(row);
        QCOMPARE(row->label()->marks(), marks);
        QCOMPARE(row->label()->markColor(), QRgb(0xFF0000));
        // The search arrow picks nothing and leaves the picker as it is.
        QVERIFY(app->stage().tapNamed("send_btn"));
        QVERIFY(p->isVisible());
        QCOMPARE(idsOf(p->rows()), kept);
    }

    void eachPicker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("close");
        // The ids are in the order of the source lists; the pickers do not sort.
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("pickedId");
        QTest::addColumn<QString>("pickedName");
        QTest::newRow("people") << "AddUser" << "Kişi Ekle" << "Eklemek istediğin kişinin adını yaz.."
                                << "addUserBack_btn"
                                << QStringList{"10101", "10102", "10103", "10104", "10105", "10106"} << "10103"
                                << "Hakan Yıldız";
        QTest::newRow("groups") << "GroupAdd" << "Grup Ekle" << "Grup arama yapmak için buraya yaz"
                                << "addProjectBack_btn" << QStringList{"g1", "g2"} << "g2" << "Eğitim Komisyonu";
        QTest::newRow("projects") << "ProjectAdd" << "Göreve Proje Bağla" << "Proje aramak yapmak için buraya yaz"
                                  << "addProjectBack_btn" << QStringList{"p1", "p2"} << "p1" << "Üye Anketi";
        // The row is drawn as "Üye Artışı (Yıllık Plan)", but the callback must get the name
        // without the brackets.
        QTest::newRow("targets: the name without its plan")
            << "TargetAdd" << "Hedef Ekle" << "Arama yapmak için buraya yaz" << "addProjectBack_btn"
            << QStringList{"t1", "t2"} << "t1" << "Üye Artışı";
        QTest::newRow("working plans") << "WorkingAreaAdd" << "Çalışma Alanı Ekle" << "Arama yapmak için buraya yaz"
                                       << "addProjectBack_btn" << QStringList{"w1", "w2"} << "w2" << "Bahar Planı";
    }
    void eachPicker()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, hint);
        QFETCH(QString, close);
        QFETCH(QStringList, ids);
        QFETCH(QString, pickedId);
        QFETCH(QString, pickedName);
        openModule();
        EntityPicker *p = picker(name);
        QVERIFY(p);
        QCOMPARE(p->name(), name);
        QVERIFY(!p->isVisible());

        QStringList got;
        int cancels = 0;
        // The empty second argument asks for the picker's own title; the third is called when the
        // picker is closed without a pick.
        p->initialize([&](const QString &id, const QString &n) { got << id + "|" + n; }, {}, [&] { ++cancels; });
        QVERIFY(p->isVisible());
        QCOMPARE(p->shownTitle(), title);
        QCOMPARE(p->searchBar()->placeholderLabel()->text(), hint);
        QVERIFY(p->searchBar()->field()->isVisible());
        QCOMPARE(idsOf(p->rows()), ids);

        // A second opening replaces title and callbacks; the first caller hears nothing more.
        QStringList second;
        // Opened again while still open. This must not count as a cancel for the first caller: the
        // counter is still 0 afterwards, as the check for 1 after the next close shows.
        p->initialize([&](const QString &id, const QString &n) { second << id + "|" + n; }, "Başka Başlık");
        QCOMPARE(p->shownTitle(), "Başka Başlık");
        PickerListRow *row = drawnRow(p, pickedId);
        QVERIFY(row);
        app->stage().tap(middleOf(row));
        QCOMPARE(second, QStringList{pickedId + "|" + pickedName});
        QCOMPARE(got, QStringList{});
        QVERIFY(!p->isVisible());
        // The search field has a widget behind it, so its hiding is checked apart from the
        // picker's.
        QVERIFY(!p->searchBar()->field()->isVisible());

        // The close icon: the cancel callback once, then hidden; without one it just hides.
        p->initialize([&](const QString &id, const QString &n) { got << id + "|" + n; }, {}, [&] { ++cancels; });
        // The title given at the previous opening does not stick.
        QCOMPARE(p->shownTitle(), title);
        QVERIFY(app->stage().tapNamed(close));
        QCOMPARE(cancels, 1);
        QVERIFY(!p->isVisible());
        QVERIFY(!p->searchBar()->field()->isVisible());
        // No cancel callback this time, and the one from the opening before must not be called in
        // its place: the counter stays at 1.
        p->initialize([&](const QString &id, const QString &n) { got << id + "|" + n; });
        QVERIFY(app->stage().tapNamed(close));
        QCOMPARE(cancels, 1);
        QCOMPARE(got, QStringList{});
        QVERIFY(!p->isVisible());
        // A hidden picker calls nothing.
        p->pick(pickedId, pickedName);
        QCOMPARE(got, QStringList{});
    }

    void keptPersonRows()
    {
        openModule();
        AddUser *p = Scn::ADD_USER;
        QStringList got;
        p->initialize([&](const QString &id, const QString &) { got << id; });
        type(p, "an");
        const QList<PickerListRow *> drawn = drawnRows(p);
        QCOMPARE(drawn.size(), 3);
        // The second of the narrowed rows is "ANAR Kaya"; picking it closes the picker and leaves
        // the narrowed rows to be kept.
        app->stage().tap(middleOf(drawn.at(1)));
        QCOMPARE(got, QStringList{"10102"});

        // The same narrowed rows, marks included, at the top, under an empty box; a change of
        // the staff list does not reach them.
        Task_db::person_list = "20001~Anıl Koç";
        // Moved away from the top, so the next opening has to bring the list back there.
        p->list()->scrollListEndPosition();
        p->initialize([&](const QString &id, const QString &) { got << id; });
        QCOMPARE(idsOf(p->rows()), (QStringList{"10101", "10102", "10103"}));
        QCOMPARE(p->searchBar()->field()->text(), "");
        QVERIFY(p->searchBar()->placeholderLabel()->isVisible());
        QVERIFY(drawnRow(p, "10103"));
        QCOMPARE(drawnRow(p, "10103")->label()->marks(), (Marks{{3, 2}}));
        // The first row begins under the top bar and the search band; the tolerance of one pixel
        // allows for rounding.
        QVERIFY(qAbs(drawnRows(p).first()->scenePos().y() - (App::top_height + App::bottom_height)) < 1);
        // The first keystroke narrows the full list again.
        type(p, "ı");
        // The old staff list is narrowed, not the new one: "ANAR Kaya" is missing as it has no i
        // of either kind, and "Anıl Koç" is missing although it would match.
        QCOMPARE(idsOf(p->rows()), (QStringList{"10101", "10103", "10104", "10105", "10106"}));

        // A search that leaves nothing hides the list; the next opening reads the staff list anew.
        type(p, "q");
        // The box now holds "ıq", which no name contains. With no rows left to keep, the next
        // opening turns to the store.
        QVERIFY(!p->listShown());
        p->cancel();
        p->initialize([&](const QString &id, const QString &) { got << id; });
        QCOMPARE(idsOf(p->rows()), QStringList{"20001"});
        QCOMPARE(drawnRow(p, "20001")->label()->marks(), Marks{});

        // Sign-out forgets the kept rows with the rest of the session.
        User_db::forgetSession();
        QVERIFY(!p->isVisible());
        QVERIFY(p->rows().isEmpty());
        QVERIFY(!p->searchBar()->field()->isVisible());
    }

    void othersRebuild()
    {
        openModule();
        GroupAdd *p = Scn::ADD_GROUP;
        p->initialize([](const QString &, const QString &) {});
        type(p, "ekib");
        QCOMPARE(idsOf(p->rows()), QStringList{"g1"});
        p->cancel();
        // Added while the picker is closed. The other pickers keep nothing, so the next opening
        // shows the new group and no old marks.
        Task_db::project_ar.append({"g3", "Ekibin Sözcüleri", {}, {}});
        p->initialize([](const QString &, const QString &) {});
        QCOMPARE(idsOf(p->rows()), (QStringList{"g1", "g2", "g3"}));
        QCOMPARE(drawnRow(p, "g1")->label()->marks(), Marks{});
        // Each keystroke reads the groups again.
        Task_db::project_ar.removeFirst();
        type(p, "ekib");
        QCOMPARE(idsOf(p->rows()), QStringList{"g3"});
        QCOMPARE(drawnRow(p, "g3")->label()->marks(), (Marks{{0, 4}}));

        // An empty source shows no rows, though rows were shown before.
        p->cancel();
        Task_db::project_ar.clear();
        p->initialize([](const QString &, const QString &) {});
        QVERIFY(!p->listShown());
        QVERIFY(!p->list()->isVisible());
        QVERIFY(drawnRows(p).isEmpty());
        // Only the list goes when there is nothing to show; the search field stays.
        QVERIFY(p->searchBar()->field()->isVisible());
    }

    void targetPlans_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<Marks>("marks"); // of the planned target's row
        QTest::newRow("nothing typed") << "" << QStringList{"t1", "t2"} << Marks{};
        // The bracketed plan is drawn but not searched: text found only there keeps no row.
        QTest::newRow("only in a plan's name") << "yıllık" << QStringList{} << Marks{};
        // In "Üye Artışı (Yıllık Plan)" the ı stands at 7 and 9 in the name and at 13 and 16 in
        // the brackets. The name keeps the row, then the whole drawn text is marked. "Eğitim
        // Günleri" stays because its dotted i counts too.
        QTest::newRow("in the name and the plan, both marked")
            << "ı" << QStringList{"t1", "t2"} << Marks{{7, 1}, {9, 1}, {13, 1}, {16, 1}};
    }
    void targetPlans()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, kept);
        QFETCH(Marks, marks);
        openModule();
        TargetAdd *p = Scn::ADD_TARGET;
        p->initialize([](const QString &, const QString &) {});
        // A plan in the store is shown in brackets; one that is not leaves the name alone.
        QCOMPARE(drawnRow(p, "t1")->label()->text(), "Üye Artışı (Yıllık Plan)");
        QCOMPARE(drawnRow(p, "t2")->label()->text(), "Eğitim Günleri");
        if (!typed.isEmpty())
            type(p, typed);
        QCOMPARE(idsOf(p->rows()), kept);
        QCOMPARE(p->list()->isVisible(), !kept.isEmpty());
        // The marks belong to t1, so they are read only where that row is kept.
        if (kept.contains("t1"))
            QCOMPARE(drawnRow(p, "t1")->label()->marks(), marks);
    }

    void longNameKeepsToItsRow()
    {
        openModule();
        // Eight repeats are far wider than the row, so the name wraps; the short second name is
        // there to show where the next row begins.
        Task_db::person_list = "1~" + QString("Uzun İsimli Mühendis ").repeated(8).trimmed() + "|2~Can Demir";
        AddUser *p = Scn::ADD_USER;
        p->initialize([](const QString &, const QString &) {});
        const QList<PickerListRow *> rows = drawnRows(p);
        QCOMPARE(rows.size(), 2);
        const QRectF text = rows.at(0)->label()->mapToScene(rows.at(0)->label()->boundingRect()).boundingRect();
        QVERIFY(rows.at(0)->label()->textHeight() > px(PickerListRow::HEIGHT));
        // The next row starts below the wrapped text, not under it.
        QVERIFY(rows.at(1)->scenePos().y() >= text.bottom());
        // A wrapped row is as high as its text plus 20 units, so the distance between the rows
        // follows the text and not the fixed height.
        QVERIFY(qAbs(rows.at(1)->scenePos().y() - rows.at(0)->scenePos().y() -
                     (rows.at(0)->label()->textHeight() + px(20))) < 2);
    }

    void movingTapsDropped()
    {
        openModule();
        QStringList people;
        // Forty rows make the list long enough to scroll under the finger.
        for (int i = 0; i < 40; ++i)
            people << QString("%1~Kişi %2").arg(30000 + i).arg(i);
        Task_db::person_list = people.join('|');
        AddUser *p = Scn::ADD_USER;
        QStringList got;
        p->initialize([&](const QString &id, const QString &) { got << id; });
        PickerListRow *row = drawnRow(p, "30003");
        QVERIFY(row);
        const QPointF at = middleOf(row);
        app->stage().press(at);
        // Ten steps of 4 pixels upwards, then back to the start: press and release are at the same
        // point, so only the movement in between tells this from a tap.
        for (int dy = 4; dy <= 40; dy += 4)
            app->stage().move(at + QPointF(0, -dy));
        app->stage().move(at);
        app->stage().release(at);
        QCOMPARE(got, QStringList{});
        QVERIFY(p->isVisible());
        // Once at rest, the same row picks.
        QVERIFY(AppHarness::waitFor([&] { return !p->list()->scrollListMoving(); }));
        QTest::qWait(50);
        // The row is looked up again, since it may stand elsewhere after the scroll.
        app->stage().tap(middleOf(drawnRow(p, "30003")));
        QCOMPARE(got, QStringList{"30003"});
    }

    void looks_data() { addLookSizes(); }
    void looks()
    {
        QFETCH(QSize, size);
        openModule(size);
        const QString tag = sizeTag(size);
        AddUser *p = Scn::ADD_USER;
        p->initialize([](const QString &, const QString &) {}, "Görevi Yönlendir");
        type(p, "an");
        QVERIFY(QFileInfo::exists(app->savePng("taskpickers-people-" + tag)));
        const QImage img = app->stage().grabImage();
        // pixel() returns the alpha in the top byte; it is masked off so that the colours can be
        // written as plain RGB.
        const auto at = [&](double x, double y) { return img.pixel(QPoint(int(x), int(y))) & 0xFFFFFF; };
        // The light top bar, the grey search band under it, white below the third (last) row.
        QCOMPARE(at(App::width * 0.8, 3), QRgb(0xF6F8F9));
        QCOMPARE(at(3, App::top_height + 3), QRgb(0xE9EDF0));
        const double rowsTop = App::top_height + App::bottom_height;
        // The text "an" leaves three rows, so this point, 40 units below the third, must show the
        // bare background.
        QCOMPARE(at(App::width / 2, rowsTop + 3 * px(PickerListRow::HEIGHT) + px(40)), QRgb(0xFFFFFF));
        QCOMPARE(at(App::width / 2, App::height - 3), QRgb(0xFFFFFF));
        // The close icon at the left of the bar is drawn dark.
        bool icon = false;
        // Walks along the middle of the bar over its first 100 units; one dark pixel is enough, so
        // the icon's exact shape does not matter.
        for (double x = 0; x < px(100); ++x)
            icon = icon || qRed(at(x, App::top_height / 2)) < 0x80;
        QVERIFY(icon);
        // The first row: a grey person icon in the left column, red marks in its name.
        bool tinted = false;
        for (double x = px(25); x < px(75); ++x)
            tinted = tinted || at(x, rowsTop + px(PickerListRow::HEIGHT) / 2) != 0xFFFFFF;
        QVERIFY(tinted);
        // Looks for a nearly red pixel and not for pure red, since letter edges are blended with
        // the background. The first row is "Can Demir", whose "an" is marked. Once red is found
        // the inner loop no longer runs.
        bool red = false;
        for (double y = rowsTop; y < rowsTop + px(PickerListRow::HEIGHT); ++y) {
            for (double x = px(100); x < App::width / 2 && !red; ++x) {
                const QRgb c = at(x, y);
                red = qRed(c) > 0xC0 && qGreen(c) < 0x60 && qBlue(c) < 0x60;
            }
        }
        QVERIFY(red);

        // The person picker is closed first, so that the second picture shows the target picker
        // alone.
        Scn::ADD_USER->cancel();
        Scn::ADD_TARGET->initialize([](const QString &, const QString &) {});
        QVERIFY(QFileInfo::exists(app->savePng("taskpickers-targets-" + tag)));
    }
};

// This test also has its own main(), so the static lists and pickers it changes are not shared
// with the form's test.
QTEST_MAIN(TestTaskPickers)
#include "tst_taskpickers.moc"
