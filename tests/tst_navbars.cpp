// The top bars of the main and the task screens and the task module's tab bar: titles, icons,
// the hit areas that the holding screen hears by name, and the tab marks.

#include "settings/App.h"
#include "support/TestStage.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QtTest>
#include <memory>

// Puts the navigation bars on a test stage and checks them from outside, by their labels, icons
// and geometry and by the names that taps deliver. Each test starts from a new stage holding one
// plain screen node, whose listener records the target name of every touch that begins on
// something inside it. A test hangs a bar on that node with hold() and reads positions back in
// scene coordinates. tapAt() sends a touch through the stage and returns what the listener
// recorded, so a hit area is proved by tapping just inside and just outside its edge.
class TestNavBars : public QObject {
    Q_OBJECT

    std::unique_ptr<TestStage> m_stage;
    // Replaced by init() along with the stage, so it is good only between init() and cleanup().
    platform::Node *m_screen = nullptr;
    QStringList m_taps;  // names the holding screen heard

    platform::Stage &stage() { return m_stage->stage(); }
    // Turns the design units in which the bars' insets are stated into scene units; expected
    // positions have to pass through it, or they hold at a scale of 1 only.
    double px(double d) const { return d * App::scale; }

    // Clears the record first, so a name left by an earlier tap cannot answer for this one.
    // Returns the first name heard, or an empty string when none was; comparing with "" is
    // therefore the check that a point belongs to no button.
    QString tapAt(QPointF p)
    {
        m_taps.clear();
        stage().tap(p);
        return m_taps.value(0);
    }

    // Hands back the bar's own type, so a test can create, attach and keep it in one expression.
    // The bar must hang below m_screen, since that is where touches are listened for.
    template <typename Bar>
    Bar *hold(Bar *bar)
    {
        m_screen->addChild(bar);
        return bar;
    }

private slots:
    void init()
    {
        m_stage = std::make_unique<TestStage>();
        m_taps.clear();
        m_screen = m_stage->add(new platform::Node(QStringLiteral("screen")));
        // The listener sits on the holder and not on the bar: a name arrives here only if the
        // touch travels up from the bar's child to its parent.
        m_screen->addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &e) {
            m_taps.append(static_cast<platform::TouchEvent &>(e).targetName());
        });
    }
    // Qt Test runs init() and cleanup() around every test function and every data row, so no bar
    // or recorded tap passes from one to the next.
    void cleanup() { m_stage.reset(); }

    void mainBarTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << "Hesabım" << 1;
        QTest::newRow("too wide: wraps, not cut")
            << "Randevu Raporları ve Randevu Alınan Üyelerin Listesi" << 2;
    }
    void mainBarTitle()
    {
        QFETCH(QString, title);
        QFETCH(int, lines);
        auto *bar = hold(new NavigationBarLoader(App::navigation_height, title, QStringLiteral("BackIcon"),
                                                 QStringLiteral("back_btn")));
        platform::Label *label = bar->titleLabel();
        QCOMPARE(label->text(), title);
        QCOMPARE(label->lineCount(), lines);
        QCOMPARE(label->color(), 0xFFFFFFu);
        QCOMPARE(label->fontSize(), 30 * App::scale);
        const QRectF r = label->sceneBoundingRect();
        QVERIFY(qAbs(r.center().x() - App::width / 2) < 1);
        QVERIFY(qAbs(r.center().y() - App::navigation_height / 2) < 1);
        // With the centre already checked, this width leaves at least 100 design units free on
        // each side, where the icons are; the half unit allows for rounding.
        QVERIFY(r.width() <= App::width - px(200) + 0.5);
    }

    void mainBarHitAreas()
    {
        auto *bar = hold(new NavigationBarLoader(App::navigation_height, QStringLiteral("Bildirimler"),
                                                 QStringLiteral("BackIcon"), QStringLiteral("back_btn"),
                                                 QStringLiteral("PlusFillIcon"), QStringLiteral("new_btn")));
        const double y = App::navigation_height / 2;
        auto *back = qobject_cast<platform::Symbol *>(
            bar->content()->getChildByName(QStringLiteral("icon_container"))->childAt(0));
        // The cast gives null when the container's first child is no Symbol, so this must stand
        // before the first use of the pointer.
        QVERIFY(back);
        const double backW = back->width();
        QVERIFY(qAbs(back->sceneBoundingRect().left() - px(20)) < 0.5);
        QCOMPARE(back->name(), "back_btn");
        QCOMPARE(tapAt(QPointF(1, y)), "back_btn");
        // The left area runs from the screen's edge to twice the icon's width: for an icon 40
        // wide, x = 79 hits and x = 81 does not.
        QCOMPARE(tapAt(QPointF(2 * backW - 1, y)), "back_btn");
        QCOMPARE(tapAt(QPointF(2 * backW + 1, y)), "");
        QCOMPARE(tapAt(QPointF(App::width - 1, 1)), "new_btn");
        const double plusW = 60 * App::scale;
        // The right area is measured from the right edge in the same way. At a scale of 1 and a
        // width of 640 it begins at 640 - 120 = 520, so 521 hits and 519 does not.
        QCOMPARE(tapAt(QPointF(App::width - 2 * plusW + 1, y)), "new_btn");
        QCOMPARE(tapAt(QPointF(App::width - 2 * plusW - 1, y)), "");
        // Below the bar nothing belongs to it.
        QCOMPARE(tapAt(QPointF(5, App::navigation_height + 5)), "");
    }

    void mainBarButtons()
    {
        auto *bar = hold(new NavigationBarLoader(App::navigation_height, QString(), QString(), QString(),
                                                 QStringLiteral("CloseIcon"), QStringLiteral("oturumuKapat_btn")));
        // The first argument picks the side, true for left; the second says whether its button
        // shows.
        bar->btnShowControl(true, false);  // no left icon: nothing to do
        bar->btnShowControl(false, false);
        QVERIFY(!stage().findVisible(QStringLiteral("oturumuKapat_btn")));
        bar->titleUpdate(QStringLiteral("Ana Sayfa"));
        // The redraw also brings back the button hidden above.
        bar->screenSizeUpdate();
        QVERIFY(stage().findVisible(QStringLiteral("oturumuKapat_btn")));
        QCOMPARE(bar->titleLabel()->text(), "Ana Sayfa");

        // A side without an icon gets one; a side with one loses the old icon and area.
        bar->changeIcon(true, QStringLiteral("BackIcon"), QStringLiteral("back_btn"));
        QCOMPARE(tapAt(QPointF(2, App::navigation_height / 2)), "back_btn");
        bar->changeIcon(false, QStringLiteral("PhoneIcon"), QStringLiteral("phone_btn"));
        QVERIFY(!stage().findVisible(QStringLiteral("oturumuKapat_btn")));
        QCOMPARE(tapAt(QPointF(App::width - 2, 2)), "phone_btn");
        bar->changeIcon(true, QStringLiteral("ListIcon"), QStringLiteral("list_btn"));
        QVERIFY(!stage().findVisible(QStringLiteral("back_btn")));
        QCOMPARE(tapAt(QPointF(2, App::navigation_height / 2)), "list_btn");

        // A redraw keeps the title on show, its alignment and the last icons.
        bar->titleAlign(QStringLiteral("left"));
        bar->titleUpdate(QStringLiteral("Ayşe Yılmaz"));
        // The bar was built with an empty title and another right icon, so a redraw from the
        // constructor's values would fail the checks below.
        bar->screenSizeUpdate();
        QCOMPARE(bar->titleLabel()->text(), "Ayşe Yılmaz");
        QCOMPARE(bar->titleLabel()->align(), platform::Label::Align::Left);
        QCOMPARE(tapAt(QPointF(App::width - 2, 2)), "phone_btn");
        QCOMPARE(tapAt(QPointF(2, 2)), "list_btn");
    }

    void taskBarTitle()
    {
        const QString longTitle = QStringLiteral("Çok Uzun Bir Proje Adı Olan Görevin Ayrıntıları Burada");
        auto *bar = hold(new NavigationBar(App::top_height, longTitle, QStringLiteral("icon_back_32"),
                                           QStringLiteral("back_btn")));
        platform::Label *label = bar->titleLabel();
        // This bar shortens a title that is too wide, where the main bar wraps it onto a second
        // line.
        QVERIFY(label->text().endsWith(QStringLiteral("...")));
        QVERIFY(label->textWidth() < App::width - px(200));
        QCOMPARE(label->color(), Theme::navigationBarTextColor);
        QVERIFY(qAbs(label->sceneBoundingRect().center().y() - App::top_height / 2) < 1);
        const double y = label->y();
        bar->titleUpdate(QStringLiteral("Görevler"));
        QCOMPARE(label->text(), "Görevler");
        // The height was taken with the shortened title; replacing the text must not move the
        // label up or down.
        QCOMPARE(label->y(), y);

        // A second bar on the same screen; the closing false is what sets its title to the left.
        // Only its own label is read, so the first bar does not disturb the check.
        auto *left = hold(new NavigationBar(App::top_height, QStringLiteral("Gruplar"), QString(), QString(),
                                            QString(), QString(), false));
        QCOMPARE(left->titleLabel()->align(), platform::Label::Align::Left);
        QVERIFY(qAbs(left->titleLabel()->x() - px(90)) < 0.01);
    }

    void taskBarIcons()
    {
        auto *bar = hold(new NavigationBar(App::top_height, QStringLiteral("Görev"), QStringLiteral("icon_back_32"),
                                           QStringLiteral("back_btn"), QStringLiteral("icon_filter_32"),
                                           QStringLiteral("filter_btn")));
        platform::Symbol *left = bar->leftIcon();
        QVERIFY(left);
        // The icon shows at the size its name carries.
        QVERIFY(qAbs(left->width() - 32 * App::scale) < 0.01);
        // Compared as an optional, so an icon with no tint at all fails too.
        QCOMPARE(left->tint(), std::optional<QRgb>(Theme::navigationBarTextColor));
        QVERIFY(qAbs(left->sceneBoundingRect().left() - px(20)) < 0.5);
        const double w = left->width();
        const double y = App::top_height / 2;
        // The left area here is wider than the right one: for an icon 32 wide, the tap at x = 95
        // still counts as back, while the right side is tapped 63 from its edge.
        QCOMPARE(tapAt(QPointF(3 * w - 1, y)), "back_btn");
        QCOMPARE(tapAt(QPointF(App::width - 2 * w + 1, y)), "filter_btn");

        bar->iconLeftLoad(QStringLiteral("icon_close_32"), QStringLiteral("detailBack_btn"));
        // The close icon stands 30 units in, where the back icon stood 20.
        QVERIFY(qAbs(bar->leftIcon()->sceneBoundingRect().left() - px(30)) < 0.5);
        QVERIFY(!stage().findVisible(QStringLiteral("back_btn")));
        QCOMPARE(tapAt(QPointF(2, y)), "detailBack_btn");

        bar->colorChange(0x222B37, 0xFFFFFF);
        QCOMPARE(bar->titleLabel()->color(), 0xFFFFFFu);
        QCOMPARE(bar->leftIcon()->tint(), std::optional<QRgb>(0xFFFFFF));
        QCOMPARE(bar->rightIcon()->tint(), std::optional<QRgb>(0xFFFFFF));
        QVERIFY(qAbs(bar->rightIcon()->sceneBoundingRect().right() - (App::width - px(30))) < 0.5);
        // The mask drops the alpha byte: 0xFF222B37 becomes 0x222B37. The point is near the top
        // edge, away from the vertically centred title.
        QCOMPARE(stage().grabImage().pixel(QPoint(int(App::width / 2), 3)) & 0xFFFFFF, 0x222B37u);
        QCOMPARE(tapAt(QPointF(App::width - 1, y)), "filter_btn");

        bar->deleteRightIcon();
        QVERIFY(!bar->rightIcon());
        QCOMPARE(tapAt(QPointF(App::width - 1, y)), "");
        // Deleting when there is no right icon must do nothing, and must leave the bar able to
        // take a new one.
        bar->deleteRightIcon();
        bar->iconRightLoad(QStringLiteral("icon_delete_32"), QStringLiteral("delete_btn"));
        QCOMPARE(tapAt(QPointF(App::width - 1, y)), "delete_btn");
    }

    void tabBar()
    {
        auto *bar = hold(new NavigationBottomBar(
            App::bottom_height,
            {QStringLiteral("Görevlerim"), QStringLiteral("Bana Atananlar"), QStringLiteral("Bilgi(CC)"),
             QStringLiteral("Calendar")},
            {QStringLiteral("icon_menu_32"), QStringLiteral("icon_edit_32"), QStringLiteral("icon_info_user_32"),
             QStringLiteral("icon_calendar_32")},
            {QStringLiteral("gorev_btn"), QStringLiteral("atanan_btn"), QStringLiteral("bilgi_btn"),
             QStringLiteral("takvim_btn")}));
        QCOMPARE(bar->tabCount(), 4);
        QCOMPARE(bar->selectedIndex(), 0);
        // Reads the captions anew at each call. It needs a caption on every tab, as tabCaption()
        // gives null for a tab without one.
        const auto colours = [bar] {
            QList<quint32> out;
            for (int i = 0; i < bar->tabCount(); ++i)
                out.append(bar->tabCaption(i)->color());
            return out;
        };
        const quint32 on = NavigationBottomBar::MARKED;
        const quint32 off = NavigationBottomBar::UNMARKED;
        QCOMPARE(colours(), (QList<quint32>{on, off, off, off}));
        QCOMPARE(bar->tabIcon(0)->tint(), std::optional<QRgb>(on));

        for (int i = 0; i < 4; ++i) {
            const QRectF r = bar->tabArea(i)->sceneBoundingRect();
            QVERIFY(qAbs(r.width() - App::width / 4) < 0.01);
            // The test never positions the bar: it has to place itself against the bottom of the
            // screen.
            QVERIFY(qAbs(r.bottom() - App::height) < 0.01);
        }
        QVERIFY(qAbs(bar->tabArea(3)->sceneBoundingRect().right() - App::width) < 0.01);

        // A name that belongs to no tab takes the mark off all of them and leaves the index at -1.
        bar->updateMenuSelect(QStringLiteral("group_btn"));
        QCOMPARE(colours(), (QList<quint32>{off, off, off, off}));
        QCOMPARE(bar->selectedIndex(), -1);

        // The holder hears the tap with the mark already moved.
        int markedWhenHeard = -2;
        // The start value -2 is neither a tab's index nor the -1 of an unmarked bar, so a 3 proves
        // that the listener ran after the mark had moved. It refers to locals of this test, so no
        // tap may follow the test's end.
        m_screen->addEventListener(platform::TouchEvent::BEGIN,
                                   [&](platform::Event &) { markedWhenHeard = bar->selectedIndex(); });
        const QRectF calendar = bar->tabArea(3)->sceneBoundingRect();
        QCOMPARE(tapAt(calendar.center()), "takvim_btn");
        QCOMPARE(markedWhenHeard, 3);
        QCOMPARE(colours(), (QList<quint32>{off, off, off, on}));
        // A tap on the caption is a tap on the tab.
        QCOMPARE(tapAt(bar->tabCaption(1)->sceneBoundingRect().center()), "atanan_btn");
        QCOMPARE(bar->selectedIndex(), 1);

        bar->disposeTemporarily();
        bar->initialize();
        // Hiding and showing the bar keeps the mark; only the explicit clear below removes it.
        QCOMPARE(bar->selectedIndex(), 1);
        bar->menuSelectClear();
        QCOMPARE(colours(), (QList<quint32>{off, off, off, off}));
    }

    void tabWithoutCaption()
    {
        auto *bar = hold(new NavigationBottomBar(App::bottom_height, {QString(), QStringLiteral("Takvim")},
                                                 {QStringLiteral("icon_edit_32"), QStringLiteral("icon_calendar_32")},
                                                 {QStringLiteral("a_btn"), QStringLiteral("b_btn")}));
        // An empty caption creates no label, and the icon then takes the middle of the bar. With a
        // caption, the icon moves up 10 units and the text starts 5 units below it.
        QVERIFY(!bar->tabCaption(0));
        const double barMid = App::height - App::bottom_height / 2;
        QVERIFY(qAbs(bar->tabIcon(0)->sceneBoundingRect().center().y() - barMid) < 0.5);
        QVERIFY(qAbs(bar->tabIcon(1)->sceneBoundingRect().center().y() - (barMid - px(10))) < 0.5);
        QVERIFY(qAbs(bar->tabCaption(1)->y() - (bar->tabIcon(1)->sceneBoundingRect().bottom() + px(5))) < 0.5);
    }
};

// Supplies main() and runs the private slots; a slot whose name ends in _data feeds rows to the
// test of the same name.
QTEST_MAIN(TestNavBars)
#include "tst_navbars.moc"
