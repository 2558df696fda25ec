// The task module's store and its answer readers, without the app: the details stack and the
// rights over it, name lists, due days, and the text and JSON rows of the task endpoint.

#include "data/User_db.h"
#include "modules/task_manager/data/TaskAnswer.h"
#include "modules/task_manager/data/TaskRows.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QtTest>

namespace {

// Fields go in by position: id, creator, assigned people, copied people, and a fifth left empty.
// The two people lists are texts of the form "id~name|id~name", so a list left out is an empty
// text and stands for nobody.
TaskDetailRecord task(const QString &id, const QString &createdBy, const QString &assigned = {},
                      const QString &info = {})
{
    return {id, createdBy, assigned, info, {}};
}

// The missing id (nullopt, not an empty text) is what tells a project's settings from a task on
// the details stack.
TaskDetailRecord projectSettings(const QString &createdBy)
{
    return {std::nullopt, createdBy, {}, {}, {}};
}

// Takes the month counted from 1 and reads the day and time in the machine's local zone, giving
// milliseconds since the epoch. Expected days hold in whatever zone the tests run.
qint64 at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
}

} // namespace

// QtTest calls the private slots by itself, and a slot named with "_data" fills the table for its
// namesake, which then runs once per row. The stores under test are static, so init() and
// cleanup() wrap each of those runs and no row sees what another left behind. Expected rights
// depend on the user number 10101 that init() sets after the resets.
class TestTaskStore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        User_db::reset();
        Task_db::reset();
        User_db::SICIL_NO = "10101";
    }
    void cleanup()
    {
        // Dropped before anything else reads the time: loaderRunsOnce installs a lambda that
        // refers to its own local variable, which no longer exists once that test has returned.
        platform::Clock::setSource({});
        Task_db::reset();
        User_db::reset();
    }

    void detailsStack()
    {
        Task_db::detailsAdd(task("5", "10102"));
        // Same id as the top entry but with someone assigned, so the check on the assigned text
        // shows that the newer record won, not merely that the size stayed at one.
        Task_db::detailsAdd(task("5", "10102", "10101~Ayşe"));
        QCOMPARE(Task_db::details_ar.size(), 1);  // a reload replaces the top
        QCOMPARE(Task_db::detailsObject()->taskAssigned, "10101~Ayşe");
        Task_db::detailsAdd(task("9", "10103"));
        QCOMPARE(Task_db::details_ar.size(), 2);
        QCOMPARE(Task_db::detailsTaskId(), "9");

        // A project's settings replace a project's settings, and go over a task.
        Task_db::details_ar.clear();
        Task_db::detailsAdd(task("9", "10103"));
        // An entry without an id does not match task 9, so it is stacked above it. The second
        // settings entry does match the first, as both lack an id, and takes its place even though
        // the creator differs.
        Task_db::detailsAdd(projectSettings("10101"));
        QCOMPARE(Task_db::details_ar.size(), 2);
        Task_db::detailsAdd(projectSettings("10102"));
        QCOMPARE(Task_db::details_ar.size(), 2);
        QCOMPARE(Task_db::detailsObject()->createdBy, "10102");
        // The top has no id here, and the caller gets an empty text for it.
        QCOMPARE(Task_db::detailsTaskId(), "");

        // The top is a project's settings at this point, and the update makes task 9 the top
        // although the ids differ.
        Task_db::detailsUpdate(task("9", "10104"));
        QCOMPARE(Task_db::detailsTaskId(), "9");
        Task_db::removeDetails();
        Task_db::removeDetails();
        Task_db::removeDetails();  // nothing left: harmless
        QVERIFY(!Task_db::detailsObject());
        // On an empty stack an update adds nothing. Only detailsAdd starts a stack.
        Task_db::detailsUpdate(task("1", "x"));
        QVERIFY(Task_db::details_ar.isEmpty());
    }

    // Each row holds a stack, bottom entry first, and the three answers expected for user 10101.
    void rights_data()
    {
        QTest::addColumn<QList<TaskDetailRecord>>("stack");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("info");
        QTest::addColumn<bool>("assigned");
        using L = QList<TaskDetailRecord>;
        QTest::newRow("empty stack") << L{} << false << false << false;
        QTest::newRow("creator") << L{task("1", "10101")} << true << false << false;
        // Task 2 was created by 10102 and assigned to 10103, so the edit right can only come from
        // task 1 lying in the same stack.
        QTest::newRow("parent's creator edits a sub-task")
            << L{task("1", "10101"), task("2", "10102", "10103~Zeynep")} << true << false << false;
        // Being the creator rules out the info right, though 10101 is on the copied list. The
        // assigned right works otherwise: it can hold together with the admin right, as a later
        // row shows.
        QTest::newRow("copied creator is admin, not info user")
            << L{task("1", "10101", "", "10102~Mehmet|10101~Ayşe")} << true << false << false;
        QTest::newRow("copied stranger") << L{task("1", "10102", "", "10105~Elif|10101~Ayşe")} << false << true << false;
        QTest::newRow("assigned") << L{task("1", "10102", "10101~Ayşe")} << false << false << true;
        QTest::newRow("assigned creator keeps the redirect") << L{task("1", "10101", "10101~Ayşe")} << true << false << true;
        QTest::newRow("stranger only changes the status")
            << L{task("1", "10102", "10103~Zeynep", "10105~Elif")} << false << false << false;
        // Ids must be equal as a whole. 10101 is found inside 101010 and 910101, 1010 is its
        // beginning, and "10101 " has a space at the end that is not trimmed away; none of them
        // may give a right.
        QTest::newRow("an id inside another is no match")
            << L{task("1", "101010", "1010~X|910101~Y", "10101 ~Z")} << false << false << false;
        QTest::newRow("no copied people") << L{task("1", "10102", "", "")} << false << false << false;
    }
    void rights()
    {
        QFETCH(QList<TaskDetailRecord>, stack);
        QFETCH(bool, admin);
        QFETCH(bool, info);
        QFETCH(bool, assigned);
        // Set directly instead of through detailsAdd, so the replacing rule for equal ids cannot
        // change the stack a row describes.
        Task_db::details_ar = stack;
        QCOMPARE(Task_db::taskEditAdmin(), admin);
        QCOMPARE(Task_db::taskInfoUser(), info);
        QCOMPARE(Task_db::taskAssignedUser(), assigned);
    }

    void nameLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("op");  // "+id~name" or "-id"
        QTest::addColumn<QString>("result");
        QTest::newRow("append to empty") << "" << "+5~Ali" << "5~Ali";
        QTest::newRow("append") << "5~Ali" << "+7~Veli" << "5~Ali|7~Veli";
        // The id alone decides what a duplicate is: the entry already there keeps its name, and
        // the new name "Başka" is dropped.
        QTest::newRow("duplicate id") << "5~Ali|7~Veli" << "+7~Başka" << "5~Ali|7~Veli";
        // The bar and the tilde in the name become spaces. Kept as they are, "A|B~C" would later
        // read as the end of one entry and a further person with the id B.
        QTest::newRow("separators in a name") << "5~Ali" << "+8~A|B~C" << "5~Ali|8~A B C";
        QTest::newRow("empty id") << "5~Ali" << "+~Kimse" << "5~Ali";
        QTest::newRow("remove first") << "5~Ali|7~Veli|9~Can" << "-5" << "7~Veli|9~Can";
        QTest::newRow("remove middle") << "5~Ali|7~Veli|9~Can" << "-7" << "5~Ali|9~Can";
        QTest::newRow("remove last") << "5~Ali|7~Veli|9~Can" << "-9" << "5~Ali|7~Veli";
        QTest::newRow("remove the only") << "5~Ali" << "-5" << "";
        QTest::newRow("remove a missing id") << "5~Ali|7~Veli" << "-8" << "5~Ali|7~Veli";
        // Looking for the text "5~" would hit inside "55~Ali" first. The entry's whole id has to
        // be compared.
        QTest::newRow("remove by whole id") << "55~Ali|5~Veli" << "-5" << "55~Ali";
    }
    void nameLists()
    {
        QFETCH(QString, list);
        QFETCH(QString, op);
        QFETCH(QString, result);
        const QString arg = op.mid(1);
        // section('~', 1) runs to the end of the text, so for "8~A|B~C" the id is "8" and the name
        // reaches nameListAdd as "A|B~C" with its separators still in it.
        const QString out = op.startsWith('+') ? Task_db::nameListAdd(list, arg.section('~', 0, 0), arg.section('~', 1))
                                               : Task_db::nameListRemove(list, arg);
        QCOMPARE(out, result);
        // Bars stand only between entries, so removing the first, the last or the only entry has
        // to take the neighbouring bar along.
        QVERIFY(!out.startsWith('|') && !out.endsWith('|'));
    }

    void lookupsAndGroups()
    {
        QCOMPARE(Task_db::groupServiceId(), "");
        // Group 3 comes twice but appears once in the joined ids, at its first place. The next
        // call shows that storing replaces the earlier groups instead of adding to them.
        Task_db::storeGroups({{"3", "A", "", ""}, {"7", "B", "", ""}, {"3", "A", "", ""}});
        QCOMPARE(Task_db::groupServiceId(), "3,7");
        Task_db::storeGroups({{"7", "B", "", ""}});
        QCOMPARE(Task_db::groupServiceId(), "7");

        Task_db::personObjAdd("10101", "Ayşe");
        QCOMPARE(Task_db::personObjName("10101"), "Ayşe");
        QCOMPARE(Task_db::personObjName("99999"), "");

        // The plan's name comes from the plans loaded, not the target's own copy.
        Task_db::target_dict.insert("4", {"4", "2", "Plan A", "10101", "Hedef", "", "-", "2026-01-01"});
        QCOMPARE(Task_db::targetName("4"), "Hedef");
        QCOMPARE(Task_db::targetDate("4"), "2026-01-01");
        // The target carries the plan id "2" and its own copy "Plan A", but no plan 2 is loaded
        // yet, so the name is empty.
        QCOMPARE(Task_db::targetWorkingName("4"), "");
        Task_db::workarea_dict.insert("2", {"2", "10101", "Çalışma Planı", "", ""});
        QCOMPARE(Task_db::targetWorkingName("4"), "Çalışma Planı");
        QCOMPARE(Task_db::projectName("nope"), "");
    }

    void loaderRunsOnce()
    {
        qint64 now = at(2026, 3, 15, 10);
        // The lambda captures by reference, so assigning to now is enough to move the clock.
        platform::Clock::setSource([&] { return now; });
        Task_db::loader();
        now = at(2026, 4, 2, 10);
        Task_db::loader();
        QCOMPARE(Task_db::CURRENT_YEAR, 2026);
        // Months are counted from 0 here, unlike in at(): March is 2. Had the second loader() call
        // read the clock again, the month would be 3 and the day 2.
        QCOMPARE(Task_db::CURRENT_MONTH, 2);
        QCOMPARE(Task_db::CURRENT_DATE, 15);
        QCOMPARE(Task_db::SELECT_MONTH, 2);
    }

    void signOutKeepsCardMode()
    {
        Task_db::TASK_PREVIEW = "1";
        Task_db::person_list = "10101~Ayşe";
        Task_db::group_id = {"3"};
        Task_db::details_ar = {task("1", "10101")};
        // Set to false first, so that finding it true afterwards proves that signing out put it
        // back.
        Task_db::DATE_LOAD = false;
        // Called on the user store, yet it has to clear the task store's people, groups and
        // details too, or the next user would see them.
        User_db::forgetSession();
        QCOMPARE(Task_db::TASK_PREVIEW, "1");
        QCOMPARE(Task_db::person_list, "");
        QVERIFY(Task_db::group_id.isEmpty() && Task_db::details_ar.isEmpty());
        QVERIFY(Task_db::DATE_LOAD);
    }

    // Every row is judged at 09:30 on 15 March 2026.
    void overdue_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("overdue");
        // The due day itself already counts as overdue, not just the days after it.
        QTest::newRow("open, due today") << "0" << "2026-03-15" << true;
        QTest::newRow("in progress, yesterday") << "2" << "2026-03-14" << true;
        QTest::newRow("open, tomorrow") << "0" << "2026-03-16" << false;
        QTest::newRow("done, long ago") << "1" << "2020-01-01" << false;
        QTest::newRow("no date") << "0" << "0000-00-00" << false;
        QTest::newRow("not a day") << "0" << "2026-02-30" << false;
        // 1 March has passed, but the text must be a bare day. Text after it makes the date
        // unreadable, and an unreadable date is never overdue.
        QTest::newRow("a time after the day") << "0" << "2026-03-01 10:00:00" << false;
        QTest::newRow("missing part") << "2" << "2026-03" << false;
        QTest::newRow("empty") << "0" << "" << false;
    }
    void overdue()
    {
        QFETCH(QString, status);
        QFETCH(QString, date);
        QFETCH(bool, overdue);
        QCOMPARE(Task_db::isOverdue(status, date, at(2026, 3, 15, 9, 30)), overdue);
    }

    // Projects and a project's tasks: what each filter keeps, in which order, and the store.
    void projectRows_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("projects");
        QTest::addColumn<QStringList>("tasks");
        // Open rows come first, then those in progress, done, and with an unknown status. Among
        // the open projects, 3 is due and comes before the undated 1, although the answer lists 1
        // first.
        QTest::newRow("all") << "4" << QStringList{"3", "1", "4", "2", "5"} << QStringList{"9", "12", "10", "11", "13"};
        QTest::newRow("overdue") << "0" << QStringList{"3", "4"} << QStringList{"9", "10"};
        // Overdue rows are left out of "open" and "in progress": project 3 has status 0 but
        // appears only under "0" and "4". For the same reason the next filter keeps nothing, since
        // project 4 and task 10 are both past due.
        QTest::newRow("open") << "1" << QStringList{"1"} << QStringList{"12"};
        QTest::newRow("in progress") << "2" << QStringList{} << QStringList{};
        QTest::newRow("done") << "3" << QStringList{"2"} << QStringList{"11"};
    }
    void projectRows()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, projects);
        QFETCH(QStringList, tasks);
        const qint64 now = at(2026, 3, 15, 9, 30);
        // Open and undated, done, open and due today (overdue), in progress and past due, an unknown status.
        const QString answer = R"([["1","10101","Açık","","0","0000-00-00","0"],["2","10102","Biten","","1","2026-01-01","7"],
                                   ["3","10101","Bugün","","0","2026-03-15",""],["4","10101","Geç","","2","2026-03-01","0"],
                                   ["5","10101","Başka","","9","2027-01-01","0"],["6","kısa"]])";
        QCOMPARE(TaskRows::storeProjects(answer, filter, now), projects);
        // The full list takes all five readable projects whatever the filter is; row 6 has too few
        // fields and is dropped. Only project_list follows the filter.
        QCOMPARE(Task_db::project_full_list.size(), 5);
        QCOMPARE(Task_db::project_list.size(), projects.size());
        QCOMPARE(Task_db::projectDate("1"), "-");
        QCOMPARE(Task_db::projectTargetId("2"), "7");

        const QString taskAnswer = R"({"a":["9","10101","Geçmiş","0","2026-03-10"],"b":["10","10101","Sürüyor","2","2026-03-14"],
                                       "c":["11","10102","Bitti","1","2026-03-20"],"d":["12","10101","Sonra","0","2026-04-01"],
                                       "e":["13","10101","?","5","0000-00-00"],"f":["14"]})";
        // Must come after storeProjects: row 0 is the project itself, and its name "Biten" is
        // looked up in the store filled above. That row stays under every filter, so the task ids
        // are collected from index 1.
        const QList<TaskRowRecord> rows = TaskRows::projectTasks(QStringLiteral("2"), taskAnswer, filter, now);
        QStringList ids;
        for (qsizetype i = 1; i < rows.size(); ++i)
            ids.append(rows[i].id);
        QCOMPARE(rows.value(0).id, "2");
        QCOMPARE(rows.value(0).name, "Biten");
        QCOMPARE(ids, tasks);
    }
    void projectRowsFromBadAnswers()
    {
        TaskProjectRecord held;
        held.id = QStringLiteral("8");
        // A project is held beforehand, so the first unreadable answer has to empty the list and
        // not just leave it alone.
        Task_db::project_full_list = {held};
        for (const QString &answer : {QString(), QStringLiteral("r=x"), QStringLiteral("null"), QStringLiteral("[1,")}) {
            QVERIFY(TaskRows::storeProjects(answer, QStringLiteral("4"), 0).isEmpty());
            QVERIFY(Task_db::project_full_list.isEmpty());
            // The one row is the project's own, given even though project 8 is no longer in the
            // store.
            QCOMPARE(TaskRows::projectTasks(QStringLiteral("8"), answer, QStringLiteral("4"), 0).size(), 1);
        }
    }

    void textRows_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("rows");
        QTest::newRow("two rows, no trailing bar") << "1~A|2~B" << 2;
        QTest::newRow("a trailing bar adds none") << "1~A|2~B|" << 2;
        QTest::newRow("empty pieces") << "||1~A||" << 1;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("refusal") << "r=x" << 0;
    }
    void textRows()
    {
        QFETCH(QString, answer);
        QFETCH(int, rows);
        QCOMPARE(TaskAnswer::textRows(answer).size(), rows);
    }

    void persons()
    {
        // 10102 has no name part and "~Adsız" has no id, so both are dropped. Zeynep's third field
        // is ignored without losing the entry.
        const QList<NameEntry> people = TaskAnswer::persons("10101~Ayşe Yılmaz|10102|~Adsız|10103~Zeynep~fazla");
        QCOMPARE(people, (QList<NameEntry>{{"10101", "Ayşe Yılmaz"}, {"10103", "Zeynep"}}));
    }

    void groups()
    {
        const auto names = [](const QString &id) { return id == "10101" ? QString("Ayşe") : QString(); };
        // Group 7 ends in a tilde, so its member field is present but empty and the group is kept;
        // group 8 lacks the field and is dropped.
        const QList<TaskGroupRecord> g = TaskAnswer::groups("3~Yönetim~10101,99999|7~Eğitim~|8~kısa", names);
        QCOMPARE(g.size(), 2);
        QCOMPARE(g[0].members, "10101~Ayşe|99999~");  // not among the staff: an empty name
        QCOMPARE(g[0].adminId, "10101");
        QCOMPARE(g[1].members, "");
        QCOMPARE(g[1].adminId, "");
    }

    void jsonForms()
    {
        const QString array = R"([["2","1","Plan","10101","Hedef|1","","0000-00-00","2026-06-01"],
                                  ["1","1","Plan","10101","Hedef~2","a","2026-01-01","0000-00-00"]])";
        // Key "b" stands before "a" on purpose: rows must keep the order they were sent in, while
        // a QJsonObject would hand them out sorted by key.
        const QString object = R"({"b":["2","1","Plan","10101","Hedef|1","","0000-00-00","2026-06-01"],
                                   "a" : ["1","1","Plan","10101","Hedef~2","a","2026-01-01","0000-00-00"]})";
        const auto fromArray = TaskAnswer::targets(array);
        const auto fromObject = TaskAnswer::targets(object);
        QVERIFY(fromArray && fromObject);
        QCOMPARE(fromArray->size(), 2);
        QCOMPARE(fromObject->size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(fromObject->at(i).id, fromArray->at(i).id);
            QCOMPARE(fromObject->at(i).name, fromArray->at(i).name);
        }
        QCOMPARE(fromArray->at(0).date, "-");
        QCOMPARE(fromArray->at(1).due_date, "-");
        // Separators in a name become spaces while reading, because names end up in texts split at
        // bars and tildes.
        QCOMPARE(fromArray->at(0).name, "Hedef 1");

        // Numbers as ids, a project's empty date kept as it came.
        const auto projects = TaskAnswer::projects(R"([[12,"10101","P","d","0","0000-00-00",0],[1,2]])");
        // The ids and the target arrive as numbers and come out as text. The row [1,2] is too
        // short and is skipped without failing the whole answer.
        QVERIFY(projects);
        QCOMPARE(projects->size(), 1);
        QCOMPARE(projects->at(0).id, "12");
        QCOMPARE(projects->at(0).date, "0000-00-00");
        QCOMPARE(projects->at(0).target, "0");

        // A plan's targets: the issue date shown as "-", the due date as sent; "" and null are none.
        const auto planTargets = TaskAnswer::workareaTargets(
            R"([["7","10101","1","Hedef|7","d","0000-00-00","0000-00-00"],["8","10101"]])");
        QVERIFY(planTargets);
        QCOMPARE(planTargets->size(), 1);
        QCOMPARE(planTargets->at(0).workId, "1");
        QCOMPARE(planTargets->at(0).name, "Hedef 7");
        QCOMPARE(planTargets->at(0).iss_date, "-");
        QCOMPARE(planTargets->at(0).due_date, "0000-00-00");
        // An empty answer or null is a valid empty list for a plan's targets, whereas targets()
        // and projects() return no value for the same input, as badJson checks.
        for (const QString &none : {QString(), QStringLiteral("null")}) {
            const auto empty = TaskAnswer::workareaTargets(none);
            QVERIFY(empty && empty->isEmpty());
        }
        QVERIFY(!TaskAnswer::workareaTargets(QStringLiteral("r=x")));
    }

    void badJson_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("json");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("refusal") << "r=x" << false;
        QTest::newRow("cut short") << R"([["1","1","P")" << false;
        QTest::newRow("a number") << "12" << false;
        // The answer is readable JSON, so a value comes back, but no element is a full row and the
        // list is empty. Callers can thus tell "nothing there" from "not readable".
        QTest::newRow("rows of the wrong kind") << R"([1,"a",{"x":1},["1"]])" << true;
        QTest::newRow("empty array") << "[]" << true;
    }
    void badJson()
    {
        QFETCH(QString, answer);
        QFETCH(bool, json);
        const auto targets = TaskAnswer::targets(answer);
        const auto projects = TaskAnswer::projects(answer);
        QCOMPARE(bool(targets), json);
        QCOMPARE(bool(projects), json);
        // The results may be dereferenced only when they hold a value. QCOMPARE leaves the
        // function on a mismatch, so both are known to hold one here.
        if (json)
            QVERIFY(targets->isEmpty() && projects->isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestTaskStore)
#include "tst_taskstore.moc"
