// Lists of election contacts (three labels and an icon a row) at 1080 x 1920 offscreen: build
// and first frame for 1,000, 5,000 and 20,000 rows beside Qt's QListView over a model of the
// same rows, and the frames of a 5,000-row list dragged and thrown. One table row per figure.

#include "component/ListLoader.h"
#include "component/ScrollList.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/FrameTicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "settings/App.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

using platform::Node;

namespace {

constexpr QSize SCREEN(1080, 1920);
const int SIZES[] = {1000, 5000, 20000};
constexpr int RUNS = 5;

QString nameOf(int i)
{
    static const char *const first[] = {"Ayşe", "Mehmet", "Zeynep", "Mustafa", "Elif", "Çağrı", "Gülşen", "İbrahim"};
    static const char *const last[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk", "Aydın", "Arslan"};
    return QStringLiteral("%1 %2 (%3)").arg(QString::fromUtf8(first[i % 8]), QString::fromUtf8(last[(i / 8) % 8])).arg(10000 + i);
}
QString phoneOf(int i)
{
    return QStringLiteral("0 (5%1) %2 %3 %4").arg(30 + i % 70).arg(100 + i % 900).arg(10 + i % 90).arg(10 + (i * 7) % 90);
}
QString statusOf(int i)
{
    static const char *const s[] = {"Katılacak", "Katılmayacak", "Ulaşılamadı", "Aranmadı"};
    return QString::fromUtf8(s[i % 4]);
}

// An election contact row: name, phone and status, and a call icon.
class ContactRow : public ListRow {
    Q_OBJECT
public:
    explicit ContactRow(int index) : ListRow(index) {}
    void onAddedToStage() override
    {
        const double s = App::scale;
        const double h = 120 * s;
        QPainterPath bg;
        bg.addRect(0, 0, App::width, h);
        addShape(bg, QColor(255, 255, 255));
        QPainterPath rule;
        rule.addRect(30 * s, h - 1, App::width - 60 * s, 1);
        addShape(rule, QColor(0xdd, 0xdd, 0xdd));
        setTapsEnabled(true);
        addLabel(nameOf(index()), platform::Fonts::SEMIBOLD, 26, 0x333333, 14);
        addLabel(phoneOf(index()), platform::Fonts::REGULAR, 22, 0x666666, 50);
        addLabel(statusOf(index()), platform::Fonts::LIGHT, 22, 0x0066FF, 82);
        auto *icon = new platform::Symbol(QStringLiteral("PhoneIcon"), QStringLiteral("call_btn"));
        icon->setXY(App::width - 90 * s, 38 * s);
        icon->setTint(0x0066FF);
        icon->setButtonMode(true);
        addChild(icon);
    }

private:
    void addLabel(const QString &text, const QString &font, double size, QRgb color, double y)
    {
        const double s = App::scale;
        auto *label = new platform::Label;
        label->setFormat(font, size * s, color);
        label->setWordWrap(false);
        label->setLabelWidth(App::width - 160 * s);
        label->setText(text);
        label->setXY(30 * s, y * s);
        addChild(label);
    }
};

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
            return QString(nameOf(i) + QLatin1Char('\n') + phoneOf(i) + QLatin1Char('\n') + statusOf(i));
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

struct Figure {
    QString name;
    double value;
    QString unit;
    QString target;
    QString ratio;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}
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

    ListLoader *newList(int rows)
    {
        auto *list = new ListLoader(100 * App::scale, 0, rowClass<ContactRow>(), rows);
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
        return median(runs);
    }

    double listViewBuildAndFirstFrame(int rows)
    {
        std::vector<double> runs;
        const QSize rowSize(SCREEN.width(), int(120 * App::scale));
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
        return median(runs);
    }

    // Frames of a drag (finger moving 24 px every 8 ms) and of the throw after it.
    void dragAndThrow(int rows, std::vector<double> &drag, std::vector<double> &fling)
    {
        ListLoader *list = newList(rows);
        list->initialize();
        render();
        for (int gesture = 0; gesture < 6; ++gesture) {
            double y = 1700;
            m_stage.press({540, y});
            for (int i = 0; i < 60; ++i) {
                m_now += 8;
                y -= 24;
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
        dropList(list);
    }

    // QListView scrolled by the same steps, one frame each.
    std::vector<double> listViewScrollFrames(int rows, int frames)
    {
        const QSize rowSize(SCREEN.width(), int(120 * App::scale));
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

QString ratio(double ours, double theirs)
{
    return theirs > 0 ? QString::asprintf("%.2f", ours / theirs) : QStringLiteral("-");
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

    std::vector<Figure> figures;
    for (int rows : SIZES) {
        const double ours = bench.buildAndFirstFrame(rows);
        const double theirs = bench.listViewBuildAndFirstFrame(rows);
        figures.push_back({QStringLiteral("build + first frame, %1 rows").arg(rows), ours, QStringLiteral("ms"),
                           rows == 5000 ? QStringLiteral("<= 150") : QStringLiteral("-"), ratio(ours, theirs)});
        figures.push_back({QStringLiteral("  QListView, %1 rows").arg(rows), theirs, QStringLiteral("ms"), QStringLiteral("-"),
                           QStringLiteral("1.00")});
    }
    {
        // What building every row at once would cost (the list that does not scroll does so).
        const double eager = bench.buildAndFirstFrame(5000, false);
        figures.push_back({QStringLiteral("  every row made at once, 5000 rows"), eager, QStringLiteral("ms"),
                           QStringLiteral("-"), QStringLiteral("-")});
    }

    std::vector<double> drag;
    std::vector<double> fling;
    bench.dragAndThrow(5000, drag, fling);
    const std::vector<double> qt = bench.listViewScrollFrames(5000, int(drag.size()));
    const double qtMedian = median(qt);
    figures.push_back({QStringLiteral("drag frame, 5000 rows (median)"), median(drag), QStringLiteral("ms"),
                       QStringLiteral("<= 8"), ratio(median(drag), qtMedian)});
    figures.push_back({QStringLiteral("drag frame, 5000 rows (p95)"), percentile(drag, 0.95), QStringLiteral("ms"),
                       QStringLiteral("<= 8"), ratio(percentile(drag, 0.95), percentile(qt, 0.95))});
    figures.push_back({QStringLiteral("drag frame, 5000 rows (max)"), percentile(drag, 1.0), QStringLiteral("ms"),
                       QStringLiteral("<= 8"), ratio(percentile(drag, 1.0), percentile(qt, 1.0))});
    figures.push_back({QStringLiteral("throw frame, 5000 rows (median)"), median(fling), QStringLiteral("ms"),
                       QStringLiteral("<= 8"), ratio(median(fling), qtMedian)});
    figures.push_back({QStringLiteral("throw frame, 5000 rows (p95)"), percentile(fling, 0.95), QStringLiteral("ms"),
                       QStringLiteral("<= 8"), ratio(percentile(fling, 0.95), percentile(qt, 0.95))});
    figures.push_back({QStringLiteral("throw frame, 5000 rows (max)"), percentile(fling, 1.0), QStringLiteral("ms"),
                       QStringLiteral("<= 8"), ratio(percentile(fling, 1.0), percentile(qt, 1.0))});
    figures.push_back({QStringLiteral("  QListView scroll frame, 5000 rows (median)"), qtMedian, QStringLiteral("ms"),
                       QStringLiteral("-"), QStringLiteral("1.00")});

    std::printf("%-46s %10s %5s %8s %7s\n", "name", "value", "unit", "target", "ratio");
    for (const Figure &f : figures)
        std::printf("%-46s %10.2f %5s %8s %7s\n", qPrintable(f.name), f.value, qPrintable(f.unit), qPrintable(f.target),
                    qPrintable(f.ratio));
    std::printf("(ratio: ours / QListView for the same rows in this run; frames rendered whole at %dx%d offscreen)\n",
                SCREEN.width(), SCREEN.height());
    return 0;
}

#include "bench_lists.moc"
