// The style constants that follow the screen's scale, and the task theme's font names.

#include "platform/Fonts.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "settings/icon/IconSize.h"
#include "theme/Fnt.h"
#include "theme/Theme.h"

#include <QtTest>

// Checks that text and icon sizes are design figures multiplied by App::scale, and that font names
// lead to the intended faces. The size test sets the screen metrics first and then reads the
// sizes, because the expected values come from the scale those metrics produce. Metrics and font
// settings are static state shared by the whole process, so they are put back after each test
// function and data row. The font tests compare names held in Theme, Fnt and FontSettings, then
// load real fonts to see that the names resolve.
class TestStyle : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each row as well, so a scale set for 540x960 does not carry over
    // into the next row or test.
    void cleanup()
    {
        App::reset();
        FontSettings::reset();
    }

    void scaledSizes_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("design size") << 640.0 << 1136.0;
        // The two ratios to the design size differ slightly here: 540 / 640 is 0.84375 and 960 /
        // 1136 about 0.84507. The test therefore takes App::scale as it is and does not work it
        // out again.
        QTest::newRow("540x960") << 540.0 << 960.0;
    }
    void scaledSizes()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        App::setMetrics(width, height);
        const double s = App::scale;
        QCOMPARE(Theme::fontSize(), 24 * s);
        // The argument is added to the base size before scaling: 24 - 6 = 18, then times the
        // scale.
        QCOMPARE(Theme::fontSize(-6), 18 * s);
        QCOMPARE(Theme::navigationTitleFontSize(), 26 * s);
        QCOMPARE(IconSize::W_SMALL(), 32 * s);
        QCOMPARE(IconSize::W_NORMAL(), 50 * s);
        QCOMPARE(IconSize::W_MEDIUM(), 64 * s);
        // Read anew each time: a later scale gives later sizes.
        App::setMetrics(640, 1136);
        // At 640x1136 the expected sizes are the bare design figures. A size stored at its first
        // use would still carry the row's earlier scale and fail in the 540x960 row.
        QCOMPARE(IconSize::W_SMALL(), 32.0);
        QCOMPARE(IconSize::W_NORMAL(), 50.0);
    }

    void fontNames_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("face");
        QTest::newRow("Bold") << Fnt::BOLD << platform::Fonts::SEMIBOLD;
        QTest::newRow("Regular") << Fnt::REGULAR << platform::Fonts::REGULAR;
        QTest::newRow("Light") << Fnt::LIGHT << platform::Fonts::LIGHT;
        QTest::newRow("other weight") << "Medium" << "";
        QTest::newRow("weight names are exact") << "bold" << "";
    }
    void fontNames()
    {
        QFETCH(QString, weight);
        QFETCH(QString, face);
        // The expected face depends on the weight alone, so the theme's own face name may be
        // anything. An unmatched weight gives an empty name.
        QCOMPARE(Fnt::name(QStringLiteral("AnyThemeFace"), weight), face);
    }

    void faces()
    {
        QCOMPARE(Theme::regularFontName, FontSettings::regular.fontName);
        QCOMPARE(Theme::boldFontName, FontSettings::bold.fontName);
        QCOMPARE(Theme::navigationTitleFontName, FontSettings::bold.fontName);
        // Each name resolves to its own embedded face, not to a fallback.
        const QFont regular = platform::Fonts::font(FontSettings::regular.fontName, 20);
        const QFont bold = platform::Fonts::font(FontSettings::bold.fontName, 20);
        QVERIFY(regular.family().contains(QLatin1String("Open Sans")));
        QVERIFY(bold.weight() > regular.weight());
        QCOMPARE(FontSettings::NAVIGATION_TEXT_SIZE, 32.0);
        QVERIFY(FontSettings::NAVIGATION_FONT_NAME.isEmpty());
    }
};

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
