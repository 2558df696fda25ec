// Which node a tap reaches on the stage, and the order in which the tapped child and its
// ancestors hear it: the rules every screen's tap handler depends on.

#include "component/ButtonColor.h"
#include "component/ButtonLoader.h"
#include "component/Create.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

#include <QtTest>

namespace {

// A stage with one screen that records the tapped child's name of every tap it hears.
struct Screen {
    platform::Stage stage{QSize(200, 200)};
    platform::Node *screen = new platform::Node(QStringLiteral("screen"));
    QStringList heard;

    Screen()
    {
        stage.root()->addChild(screen);
        screen->addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
            heard << static_cast<platform::TouchEvent &>(e).targetName();
        });
    }
    platform::Node *hitArea(const QString &name, const QRectF &rect, platform::Node *parent = nullptr)
    {
        return Create::movie_clip(parent ? parent : screen, name, 0x000000, rect, 0, true);
    }
    QString tap(QPointF p)
    {
        heard.clear();
        stage.tap(p);
        return heard.isEmpty() ? QString() : heard.join(QLatin1Char(','));
    }
};

} // namespace

class TestHitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { App::setMetrics(640, 1136); }
    void cleanupTestCase() { App::reset(); }

    void tapTarget_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("expected");  // the name the screen hears; "" = nothing reaches it
        QTest::newRow("label over an alpha-0 hit area") << "label" << QPointF(20, 20) << "back_btn";
        QTest::newRow("plain icon over a hit area") << "icon" << QPointF(20, 20) << "back_btn";
        QTest::newRow("icon in button mode") << "iconButton" << QPointF(20, 20) << "icon";
        QTest::newRow("alpha-0 button, on its shape") << "alpha0Button" << QPointF(150, 60) << "kaydet_btn";
        QTest::newRow("alpha-0 button, on its label") << "alpha0Button" << QPointF(100, 50) << "kaydet_btn";
        QTest::newRow("node at alpha 0 still takes taps") << "transparentNode" << QPointF(20, 20) << "back_btn";
        QTest::newRow("inside a circular mask") << "circle" << QPointF(50, 50) << "photo_btn";
        QTest::newRow("outside a circular mask, inside its box") << "circle" << QPointF(6, 6) << "";
        QTest::newRow("outside a mask, to what lies beneath") << "circleOverArea" << QPointF(6, 6) << "row_btn";
        QTest::newRow("hidden hit area") << "hidden" << QPointF(20, 20) << "";
        QTest::newRow("hit area under a hidden parent") << "hiddenParent" << QPointF(20, 20) << "";
        QTest::newRow("later sibling lies on top") << "overlap" << QPointF(60, 20) << "top_btn";
        QTest::newRow("earlier sibling where the later is not") << "overlap" << QPointF(10, 20) << "bottom_btn";
        QTest::newRow("drawn panel takes taps") << "panel" << QPointF(20, 20) << "panel";
        QTest::newRow("container drawn with taps off") << "panelOff" << QPointF(20, 20) << "";
        QTest::newRow("outside every drawing") << "label" << QPointF(190, 190) << "";
        QTest::newRow("disabled button") << "disabled" << QPointF(100, 50) << "";
    }
    void tapTarget()
    {
        QFETCH(QString, scene);
        QFETCH(QPointF, point);
        QFETCH(QString, expected);
        Screen s;
        const QRectF top(0, 0, 100, 50);
        if (scene == QLatin1String("label")) {
            s.hitArea(QStringLiteral("back_btn"), top);
            Create::text_field(s.screen, QStringLiteral("title"), QStringLiteral("Geri dön"), 30, Create::Align::Left,
                               FontSettings::bold.fontName, 0x000000, top);
        } else if (scene == QLatin1String("icon") || scene == QLatin1String("iconButton")) {
            s.hitArea(QStringLiteral("back_btn"), top);
            ImageLoader::movieClipLoader(s.screen, QStringLiteral("BackIcon"), QStringLiteral("icon"), 1, 0, 0,
                                         scene == QLatin1String("iconButton"), true);
        } else if (scene == QLatin1String("alpha0Button") || scene == QLatin1String("disabled")) {
            auto *b = new ButtonLoader(QStringLiteral("kaydet_btn"), QStringLiteral("Kaydet"), QRectF(0, 20, 200, 60), 0,
                                       ButtonColor::GREEN, true, 0, 0, 0);
            s.screen->addChild(b);
            if (scene == QLatin1String("disabled"))
                b->disable();
        } else if (scene == QLatin1String("transparentNode")) {
            platform::Node *n = Create::movie_clip(s.screen, QStringLiteral("back_btn"), 0xFF0000, top, 1, true);
            n->setAlpha(0);
        } else if (scene.startsWith(QLatin1String("circle"))) {
            if (scene == QLatin1String("circleOverArea"))
                s.hitArea(QStringLiteral("row_btn"), QRectF(0, 0, 200, 200));
            platform::Node *photo = Create::movie_clip(s.screen, QStringLiteral("photo"));
            s.hitArea(QStringLiteral("photo_btn"), QRectF(0, 0, 100, 100), photo);
            photo->setMask(platform::Node::MaskShape::Ellipse, QRectF(0, 0, 100, 100));
        } else if (scene == QLatin1String("hidden")) {
            s.hitArea(QStringLiteral("back_btn"), top)->setVisible(false);
        } else if (scene == QLatin1String("hiddenParent")) {
            platform::Node *group = Create::movie_clip(s.screen, QStringLiteral("group"));
            s.hitArea(QStringLiteral("back_btn"), top, group);
            group->setVisible(false);
        } else if (scene == QLatin1String("overlap")) {
            s.hitArea(QStringLiteral("bottom_btn"), top);
            s.hitArea(QStringLiteral("top_btn"), QRectF(50, 0, 100, 50));
        } else if (scene == QLatin1String("panel") || scene == QLatin1String("panelOff")) {
            platform::Node *panel = Create::movie_clip(s.screen, QStringLiteral("panel"));
            DrawRoundRect::Action(panel, 100, 50, 8, 8, 8, 8, 0, 0, 0xEDF1F2, 1);
            if (scene == QLatin1String("panelOff"))
                panel->setTapsEnabled(false);
        } else {
            QFAIL("unknown scene");
        }
        QCOMPARE(s.tap(point), expected);
    }

    void bubblingOrder()
    {
        Screen s;
        platform::Node *list = Create::movie_clip(s.screen, QStringLiteral("list"));
        platform::Node *row = Create::movie_clip(list, QStringLiteral("row"));
        row->setXY(0, 40);
        s.hitArea(QStringLiteral("row_btn"), QRectF(0, 0, 200, 40), row);
        Create::text_field(row, QStringLiteral("name"), QStringLiteral("Ayşe Yılmaz"), 24, Create::Align::Left,
                           FontSettings::regular.fontName, 0x000000, QRectF(10, 0, 180, 40));
        QStringList order;
        for (platform::Node *n : {row, list, s.screen}) {
            for (const QString &phase : {platform::TouchEvent::BEGIN, platform::TouchEvent::MOVE, platform::TouchEvent::END}) {
                n->addEventListener(phase, [&order, n, phase](platform::Event &e) {
                    auto &t = static_cast<platform::TouchEvent &>(e);
                    order << QStringLiteral("%1 %2 %3").arg(phase, n->name(), t.targetName());
                    QCOMPARE(t.currentTarget(), n);
                });
            }
        }
        s.stage.press(QPointF(50, 60));
        s.stage.move(QPointF(55, 62));
        s.stage.release(QPointF(55, 62));
        const QStringList expected{
            "touchBegin row row_btn",  "touchBegin list row_btn",  "touchBegin screen row_btn",
            "touchMove row row_btn",   "touchMove list row_btn",   "touchMove screen row_btn",
            "touchEnd row row_btn",    "touchEnd list row_btn",    "touchEnd screen row_btn"};
        QCOMPARE(order, expected);

        // A listener may stop the tap on its way up.
        order.clear();
        list->addEventListener(platform::TouchEvent::BEGIN, [](platform::Event &e) { e.stopPropagation(); });
        s.stage.tap(QPointF(50, 60));
        QCOMPARE(order.filter(QStringLiteral("touchBegin")),
                 QStringList({"touchBegin row row_btn", "touchBegin list row_btn"}));
    }

    void messages()
    {
        // Navigation bubbles to the shell; a data message stays on the node it is sent to.
        Screen s;
        platform::Node *child = Create::movie_clip(s.screen, QStringLiteral("child"));
        QStringList seen;
        s.stage.root()->addEventListener(QStringLiteral("changeScreen"), [&seen](platform::Event &) { seen << "root nav"; });
        s.screen->addEventListener(QStringLiteral("dataEvent"), [&seen](platform::Event &) { seen << "screen data"; });
        child->addEventListener(QStringLiteral("dataEvent"), [&seen](platform::Event &) { seen << "child data"; });
        platform::DataEvent nav(QStringLiteral("changeScreen"), QStringLiteral("TakvimClose"), true);
        platform::DataEvent data(QStringLiteral("dataEvent"), QStringLiteral("click"));
        child->dispatchEvent(nav);
        child->dispatchEvent(data);
        QCOMPARE(seen, QStringList({"root nav", "child data"}));
    }

    void disableEnable()
    {
        Screen s;
        auto *b = new ButtonLoader(QStringLiteral("satir_btn"), QString(), QRectF(0, 0, 200, 100), 0,
                                   ButtonColor::GREEN, true, 0, 0, 0);
        s.screen->addChild(b);
        QCOMPARE(b->button->alpha(), 0.0);
        QCOMPARE(s.tap(QPointF(100, 50)), QStringLiteral("satir_btn"));
        b->disable();
        QCOMPARE(s.tap(QPointF(100, 50)), QString());
        QCOMPARE(b->button->alpha(), 0.5);
        b->enabled();
        QCOMPARE(s.tap(QPointF(100, 50)), QStringLiteral("satir_btn"));
        QCOMPARE(b->button->alpha(), 1.0);
        // Hidden shape, no taps; shown again, taps again.
        b->hide();
        QCOMPARE(s.tap(QPointF(100, 50)), QString());
        b->show();
        QCOMPARE(s.tap(QPointF(100, 50)), QStringLiteral("satir_btn"));
        b->disposeTemporarily();
        QCOMPARE(s.tap(QPointF(100, 50)), QString());
        b->initialize();
        QCOMPARE(s.tap(QPointF(100, 50)), QStringLiteral("satir_btn"));
    }

    void redrawMovesHitArea()
    {
        // Drawing again replaces the shape, so the old area takes no taps any more.
        Screen s;
        platform::Node *area = s.hitArea(QStringLiteral("area_btn"), QRectF(0, 0, 200, 200));
        DrawRoundRect::Action(area, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0);
        QCOMPARE(s.tap(QPointF(20, 20)), QStringLiteral("area_btn"));
        QCOMPARE(s.tap(QPointF(150, 150)), QString());
    }
};

QTEST_MAIN(TestHitTest)
#include "tst_hittest.moc"
