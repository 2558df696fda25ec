// The election contact list (the app's own contact rows on the paging list) at 1080 x 1920
// offscreen: build and first frame for 1,000, 5,000 and 20,000 rows beside Qt's QListView over
// a model of the same rows, the jump to the end of 20,000 rows, and the frames of a 5,000-row list
// dragged and thrown, alone and on a screen (backdrop and title bar); then other screens' lists
// with their real rows. One table row per figure.

#include "support/BenchTable.h"
#include "component/DrawRoundRect.h"
#include "component/ListLoader.h"
#include "component/PageListLoader.h"
#include "component/ScrollList.h"
#include "data/Bugun_db.h"
#include "data/Randevu_db.h"
#include "data/SecimStatus.h"
#include "data/User_db.h"
#include "modules/task_manager/data/Task_db.h"
#include "modules/task_manager/list/AddUserList.h"
#include "modules/task_manager/list/ProjectList.h"
#include "modules/task_manager/list/TaskNewAssignedUserList.h"
#include "modules/task_manager/list/WorkingAreaList.h"
#include "modules/task_manager/screen/TaskList.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/FrameTicker.h"
#include "platform/Stage.h"
#include "screens/listClip/BugunListClip.h"
#include "screens/listClip/HarcamalarListClip.h"
#include "screens/listClip/RandevuListClip.h"
#include "screens/listClip/ReferanslarListClip.h"
#include "screens/listClip/ReferansSecimListClip.h"
#include "screens/listClip/VacationTalepListClip.h"
#include "settings/App.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

using platform::Node;

namespace {

constexpr QSize SCREEN(1080, 1920);
const int SIZES[] = {1000, 5000, 20000};
constexpr int RUNS = 5;

// The contacts every list shows: the name and the status line of the real rows.
void fillContacts(int count)
{
    static const char *const first[] = {"Ayşe", "Mehmet", "Zeynep", "Mustafa", "Elif", "Çağrı", "Gülşen", "İbrahim"};
    static const char *const last[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk", "Aydın", "Arslan"};
    User_db::referans_secim_ar.clear();
    User_db::referans_secim_ar.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString code = QString::number(i % 6);
        User_db::referans_secim_ar.append(
            {QString::number(200000 + i),
             QStringLiteral("%1 %2 (%3)").arg(QString::fromUtf8(first[i % 8]), QString::fromUtf8(last[(i / 8) % 8])).arg(10000 + i),
             QStringLiteral("0532 100 %1").arg(i % 10000, 4, 10, QLatin1Char('0')), QString(), code,
             SecimStatus::getStatus(code), QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
    }
    User_db::secim_filter_type = QStringLiteral("-1");
    User_db::secim_user_search.clear();
}

// The same rows for QListView: the name over the status line.
class ContactModel : public QAbstractListModel {
public:
    ContactModel(int count, QSize rowSize) : m_count(count), m_size(rowSize) {}
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int i = index.row();
        switch (role) {
        case Qt::DisplayRole: {
            const User_db::SecimContactRecord &r = User_db::referans_secim_ar.at(i);
            return QString(r.name + QLatin1Char('\n') + r.durum + QStringLiteral(" / ") + r.date);
        }
        case Qt::SizeHintRole:
            return m_size;
        default:
            return {};
        }
    }

private:
    int m_count;
    QSize m_size;
};

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

class Bench {
public:
    Bench() : m_stage(SCREEN), m_frame(SCREEN, QImage::Format_ARGB32_Premultiplied)
    {
        m_screen = new Node(QStringLiteral("screen"));
        m_stage.root()->addChild(m_screen);
        platform::Clock::setSource([this] { return m_now; });
        platform::FrameTicker::instance().setManual(true);
        fillContacts(SIZES[std::size(SIZES) - 1]);
        // The peer's rows are as high as ours.
        auto *row = new ReferansSecimListClip(0);
        m_screen->addChild(row);
        m_rowSize = QSize(SCREEN.width(), int(row->height()));
        m_screen->removeChild(row);
    }

    void render()
    {
        QPainter p(&m_frame);
        m_stage.render(&p, QRectF(), QRect(0, 0, SCREEN.width(), SCREEN.height()));
    }

    // The contact list as the screen has it; the list that does not scroll makes every row.
    // Another screen's rows go on the plain list, as those screens have them.
    ListLoaderBase *newList(int rows, bool scroll = true, const RowFactory &ownRows = {}, double top = 100 * App::scale)
    {
        ListLoaderBase *list = nullptr;
        if (ownRows) {
            auto *plain = new ListLoader(top, 0, ownRows, rows);
            m_screen->addChild(plain);
            plain->initialize(0, QVariant(), scroll);
            list = plain;
        } else if (scroll) {
            auto *paged = new PageListLoader(top, 0, rowClass<ReferansSecimListClip>(), rows);
            m_screen->addChild(paged);
            paged->initialize(rows, 1);
            list = paged;
        } else {
            auto *still = new ListLoader(top, 0, rowClass<ReferansSecimListClip>(), rows);
            m_screen->addChild(still);
            still->initialize(0, QVariant(), false);
            list = still;
        }
        return list;
    }
    template <class T>
    static T *find(Node *node)
    {
        for (Node *child : node->children()) {
            if (auto *hit = qobject_cast<T *>(child))
                return hit;
            if (T *deeper = find<T>(child))
                return deeper;
        }
        return nullptr;
    }

    // The expense items list: its one row draws every item of the answer.
    static QString expenseAnswer(int items)
    {
        QString out;
        for (int i = 0; i < items; ++i)
            out += QStringLiteral("%1~2026-12-%2~Toplantı dönüşü taksi~%3.%4~%5~Üye İlişkileri~Ulaşım|")
                       .arg(i + 1)
                       .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(40 + i % 300)
                       .arg(i % 100, 2, 10, QLatin1Char('0'))
                       .arg(i % 3 == 0 ? 1 : 0);
        return out;
    }
    ListLoaderBase *expenseList(int items)
    {
        auto *list = new ListLoader(100 * App::scale, 0, rowClass<HarcamalarListClip>(), 1);
        m_screen->addChild(list);
        list->initialize();
        if (HarcamalarListClip *row = find<HarcamalarListClip>(list))
            row->harcamaSuccess(expenseAnswer(items));
        return list;
    }
    double expenseBuildAndFirstFrame(int items)
    {
        std::vector<double> runs;
        for (int r = 0; r < RUNS; ++r) {
            QElapsedTimer t;
            t.start();
            ListLoaderBase *list = expenseList(items);
            render();
            runs.push_back(msSince(t));
            dropList(list);
        }
        return BenchTable::median(runs);
    }
    // Frames of one drag down the expense list, as for the contact rows.
    std::vector<double> expenseDrag(int items)
    {
        ListLoaderBase *list = expenseList(items);
        render();
        std::vector<double> drag;
        for (int gesture = 0; gesture < 3; ++gesture)
            dragOnce(24, 60, drag, nullptr);
        dropList(list);
        return drag;
    }
    // One drag up from y 1700 (a move every 8 ms), each move's frame timed into drag, then the
    // throw run out: its frames drawn and timed into fling, or only advanced without one.
    void dragOnce(double step, int moves, std::vector<double> &drag, std::vector<double> *fling)
    {
        double y = 1700;
        m_stage.press({540, y});
        for (int i = 0; i < moves; ++i) {
            m_now += 8;
            y -= step;
            QElapsedTimer t;
            t.start();
            m_stage.move({540, y});
            render();
            drag.push_back(msSince(t));
        }
        m_stage.release({540, y});
        while (platform::FrameTicker::instance().listenerCount() > 0) {
            m_now += 8;
            QElapsedTimer t;
            t.start();
            platform::FrameTicker::instance().advance();
            if (fling) {
                render();
                fling->push_back(msSince(t));
            }
        }
    }
    void dropList(ListLoaderBase *list)
    {
        m_screen->removeChild(list);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    double buildAndFirstFrame(int rows, bool scroll = true, const RowFactory &ownRows = {})
    {
        std::vector<double> runs;
        for (int r = 0; r < RUNS; ++r) {
            QElapsedTimer t;
            t.start();
            ListLoaderBase *list = newList(rows, scroll, ownRows);
            render();
            runs.push_back(msSince(t));
            dropList(list);
        }
        return BenchTable::median(runs);
    }

    // The peer's view over the model as the screen would have it, laid out.
    static void showInView(QListView &view, ContactModel &model)
    {
        view.setUniformItemSizes(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setFont(platform::Fonts::font(platform::Fonts::REGULAR, 22 * App::scale));
        view.setModel(&model);
        view.resize(SCREEN);
        view.doItemsLayout();
    }

    double listViewBuildAndFirstFrame(int rows)
    {
        std::vector<double> runs;
        const QSize rowSize = m_rowSize;
        for (int r = 0; r < RUNS; ++r) {
            QElapsedTimer t;
            t.start();
            ContactModel model(rows, rowSize);
            QListView view;
            showInView(view, model);
            QPainter p(&m_frame);
            view.render(&p);
            p.end();
            runs.push_back(msSince(t));
        }
        return BenchTable::median(runs);
    }

    // scrollListEndPosition on a list of contact rows just built and drawn, with the frame drawn after it.
    double jumpToEnd(int rows)
    {
        std::vector<double> runs;
        for (int r = 0; r < RUNS; ++r) {
            auto *list = static_cast<ListLoader *>(newList(rows, true, rowClass<ReferansSecimListClip>()));
            render();
            QElapsedTimer t;
            t.start();
            list->scrollListEndPosition();
            render();
            runs.push_back(msSince(t));
            dropList(list);
        }
        return BenchTable::percentile(runs, 1.0);
    }

    // Frames of six drags (finger moving 24 px every 8 ms) and of the throw after each. On a
    // screen the list lies on a white backdrop under a title bar, as the app's list screens have
    // it, and faster drags (96 px every 8 ms) and their throws go on through the whole list.
    // With still set, the same frame of the list on a screen is drawn again that many times
    // instead: what the machine alone spreads a frame's time by.
    void dragAndThrow(int rows, std::vector<double> &drag, std::vector<double> &fling, const RowFactory &ownRows = {},
                      bool onScreen = false, size_t still = 0)
    {
        QPointer<Node> backdrop;
        QPointer<Node> bar;
        if (onScreen) {
            backdrop = new Node(QStringLiteral("bg"));
            m_screen->addChild(backdrop);
            DrawRoundRect::Action(backdrop, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        }
        ListLoaderBase *list = newList(rows, true, ownRows, onScreen ? App::navigation_height : 100 * App::scale);
        if (onScreen) {
            bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Rehber"), QStringLiteral("BackIcon"),
                                          QStringLiteral("back_btn"));
            m_screen->addChild(bar);
        }
        render();
        Node *content = list->getChildByName(QStringLiteral("container_mc"));
        const double step = onScreen ? 96 : 24;
        double before = content ? content->y() + 1 : 0;
        for (size_t i = 0; i < still; ++i) {
            QElapsedTimer t;
            t.start();
            render();
            fling.push_back(msSince(t));
        }
        for (int gesture = 0;
             still == 0 && (onScreen ? (content && content->y() < before && gesture < 1000) : gesture < 6); ++gesture) {
            before = content ? content->y() : 0;
            dragOnce(step, onScreen ? 15 : 60, drag, &fling);
        }
        if (onScreen && still == 0)
            std::fprintf(stderr, "bench_lists: on a screen, %zu drag and %zu throw frames, to y %.0f\n", drag.size(),
                         fling.size(), content ? content->y() : 0.0);
        dropList(list);
        for (Node *n : {backdrop.data(), bar.data()}) {
            if (n)
                m_screen->removeChild(n);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // QListView scrolled by the same steps, one frame each.
    std::vector<double> listViewScrollFrames(int rows, int frames)
    {
        ContactModel model(rows, m_rowSize);
        QListView view;
        showInView(view, model);
        std::vector<double> out;
        for (int i = 0; i < frames; ++i) {
            QElapsedTimer t;
            t.start();
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 24);
            QPainter p(&m_frame);
            view.render(&p);
            p.end();
            out.push_back(msSince(t));
        }
        return out;
    }

private:
    platform::Stage m_stage;
    QImage m_frame;
    Node *m_screen = nullptr;
    qint64 m_now = 1'000'000;
    QSize m_rowSize;
};

// One list of another screen with its real rows: build and first frame, then its drag frames
// (and throw frames where asked) beside QListView's scroll frames.
void ownListRows(Bench &bench, BenchTable &table, const QString &what, const RowFactory &rows,
                 const std::vector<double> &qt, bool throwRow)
{
    using T = BenchTable;
    const QString ms = QStringLiteral("ms");
    const QString target = QStringLiteral("<= 4");
    table.add(QStringLiteral("%1 build + first frame, 5000 rows").arg(what), bench.buildAndFirstFrame(5000, true, rows), ms,
              QStringLiteral("<= 4"));
    std::vector<double> drag;
    std::vector<double> fling;
    bench.dragAndThrow(5000, drag, fling, rows);
    table.add(QStringLiteral("%1 drag frame, 5000 rows (median)").arg(what), T::median(drag), ms, target,
              T::ratio(T::median(drag), T::median(qt)));
    if (throwRow)
        table.add(QStringLiteral("%1 throw frame, 5000 rows (median)").arg(what), T::median(fling), ms, target,
                  T::ratio(T::median(fling), T::median(qt)));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Fonts::load();
    App::setMetrics(SCREEN.width(), SCREEN.height());
    App::ios = true;

    Bench bench;
    bench.buildAndFirstFrame(200);  // warm the fonts and the glyph caches
    bench.listViewBuildAndFirstFrame(200);

    using T = BenchTable;
    T table;
    for (int rows : SIZES) {
        const double ours = bench.buildAndFirstFrame(rows);
        const double theirs = bench.listViewBuildAndFirstFrame(rows);
        // The list's first frame is the frame after a change like any other; the longest list
        // is held against the model view instead.
        table.add(QStringLiteral("list build + first frame, %1 rows").arg(rows), ours, QStringLiteral("ms"),
                  rows == 20000 ? QStringLiteral("<= 0.5x QListView") : QStringLiteral("<= 4"), T::ratio(ours, theirs));
        table.add(QStringLiteral("  QListView, %1 rows").arg(rows), theirs, QStringLiteral("ms"), QStringLiteral("-"),
                  QStringLiteral("1.00"));
    }
    // What building every row at once would cost (the list that does not scroll does so).
    table.add(QStringLiteral("  every row made at once, 5000 rows"), bench.buildAndFirstFrame(5000, false), QStringLiteral("ms"));

    table.add(QStringLiteral("jump to the end + its frame, 20000 rows (max)"), bench.jumpToEnd(20000), QStringLiteral("ms"),
              QStringLiteral("<= 16"));

    std::vector<double> drag;
    std::vector<double> fling;
    bench.dragAndThrow(5000, drag, fling);
    const std::vector<double> qt = bench.listViewScrollFrames(5000, int(drag.size()));
    const QString target = QStringLiteral("<= 4");
    const QString ms = QStringLiteral("ms");
    std::vector<double> screenDrag;
    std::vector<double> screenFling;
    bench.dragAndThrow(5000, screenDrag, screenFling, {}, true);
    for (const auto &[what, frames] :
         {std::pair{QStringLiteral("drag"), &drag}, std::pair{QStringLiteral("throw"), &fling},
          std::pair{QStringLiteral("drag on a screen"), &screenDrag},
          std::pair{QStringLiteral("throw on a screen"), &screenFling}}) {
        table.add(QStringLiteral("%1 frame, 5000 rows (median)").arg(what), T::median(*frames), ms, target,
                  T::ratio(T::median(*frames), T::median(qt)));
        table.add(QStringLiteral("%1 frame, 5000 rows (p95)").arg(what), T::percentile(*frames, 0.95), ms, target,
                  T::ratio(T::percentile(*frames, 0.95), T::percentile(qt, 0.95)));
        table.add(QStringLiteral("%1 frame, 5000 rows (max)").arg(what), T::percentile(*frames, 1.0), ms, target,
                  T::ratio(T::percentile(*frames, 1.0), T::percentile(qt, 1.0)));
    }
    // The same frame again as many times as the throw had frames: how far the machine alone
    // spreads one frame's time.
    std::vector<double> none;
    std::vector<double> still;
    bench.dragAndThrow(5000, none, still, {}, true, screenFling.size());
    table.add(QStringLiteral("  the same frame on a screen drawn %1 times (median)").arg(still.size()), T::median(still),
              ms);
    table.add(QStringLiteral("  the same frame on a screen drawn %1 times (max)").arg(still.size()),
              T::percentile(still, 1.0), ms);
    table.add(QStringLiteral("  QListView scroll frame, 5000 rows (median)"), T::median(qt), ms, QStringLiteral("-"),
              QStringLiteral("1.00"));
    // The leave requests with their real rows: three lines, two ticks, a pencil on some.
    for (int i = 0; i < 5000; ++i) {
        const QString day = QStringLiteral("2030-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        User_db::talep_ar.append({day, day, QStringLiteral("Yıllık İzin"), QStringLiteral("%1 gün").arg(1 + i % 9),
                                  QString::number(i % 7), i % 5 == 0 ? QStringLiteral("Birim amirinin onayı ile") : QString(),
                                  QString::number(i)});
    }
    const RowFactory talep = rowClass<VacationTalepListClip>();
    ownListRows(bench, table, QStringLiteral("leave requests"), talep, qt, true);
    for (int items : {50, 500}) {
        table.add(QStringLiteral("expense items list build + first frame, %1 items").arg(items),
                  bench.expenseBuildAndFirstFrame(items), ms, QStringLiteral("<= 4"));
    }
    const std::vector<double> expenseDrag = bench.expenseDrag(500);
    table.add(QStringLiteral("expense items drag frame, 500 items (median)"), T::median(expenseDrag), ms, target);
    table.add(QStringLiteral("expense items drag frame, 500 items (p95)"), T::percentile(expenseDrag, 0.95), ms, target);
    table.add(QStringLiteral("expense items drag frame, 500 items (max)"), T::percentile(expenseDrag, 1.0), ms, target);
    // The visit calendar's list mode: a picture placeholder, a name and a time, an arrow.
    for (int i = 0; i < 5000; ++i) {
        Bugun_db::Record r;
        r.r_id = QString::number(i);
        r.sicil_no = QString::number(52000 + i);
        r.name = QStringLiteral("Üye %1 Yılmaz").arg(i);
        r.r_tarih = QStringLiteral("2030-%1-%2 10:30:00").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        r.fields = 12;
        Bugun_db::list_ar.append(r);
    }
    const RowFactory visits = rowClass<BugunListClip>();
    ownListRows(bench, table, QStringLiteral("visit calendar list"), visits, qt, true);
    // The own references with their real rows, every one on the plain list.
    for (int i = 0; i < 5000; ++i)
        User_db::referans_ar.append({QString::number(i + 1), QString::number(200000 + i),
                                     QStringLiteral("Ayşe Yılmaz (%1)").arg(i)});
    const RowFactory referans = rowClass<ReferanslarListClip>();
    ownListRows(bench, table, QStringLiteral("references"), referans, qt, true);
    // The appointment search's members.
    for (int i = 0; i < 5000; ++i)
        Randevu_db::list_ar.append({QString::number(i + 1), QString::number(60000 + i), QStringLiteral("Ahmet Yılmaz %1").arg(i),
                                    QStringLiteral("Yılmaz Mühendislik"), QString(), QString(), QStringLiteral("Kadıköy"),
                                    QString(), QString(), QString(), QStringLiteral("0"), QStringLiteral("0"), QString(),
                                    QString()});
    const RowFactory members = rowClass<RandevuListClip>();
    ownListRows(bench, table, QStringLiteral("appointment search"), members, qt, true);
    // The task lists' rows, as the own list builds them.
    QList<TaskRowRecord> tasks;
    for (int i = 0; i < 5000; ++i) {
        TaskRowRecord r;
        r.id = QString::number(i + 1);
        r.name = QStringLiteral("Görev %1: üye listesini güncelle ve raporu hazırla").arg(i);
        r.createdBy = QStringLiteral("10101");
        r.taskComplete = QString::number(i % 3);
        r.date = i % 7 ? QStringLiteral("2030-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                       : QString();
        tasks.append(r);
    }
    const QVariant taskData = QVariant::fromValue(tasks);
    const RowFactory taskRows = [taskData](int index, const QVariant &) -> ListRow * { return new TaskList(index, taskData); };
    ownListRows(bench, table, QStringLiteral("task list"), taskRows, qt, false);
    // The projects screen's rows, each read from the store by its id.
    QStringList projectIds;
    for (int i = 0; i < 5000; ++i) {
        const QString id = QString::number(i + 1);
        Task_db::project_dict.insert(id, {id, QStringLiteral("10101"), QStringLiteral("Proje %1: üye ziyaretleri ve arşiv").arg(i),
                                          QString(), QString::number(i % 3), i % 7 ? QStringLiteral("2030-05-%1").arg(1 + i % 28) : QStringLiteral("-"),
                                          QStringLiteral("0")});
        projectIds.append(id);
    }
    const QVariant projectData = QVariant::fromValue(projectIds);
    const RowFactory projectRows = [projectData](int index, const QVariant &) -> ListRow * {
        return new ProjectList(index, projectData);
    };
    ownListRows(bench, table, QStringLiteral("project list"), projectRows, qt, false);
    Task_db::project_dict.clear();
    // The person picker's rows under a search that marks every name.
    QList<PickerEntry> people;
    for (int i = 0; i < 5000; ++i) {
        const QString name = QStringLiteral("Hakan Yıldız Karaman %1").arg(i);
        people.append({QString::number(10000 + i), name, name, QStringLiteral("an")});
    }
    const QVariant peopleData = QVariant::fromValue(people);
    const RowFactory peopleRows = [peopleData](int index, const QVariant &) -> ListRow * {
        return new AddUserList(index, peopleData);
    };
    ownListRows(bench, table, QStringLiteral("person picker"), peopleRows, qt, true);
    // The people list of a new task.
    QList<NameEntry> taskPeople;
    for (int i = 0; i < 5000; ++i)
        taskPeople.append({QString::number(20000 + i), QStringLiteral("Kişi Adı Soyadı %1").arg(i)});
    const QVariant taskPeopleData = QVariant::fromValue(taskPeople);
    const RowFactory taskPeopleRows = [taskPeopleData](int index, const QVariant &) -> ListRow * {
        return new TaskNewAssignedUserList(index, taskPeopleData);
    };
    ownListRows(bench, table, QStringLiteral("new-task people"), taskPeopleRows, qt, false);
    // The working plans' rows.
    QList<TaskWorkareaRecord> plans;
    for (int i = 0; i < 5000; ++i)
        plans.append({QString::number(i + 1), QStringLiteral("10101"),
                      QStringLiteral("Çalışma planı %1: şubenin yıllık hedefleri ve eğitimleri").arg(i), QString(),
                      i % 9 ? QStringLiteral("2030-%1-10").arg(1 + i % 12, 2, 10, QLatin1Char('0')) : QStringLiteral("-")});
    const QVariant planData = QVariant::fromValue(plans);
    const RowFactory planRows = [planData](int index, const QVariant &) -> ListRow * {
        return new WorkingAreaList(index, planData);
    };
    ownListRows(bench, table, QStringLiteral("working plans"), planRows, qt, false);
    table.note(QStringLiteral("lists: ratio = ours / QListView over a model of the same rows in this run; frames "
                              "rendered whole at %1x%2 offscreen; six drags and throws of the list alone on the "
                              "stage, and on a screen (white backdrop, title bar) fast drags and throws from the "
                              "first row to the last; the same frame: the list on a screen standing still, drawn again "
                              "as many times as the throw had frames; the jump is scrollListEndPosition on a list just "
                              "built, with the frame after it, the longest of %3").arg(SCREEN.width()).arg(SCREEN.height()).arg(RUNS));
    table.print();
    return 0;
}
