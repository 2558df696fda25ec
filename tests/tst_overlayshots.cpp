// Pictures of the overlays and bars at the design size and a smaller phone, written to the
// test output folder for a look by eye; each also checks a few pixels that show the layout.

#include "data/Dialog_db.h"
#include "platform/FrameTicker.h"
#include "platform/TextInput.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/PickerList.h"
#include "screens/dialog/PickerOptions.h"
#include "settings/App.h"
#include "setup/AppScene.h"
#include "support/TestStage.h"
#include "support/Pixels.h"
#include "theme/navigationBar/NavigationBar.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "theme/navigationBar/NavigationBottomBar.h"

#include <QFileInfo>
#include <QtTest>

// Builds one scene of bars on a stage, then opens the alert, the picker and the input dialog over
// it in turn, saving pictures and comparing single pixels with known colours. It runs once for
// each size in shots_data(). What the overlays show is passed through static state in Alert,
// Dialog_db and PickerOptions, so it is reset both before and after a row. An overlay is taken
// down with disposeTemporarily() before the next kind opens, so the order of the steps in shots()
// matters.
class TestOverlayShots : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        platform::FrameTicker::instance().setManual(true);
        Alert::reset();
        Dialog_db::reset();
        PickerOptions::clearData();
        AppScene::reset();
    }
    // QtTest calls this even when a check in shots() has returned early, so an overlay left open
    // by a failed row does not leak its static state into the next one. The stage is local to
    // shots() and is already gone here.
    void cleanup()
    {
        platform::FrameTicker::instance().setManual(false);
        Alert::reset();
        Dialog_db::reset();
        PickerOptions::clearData();
        AppScene::reset();
    }

    void shots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("640x1136") << QSize(640, 1136);
        QTest::newRow("540x960") << QSize(540, 960);
    }
    void shots()
    {
        QFETCH(QSize, size);
        // Goes into the picture names, as in "bars-640x1136", so that the two rows do not
        // overwrite each other's files.
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        TestStage stage(size);
        // A light screen with its bars under the overlays.
        auto *screen = stage.add(new platform::Node(QStringLiteral("screen")));
        QPainterPath page;
        page.addRect(0, 0, App::width, App::height);
        screen->addShape(page, QColor(0xEEF1F4));
        auto *bar = new NavigationBarLoader(App::navigation_height, QStringLiteral("Harcamalar"),
                                            QStringLiteral("BackIcon"), QStringLiteral("back_btn"),
                                            QStringLiteral("PlusFillIcon"), QStringLiteral("new_btn"));
        screen->addChild(bar);
        auto *taskBar = new NavigationBar(App::top_height, QStringLiteral("Görev Ayrıntıları"),
                                          QStringLiteral("icon_back_32"), QStringLiteral("back_btn"),
                                          QStringLiteral("icon_filter_32"), QStringLiteral("filter_btn"));
        screen->addChild(taskBar);
        // Leaves a gap of 20 under the first bar so that both show in one picture. The second
        // colour check, at navigation_height + 24, falls 4 units below this bar's top edge.
        taskBar->setY(App::navigation_height + 20);
        auto *tabs = new NavigationBottomBar(
            App::bottom_height,
            {QStringLiteral("Görevlerim"), QStringLiteral("Bana Atananlar"), QStringLiteral("Bilgi(CC)"),
             QStringLiteral("Calendar")},
            {QStringLiteral("icon_menu_32"), QStringLiteral("icon_edit_32"), QStringLiteral("icon_info_user_32"),
             QStringLiteral("icon_calendar_32")},
            {QStringLiteral("gorev_btn"), QStringLiteral("atanan_btn"), QStringLiteral("bilgi_btn"),
             QStringLiteral("takvim_btn")});
        screen->addChild(tabs);

        // The static show calls further down take no dialog, so the overlays are put on the stage
        // first. They are taken down at once to keep them out of the bars picture.
        auto *dialog = stage.add(new DialogInputText);
        dialog->disposeTemporarily();
        auto *picker = stage.add(new PickerList);
        picker->disposeTemporarily();
        auto *alert = stage.add(new AlertDialog);
        alert->disposeTemporarily();

        QImage img = stage.stage().grabImage();
        QVERIFY(QFileInfo::exists(stage.savePng(QStringLiteral("bars-") + tag)));
        QCOMPARE(rgbAt(img, 4, 4), 0x01295Au);
        QCOMPARE(rgbAt(img, App::width / 2, App::navigation_height + 24), 0xF6F8F9u);
        QCOMPARE(rgbAt(img, 2, App::height - 2), 0x01295Au);

        Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"),
                         QStringLiteral("Çıkış Yap"), QStringLiteral("Vazgeç"));
        // The page colour 0xEEF1F4 has a qGray of 240, so the limit of 60 below needs a strong
        // veil, not just a slight tint.
        img = stage.stage().grabImage();
        QVERIFY(QFileInfo::exists(stage.savePng(QStringLiteral("alert-") + tag)));
        // The veil darkens the screen; the box in the middle is white.
        QVERIFY(qGray(img.pixel(5, int(App::height / 2))) < 60);
        QCOMPARE(rgbAt(img, App::width / 2, App::height / 2 - 10 * App::scale), 0xFFFFFFu);
        alert->disposeTemporarily();

        QStringList rows;
        for (int i = 1; i <= 30; ++i)
            rows.append(QStringLiteral("Harcama türü %1").arg(i));
        // One entry of three lines makes the rows differ in content, so the place of a later row
        // is asked from the picker, not worked out here.
        rows[1] = QStringLiteral("Seçim 2024\n12 Mayıs 2024\nGenel Kurul");
        // Both fields must be filled before initialize(), which takes no arguments. The selection
        // counts from zero: 20 is the row "Harcama türü 21".
        PickerOptions::ARRAY_DATA = rows;
        PickerOptions::SELECT_DATA = 20;
        picker->initialize();
        img = stage.stage().grabImage();
        QVERIFY(QFileInfo::exists(stage.savePng(QStringLiteral("picker-") + tag)));
        const QRectF chosen = picker->row(20)->sceneBoundingRect();
        QCOMPARE(rgbAt(img, chosen.left() + 10, chosen.center().y()), 0xF4F4F4u);
        QCOMPARE(rgbAt(img, App::width / 2 - 10, App::height - 39 * App::scale - 20 * App::scale),
                 0xB7003Cu);
        picker->disposeTemporarily();

        Dialog_db::inputShow(QStringLiteral("Tutar"), QStringLiteral("Lütfen harcamanın tutarını yazınız."),
                             QStringLiteral("1.250,50"), QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"), {},
                             platform::TextInput::KEYBOARD_NUMBER, QStringLiteral("0-9,."), false);
        img = stage.stage().grabImage();
        QVERIFY(QFileInfo::exists(stage.savePng(QStringLiteral("inputdialog-") + tag)));
        // The same point held the tab bar's 0x01295A in the first picture, so this also shows that
        // the keys cover the tabs.
        QCOMPARE(rgbAt(img, 2, App::height - 2), 0xC9CED4u);  // the comma key
        QCOMPARE(rgbAt(img, App::width / 2, 65 * App::scale), 0xFFFFFFu);
        dialog->disposeTemporarily();

        Dialog_db::inputShow(QStringLiteral("E-Posta"), QStringLiteral("Lütfen güncel e-posta adresinize yazınız."),
                             QStringLiteral("ali.veli@oda.org.tr"), QStringLiteral("Kaydet"),
                             QStringLiteral("Vazgeç"), {}, platform::TextInput::KEYBOARD_EMAIL);
        QVERIFY(QFileInfo::exists(stage.savePng(QStringLiteral("inputdialog-keyboard-") + tag)));
    }
};

QTEST_MAIN(TestOverlayShots)
#include "tst_overlayshots.moc"
