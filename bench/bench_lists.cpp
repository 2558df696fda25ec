// Lists of election contacts (three labels and an icon a row) at 1080 x 1920 offscreen: build
// and first frame for 1,000, 5,000 and 20,000 rows beside Qt's QListView over a model of the
// same rows, the jump to the end of 20,000 rows, and the frames of a 5,000-row list dragged and
// thrown, alone and on a screen (backdrop and title bar). One table row per figure.

#include "support/BenchTable.h"
#include "support/ContactRow.h"
#include "component/DrawRoundRect.h"
#include "component/ListLoader.h"
#include "component/ScrollList.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/FrameTicker.h"
#include "platform/Stage.h"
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

// The same rows for QListView: three lines and the same icon.
class ContactModel : public QAbstractListModel {
public:
    ContactModel(int count, QIcon icon, QSize rowSize) : m_count(count), m_icon(std::move(icon)), m_size(rowSize) {}
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int i = index.row();
        switch (role) {
        case Qt::DisplayRole:
            return QString(ContactRow::nameOf(i) + QLatin1Char('\n') + ContactRow::phoneOf(i) + QLatin1Char('\n') +
                           ContactRow::statusOf(i));
        case Qt::DecorationRole:
            return m_icon;
        case Qt::SizeHintRole:
            return m_size;
        default:
            return {};
        }
    }

private:
    int m_count;
    QIcon m_icon;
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
        QPixmap glyph(QSize(64, 64));
        glyph.fill(Qt::transparent);
        {
            QPainter p(&glyph);
            p.setFont(platform::Fonts::font(platform::Fonts::ICONS, 56));
            p.setPen(QColor(0x0066FF));
            p.drawText(glyph.rect(), Qt::AlignCenter, QString(QChar(0xe0cd)));
        }
        m_icon = QIcon(glyph);
    }

    void render()
    {
        QPainter p(&m_frame);
        m_stage.render(&p, QRectF(), QRect(0, 0, SCREEN.width(), SCREEN.height()));
    }

    ListLoader *newList(int rows, double top = 100 * App::scale)
    {
        auto *list = new ListLoader(top, 0, rowClass<ContactRow>(), rows);
        m_screen->addChild(list);
        return list;
    }
    void dropList(ListLoader *list)
    {
        m_screen->removeChild(list);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    double buildAndFirstFrame(int rows, bool scroll = true)
    {
        std::vector<double> runs;
        for (int r = 0; r < RUNS; ++r) {
            QElapsedTimer t;
            t.start();
            ListLoader *list = newList(rows);
            list->initialize(0, QVariant(), scroll);
            render();
            runs.push_back(msSince(t));
            dropList(list);
        }
        return BenchTable::median(runs);
    }

    double listViewBuildAndFirstFrame(int rows)
    {
        std::vector<double> runs;
        const QSize rowSize(SCREEN.width(), int(ContactRow::HEIGHT * App::scale));
        for (int r = 0; r < RUNS; ++r) {
            QElapsedTimer t;
            t.start();
            ContactModel model(rows, m_icon, rowSize);
            QListView view;
            view.setUniformItemSizes(true);
            view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            view.setIconSize(QSize(64, 64));
            view.setFont(platform::Fonts::font(platform::Fonts::REGULAR, 22 * App::scale));
            view.setModel(&model);
            view.resize(SCREEN);
            view.doItemsLayout();
            QPainter p(&m_frame);
            view.render(&p);
            p.end();
            runs.push_back(msSince(t));
        }
        return BenchTable::median(runs);
    }

    // scrollListEndPosition on a list just built and drawn, with the frame drawn after it.
    double jumpToEnd(int rows)
    {
        std::vector<double> runs;
        for (int r = 0; r < RUNS; ++r) {
            ListLoader *list = newList(rows);
            list->initialize();
            render();
            QElapsedTimer t;
            t.start();
            list->scrollListEndPosition();
            render();
            runs.push_back(msSince(t));
            dropList(list);
        }
        return BenchTable::median(runs);
    }

    // Frames of six drags (finger moving 24 px every 8 ms) and of the throw after each. On a
    // screen the list lies on a white backdrop under a title bar, as the app's list screens have
    // it, and faster drags (96 px every 8 ms) and their throws go on through the whole list.
    void dragAndThrow(int rows, std::vector<double> &drag, std::vector<double> &fling, bool onScreen = false)
    {
        QPointer<Node> backdrop;
        QPointer<Node> bar;
        if (onScreen) {
            backdrop = new Node(QStringLiteral("bg"));
            m_screen->addChild(backdrop);
            DrawRoundRect::Action(backdrop, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        }
        ListLoader *list = newList(rows, onScreen ? App::navigation_height : 100 * App::scale);
        if (onScreen) {
            bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Rehber"), QStringLiteral("BackIcon"),
                                          QStringLiteral("back_btn"));
            m_screen->addChild(bar);
        }
        list->initialize();
        render();
        Node *content = list->getChildByName(QStringLiteral("container_mc"));
        const double step = onScreen ? 96 : 24;
        double before = content ? content->y() + 1 : 0;
        for (int gesture = 0; onScreen ? (content && content->y() < before && gesture < 1000) : gesture < 6; ++gesture) {
            before = content ? content->y() : 0;
            double y = 1700;
            m_stage.press({540, y});
            for (int i = 0; i < (onScreen ? 15 : 60); ++i) {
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
                render();
                fling.push_back(msSince(t));
            }
        }
        if (onScreen)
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
        const QSize rowSize(SCREEN.width(), int(ContactRow::HEIGHT * App::scale));
        ContactModel model(rows, m_icon, rowSize);
        QListView view;
        view.setUniformItemSizes(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setIconSize(QSize(64, 64));
        view.setFont(platform::Fonts::font(platform::Fonts::REGULAR, 22 * App::scale));
        view.setModel(&model);
        view.resize(SCREEN);
        view.doItemsLayout();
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
    QIcon m_icon;
};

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
    App::navigation_height = 100 * App::scale;

    Bench bench;
    bench.buildAndFirstFrame(200);  // warm the fonts and the glyph caches
    bench.listViewBuildAndFirstFrame(200);

    using T = BenchTable;
    T table;
    for (int rows : SIZES) {
        const double ours = bench.buildAndFirstFrame(rows);
        const double theirs = bench.listViewBuildAndFirstFrame(rows);
        table.add(QStringLiteral("list build + first frame, %1 rows").arg(rows), ours, QStringLiteral("ms"),
                  rows == 5000 ? QStringLiteral("<= 150") : QStringLiteral("-"), T::ratio(ours, theirs));
        table.add(QStringLiteral("  QListView, %1 rows").arg(rows), theirs, QStringLiteral("ms"), QStringLiteral("-"),
                  QStringLiteral("1.00"));
    }
    // What building every row at once would cost (the list that does not scroll does so).
    table.add(QStringLiteral("  every row made at once, 5000 rows"), bench.buildAndFirstFrame(5000, false), QStringLiteral("ms"));

    table.add(QStringLiteral("jump to the end + its frame, 20000 rows"), bench.jumpToEnd(20000), QStringLiteral("ms"),
              QStringLiteral("<= 16"));

    std::vector<double> drag;
    std::vector<double> fling;
    bench.dragAndThrow(5000, drag, fling);
    const std::vector<double> qt = bench.listViewScrollFrames(5000, int(drag.size()));
    const QString target = QStringLiteral("<= 4");
    const QString ms = QStringLiteral("ms");
    std::vector<double> screenDrag;
    std::vector<double> screenFling;
    bench.dragAndThrow(5000, screenDrag, screenFling, true);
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
    table.add(QStringLiteral("  QListView scroll frame, 5000 rows (median)"), T::median(qt), ms, QStringLiteral("-"),
              QStringLiteral("1.00"));
    table.note(QStringLiteral("lists: ratio = ours / QListView over a model of the same rows in this run; frames "
                              "rendered whole at %1x%2 offscreen; six drags and throws of the list alone on the "
                              "stage, and on a screen (white backdrop, title bar) fast drags and throws from the "
                              "first row to the last; the jump is scrollListEndPosition on a list just built, with the frame "
                              "after it, median of %3").arg(SCREEN.width()).arg(SCREEN.height()).arg(RUNS));
    table.print();
    return 0;
}
