// Alerts with one and two buttons, toasts on the app's clock, and the busy overlay, driven by
// taps on their hit-area names over a screen that counts the taps reaching it.

#include "support/TestStage.h"
#include "component/DrawRoundRect.h"
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/Loader.h"
#include "settings/App.h"

#include <QtTest>
#include <memory>

// Runs each case against a fresh stage holding three layers, added from the bottom up: a
// full-screen area that counts touches, the AlertDialog and the Loader. Cases raise alerts and
// toasts through the static Alert functions, which reach the dialog through Alert::clip, then tap
// named nodes or call backClick() and read the state back. Time is simulated: the Clock reads
// m_now and the FrameTicker is manual, so a toast moves on when elapse() runs. Alert, Clock and
// FrameTicker are shared by the whole process, so init() sets them up and cleanup() puts them back
// around every data row.
class TestAlerts : public QObject {
    Q_OBJECT

    std::unique_ptr<TestStage> m_stage;
    // Set anew by init() for each data row, and not to be used once cleanup() has dropped the
    // stage.
    AlertDialog *m_alert = nullptr;
    Loader *m_loader = nullptr;
    // Touches that got past the overlays. Zero after a tap means that the veil, a box or a band
    // held it.
    int m_belowTaps = 0;
    // Simulated time in milliseconds. init() does not set it back, so a case must reckon in
    // differences, not in absolute times.
    qint64 m_now = 1'000'000;

    platform::Stage &stage() { return m_stage->stage(); }

    // Moves the clock on and lets the display run a frame, as the phone would.
    void elapse(qint64 ms)
    {
        // The clock moves before the frame runs, because handlers called by the frame read the
        // time. One call is one frame however large ms is, which is why cases that follow a toast
        // through its wait and its fade call this once for each stage.
        m_now += ms;
        platform::FrameTicker::instance().advance();
    }

    // A point of the screen below that no box or band covers.
    QPointF upperScreen() const { return QPointF(App::width / 2, 20); }

private slots:
    // QtTest calls this before every data row, not once per test function.
    void init()
    {
        // Must come before the dialog is added: adding it fills Alert::clip, and a reset after
        // that would cut Alert off from the dialog.
        Alert::reset();
        // The simulated clock and the manual ticker are in place before any layer is built, so no
        // layer starts from real time or gets a frame of its own.
        platform::Clock::setSource([this] { return m_now; });
        platform::FrameTicker::instance().setManual(true);
        m_stage = std::make_unique<TestStage>();
        m_belowTaps = 0;

        // A screen under the overlays with one full-screen hit area.
        auto *below = m_stage->add(new platform::Node(QStringLiteral("screen")));
        auto *area = new platform::Node(QStringLiteral("below_btn"));
        below->addChild(area);
        DrawRoundRect::Action(area, App::width, App::height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0);
        // The listener sits on the parent while the hit area belongs to the child, so the count
        // relies on the touch event passing up from child to parent.
        below->addEventListener(platform::TouchEvent::BEGIN, [this](platform::Event &) { ++m_belowTaps; });

        m_alert = m_stage->add(new AlertDialog);
        // Gives the hidden starting state that registersWhenAdded() checks. It is the same call
        // that signOutHidesWithoutCallbacks() makes on an open alert.
        m_alert->disposeTemporarily();
        m_loader = m_stage->add(new Loader);
        m_loader->disposeTemporarily();
        // Puts the loader in its logo state. loader() first checks that state and then that
        // initialize() leaves it.
        m_loader->logoInit();
    }
    void cleanup()
    {
        // The layers go first, while the test's clock and ticker are still in force; the shared
        // state is put back after them.
        m_stage.reset();
        Alert::reset();
        // Drops the lambda that holds this, so nothing reads m_now between cases.
        platform::Clock::setSource({});
        platform::FrameTicker::instance().setManual(false);
    }

    void registersWhenAdded()
    {
        QCOMPARE(Alert::clip.data(), m_alert);
        QVERIFY(!m_alert->isVisible());
    }

    // With Alert::clip cleared, show() and toast() have no dialog to reach and must return
    // quietly, without running the callback. The dialog itself is still on the stage, so its
    // visibility can be checked.
    void callsBeforeTheLayerDoNothing()
    {
        Alert::reset();
        int runs = 0;
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Mesaj"), QStringLiteral("Tamam"), [&runs] { ++runs; });
        Alert::toast(QStringLiteral("Kaydedildi"));
        QVERIFY(!m_alert->isVisible());
        QCOMPARE(runs, 0);
    }

    // The four rows cross having a callback with the way of closing, since the button and the back
    // key must give the same result.
    void oneButton_data()
    {
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("button, callback") << true << false;
        QTest::newRow("back key, callback") << true << true;
        QTest::newRow("button, no callback") << false << false;
        QTest::newRow("back key, no callback") << false << true;
    }
    void oneButton()
    {
        QFETCH(bool, withCallback);
        QFETCH(bool, byBackKey);
        int runs = 0;
        bool hiddenWhenRun = false;
        // Stays empty in the rows without a callback. Calling an empty std::function throws, so
        // the dialog has to test it before the call.
        std::function<void()> cb;
        if (withCallback)
            cb = [&] {
                ++runs;
                // Sampled inside the callback, because the order matters: the dialog must be
                // closed before the callback runs. Without a callback the flag stays false, which
                // is why it can be compared with withCallback below.
                hiddenWhenRun = !m_alert->isVisible() && !m_alert->isOpen();
            };
        Alert::show(QStringLiteral("Bilgi!"), QStringLiteral("Lütfen bilgileri doğru girdiğinizden emin olunuz."),
                    QStringLiteral("Tamam"), cb);
        QVERIFY(m_alert->isOpen());
        QVERIFY(!stage().findVisible(QStringLiteral("no_btn")));
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("yes_txt")))->text(), "Tamam");

        if (byBackKey)
            m_alert->backClick();
        else
            QVERIFY(stage().tapNamed(QStringLiteral("yes_btn")));
        QVERIFY(!m_alert->isVisible());
        QCOMPARE(runs, withCallback ? 1 : 0);
        QCOMPARE(hiddenWhenRun, withCallback);

        // The callback is spent: a second back press runs nothing.
        m_alert->backClick();
        QCOMPARE(runs, withCallback ? 1 : 0);
    }

    // The one alert of every failed request, closed by its button or the back key.
    void connectionFailed_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("button") << false;
        QTest::newRow("back key") << true;
    }
    // The title and message come from connectionFailed() itself; the caller supplies just the
    // callback, which must run once for either way of closing.
    void connectionFailed()
    {
        QFETCH(bool, byBackKey);
        int runs = 0;
        Alert::connectionFailed([&runs] { ++runs; });
        QVERIFY(m_alert->isOpen());
        QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
        QCOMPARE(Alert::msg, "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("yes_txt")))->text(), "Tamam");
        QVERIFY(!stage().findVisible(QStringLiteral("no_btn")));
        if (byBackKey)
            m_alert->backClick();
        else
            QVERIFY(stage().tapNamed(QStringLiteral("yes_btn")));
        QVERIFY(!m_alert->isVisible());
        QCOMPARE(runs, 1);
    }

    // The back key answers a two-button alert as its "no" button does, so both rows expect 0 yes
    // runs and 1 no run.
    void twoButton_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("yesRuns");
        QTest::addColumn<int>("noRuns");
        // QtTest stores a streamed string literal as a QString, so it fits the QString column. The
        // value is the name of the node to tap, except "back", which selects backClick().
        QTest::newRow("yes") << "yes_btn" << 1 << 0;
        QTest::newRow("no") << "no_btn" << 0 << 1;
        QTest::newRow("back key") << "back" << 0 << 1;
    }
    void twoButton()
    {
        QFETCH(QString, act);
        QFETCH(int, yesRuns);
        QFETCH(int, noRuns);
        int yes = 0;
        int no = 0;
        // Turns false as soon as either callback runs while the dialog is still visible. It would
        // also stay true if neither ran, so the run counts are checked as well.
        bool hidden = true;
        Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"),
                         QStringLiteral("Çıkış Yap"), QStringLiteral("Vazgeç"),
                         [&] { ++yes; hidden = hidden && !m_alert->isVisible(); },
                         [&] { ++no; hidden = hidden && !m_alert->isVisible(); });
        QVERIFY(stage().findVisible(QStringLiteral("no_btn")));
        if (act == QLatin1String("back"))
            m_alert->backClick();
        else
            QVERIFY(stage().tapNamed(act));
        QCOMPARE(yes, yesRuns);
        QCOMPARE(no, noRuns);
        QVERIFY(hidden);
        QVERIFY(!m_alert->isVisible());
        // Nothing reached the screen below.
        QCOMPARE(m_belowTaps, 0);
    }

    // Taps by position rather than by name, to pin which side each button is on: a quarter of the
    // way along the band is "no", three quarters is "yes". For a band starting at 20 and 400 wide,
    // those are x = 120 and x = 320.
    void buttonsSplitTheBand()
    {
        int yes = 0;
        int no = 0;
        Alert::showYesNo(QStringLiteral("Başlık"), QStringLiteral("Mesaj"), QStringLiteral("Evet"),
                         QStringLiteral("Hayır"), [&] { ++yes; }, [&] { ++no; });
        const QRectF band = stage().findVisible(QStringLiteral("alert_band"))->sceneBoundingRect();
        // The box sits in the middle of the screen, its band at the foot.
        const QRectF box = stage().findVisible(QStringLiteral("alert_bg"))->sceneBoundingRect();
        QVERIFY(qAbs(box.center().y() - App::height / 2) < 1);
        QVERIFY(qAbs(band.bottom() - box.bottom()) < 1);
        stage().tap(QPointF(band.left() + band.width() * 0.25, band.center().y()));
        QCOMPARE(no, 1);
        // The first tap closed the alert, so it is raised again. The texts are the same, so the
        // band measured before still gives the right place to tap.
        Alert::showYesNo(QStringLiteral("Başlık"), QStringLiteral("Mesaj"), QStringLiteral("Evet"),
                         QStringLiteral("Hayır"), [&] { ++yes; }, [&] { ++no; });
        stage().tap(QPointF(band.left() + band.width() * 0.75, band.center().y()));
        QCOMPARE(yes, 1);
        QCOMPARE(no, 1);
    }

    // The alert is modal: touches on the veil and on the box neither close it nor reach the screen
    // below.
    void tapsOffTheButtonsDoNothing()
    {
        int runs = 0;
        Alert::show(QStringLiteral("Başlık"), QStringLiteral("Mesaj"), QStringLiteral("Tamam"), [&] { ++runs; });
        stage().tap(upperScreen());                                                   // the veil
        stage().tapNamed(QStringLiteral("title_txt"));                                // the box
        // Pressed on the button, released off it: not a tap.
        const QPointF yesAt = stage().findVisible(QStringLiteral("yes_btn"))->sceneBoundingRect().center();
        stage().press(yesAt);
        stage().release(upperScreen());
        QVERIFY(m_alert->isOpen());
        QCOMPARE(runs, 0);
        QCOMPARE(m_belowTaps, 0);
    }

    // The dialog holds one alert at a time. A new show() takes over the title, the caption and the
    // callback; the first callback is dropped, neither run nor queued.
    void aSecondShowReplacesTheFirst()
    {
        int first = 0;
        int second = 0;
        Alert::show(QStringLiteral("Bir"), QStringLiteral("Birinci"), QStringLiteral("Tamam"), [&] { ++first; });
        Alert::show(QStringLiteral("İki"), QStringLiteral("İkinci"), QStringLiteral("Kapat"), [&] { ++second; });
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("title_txt")))->text(), "İki");
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("yes_txt")))->text(), "Kapat");
        stage().tapNamed(QStringLiteral("yes_btn"));
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
    }

    // The inner show() runs while the first tap is still being handled. The dialog has to hide and
    // let go of the old callback before calling it; doing so afterwards would close the second
    // alert or wipe its callback.
    void aCallbackMayOpenTheNextAlert()
    {
        int second = 0;
        Alert::show(QStringLiteral("Bir"), QStringLiteral("Birinci"), QStringLiteral("Tamam"), [&] {
            Alert::show(QStringLiteral("İki"), QStringLiteral("İkinci"), QStringLiteral("Tamam"), [&] { ++second; });
        });
        stage().tapNamed(QStringLiteral("yes_btn"));
        QVERIFY(m_alert->isOpen());
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("title_txt")))->text(), "İki");
        stage().tapNamed(QStringLiteral("yes_btn"));
        QCOMPARE(second, 1);
        QVERIFY(!m_alert->isVisible());
    }

    void aLongMessageGrowsTheBox()
    {
        Alert::show(QStringLiteral("Başlık"), QStringLiteral("Kısa"), QStringLiteral("Tamam"));
        const double shortH = stage().findVisible(QStringLiteral("alert_bg"))->sceneBoundingRect().height();
        Alert::show(QStringLiteral("Başlık"), QString(QStringLiteral("Uzun bir mesaj satırı ")).repeated(12),
                    QStringLiteral("Tamam"));
        auto *msg = qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("msg_txt")));
        // Makes sure that the message really wraps, as the height comparison below would prove
        // little otherwise.
        QVERIFY(msg->lineCount() > 2);
        const QRectF box = stage().findVisible(QStringLiteral("alert_bg"))->sceneBoundingRect();
        // Half the text height is asked for, not all of it, because the short box already has room
        // for some text. With a text 200 high, the box must grow by more than 100.
        QVERIFY(box.height() > shortH + msg->textHeight() / 2);
        QVERIFY(box.contains(msg->sceneBoundingRect()));
    }

    // disposeTemporarily() takes the alert down unanswered and forgets both callbacks, so a back
    // press afterwards has nothing to run.
    void signOutHidesWithoutCallbacks()
    {
        int runs = 0;
        Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("?"), QStringLiteral("Evet"), QStringLiteral("Hayır"),
                         [&] { ++runs; }, [&] { ++runs; });
        m_alert->disposeTemporarily();
        QVERIFY(!m_alert->isVisible());
        m_alert->backClick();
        QCOMPARE(runs, 0);
    }

    // The frames fall at TOAST_MS - 1 (fully opaque), TOAST_MS (the fade starts), half a fade
    // later (partly transparent) and a whole fade later (gone).
    void toastHidesAfterWaitAndFade()
    {
        Alert::toast(QStringLiteral("Kaydınız yapıldı."));
        QVERIFY(m_alert->isToastShowing());
        // A toast and an alert are separate states of one dialog: showing a toast does not count
        // as being open.
        QVERIFY(!m_alert->isOpen());
        auto *toast = stage().findVisible(QStringLiteral("toast"));
        QVERIFY(toast);

        elapse(AlertDialog::TOAST_MS - 1);
        QVERIFY(m_alert->isToastShowing());
        QCOMPARE(toast->alpha(), 1.0);
        elapse(1);  // the wait is over: the fade starts
        QVERIFY(m_alert->isToastShowing());
        elapse(AlertDialog::TOAST_FADE_MS / 2);
        QVERIFY(toast->alpha() > 0 && toast->alpha() < 1);
        // The two halves must add up to the whole fade. An odd integer would fall short: 301 gives
        // 150 + 150 = 300, one millisecond before the end.
        elapse(AlertDialog::TOAST_FADE_MS / 2);
        QVERIFY(!m_alert->isToastShowing());
        QVERIFY(!m_alert->isVisible());
    }

    // A lone toast blocks just its own band. The tap above it takes the count to 1, and the tap on
    // the band leaves it at 1.
    void toastHasNoVeil()
    {
        Alert::toast(QStringLiteral("Bilgi"));
        stage().tap(upperScreen());
        QCOMPARE(m_belowTaps, 1);
        // The band itself swallows its taps.
        stage().tapNamed(QStringLiteral("toast_band"));
        QCOMPARE(m_belowTaps, 1);
        // The band lies on the foot of the screen.
        const QRectF band = stage().findVisible(QStringLiteral("toast_band"))->sceneBoundingRect();
        QVERIFY(qAbs(band.bottom() - App::height) < 1);
    }

    void toastEndLeavesAnAlertOpenedMeanwhile_data()
    {
        QTest::addColumn<int>("openAfterMs");
        // 700 has to stay below TOAST_MS, and the 100 in the next row below TOAST_FADE_MS, or the
        // alert would open in another phase than the row names.
        QTest::newRow("during the wait") << 700;
        QTest::newRow("during the fade") << AlertDialog::TOAST_MS + 100;
    }
    void toastEndLeavesAnAlertOpenedMeanwhile()
    {
        QFETCH(int, openAfterMs);
        int runs = 0;
        Alert::toast(QStringLiteral("Bilgi"));
        elapse(openAfterMs);
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Mesaj"), QStringLiteral("Tamam"), [&] { ++runs; });
        // These two steps carry the clock past the end of the toast in both rows. That end may
        // hide the toast alone, not the dialog that the alert shares with it.
        elapse(AlertDialog::TOAST_MS);
        elapse(AlertDialog::TOAST_FADE_MS);
        QVERIFY(!m_alert->isToastShowing());
        QVERIFY(m_alert->isOpen());
        QCOMPARE(runs, 0);
        // Still modal.
        stage().tap(upperScreen());
        QCOMPARE(m_belowTaps, 0);
        stage().tapNamed(QStringLiteral("yes_btn"));
        QCOMPARE(runs, 1);
    }

    // The reverse order: a toast has no veil of its own, but raising one must not remove the veil
    // of an alert that is already open.
    void aToastOverAnAlertKeepsItModal()
    {
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Mesaj"), QStringLiteral("Tamam"));
        Alert::toast(QStringLiteral("Bilgi"));
        QVERIFY(m_alert->isOpen());
        stage().tap(upperScreen());
        QCOMPARE(m_belowTaps, 0);
    }

    void laterToasts()
    {
        // A second toast during the wait does not prolong it.
        Alert::toast(QStringLiteral("Bir"));
        elapse(1000);
        Alert::toast(QStringLiteral("İki"));
        QCOMPARE(qobject_cast<platform::Label *>(stage().findVisible(QStringLiteral("toast_txt")))->text(), "İki");
        // Brings the total since the first toast to exactly TOAST_MS, 1000 less than that since
        // the second. The fade starts here, so the second toast changed the text but not the end
        // of the wait.
        elapse(AlertDialog::TOAST_MS - 1000);
        elapse(AlertDialog::TOAST_FADE_MS);
        QVERIFY(!m_alert->isToastShowing());

        // One raised while the earlier one fades gets its own full time.
        Alert::toast(QStringLiteral("Üç"));
        elapse(AlertDialog::TOAST_MS);
        elapse(100);
        Alert::toast(QStringLiteral("Dört"));
        // Long enough for the old fade to have finished, had it gone on. The new toast is still
        // fully opaque because its own wait has begun, which needs TOAST_FADE_MS to be shorter
        // than TOAST_MS.
        elapse(AlertDialog::TOAST_FADE_MS);
        QVERIFY(m_alert->isToastShowing());
        QCOMPARE(stage().findVisible(QStringLiteral("toast"))->alpha(), 1.0);
        elapse(AlertDialog::TOAST_MS);
        elapse(AlertDialog::TOAST_FADE_MS);
        QVERIFY(!m_alert->isToastShowing());
    }

    // With no alert open, the back key takes the toast down at once, with no fade.
    void backKeyHidesALoneToast()
    {
        Alert::toast(QStringLiteral("Bilgi"));
        m_alert->backClick();
        QVERIFY(!m_alert->isVisible());
        // Its clock stopped with it: a later alert is not taken down by it.
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Mesaj"), QStringLiteral("Tamam"));
        elapse(AlertDialog::TOAST_MS + AlertDialog::TOAST_FADE_MS);
        QVERIFY(m_alert->isOpen());
    }

    void loader_data()
    {
        QTest::addColumn<QVariant>("msg");   // invalid: absent
        QTest::addColumn<QVariant>("load");  // invalid: absent
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("spinner");
        QTest::newRow("both absent") << QVariant() << QVariant() << "Lütfen bekleyiniz." << true;
        QTest::newRow("message, spinner 1") << QVariant(QStringLiteral("İşleminiz Yapılıyor\n\nLütfen Bekleyiniz."))
                                            << QVariant(QStringLiteral("1"))
                                            << "İşleminiz Yapılıyor\n\nLütfen Bekleyiniz." << true;
        QTest::newRow("empty message") << QVariant(QString(QLatin1String(""))) << QVariant(QStringLiteral("1")) << ""
                                       << true;
        QTest::newRow("spinner 0") << QVariant(QStringLiteral("Bekleyin")) << QVariant(QStringLiteral("0"))
                                   << "Bekleyin" << false;
        // The spinner shows for "1" or for an absent value; other text, such as "0" or "yes",
        // leaves it off.
        QTest::newRow("spinner any other text") << QVariant() << QVariant(QStringLiteral("yes"))
                                                << "Lütfen bekleyiniz." << false;
    }
    void loader()
    {
        QFETCH(QVariant, msg);
        QFETCH(QVariant, load);
        QFETCH(QString, shown);
        QFETCH(bool, spinner);
        QVERIFY(m_loader->inLogoState());
        // An invalid QVariant stands for an argument that was not given and becomes nullopt; a
        // valid one becomes its text.
        const auto opt = [](const QVariant &v) { return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt; };
        m_loader->initialize(opt(msg), opt(load));
        QVERIFY(m_loader->isVisible());
        QVERIFY(!m_loader->inLogoState());
        QVERIFY(!stage().findVisible(QStringLiteral("logo_mc")));
        QCOMPARE(m_loader->message(), shown);
        QCOMPARE(m_loader->spinnerShown(), spinner);
        // Checks the spinner on the stage as well as the flag, so the two cannot drift apart.
        QCOMPARE(bool(stage().findVisible(QStringLiteral("load_mc"))), spinner);
    }

    // Leaving the arguments out is not the same as passing two absent values: the "both absent"
    // row of loader() gets the default text and a spinner, while this call gets neither.
    void loaderWithoutArgumentsShowsNeither()
    {
        m_loader->initialize();
        QVERIFY(m_loader->isVisible());
        QCOMPARE(m_loader->message(), QString());
        QVERIFY(!m_loader->spinnerShown());
    }

    void loaderCoversAnOpenAlertAndOneHideEndsIt()
    {
        int runs = 0;
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Mesaj"), QStringLiteral("Tamam"), [&] { ++runs; });
        m_loader->initialize(QStringLiteral("Giriş Yapılıyor\n\nLütfen Bekleyiniz."), QStringLiteral("1"));
        // A second initialize() replaces the message and does not stack, so the single
        // disposeTemporarily() below is enough to uncover the alert.
        m_loader->initialize(QStringLiteral("Kaydınız Yapılıyor"), QStringLiteral("1"));
        QCOMPARE(m_loader->message(), "Kaydınız Yapılıyor");
        // Tapped by position: the button is still found under the loader, but the loader was added
        // later, lies on top and takes the touch.
        stage().tap(stage().findVisible(QStringLiteral("yes_btn"))->sceneBoundingRect().center());
        QCOMPARE(runs, 0);
        m_loader->disposeTemporarily();
        QVERIFY(!m_loader->isVisible());
        QVERIFY(stage().tapNamed(QStringLiteral("yes_btn")));
        QCOMPARE(runs, 1);
    }

    void loaderMessageSitsUnderTheSpinner()
    {
        m_loader->initialize(QStringLiteral("Bir\nİki"), QStringLiteral("1"));
        const QRectF spin = stage().findVisible(QStringLiteral("load_mc"))->sceneBoundingRect();
        // The alert's message label has the same name. It is hidden in this case, so the lookup
        // finds the loader's.
        const QRectF text = stage().findVisible(QStringLiteral("msg_txt"))->sceneBoundingRect();
        QVERIFY(qAbs(spin.center().x() - App::width / 2) < 1);
        QVERIFY(qAbs(spin.center().y() - App::height / 2) < 1);
        // The gap is 30 units times App::scale. At a scale of 0.5, a spinner ending at 510 puts
        // the text at 525, give or take a pixel.
        QVERIFY(qAbs(text.top() - (spin.bottom() + 30 * App::scale)) < 1);
        QCOMPARE(text.width(), App::width);
    }
};

// Supplies main() and runs the private slots. The class is declared in a .cpp file with Q_OBJECT,
// so its moc output has to be included below.
QTEST_MAIN(TestAlerts)
#include "tst_alerts.moc"
