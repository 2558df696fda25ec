// The shared picker and the action sheet: choices by taps on the rows, the answers of TAMAM
// and VAZGEÇ, the options left behind, the cancel button, and long lists that scroll.

#include "component/ScrollList.h"
#include "events/NavigationEvent.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "screens/dialog/ActionSheet.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerListClip.h"
#include "screens/dialog/PickerOptions.h"
#include "settings/App.h"
#include "setup/AppScene.h"
#include "support/TestStage.h"

#include <QtTest>
#include <memory>

// Drives the picker the way a user does: a test writes the static PickerOptions, raises
// "PickerListStart", taps named nodes on a test stage and checks the answer that comes back. A
// listener that init() puts on the stage's root turns "PickerListStart" into initialize() and
// "PickerClose" into disposeTemporarily(), so opening and closing both run through navigation
// events. An answer arrives either as a DATA message, gathered by listen(), or through the
// callback in PickerOptions::HANDLER_DATA. Options, AppScene, clock and frame ticker are shared by
// the whole process, so init() and cleanup() put them back around each test. Options other than
// rows and selection must be set before open().
class TestPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<TestStage> m_stage;
    // Belongs to the stage of the running test. m_stage.reset() does not clear it, so it must not
    // be used after that until init() sets it again.
    PickerList *m_picker = nullptr;
    // Ids of the navigation events heard at the root, in order; counting "PickerClose" here shows
    // that the picker closed exactly once.
    QStringList m_ids;
    // Stays empty unless the test has called listen().
    QStringList m_messages;
    // The time the clock source hands out. It stands still unless a test moves it, and init() does
    // not set it back.
    qint64 m_now = 5'000'000;

    platform::Stage &stage() { return m_stage->stage(); }

    // Called by the tests that check messages, after init() has made the picker: the listener
    // hangs on that one picker and has to be added again for the next test.
    void listen()
    {
        // The cast is unchecked and relies on the picker sending DATA as a DataEvent.
        m_picker->addEventListener(PickerList::DATA, [this](platform::Event &e) {
            m_messages.append(static_cast<platform::DataEvent &>(e).data);
        });
    }

    // The texts count from 1 and the row ids from 0: labels(5) gives "Seçenek 1" to "Seçenek 5"
    // for rows 0 to 4.
    static QStringList labels(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out.append(QStringLiteral("Seçenek %1").arg(i + 1));
        return out;
    }

    // The options go in before the event, because the event runs initialize() at once and the rows
    // are built from them. An invalid QVariant, the default, leaves no row chosen.
    void open(const QStringList &rows, const QVariant &select = QVariant())
    {
        PickerOptions::ARRAY_DATA = rows;
        PickerOptions::SELECT_DATA = select;
        // Raised at the picker but answered at the root, where the listener from init() stands.
        NavigationEvent::raise(m_picker, QStringLiteral("PickerListStart"));
    }

    // Reads the marks on the rows themselves, so a choice can be checked before TAMAM sends it.
    QList<int> chosenRows() const
    {
        QList<int> out;
        for (PickerListClip *r : m_picker->rows()) {
            if (r->selectSecim)
                out.append(r->id);
        }
        return out;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so a row of answers_data()
    // never sees the choice or options of the row before.
    void init()
    {
        PickerOptions::clearData();
        AppScene::reset();
        m_ids.clear();
        m_messages.clear();
        // The source reads m_now when asked, so raising m_now takes effect at the next reading. It
        // captures this test object, and cleanup() replaces it with an empty source.
        platform::Clock::setSource([this] { return m_now; });
        // The ticker is one shared instance: without the matching call in cleanup() its manual
        // mode would outlast the test.
        platform::FrameTicker::instance().setManual(true);
        m_stage = std::make_unique<TestStage>();
        // The router's part.
        m_stage->root()->addEventListener(NavigationEvent::CHANGE_SCREEN, [this](platform::Event &e) {
            const QString id = static_cast<NavigationEvent &>(e).id();
            m_ids.append(id);
            if (id == QLatin1String("PickerListStart"))
                m_picker->initialize();
            else if (id == QLatin1String("PickerClose"))
                m_picker->disposeTemporarily();
        });
        m_picker = m_stage->add(new PickerList);
        // The picker waits hidden until "PickerListStart" arrives.
        m_picker->disposeTemporarily();
    }
    void cleanup()
    {
        // The stage goes first, while the shared state is still in place. After
        // actionSheetBeforeThePickerExists() it is already gone, and resetting an empty pointer
        // does nothing.
        m_stage.reset();
        PickerOptions::clearData();
        AppScene::reset();
        platform::Clock::setSource({});
        platform::FrameTicker::instance().setManual(false);
    }

    void registersWhenAdded()
    {
        // init() has emptied AppScene and nothing here assigns PICKER_LIST, so adding the picker
        // to a stage is what registers it.
        QCOMPARE(AppScene::PICKER_LIST, m_picker);
        QVERIFY(!m_picker->isVisible());
    }

    // The "taps" are row ids, made in order before "act". A message carries ids counted from 0, a
    // callback gets numbers counted from 1; VAZGEÇ and the back key send "vazgec" as a message in
    // both cases.
    void answers_data()
    {
        QTest::addColumn<QVariant>("select");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QString>("act");  // "tamam_btn", "vazgec_btn" or "back"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("handled");
        QTest::addColumn<bool>("closed");

        const QStringList none;
        QTest::newRow("row tapped, TAMAM") << QVariant() << false << false << QList<int>{3} << "tamam_btn"
                                           << QStringList{"3"} << none << true;
        QTest::newRow("preselected 2") << QVariant(2) << false << false << QList<int>{} << "tamam_btn"
                                       << QStringList{"2"} << none << true;
        // A selection may be a number or its text; both choose row 2.
        QTest::newRow("preselected \"2\"") << QVariant(QStringLiteral("2")) << false << false << QList<int>{}
                                           << "tamam_btn" << QStringList{"2"} << none << true;
        QTest::newRow("a tap moves the choice") << QVariant(1) << false << false << QList<int>{4, 0} << "tamam_btn"
                                                << QStringList{"0"} << none << true;
        // With a single choice a second tap does not switch the row off, unlike the rows with
        // several choices below.
        QTest::newRow("tapping the chosen row keeps it") << QVariant(1) << false << false << QList<int>{1}
                                                         << "tamam_btn" << QStringList{"1"} << none << true;
        // Without a chosen row TAMAM sends nothing and the picker stays open.
        QTest::newRow("nothing chosen: TAMAM waits") << QVariant(QStringLiteral("-1")) << false << false
                                                     << QList<int>{} << "tamam_btn" << none << none << false;
        // Five rows have ids 0 to 4, so 7 chooses none and TAMAM waits as well.
        QTest::newRow("an index no row has") << QVariant(7) << false << false << QList<int>{} << "tamam_btn" << none
                                             << none << false;
        // Row 1 is tapped and the callback gets "2"; no message goes out beside it.
        QTest::newRow("with a callback") << QVariant() << false << true << QList<int>{1} << "tamam_btn" << none
                                         << QStringList{"2"} << true;
        QTest::newRow("VAZGEÇ") << QVariant(2) << false << false << QList<int>{} << "vazgec_btn"
                                << QStringList{"vazgec"} << none << true;
        QTest::newRow("back key") << QVariant(2) << false << false << QList<int>{} << "back" << QStringList{"vazgec"}
                                  << none << true;
        QTest::newRow("VAZGEÇ with a callback") << QVariant() << false << true << QList<int>{1} << "vazgec_btn"
                                                << QStringList{"vazgec"} << none << true;
        // Taps switch rows on and off here: from 0 and 3, the tap on 3 drops it and the tap on 4
        // adds it, which leaves "0,4".
        QTest::newRow("several rows") << QVariant(QStringLiteral("0,3")) << true << false << QList<int>{3, 4}
                                      << "tamam_btn" << QStringList{"0,4"} << none << true;
        // Several choices may end with none: one empty message is sent and the picker closes,
        // where a single choice would wait.
        QTest::newRow("several rows, none left") << QVariant(QStringLiteral("2")) << true << false << QList<int>{2}
                                                 << "tamam_btn" << QStringList{""} << none << true;
    }
    void answers()
    {
        QFETCH(QVariant, select);
        QFETCH(bool, multi);
        QFETCH(bool, handler);
        QFETCH(QList<int>, taps);
        QFETCH(QString, act);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, handled);
        QFETCH(bool, closed);

        listen();
        QStringList calls;
        // Set before open(), which itself writes only the rows and the selection.
        PickerOptions::COKLU_SECIM = multi;
        if (handler)
            PickerOptions::HANDLER_DATA = [&calls](const QString &s) { calls.append(s); };
        open(labels(5), select);
        QVERIFY(m_picker->isVisible());
        for (int i : taps)
            QVERIFY(stage().tapNamed(PickerListClip::PREFIX + QString::number(i)));
        if (act == QLatin1String("back"))
            m_picker->backClick();
        else
            QVERIFY(stage().tapNamed(act));

        // Whole lists are compared, so an answer sent twice fails too.
        QCOMPARE(m_messages, messages);
        QCOMPARE(calls, handled);
        QCOMPARE(!m_picker->isVisible(), closed);
        QCOMPARE(m_ids.count(QStringLiteral("PickerClose")), closed ? 1 : 0);
        // A sheet's options are spent at its answer; a plain picker's stay for its caller.
        if (closed) {
            QCOMPARE(PickerOptions::ARRAY_DATA.isEmpty(), handler);
            QVERIFY(!PickerOptions::HANDLER_DATA);
            QVERIFY(m_picker->rows().isEmpty());
        }
    }

    // A listener may still read the options and the visible picker; "PickerClose" is raised only
    // after it returns.
    void theListenerRunsWhileThePickerShows()
    {
        bool shown = false;
        QStringList optionsThen;
        m_picker->addEventListener(PickerList::DATA, [&](platform::Event &) {
            shown = m_picker->isVisible();
            optionsThen = PickerOptions::ARRAY_DATA;
            // A failing QVERIFY leaves only this lambda; the failure is recorded and the test
            // function runs on.
            QVERIFY(m_ids.count(QStringLiteral("PickerClose")) == 0);
        });
        open({QStringLiteral("Katıldı"), QStringLiteral("Katılmadı")}, 0);
        stage().tapNamed(QStringLiteral("tamam_btn"));
        // Starts as false, so this also proves that the listener ran.
        QVERIFY(shown);
        QCOMPARE(optionsThen.size(), 2);
        QVERIFY(!m_picker->isVisible());
    }

    void eachOpeningRebuildsTheRows()
    {
        // Rows are rebuilt from the options at every opening; hiding drops them.
        open(labels(3), 2);
        QCOMPARE(chosenRows(), QList<int>{2});
        m_picker->disposeTemporarily();
        QVERIFY(m_picker->rows().isEmpty());
        // Hiding drops the rows but not the options they came from.
        QCOMPARE(PickerOptions::ARRAY_DATA.size(), 3);
        // The invalid selection must clear the earlier choice of row 2.
        open(labels(4), QVariant());
        QCOMPARE(m_picker->rows().size(), 4);
        QVERIFY(chosenRows().isEmpty());
    }

    // A sheet is the same picker opened with a callback. The entry styled as cancel still counts
    // as a row, hence three rows.
    void actionSheet()
    {
        listen();
        QStringList got;
        const QList<ActionSheet::Action> entries{{QStringLiteral("Alt Görev Oluştur")},
                                                 {QStringLiteral("Görevi Sil")},
                                                 {QStringLiteral("Vazgeç"), ActionSheet::STYLE_CANCEL}};
        ActionSheet::show(QStringLiteral("Görev"), QString(), entries, [&got](const QString &s) { got.append(s); });
        QVERIFY(m_picker->isVisible());
        QCOMPARE(m_picker->rows().size(), 3);
        QVERIFY(chosenRows().isEmpty());
        stage().tapNamed(PickerListClip::PREFIX + QStringLiteral("1"));
        stage().tapNamed(QStringLiteral("tamam_btn"));
        // Row 1, "Görevi Sil", is reported as "2".
        QCOMPARE(got, QStringList{"2"});
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!m_picker->isVisible());

        // VAZGEÇ calls nothing, and the next plain picker answers by data message.
        ActionSheet::show(QString(), QString(), entries, [&got](const QString &s) { got.append(s); });
        stage().tapNamed(QStringLiteral("vazgec_btn"));
        QCOMPARE(got, QStringList{"2"});
        QCOMPARE(m_messages, QStringList{"vazgec"});
        // A callback left over from the sheet would catch this answer and add to got; instead the
        // plain picker sends "1" as a message.
        open(labels(2), 1);
        stage().tapNamed(QStringLiteral("tamam_btn"));
        QCOMPARE(got, QStringList{"2"});
        QCOMPARE(m_messages, (QStringList{"vazgec", "1"}));
    }

    // With no picker to show, the callback gets "-1" before show() returns; without a callback
    // show() simply has to return.
    void actionSheetBeforeThePickerExists()
    {
        m_stage.reset();
        QVERIFY(!AppScene::PICKER_LIST);
        QStringList got;
        ActionSheet::show(QString(), QString(), {{QStringLiteral("Sil")}}, [&got](const QString &s) { got.append(s); });
        QCOMPARE(got, QStringList{"-1"});
        ActionSheet::show(QString(), QString(), {{QStringLiteral("Sil")}});
    }

    // The second sheet opens from inside the first one's callback, so finishing the first must
    // neither hide the picker again nor use up the new options.
    void aSheetCallbackMayOpenTheNextSheet()
    {
        QStringList got;
        ActionSheet::show(QString(), QString(), {{QStringLiteral("Durum Değiştir")}, {QStringLiteral("Sil")}},
                          [&got](const QString &s) {
                              got.append(s);
                              ActionSheet::show(QString(), QString(),
                                                {{QStringLiteral("Açık")}, {QStringLiteral("İşlemde")}},
                                                [&got](const QString &t) { got.append(QStringLiteral("durum ") + t); });
                          });
        stage().tapNamed(PickerListClip::PREFIX + QStringLiteral("0"));
        stage().tapNamed(QStringLiteral("tamam_btn"));
        QVERIFY(m_picker->isVisible());
        QCOMPARE(m_picker->rows().size(), 2);
        stage().tapNamed(PickerListClip::PREFIX + QStringLiteral("1"));
        stage().tapNamed(QStringLiteral("tamam_btn"));
        // "1" is row 0 of the first sheet, "durum 2" row 1 of the second.
        QCOMPARE(got, (QStringList{"1", "durum 2"}));
        QVERIFY(!m_picker->isVisible());
    }

    void withoutCancelButton()
    {
        listen();
        PickerOptions::BUTTON_CLOSE = QString();
        open(labels(3), 0);
        QVERIFY(!m_picker->cancelShown());
        const QRectF ok = stage().findVisible(QStringLiteral("tamam_btn"))->sceneBoundingRect();
        // Alone, TAMAM spans the width less 40 scaled pixels on either side: 560 from x 40 on a
        // screen 640 wide at scale 1.
        QVERIFY(qAbs(ok.width() - (App::width - 80 * App::scale)) < 1);
        QVERIFY(qAbs(ok.left() - 40 * App::scale) < 1);
        // The back key still cancels when no cancel button is shown.
        m_picker->backClick();
        QCOMPARE(m_messages, QStringList{"vazgec"});

        // Clearing the options brings the default cancel label back.
        PickerOptions::clearData();
        open(labels(3), 0);
        QVERIFY(m_picker->cancelShown());
        auto *label = qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("vazgec_txt")));
        QCOMPARE(label->text(), "VAZGEÇ");
    }

    // With no row to choose TAMAM can only wait, so the cancel button shows even though its label
    // was taken away; otherwise the picker would have no button that closes it.
    void anEmptyPickerCanAlwaysBeLeft()
    {
        listen();
        PickerOptions::BUTTON_CLOSE = QString();
        open({});
        QVERIFY(m_picker->rows().isEmpty());
        QVERIFY(m_picker->cancelShown());
        stage().tapNamed(QStringLiteral("tamam_btn"));
        QVERIFY(m_picker->isVisible());
        QVERIFY(stage().tapNamed(QStringLiteral("vazgec_btn")));
        QCOMPARE(m_messages, QStringList{"vazgec"});
        QVERIFY(!m_picker->isVisible());
    }

    void customButtonLabels()
    {
        PickerOptions::BUTTON_OK = QStringLiteral("SEÇ");
        PickerOptions::BUTTON_CLOSE = QStringLiteral("KAPAT");
        open(labels(2));
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("tamam_txt")))->text(), "SEÇ");
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("vazgec_txt")))->text(), "KAPAT");
    }

    void scrollsOnlyWhenRowsDoNotFit()
    {
        const double rowH = 100 * App::scale;
        // Whole rows that fit, rounded down: a window of 950 with rows of 100 gives 9, and the
        // tenth row brings the scroller.
        const int fit = int(PickerList::windowHeight() / rowH);
        open(labels(fit));
        QVERIFY(!m_picker->scrollList());
        open(labels(fit + 1));
        QVERIFY(m_picker->scrollList());
        // The same scroller serves the next long list, and goes at the first that fits.
        ScrollList *first = m_picker->scrollList();
        open(labels(fit + 5));
        QCOMPARE(m_picker->scrollList(), first);
        open(labels(2));
        QVERIFY(!m_picker->scrollList());
    }

    void aChosenRowFarDownOpensInView_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("moved");
        QTest::newRow("row 30 of 40") << 30 << true;
        QTest::newRow("row 2 of 40") << 2 << false;
    }
    void aChosenRowFarDownOpensInView()
    {
        QFETCH(int, chosen);
        QFETCH(bool, moved);
        listen();
        open(labels(40), chosen);
        const double top = 40 * App::scale;
        const double rowTop = m_picker->row(chosen)->sceneBoundingRect().top();
        if (moved) {
            // A row far down opens with its top at the middle of the window, which itself starts
            // 40 scaled pixels from the top.
            QVERIFY(qAbs(rowTop - (top + PickerList::windowHeight() / 2)) < 1);
        } else {
            QVERIFY(qAbs(m_picker->rowContainer()->y() - top) < 0.01);
        }
        // The chosen row can be seen and tapped.
        QVERIFY(stage().hitTest(m_picker->row(chosen)->sceneBoundingRect().center()) == m_picker->row(chosen));
        // TAMAM without a tap sends the preselected row.
        stage().tapNamed(QStringLiteral("tamam_btn"));
        QCOMPARE(m_messages, QStringList{QString::number(chosen)});
    }

    // The finger returns to where it went down, so start and end alone look like a tap; the 60
    // pixels in between make it a drag. The clock moves by 20 between the steps to give them
    // different times.
    void aDragIsNotATap()
    {
        open(labels(40));
        const QPointF at = m_picker->row(3)->sceneBoundingRect().center();
        stage().press(at);
        m_now += 20;
        stage().move(at - QPointF(0, 60));
        m_now += 20;
        stage().move(at);
        m_now += 20;
        stage().release(at);
        QVERIFY(m_picker->scrollList()->isMoving);
        QVERIFY(chosenRows().isEmpty());
    }

    void rowsOfSeveralLines()
    {
        open({QStringLiteral("Seçim 2024\n12 Mayıs 2024\nGenel Kurul"), QStringLiteral("Tek satır")});
        PickerListClip *row = m_picker->row(0);
        QCOMPARE(row->label()->lineCount(), 3);
        // Half of the row's height of 100 scaled pixels, taken from the row's own coordinates into
        // the scene.
        const double rowMid = row->mapToScene(QPointF(0, 100 * App::scale / 2)).y();
        QVERIFY(qAbs(row->label()->sceneBoundingRect().center().y() - rowMid) < 1);
        // The radio mark sits 50 px in from the row's right edge, vertically centred.
        const QRectF mark = row->radio()->sceneBoundingRect();
        // Rows end 40 scaled pixels before the screen's edge, so the mark ends 90 before it: at x
        // 550 on a width of 640 at scale 1.
        QVERIFY(qAbs(mark.right() - (App::width - 40 * App::scale - 50 * App::scale)) < 1);
        QVERIFY(qAbs(mark.center().y() - rowMid) < 1);
    }

    void theVeilTakesEveryTap()
    {
        int below = 0;
        auto *screen = new platform::Node(QStringLiteral("screen"));
        // Index 0 puts the screen beneath the picker, where taps would reach it if the picker let
        // them through.
        m_stage->root()->addChildAt(screen, 0);
        QPainterPath all;
        all.addRect(0, 0, App::width, App::height);
        screen->addShape(all, Qt::white);
        screen->setTapsEnabled(true);
        screen->addEventListener(platform::TouchEvent::BEGIN, [&below](platform::Event &) { ++below; });
        open(labels(2));
        // Both taps land beside the rows and buttons: they must neither reach the screen nor close
        // the picker.
        stage().tap(QPointF(5, 5));
        stage().tap(QPointF(App::width / 2, App::height - 5));
        QCOMPARE(below, 0);
        QVERIFY(m_picker->isVisible());
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
