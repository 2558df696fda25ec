// The button component: when it draws, its label's colour, face, size and place, and what
// its operations do before and after drawing.

#include "component/ButtonColor.h"
#include "component/ButtonFont.h"
#include "component/ButtonLoader.h"
#include "platform/Fonts.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

#include <QtTest>

// Builds buttons under a bare parent node, with no stage, and reads back the fill and label they
// draw. A ButtonLoader draws only once it is added to a parent, so the tests construct it, add it
// and then look at button and button_txt, which are null until then. Label size comes from
// ButtonFont, which is loaded from App's scale; both are static state shared by the tests, so
// init() sets them afresh before each data row. Each _data function feeds its rows to the test of
// the same name.
class TestButtons : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The metrics come first because ButtonFont::loader() works out its size from App::scale.
        App::setMetrics(640, 1136);
        ButtonFont::loader();
    }
    // Runs once after the last test, so that neither the metrics nor the font outlive the class.
    void cleanupTestCase()
    {
        App::reset();
        ButtonFont::reset();
    }

    void labelColour_data()
    {
        QTest::addColumn<quint32>("fill");
        QTest::addColumn<quint32>("label");
        // The u suffix matters: the column is quint32, and Qt Test stops on a row whose value is a
        // plain int.
        QTest::newRow("BLUE") << ButtonColor::BLUE << 0xFFFFFFu;
        QTest::newRow("RED") << ButtonColor::RED << 0xFFFFFFu;
        QTest::newRow("GREEN") << ButtonColor::GREEN << 0xFFFFFFu;
        QTest::newRow("GRAY") << ButtonColor::GRAY << 0xFF3B30u;
        QTest::newRow("WHITE") << ButtonColor::WHITE << 0xFF3B30u;
        // The label colour goes by the ButtonColor value and not by how light the fill is: this
        // pale fill still gets a white label, where WHITE gets a red one.
        QTest::newRow("a colour outside ButtonColor") << 0xF9F9F8u << 0xFFFFFFu;
        QTest::newRow("black") << 0x000000u << 0xFFFFFFu;
    }
    void labelColour()
    {
        QFETCH(quint32, fill);
        QFETCH(quint32, label);
        QCOMPARE(ButtonColor::buttonTextFontColor(fill), label);
        platform::Node parent;
        auto *b = new ButtonLoader(QStringLiteral("x_btn"), QStringLiteral("Tamam"), QRectF(0, 0, 200, 80), 0, fill);
        // Adding the button is what draws it; before this line button_txt is null.
        parent.addChild(b);
        QVERIFY(b->button_txt);
        QCOMPARE(b->button_txt->color(), label);
    }

    void drawsWhenAdded()
    {
        auto *b = new ButtonLoader(QStringLiteral("kaydet_btn"), QStringLiteral("Kaydet"), QRectF(30, 400, 580, 120));
        // Nothing is drawn yet, and nothing acting on the drawing may fail.
        QCOMPARE(b->numChildren(), 0);
        QVERIFY(!b->button);
        b->disable();
        b->enabled();
        b->hide();
        b->show();
        b->titleUpdate(QStringLiteral("x"));

        // The title passed to titleUpdate() before drawing is dropped: the label below still shows
        // the constructor's "Kaydet".
        platform::Node parent;
        parent.addChild(b);
        QCOMPARE(b->numChildren(), 2);
        // The fill is the first child and the label the second, so the text is painted over the
        // fill.
        QCOMPARE(b->childAt(0), b->button.data());
        QCOMPARE(b->childAt(1), static_cast<platform::Node *>(b->button_txt.data()));
        QCOMPARE(b->button->name(), QStringLiteral("kaydet_btn"));
        QCOMPARE(b->button->pos(), QPointF(30, 400));
        QCOMPARE(b->button->width(), 580.0);
        // The label lies over the button and must let taps through to it.
        QVERIFY(!b->button_txt->tapsEnabled());
        QCOMPARE(b->button_txt->text(), QStringLiteral("Kaydet"));

        // Moving it to the front again does not draw it a second time.
        parent.addChild(new platform::Node);
        // The extra sibling added just before gives the move something to pass; without it the
        // button would already be in front.
        parent.bringToFront(b);
        QCOMPARE(b->numChildren(), 2);
    }

    void labelPlacement_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("one line") << "Revizyon Talebi Gönder" << 0.0 << false;
        QTest::newRow("wraps and stays centred") << "Harcama Formunu Gönder ve Bekle" << 1.0 << true;
    }
    void labelPlacement()
    {
        QFETCH(QString, title);
        QFETCH(double, thickness);
        QFETCH(bool, wraps);
        // These metrics replace the ones from init(), so the font has to be loaded again to match
        // them.
        App::setMetrics(540, 960);
        ButtonFont::loader();
        platform::Node parent;
        auto *b = new ButtonLoader(QStringLiteral("form_btn"), title, QRectF(25, 300, 300, 100), 0, ButtonColor::GREEN,
                                   false, thickness, 0xC8C7CC);
        parent.addChild(b);
        platform::Label *label = b->button_txt;
        // SIZE is unsigned and fontSize() a double; QCOMPARE needs both sides of one type.
        QCOMPARE(label->fontSize(), double(ButtonFont::SIZE));
        QCOMPARE(label->fontName(), FontSettings::regular.fontName);
        QCOMPARE(label->align(), platform::Label::Align::Center);
        QCOMPARE(label->x(), b->button->x());
        QCOMPARE(label->labelWidth(), b->button->width());
        // The block of text is centred as a whole, however many lines it has: the button's middle
        // is at 300 + 100 / 2 = 350, so a text 60 high would start at 320.
        QCOMPARE(label->y(), b->button->y() + b->button->height() / 2 - label->textHeight() / 2);
        QVERIFY(label->textWidth() <= label->labelWidth());
        QCOMPARE(label->lineCount() > 1, wraps);
    }

    void emptyTitle()
    {
        platform::Node parent;
        auto *b = new ButtonLoader(QStringLiteral("row_btn"), QString(), QRectF(0, 0, 640, 110), 0, ButtonColor::GREEN,
                                   true, 0, 0, 0);
        parent.addChild(b);
        QCOMPARE(b->numChildren(), 1);
        // An empty title makes no label at all, and a later titleUpdate() does not create one, so
        // a button built without text stays without it.
        QVERIFY(!b->button_txt);
        b->titleUpdate(QStringLiteral("Yeni"));
        QCOMPARE(b->numChildren(), 1);
    }

    void titleUpdate()
    {
        platform::Node parent;
        auto *b = new ButtonLoader(QStringLiteral("ip_btn"), QStringLiteral("IP Kayıt"), QRectF(0, 0, 640, 110), 0,
                                   ButtonColor::WHITE, false, 1, 0xC8C7CC);
        parent.addChild(b);
        // Taken before the change, to show that a longer title leaves the label's corner where it
        // was.
        const QPointF at = b->button_txt->pos();
        b->titleUpdate(QStringLiteral("IP Adresini Güncelle"));
        QCOMPARE(b->button_txt->text(), QStringLiteral("IP Adresini Güncelle"));
        QCOMPARE(b->button_txt->pos(), at);
        QCOMPARE(b->button_txt->color(), 0xFF3B30u);
    }

    void alphas_data()
    {
        QTest::addColumn<double>("alpha");
        QTest::addColumn<double>("shown");
        QTest::newRow("invisible hit area") << 0.0 << 0.0;
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("above 1 counts as 1") << 100.0 << 1.0;
    }
    void alphas()
    {
        QFETCH(double, alpha);
        QFETCH(double, shown);
        platform::Node parent;
        // The alpha is the last constructor argument and applies to the fill and the label alike.
        auto *b = new ButtonLoader(QStringLiteral("a_btn"), QStringLiteral("Gönder"), QRectF(0, 0, 200, 80), 0,
                                   ButtonColor::GREEN, true, 0, 0, alpha);
        parent.addChild(b);
        QCOMPARE(b->button->alpha(), shown);
        QCOMPARE(b->button_txt->alpha(), shown);
        // Holds for the row with alpha 0 too: an invisible button still takes taps.
        QVERIFY(b->button->tapsEnabled());
        // enabled() shows it at alpha 1, whatever it was built with.
        b->enabled();
        QCOMPARE(b->button->alpha(), 1.0);
        QCOMPARE(b->button_txt->alpha(), 1.0);
    }

    void buttonFont_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<unsigned>("size");
        // The sizes are 32 times the scale with the fraction dropped: 0.9 gives 28.8 and so 28,
        // 0.84375 gives exactly 27.
        QTest::newRow("0.9 gives 28, cut not rounded") << 0.9 << 28u;
        QTest::newRow("1.5 gives 48") << 1.5 << 48u;
        QTest::newRow("540x960") << 0.84375 << 27u;
        QTest::newRow("no scale yet") << 0.0 << 0u;
    }
    void buttonFont()
    {
        QFETCH(double, scale);
        QFETCH(unsigned, size);
        // init() has already loaded the font, so it is cleared here to check the unloaded state
        // first.
        ButtonFont::reset();
        QCOMPARE(ButtonFont::SIZE, 0u);
        QVERIFY(ButtonFont::NAME.isEmpty());
        // Written directly, past setMetrics(), to try scales that belong to no screen size; init()
        // puts the metrics back before the next row.
        App::scale = scale;
        ButtonFont::loader();
        QCOMPARE(ButtonFont::SIZE, size);
        QCOMPARE(ButtonFont::NAME, platform::Fonts::REGULAR);
    }
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
