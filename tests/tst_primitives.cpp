// The drawing and text primitives, checked on small images rendered offscreen from a scene:
// colours, corners, redraws, gradients, tints, chips and wrapped labels, plus remote pictures.

#include "component/ButtonColor.h"
#include "component/ButtonFont.h"
#include "component/ButtonLoader.h"
#include "component/ColorUtil.h"
#include "component/Create.h"
#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/DrawingLine.h"
#include "component/ImageLoader.h"
#include "platform/Bitmap.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/Symbol.h"
#include "platform/SymbolLibrary.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "settings/icon/IconSize.h"
#include "support/Pixels.h"
#include "theme/Theme.h"
#include "theme/color/ColorSettings.h"
#include "theme/color/Colors.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A scene holding one root node, rendered pixel for pixel onto a transparent image.
struct Canvas {
    QGraphicsScene scene;
    // Handed to the scene in the constructor; the scene deletes its items, so the canvas needs no
    // destructor and must not delete the root itself.
    platform::Node *root = new platform::Node(QStringLiteral("root"));
    Canvas() { scene.addItem(root); }

    // Paints premultiplied and converts at the end, because pixel() returns the stored channels:
    // red at half alpha is stored as 128 and reads as 255 only after the conversion.
    QImage render(QSize size) const
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // QGraphicsScene::render() is not const, hence the cast. Source and target are the same
        // rectangle, so one scene unit is one pixel.
        const_cast<QGraphicsScene &>(scene).render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
        // The painter must let go of the image before it is converted.
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
};

// The largest difference among red, green and blue: 0x4DCD54 against 0x4DCC50 gives 4. Alpha is
// left out, so a caller that cares about it has to check it separately.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// pixel() returns colours with their alpha, so an expected 0xRRGGBB needs full alpha before the
// two can be equal.
QRgb opaque(quint32 rgb)
{
    return 0xFF000000u | rgb;
}

// A node at the stage's root with a blue 10-pixel square in the middle of a 40-pixel stage,
// and an empty screen node over it.
template <typename Beneath = platform::Node>
std::pair<Beneath *, platform::Node *> squareUnderAScreen(platform::Stage &stage)
{
    // The type is a parameter so that renderUnderACover() can pass a node that counts its paints.
    // It needs a constructor taking a name.
    auto *beneath = new Beneath(QStringLiteral("beneath"));
    stage.root()->addChild(beneath);
    QPainterPath square;
    // Covers pixels 15 to 24 both ways: (20, 20) lies in the square, and the corner (0, 0) shows
    // what is behind it.
    square.addRect(15, 15, 10, 10);
    // QColor built from a plain number ignores the alpha bits and is opaque, so 0x0000FF is full
    // blue.
    beneath->addShape(square, QColor(0x0000FF));
    auto *screen = new platform::Node(QStringLiteral("screen"));
    // Added after the square, so what a test puts on the screen node is painted over it.
    stage.root()->addChild(screen);
    return {beneath, screen};
}

} // namespace

// The glyph list as the pattern it follows reads it: what the hand scanner must give.
QHash<QString, char32_t> codepointsByPattern(const QString &css)
{
    // Compiled once and kept. Name and number need at least one character, and the name takes only
    // lower-case letters, digits and underscores. No closing quote is asked for after the digits,
    // so a number that breaks off still counts.
    static const QRegularExpression re(QStringLiteral(R"re(\.material-icons\.([a-z0-9_]+):before\s*\{\s*content:\s*"\\([0-9a-fA-F]+)")re"));
    QHash<QString, char32_t> map;
    for (auto it = re.globalMatch(css); it.hasNext();) {
        const auto m = it.next();
        // insert() replaces, so the last of two equal names wins. toUInt() gives 0 for a number
        // that does not fit 32 bits, and such a name is kept with 0.
        map.insert(m.captured(1), char32_t(m.captured(2).toUInt(nullptr, 16)));
    }
    return map;
}

// Tests build nodes on a Canvas or a platform::Stage, render them to an image and look at single
// pixels or compare whole pictures. Small tolerances stand where blending or antialiasing rounds.
// The metrics in App and the fonts in ButtonFont are shared by the process: a test may change
// them, since init() sets them again before the next test or data row.
class TestPrimitives : public QObject {
    Q_OBJECT

private slots:
    // Loaded once, ahead of the tests that measure or draw text.
    void initTestCase() { platform::Fonts::load(); }
    // Every test starts on the design size; a test that needs another screen sets it.
    void init()
    {
        // The metrics come before ButtonFont::loader(); samplePng() repeats the pair in this order
        // when it picks another screen.
        App::setMetrics(640, 1136);
        ButtonFont::loader();
    }
    // Runs once after the last test and undoes the shared settings that init() leaves behind.
    void cleanupTestCase()
    {
        App::reset();
        ButtonFont::reset();
    }

    // Each row is a style sheet. The expected glyphs are not listed here: glyphList() works them
    // out with the pattern, so a new row needs only its text.
    void glyphList_data()
    {
        QTest::addColumn<QByteArray>("css");
        QFile sheet(QStringLiteral(":/fonts/material-design-icons.css"));
        // In a data function a failed check returns before the rows are added.
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QTest::newRow("the embedded sheet") << sheet.readAll();
        // White space may be missing or spread over lines, and hex digits may be of either case.
        QTest::newRow("spacing and case") << QByteArray(".material-icons.a_1:before{content:\"\\E88A\"}\n"
                                                          "  .material-icons.b:before \t{\n  content:  \"\\e0\"; }");
        // Five of the six give nothing: an upper-case name, no name, :after, no backslash, no
        // digits. The last one does count: w gets 0xe5, and reading stops at the g.
        QTest::newRow("not glyphs") << QByteArray(".material-icons.Upper:before { content: \"\\e1\"; }"
                                                    ".material-icons.:before { content: \"\\e2\"; }"
                                                    ".material-icons.x:after { content: \"\\e3\"; }"
                                                    ".material-icons.y:before { content: \"e4\"; }"
                                                    ".material-icons.z:before { content: \"\\\"; }"
                                                    ".material-icons.w:before { content: \"\\e5g\"; }");
        // The map holds a once, with 0xe2.
        QTest::newRow("a name twice, the last wins") << QByteArray(".material-icons.a:before { content: \"\\e1\"; }"
                                                                     ".material-icons.a:before { content: \"\\e2\"; }");
        // The first start fails at the second dot, and that same dot begins the good one. A
        // scanner that skipped the character it failed on would miss v.
        QTest::newRow("one inside another's failed start")
            << QByteArray(".material-icons..material-icons.v:before { content: \"\\e6\"; }");
        // Ten digits from 1 on exceed 32 bits, so n maps to 0. Nine digits with leading zeros
        // still fit, so m is 0xe7: the value decides, not the count of digits.
        QTest::newRow("too long a number") << QByteArray(".material-icons.n:before { content: \"\\1000000000\"; }"
                                                           ".material-icons.m:before { content: \"\\0000000e7\"; }");
        // The text ends right after the digits, without a quote, and c still gets 0xe8. The
        // scanner must also not read past the end here.
        QTest::newRow("cut short") << QByteArray(".material-icons.c:before { content: \"\\e8");
    }
    void glyphList()
    {
        QFETCH(QByteArray, css);
        const QHash<QString, char32_t> expected = codepointsByPattern(QString::fromUtf8(css));
        QCOMPARE(platform::SymbolLibrary::parseCodepoints(css), expected);
        // Two empty maps would compare equal, so for the embedded sheet the size and one known
        // glyph are checked as well.
        if (QByteArray(QTest::currentDataTag()) == "the embedded sheet") {
            QVERIFY(expected.size() > 2000);
            QCOMPARE(platform::SymbolLibrary::codepoint(QStringLiteral("person")), char32_t(0xe7fd));
        }
    }

    // The results move each channel towards 255 by the given percentage of the distance left,
    // rounded half up.
    void brightenColor_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<double>("percent");
        QTest::addColumn<quint32>("expected");
        // At 30 per cent 0x00 becomes 76.5, rounded to 77 (0x4D); 0xB7 is 183 + 21.6, so 205
        // (0xCD); 0x0B is 11 + 73.2, so 84 (0x54).
        QTest::newRow("green button top") << 0x00B70Bu << 30.0 << 0x4DCD54u;
        QTest::newRow("blue button top") << 0x007DB7u << 30.0 << 0x4DA4CDu;
        QTest::newRow("150 is held to 100: white") << 0x123456u << 150.0 << 0xFFFFFFu;
        QTest::newRow("not a number: unchanged") << 0x123456u << qQNaN() << 0x123456u;
        QTest::newRow("below 0: unchanged") << 0x123456u << -20.0 << 0x123456u;
        // Half of 255 is 127.5, which goes up to 128 (0x80).
        QTest::newRow("half up per channel") << 0x000000u << 50.0 << 0x808080u;
    }
    void brightenColor()
    {
        QFETCH(quint32, color);
        QFETCH(double, percent);
        QFETCH(quint32, expected);
        QCOMPARE(ColorUtil::brightenColor(color, percent), expected);
        // Splitting a colour and joining it again must give the same number, checked here on the
        // expected value.
        const ColorUtil::Rgb c = ColorUtil::hexToRgb(expected);
        QCOMPARE(ColorUtil::rgbToHex(c.r, c.g, c.b), expected);
    }

    void fillAlpha_data()
    {
        QTest::addColumn<double>("alpha");
        QTest::addColumn<int>("expected");
        QTest::newRow("0: invisible") << 0.0 << 0;
        // 0.5 * 255 is 127.5; the test lets the result differ by 1.
        QTest::newRow("half") << 0.5 << 128;
        QTest::newRow("1") << 1.0 << 255;
        // Anything above 1 is held to 1; it is not read as a percentage.
        QTest::newRow("100 counts as 1") << 100.0 << 255;
        QTest::newRow("below 0 counts as 0") << -3.0 << 0;
    }
    void fillAlpha()
    {
        QFETCH(double, alpha);
        QFETCH(int, expected);
        Canvas c;
        DrawRoundRect::Action(c.root, 20, 20, 0, 0, 0, 0, 0, 0, 0x336699, alpha);
        // Four pixels larger than the square, so that (22, 22) shows whether anything was painted
        // outside it.
        const QImage img = c.render(QSize(24, 24));
        QVERIFY(std::abs(qAlpha(img.pixel(10, 10)) - expected) <= 1);
        QCOMPARE(qAlpha(img.pixel(22, 22)), 0);
        if (expected == 255)
            QCOMPARE(img.pixel(10, 10), opaque(0x336699));
    }

    // Opaque upright rectangles that land on whole pixels take a faster fill: pixel for pixel
    // what the antialiased path gives, and every other shape or placement still paints as one.
    void rectsPaintAsTheirPaths_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("bow");
        QTest::addColumn<bool>("masked");
        QTest::newRow("whole pixels") << QRectF(3, 4, 20, 10) << 1.0 << 0.0 << false << false;
        QTest::newRow("half pixels") << QRectF(3.5, 4, 20, 10.5) << 1.0 << 0.0 << false << false;
        // With the node at (1, 2) and a scale of 2, the rectangle runs from (5, 8) to (25, 20),
        // whole pixels again.
        QTest::newRow("scaled onto whole pixels") << QRectF(2, 3, 10, 6) << 2.0 << 0.0 << false << false;
        // Here the left edge falls at 1 + 2 * 1.3 = 3.6, so the edge pixels are only partly
        // covered.
        QTest::newRow("scaled between pixels") << QRectF(2, 3, 10, 6) << 1.3 << 0.0 << false << false;
        QTest::newRow("turned") << QRectF(4, 2, 12, 8) << 1.0 << 30.0 << false << false;
        // The bow is built from five points, as many as addRect() makes, and has the same bounds.
        // Counting points or comparing bounds would take it for a rectangle.
        QTest::newRow("five points that are no rectangle") << QRectF(3, 4, 20, 10) << 1.0 << 0.0 << true << false;
        QTest::newRow("cut by a round mask") << QRectF(3, 4, 30, 30) << 1.0 << 0.0 << false << true;
    }
    void rectsPaintAsTheirPaths()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, scale);
        QFETCH(double, rotation);
        QFETCH(bool, bow);
        QFETCH(bool, masked);
        QPainterPath path;
        // Going from the top right to the bottom left crosses the shape over itself, which leaves
        // two triangles.
        if (bow) {
            path.moveTo(rect.topLeft());
            path.lineTo(rect.topRight());
            path.lineTo(rect.bottomLeft());
            path.lineTo(rect.bottomRight());
            path.lineTo(rect.topLeft());
        } else {
            path.addRect(rect);
        }
        const QColor color(0x33, 0x66, 0x99);
        Canvas c;
        auto *node = new platform::Node(QStringLiteral("shape"));
        c.root->addChild(node);
        node->addShape(path, color);
        node->setScaleXY(scale, scale);
        node->setRotation(rotation);
        // A whole-pixel shift: it keeps whole-pixel rectangles whole, but the node is not at the
        // origin, so its position has to be taken into account.
        node->setPos(1, 2);
        const QRectF mask(5, 6, 20, 20);
        if (masked)
            node->setMask(platform::Node::MaskShape::Ellipse, mask);
        // Drawn the way the stage draws a frame: a view over the scene, not clipped to a target.
        QGraphicsView view(&c.scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With no frame, no scroll bars, top-left alignment and a scene rectangle of the view's
        // own size, one scene unit is one pixel of the image.
        view.setSceneRect(0, 0, 48, 48);
        view.resize(48, 48);
        view.setBackgroundBrush(Qt::white);
        view.setRenderHint(QPainter::Antialiasing, true);
        QImage img(QSize(48, 48), QImage::Format_ARGB32_Premultiplied);
        // QGraphicsView has a render() of its own that hides the widget's. The cast picks
        // QWidget::render(), which paints the view as it would appear on screen.
        static_cast<QWidget &>(view).render(&img);

        QImage expected(QSize(48, 48), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The expected picture is drawn under the node's own scene transform, so position, scale
        // and rotation are taken from the same place for both.
        p.setTransform(node->sceneTransform());
        if (masked) {
            QPainterPath clip;
            // The mask is given in the node's coordinates, so the clip is set after the transform.
            clip.addEllipse(mask);
            p.setClipPath(clip);
        }
        p.fillPath(path, color);
        p.end();
        // Compared without a tolerance: the fast fill has to give the same pixels, not nearly the
        // same.
        QCOMPARE(img, expected);
    }

    // The stage leaves out its white background, and the drawings beneath, under a node that
    // paints it all opaquely; where the node does not (translucent, hidden, moved, masked), the
    // white and what lies beneath show as before, and so they do once the cover goes.
    void backgroundUnderACover_data()
    {
        QTest::addColumn<double>("alpha");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QRgb>("corner");
        QTest::addColumn<QRgb>("middle");
        QTest::newRow("opaque cover") << 1.0 << true << 0.0 << false << opaque(0xCC0000) << opaque(0xCC0000);
        // Half of 0xCC0000 over white is (229, 128, 128), or 0xE58080; over the blue square it is
        // (102, 0, 128), or 0x660080. A white background or square left out by mistake would
        // change these.
        QTest::newRow("translucent: over white") << 0.5 << true << 0.0 << false << opaque(0xE58080) << opaque(0x660080);
        QTest::newRow("hidden") << 1.0 << false << 0.0 << false << opaque(0xFFFFFF) << opaque(0x0000FF);
        // Moved by one pixel both ways, the cover leaves the first row and column to the white
        // background.
        QTest::newRow("a pixel off: white at the edge")
            << 1.0 << true << 1.0 << false << opaque(0xFFFFFF) << opaque(0xCC0000);
        QTest::newRow("masked round: white in the corner")
            << 1.0 << true << 0.0 << true << opaque(0xFFFFFF) << opaque(0xCC0000);
    }
    void backgroundUnderACover()
    {
        QFETCH(double, alpha);
        QFETCH(bool, shown);
        QFETCH(double, offset);
        QFETCH(bool, masked);
        QFETCH(QRgb, corner);
        QFETCH(QRgb, middle);
        platform::Stage stage(QSize(40, 40));
        platform::Node *screen = squareUnderAScreen(stage).second;
        auto *cover = new platform::Node(QStringLiteral("cover"));
        screen->addChild(cover);
        QPainterPath all;
        all.addRect(0, 0, 40, 40);
        cover->addShape(all, QColor(0xCC0000));
        cover->setAlpha(alpha);
        cover->setVisible(shown);
        cover->setPos(offset, offset);
        if (masked)
            cover->setMask(platform::Node::MaskShape::Ellipse, QRectF(0, 0, 40, 40));
        // Also asks for full alpha: where the background was left out although nothing covers it,
        // the pixel would not be opaque. It prints the colours, since QVERIFY alone would only say
        // false.
        auto near = [](const QImage &img, QPoint at, QRgb expected) {
            const QRgb seen = img.pixel(at);
            if (channelDistance(seen, expected) <= 1 && qAlpha(seen) == 255)
                return true;
            qWarning() << at << Qt::hex << seen << "not" << expected;
            return false;
        };
        const QImage img = stage.grabImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(near(img, {0, 0}, corner));
        QVERIFY(near(img, {20, 20}, middle));

        // Nothing of that frame stays: without the cover, the next frame and a render of the
        // scene by other means show what was beneath it.
        cover->setVisible(false);
        const QImage uncovered = stage.grabImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(near(uncovered, {0, 0}, opaque(0xFFFFFF)));
        QVERIFY(near(uncovered, {20, 20}, opaque(0x0000FF)));
        // The cover is shown and one more frame drawn before the scene is painted by another way,
        // so anything the stage kept from a covered frame would show up as a missing square.
        cover->setVisible(shown);
        (void)stage.grabImage();
        QImage other(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
        // White is put in by the test, as this picture is not painted by the stage itself.
        other.fill(Qt::white);
        QPainter p(&other);
        cover->setVisible(false);
        stage.scene()->render(&p, QRectF(0, 0, 40, 40), QRectF(0, 0, 40, 40));
        p.end();
        QVERIFY(near(other.convertToFormat(QImage::Format_ARGB32), {20, 20}, opaque(0x0000FF)));
    }

    // Drawn into a picture by render(), as the screenshots and the frame measurements are, the
    // stage leaves out what a cover hides as on screen, though render() hands over a source a
    // pixel wider than the stage; a source reaching past the stage gets the white beyond it.
    void renderUnderACover_data()
    {
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<bool>("beneathDrawn");
        QTest::addColumn<QRgb>("atTargetCorner");
        QTest::newRow("whole stage") << QRect(0, 0, 40, 40) << QRect(0, 0, 40, 40) << false << opaque(0xCC0000);
        QTest::newRow("into a part of a larger picture") << QRect(10, 10, 40, 40) << QRect(0, 0, 40, 40) << false << opaque(0xCC0000);
        // The source starts 10 units before the stage, so the target's corner shows white. The
        // cover no longer fills the whole source, and the square beneath is painted.
        QTest::newRow("source past the stage") << QRect(0, 0, 60, 60) << QRect(-10, -10, 60, 60) << true
                                               << opaque(0xFFFFFF);
    }
    void renderUnderACover()
    {
        QFETCH(QRect, target);
        QFETCH(QRect, source);
        QFETCH(bool, beneathDrawn);
        QFETCH(QRgb, atTargetCorner);
        // Inherits the constructors so that squareUnderAScreen() can create it by name.
        struct Beneath : platform::Node {
            using Node::Node;
            int drawn = 0;
            void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
            {
                // Adds 1 only when the node is not hidden by a cover. Counting calls alone would
                // not do, because a paint() under a cover would be counted too.
                drawn += !hiddenByCover();
                Node::paint(painter, option, widget);
            }
        };
        platform::Stage stage(QSize(40, 40));
        const auto [beneath, screen] = squareUnderAScreen<Beneath>(stage);
        QPainterPath all;
        all.addRect(0, 0, 40, 40);
        screen->addShape(all, QColor(0xCC0000));
        QImage img(QSize(60, 60), QImage::Format_ARGB32_Premultiplied);
        // Green occurs nowhere on the stage, so a pixel that render() never touched can be
        // recognised.
        img.fill(QColor(0x00FF00));
        QPainter p(&img);
        stage.render(&p, target, source);
        p.end();
        const QImage seen = img.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(beneath->drawn > 0, beneathDrawn);
        QCOMPARE_LE(channelDistance(seen.pixel(target.topLeft()), atTargetCorner), 1);
        // The middle of the target falls on stage point (19, 19) in all three rows, which the
        // cover paints.
        QCOMPARE_LE(channelDistance(seen.pixel(target.center()), opaque(0xCC0000)), 1);
        // Outside the target the picture is untouched.
        if (target.left() > 0)
            QCOMPARE_LE(channelDistance(seen.pixel(0, 0), opaque(0x00FF00)), 1);
    }

    // Rows stacked on a screen's opaque ground: the ground leaves to them the pixels they paint
    // in full. Whatever the rows' offsets, gaps, clipping and colours, the picture is the one
    // the scene paints with the ground drawn whole, and no pixel is left unpainted (the
    // picture starts green).
    void rowsInFrontOfACover_data()
    {
        QTest::addColumn<double>("offset");    // of the rows' holder
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<double>("gap");       // between rows
        QTest::addColumn<bool>("masked");      // the holder clips its rows
        QTest::addColumn<int>("scale");        // of the picture
        QTest::addColumn<QString>("ground");   // plain; kept with its screen as a bitmap; kept
                                               // as its own picture (a translucent shape on it)
        QTest::newRow("whole pixels") << 0.0 << 10.0 << 0.0 << true << 1 << "plain";
        QTest::newRow("fractional offset") << 3.25 << 10.0 << 0.0 << true << 1 << "plain";
        QTest::newRow("fractional heights") << 0.5 << 7.3 << 0.0 << true << 1 << "plain";
        // With gaps the ground and the blue band show between the rows, so only the rows
        // themselves may be left out of the ground.
        QTest::newRow("gaps between rows") << 1.5 << 8.0 << 2.4 << true << 1 << "plain";
        // The holder starts at 12 - 4.75 = 7.25, above the view's own top, and without a mask
        // nothing cuts it there.
        QTest::newRow("not clipped") << -4.75 << 9.5 << 0.0 << false << 1 << "plain";
        // At twice the size an offset of 3.25 becomes 6.5 pixels, so what counts as a whole pixel
        // depends on the picture's scale and not on scene units.
        QTest::newRow("drawn at twice the size") << 3.25 << 7.3 << 0.0 << true << 2 << "plain";
        QTest::newRow("screen kept as a bitmap") << 3.25 << 7.3 << 0.0 << true << 1 << "bitmap";
        QTest::newRow("ground kept as a picture") << 3.25 << 7.3 << 0.0 << true << 1 << "picture";
    }
    void rowsInFrontOfACover()
    {
        QFETCH(double, offset);
        QFETCH(double, rowHeight);
        QFETCH(double, gap);
        QFETCH(bool, masked);
        QFETCH(int, scale);
        QFETCH(QString, ground);
        // The scene, built on a stage; returns the rows' holder.
        const auto build = [&](platform::Stage &stage) {
            auto *screen = new platform::Node(QStringLiteral("screen"));
            stage.root()->addChild(screen);
            QPainterPath all;
            all.addRect(0, 0, 60, 80);
            screen->addShape(all, QColor(0xFFFFFF));
            if (ground == "bitmap")
                screen->setCacheAsBitmap(true);
            if (ground == "picture") {
                QPainterPath spot;
                // The translucent spot lies on the same node as the white ground, so the ground is
                // more than one plain opaque rectangle.
                spot.addEllipse(QRectF(10.5, 30.5, 30, 30));
                screen->addShape(spot, QColor(255, 0, 0, 80));
            }
            // Painted between the ground and the rows: it shows only where no row is.
            auto *shade = new platform::Node(QStringLiteral("shade"));
            screen->addChild(shade);
            QPainterPath band;
            // From y 20 to 50, partly under the rows: if a row's pixels were wrongly taken as
            // covered, the band's blue or the missing ground would show there.
            band.addRect(0, 20, 60, 30);
            shade->addShape(band, QColor(0, 0, 255, 100));
            auto *view = new platform::Node(QStringLiteral("view"));
            screen->addChild(view);
            view->setPos(0, 12);
            if (masked)
                view->setMask(platform::Node::MaskShape::Rect, QRectF(0, 0, 60, 55.5));
            auto *holder = new platform::Node(QStringLiteral("holder"));
            view->addChild(holder);
            holder->setPos(0, offset);
            // Nine rows of 10 would reach from y 12 to 102, past both the clip and the stage.
            for (int i = 0; i < 9; ++i) {
                auto *row = new platform::Node(QStringLiteral("row"));
                holder->addChild(row);
                row->setPos(0, i * (rowHeight + gap));
                QPainterPath rowGround;
                rowGround.addRect(0, 0, 60, rowHeight);
                // The colours alternate, so a row drawn at the wrong place shows in the
                // comparison.
                row->addShape(rowGround, QColor(i % 2 ? 0xEEEEEE : 0xFFE0C0));
                QPainterPath line;
                // One unit high at the row's lower end, so it crosses a pixel border whenever the
                // row's height is a fraction.
                line.addRect(4, rowHeight - 1, 52, 1);
                row->addShape(line, QColor(0x808080));
            }
            return holder;
        };
        const QSize size(60 * scale, 80 * scale);
        // With byStage the stage paints and may leave out covered parts; without it the scene is
        // painted directly, which serves as the reference.
        const auto painted = [&](platform::Stage &stage, bool byStage) {
            QImage img(size, QImage::Format_ARGB32_Premultiplied);
            img.fill(QColor(0x00FF00));
            QPainter p(&img);
            if (byStage) {
                stage.render(&p, QRectF(QPointF(), size), QRect(0, 0, 60, 80));
            } else {
                // A scene render uses the painter's own hints, so antialiasing has to be switched
                // on here.
                p.setRenderHint(QPainter::Antialiasing);
                stage.scene()->render(&p, QRectF(QPointF(), size), QRectF(0, 0, 60, 80));
            }
            return img;
        };
        // Kept pictures are shared by what they show: the green the picture starts with is
        // looked for too (nothing in the scene is green).
        const auto greenPixels = [](const QImage &img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x)
                    n += qGreen(img.pixel(x, y)) > qRed(img.pixel(x, y)) + 50;
            }
            return n;
        };
        // Filled inside the block below, so that the stage they come from is gone before the
        // reference stage is built.
        QImage withRows;
        QImage without;
        {
            platform::Stage stage(QSize(60, 80));
            platform::Node *holder = build(stage);
            withRows = painted(stage, true);
            // Nothing of that frame stays for the next one without the rows.
            holder->setVisible(false);
            // Pixels the ground had left to the rows must be painted again now that the rows are
            // hidden.
            without = painted(stage, true);
        }
        // Checked apart from the comparison below: a green pixel in a shared kept picture could
        // appear in both pictures and compare as equal.
        QCOMPARE(greenPixels(withRows), 0);
        QCOMPARE(greenPixels(without), 0);
        // What the scene paints with the ground drawn whole, with the rows and without them.
        platform::Stage stage(QSize(60, 80));
        platform::Node *holder = build(stage);
        // The reference is painted while the rows are visible and again after they are hidden, to
        // match the two pictures taken above.
        QCOMPARE_LE(distance(withRows, painted(stage, false)), 1);
        holder->setVisible(false);
        QCOMPARE_LE(distance(without, painted(stage, false)), 1);
    }

    // A screen beneath an opaque one is left out with all it holds; once the cover goes it shows
    // again as it was, also what paints through an effect or into a kept picture of its own
    // (those paint on under the cover, so that no blank is kept).
    void screenUnderACover_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRgb>("shown");
        QTest::newRow("plain shape") << "plain" << opaque(0x0000FF);
        QTest::newRow("tinted by an effect") << "tint" << opaque(0x00A000);
        QTest::newRow("kept as a bitmap") << "cached" << opaque(0x0000FF);
        QTest::newRow("picture") << "picture" << opaque(0x0000FF);
    }
    void screenUnderACover()
    {
        QFETCH(QString, kind);
        QFETCH(QRgb, shown);
        platform::Stage stage(QSize(40, 40));
        auto *under = new platform::Node(QStringLiteral("under"));
        stage.root()->addChild(under);
        auto *holder = new platform::Node(QStringLiteral("holder"));
        under->addChild(holder);
        platform::Node *child = nullptr;
        // A bitmap draws from its own origin, so it is moved to (15, 15) to cover the same pixels
        // as the square of the other kinds.
        if (kind == "picture") {
            QImage blue(10, 10, QImage::Format_RGB32);
            blue.fill(QColor(0x0000FF));
            child = new platform::Bitmap(blue, QStringLiteral("picture"));
            holder->addChild(child);
            child->setPos(15, 15);
        } else {
            child = new platform::Node(QStringLiteral("square"));
            holder->addChild(child);
            QPainterPath square;
            square.addRect(15, 15, 10, 10);
            child->addShape(square, QColor(0x0000FF));
        }
        if (kind == "tint")
            child->setTint(0x00A000);
        if (kind == "cached")
            child->setCacheAsBitmap(true);
        auto *screen = new platform::Node(QStringLiteral("screen"));
        stage.root()->addChild(screen);
        QPainterPath all;
        all.addRect(0, 0, 40, 40);
        screen->addShape(all, QColor(0xCC0000));
        // Grabs a new frame on each call, so two calls in a row are two frames and not two looks
        // at one.
        const auto at = [&](QPoint p) { return stage.grabImage().convertToFormat(QImage::Format_ARGB32).pixel(p); };
        QCOMPARE_LE(channelDistance(at({20, 20}), opaque(0xCC0000)), 1);
        // Repeated on purpose: the second frame is drawn when pictures kept from the first may
        // already be in use.
        QCOMPARE_LE(channelDistance(at({20, 20}), opaque(0xCC0000)), 1);
        screen->setVisible(false);
        // A kept picture that had been filled while the node was left out would be blank here.
        QCOMPARE_LE(channelDistance(at({20, 20}), shown), 1);
        QCOMPARE_LE(channelDistance(at({5, 5}), opaque(0xFFFFFF)), 1);
        // Covered again and uncovered by moving the cover off by a pixel: the edge shows white,
        // the square as before.
        screen->setVisible(true);
        (void)at({0, 0});
        // The cover now misses the first row and column, so it no longer hides the whole stage and
        // the white must come back at the edge.
        screen->setPos(1, 1);
        QCOMPARE_LE(channelDistance(at({0, 0}), opaque(0xFFFFFF)), 1);
        screen->setVisible(false);
        QCOMPARE_LE(channelDistance(at({20, 20}), shown), 1);
    }

    // Each corner is a quadratic curve with the corner as control point: it passes r/4 from
    // the corner on the diagonal, inside where a circular arc would pass (0.29 r).
    void corners_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("filled");
        QTest::newRow("square corner pixel filled") << 0.0 << QPoint(0, 0) << true;
        QTest::newRow("rounded corner pixel empty") << 40.0 << QPoint(1, 1) << false;
        // Pixel (8, 8) lies before the crossing at 10, so it stays empty.
        QTest::newRow("just outside the quadratic curve") << 40.0 << QPoint(8, 8) << false;
        // Pixel (11, 11) has its centre at 11.5, past the curve but short of the arc. It would be
        // nearly empty if the corners were drawn as circles.
        QTest::newRow("inside the curve, outside a circular arc") << 40.0 << QPoint(11, 11) << true;
        // The rounding ends 40 along the edge, so at 45 the edge is straight and its pixels are
        // full.
        QTest::newRow("edge beyond the corner") << 40.0 << QPoint(45, 0) << true;
    }
    void corners()
    {
        QFETCH(double, radius);
        QFETCH(QPoint, point);
        QFETCH(bool, filled);
        Canvas c;
        DrawRoundRect::Action(c.root, 100, 100, radius, radius, radius, radius, 0, 0, 0x000000, 1);
        const QImage img = c.render(QSize(100, 100));
        const int a = qAlpha(img.pixel(point));
        // Values between 56 and 200 fail in both cases: the points are chosen off the antialiased
        // edge, so a half-covered pixel means the curve has moved.
        QVERIFY2(filled ? a > 200 : a < 56, qPrintable(QStringLiteral("alpha %1").arg(a)));
        // The shape is symmetric: the bottom-right corner agrees.
        QCOMPARE(qAlpha(img.pixel(99 - point.x(), 99 - point.y())) > 128, filled);
    }

    void cornersEach()
    {
        // Only the named corner is cut; radii are device pixels and are not scaled.
        App::setMetrics(320, 568);
        Canvas c;
        // Of the four radii, the second is the top right corner. The metrics are half the design
        // size, yet the shape still fills all 60 pixels; a scaled one would leave (59, 59) empty.
        DrawRoundRect::Action(c.root, 60, 60, 0, 30, 0, 0, 0, 0, 0x000000, 1);
        const QImage img = c.render(QSize(60, 60));
        QVERIFY(qAlpha(img.pixel(0, 0)) > 200);
        QCOMPARE(qAlpha(img.pixel(59, 0)), 0);
        QVERIFY(qAlpha(img.pixel(0, 59)) > 200);
        QVERIFY(qAlpha(img.pixel(59, 59)) > 200);
    }

    // Drawing into a node that already has a shape drops the old one; without that, the rectangle
    // would stay visible around the circle.
    void redrawReplaces()
    {
        Canvas c;
        auto *target = new platform::Node(QStringLiteral("panel"));
        c.root->addChild(target);
        target->setXY(5, 5);
        DrawRoundRect::Action(target, 50, 50, 0, 0, 0, 0, 2, 0x000000, 0xFF0000, 1);
        DrawingLine::createCircle(target, 10, 10, 8, 0x0000FF, 1, 0x0000FF, 1);
        const QImage img = c.render(QSize(60, 60));
        // Pixel (45, 45) was inside the rectangle, which reached from 5 to 55, and is outside the
        // circle.
        QCOMPARE(qAlpha(img.pixel(45, 45)), 0);
        // The circle's centre (10, 10) in the target, moved by the target's own (5, 5).
        QCOMPARE(img.pixel(15, 15), opaque(0x0000FF));
        // The target stays where it was, and its size is the new shape's.
        QCOMPARE(target->pos(), QPointF(5, 5));
        // Twice the radius of 8 plus the 1-pixel outline, half of which lies outside on each side.
        QVERIFY(std::abs(target->width() - 17) < 0.01);
    }

    void outline_data()
    {
        QTest::addColumn<double>("thickness");
        QTest::addColumn<QRgb>("edge");
        QTest::newRow("thickness 0: no outline") << 0.0 << opaque(0xFFFFFF);
        QTest::newRow("thickness 2 in the line colour") << 2.0 << opaque(0xFF0000);
    }
    void outline()
    {
        QFETCH(double, thickness);
        QFETCH(QRgb, edge);
        Canvas c;
        auto *box = new platform::Node;
        c.root->addChild(box);
        box->setXY(4, 4);
        DrawRoundRect::Action(box, 40, 40, 0, 0, 0, 0, thickness, 0xFF0000, 0xFFFFFF, 1);
        const QImage img = c.render(QSize(48, 48));
        // The outline is centred on the edge: 2 pixels at y 4 cover 3 to 5, so this pixel is
        // wholly in the line colour. Without an outline it shows the fill.
        QCOMPARE(img.pixel(20, 4), edge);
        QCOMPARE(img.pixel(20, 20), opaque(0xFFFFFF));
    }

    void gradients_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPoint>("first");   // where the first colour lies
        QTest::addColumn<QRgb>("firstColor");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QRgb>("secondColor");
        // The alpha of 0.2 handed to the button gradient has no effect on either end. The first
        // colour is the one brightenColor_data() expects for 30 per cent.
        QTest::newRow("button: brightened at the top, opaque at alpha 0.2")
            << "gradientFillAction" << QPoint(30, 0) << opaque(0x4DCD54) << QPoint(30, 99) << opaque(0x00B70B);
        QTest::newRow("home fade: top opaque, bottom clear")
            << "homePageGradientEffect" << QPoint(30, 0) << opaque(0xFFFFFF) << QPoint(30, 99) << QRgb(0x00FFFFFF);
        // The first colour passed in ends up at the right edge, the second at the left.
        QTest::newRow("row fade: right colour at the right edge")
            << "gradientFill" << QPoint(99, 50) << opaque(0xFF0000) << QPoint(0, 50) << opaque(0x0000FF);
    }
    void gradients()
    {
        QFETCH(QString, kind);
        QFETCH(QPoint, first);
        QFETCH(QRgb, firstColor);
        QFETCH(QPoint, second);
        QFETCH(QRgb, secondColor);
        Canvas c;
        if (kind == QLatin1String("gradientFillAction"))
            DrawRoundRect::gradientFillAction(c.root, 100, 100, 0, 0, 0, 0, 0, 0, ButtonColor::GREEN, 0.2);
        else if (kind == QLatin1String("homePageGradientEffect"))
            DrawRoundRect::homePageGradientEffect(c.root, 100, 100, 0xFFFFFF, 0xFFFFFF, 200, 0);
        else
            DrawRoundRect::gradientFill(c.root, 100, 100, 0xFF0000, 0x0000FF);
        const QImage img = c.render(QSize(100, 100));
        // An end pixel's centre lies half a pixel inside the gradient, which over 100 pixels and
        // 255 levels is already a difference of about 1.3, so up to 4 is accepted. For a clear
        // pixel only the alpha counts, as it has no colour left to compare.
        const auto close = [](QRgb got, QRgb want) {
            return std::abs(qAlpha(got) - qAlpha(want)) <= 4 && (qAlpha(want) == 0 || channelDistance(got, want) <= 4);
        };
        QVERIFY2(close(img.pixel(first), firstColor), qPrintable(QString::number(img.pixel(first), 16)));
        QVERIFY2(close(img.pixel(second), secondColor), qPrintable(QString::number(img.pixel(second), 16)));
    }

    void gradientButtonTopRow()
    {
        Canvas c;
        // Placed at (0, 0) and as large as the image, so pixel row 0 is the button's first row and
        // row 59 its last.
        auto *button = new ButtonLoader(QStringLiteral("ok_btn"), QStringLiteral("Tamam"), QRectF(0, 0, 120, 60), 0,
                                        ButtonColor::BLUE, true);
        c.root->addChild(button);
        const QImage img = c.render(QSize(120, 60));
        // Looked at near both ends and in the middle; the top row has to be one even colour, the
        // blue brightened by 30 per cent.
        for (int x : {2, 60, 117})
            QVERIFY(channelDistance(img.pixel(x, 0), opaque(0x4DA4CD)) <= 2);
        QVERIFY(channelDistance(img.pixel(2, 59), opaque(ButtonColor::BLUE)) <= 2);
    }

    // A tint paints every visible pixel in one colour and leaves each pixel's alpha as the
    // artwork has it; tint 0 leaves the artwork's colours.
    void tint_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("frame");
        QTest::addColumn<quint32>("tint");
        QTest::newRow("BackIcon white by default") << "BackIcon" << 1 << 0xFFFFFFu;
        QTest::newRow("task icon, small frame, red") << "icon_plus_32" << IconSize::SMALL << 0xFF0000u;
        QTest::newRow("task icon, normal frame, theme grey") << "icon_edit_50" << IconSize::NORMAL
                                                              << quint32(Theme::navigationBarIconColor);
        QTest::newRow("logo drawing, blue") << "LogoIcon" << 1 << 0x0000FFu;
        // For this symbol the frame picks the day number and not a size.
        QTest::newRow("day number 17") << "DaysIconBg" << 17 << 0x00FF00u;
        QTest::newRow("container: shape and label") << "" << 1 << 0xFF00FFu;
    }
    void tint()
    {
        QFETCH(QString, symbol);
        QFETCH(int, frame);
        QFETCH(quint32, tint);
        // Builds the same artwork on a fresh canvas each time, once without and once with a tint,
        // so that the two images can be compared pixel by pixel.
        const auto draw = [&](std::optional<quint32> t) {
            Canvas c;
            platform::Node *clip = nullptr;
            if (symbol.isEmpty()) {
                // A panel at alpha 0.5 with an opaque label on it: both must take the tint, and
                // each must keep its own alpha.
                clip = Create::movie_clip(c.root, QStringLiteral("panel"), 0x3366CC, QRectF(0, 0, 60, 40), 0.5);
                Create::text_field(clip, QStringLiteral("t"), QStringLiteral("Ağ"), 30, Create::Align::Left,
                                   FontSettings::bold.fontName, 0x000000, QRectF(4, 0, 60, 40));
                if (t)
                    Colors::movieClipColor(clip, *t);
            } else {
                // The icon gets its tint as an argument, where 0 means none; that is why a missing
                // tint is passed as 0.
                clip = Create::icon(c.root, symbol, QStringLiteral("i"), 1, QRectF(), false, true, false, t.value_or(0), frame);
            }
            // Artwork without any extent would give an image without pixels; one pixel is used
            // instead, and the counts at the end then fail the test.
            QSize size = clip->contentRect().size().toSize();
            return c.render(size.isEmpty() ? QSize(1, 1) : size);
        };
        const QImage artwork = draw(std::nullopt);
        const QImage tinted = draw(tint);
        QCOMPARE(tinted.size(), artwork.size());
        int visible = 0, clear = 0;
        for (int y = 0; y < tinted.height(); ++y) {
            for (int x = 0; x < tinted.width(); ++x) {
                const QRgb a = artwork.pixel(x, y);
                const QRgb t = tinted.pixel(x, y);
                QVERIFY2(std::abs(qAlpha(a) - qAlpha(t)) <= 2,
                         qPrintable(QStringLiteral("alpha at %1,%2: %3 vs %4").arg(x).arg(y).arg(qAlpha(a)).arg(qAlpha(t))));
                // Faint pixels are skipped because their stored channels have few levels: at alpha
                // 10 one step is about 25 of 255 after conversion, far more than the 3 allowed
                // below.
                if (qAlpha(t) >= 64) {
                    ++visible;
                    QVERIFY2(channelDistance(t, opaque(tint)) <= 3,
                             qPrintable(QStringLiteral("colour at %1,%2: %3").arg(x).arg(y).arg(t, 8, 16)));
                } else if (qAlpha(t) == 0) {
                    ++clear;
                }
            }
        }
        // The artwork was drawn, and it is not a filled box.
        QVERIFY(visible > 20);
        // Without clear pixels a tint that filled the whole box could not be told from one that
        // follows the drawing.
        QVERIFY(clear > 20);
    }

    void untintedKeepsArtwork()
    {
        Canvas c;
        // The last argument is the tint, and 0 keeps the artwork's own colours. The second logo
        // leaves it out and gets white.
        platform::Symbol *logo = ImageLoader::movieClipLoader(c.root, QStringLiteral("LogoIcon"), QStringLiteral("logo"),
                                                              1, 0, 0, false, true, false, 0);
        platform::Symbol *white = ImageLoader::movieClipLoader(c.root, QStringLiteral("LogoIcon"), QStringLiteral("w"),
                                                               1, 0, 200, false, true);
        QVERIFY(!logo->tint());
        QCOMPARE(white->tint(), std::optional<QRgb>(0xFFFFFF));
        const QImage img = c.render(QSize(200, 400));
        QCOMPARE(img.pixel(100, 10), opaque(0x004B8D));
        // The second logo stands 200 lower, so this is the same point of the drawing as the one
        // checked on the first.
        QCOMPARE(img.pixel(100, 210), opaque(0xFFFFFF));
    }

    void iconFrames_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("design");
        QTest::newRow("LINE") << IconSize::LINE << 16.0;
        QTest::newRow("SMALL") << IconSize::SMALL << 32.0;
        QTest::newRow("NORMAL") << IconSize::NORMAL << 50.0;
        QTest::newRow("MEDIUM") << IconSize::MEDIUM << 64.0;
        QTest::newRow("LARGE") << IconSize::LARGE << 96.0;
        // There is no frame 9; asking for it gives the last one, with a size of 96.
        QTest::newRow("past the last frame: the last") << 9 << 96.0;
    }
    void iconFrames()
    {
        QFETCH(int, frame);
        QFETCH(double, design);
        // A screen other than the design size, so that a size that was not multiplied by
        // App::scale would be noticed.
        App::setMetrics(540, 960);
        Canvas c;
        // The frame sets the size, not the 32 in the symbol's name or the 1 by 1 of the rectangle.
        platform::Symbol *icon = Create::icon(c.root, QStringLiteral("icon_user_32"), QStringLiteral("u"), 1,
                                              QRectF(7, 9, 1, 1), false, true, true, 0xFFFFFF, frame);
        // The position is taken as given, already in device pixels, while the size is scaled.
        QCOMPARE(icon->pos(), QPointF(7, 9));
        QCOMPARE(icon->width(), design * App::scale);
        QCOMPARE(icon->height(), design * App::scale);
    }

    void chip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("border");
        QTest::newRow("short, no border") << "A" << 0u;
        QTest::newRow("long, bordered") << "Proje yönetimi ve İş takibi" << 0xFF0000u;
    }
    void chip()
    {
        QFETCH(QString, text);
        QFETCH(quint32, border);
        App::setMetrics(540, 960);
        Canvas c;
        platform::Node *chip = Create::text_field_background(c.root, QStringLiteral("tag"), text, 0, 0xEDF1F2, border);
        auto *txt = dynamic_cast<platform::Label *>(chip->getChildByName(QStringLiteral("txt")));
        QVERIFY(txt);
        QCOMPARE(txt->text(), text);
        QCOMPARE(txt->fontSize(), Theme::fontSize(-6));
        // The text plus 25 scaled pixels. With the label starting 10 in, 15 are left on its right.
        const double width = txt->textWidth() + 25 * App::scale;
        // The chip publishes its width in metaData; samplePng() uses it to place the next chip.
        QCOMPARE(chip->metaData.value(QStringLiteral("width")).toDouble(), width);
        const double h = 35 * App::scale;
        // The label sits centred on the chip's height, 10 px in.
        QCOMPARE(txt->x(), 10 * App::scale);
        QCOMPARE(txt->y(), h / 2 - txt->textHeight() / 2);

        // Four pixels of margin, so that the two checks at the end can look just past the right
        // and the lower edge.
        const QImage img = c.render(QSize(int(width) + 4, int(h) + 4));
        // A 1-pixel outline on the edge covers half of the edge pixels.
        const QRgb edge = img.pixel(int(width / 2), 0);
        if (border)
            QVERIFY(qRed(edge) > qGreen(edge) + 60);
        else
            QCOMPARE(edge, opaque(0xEDF1F2));
        QCOMPARE(qAlpha(img.pixel(int(width) + 2, int(h / 2))), 0);
        QCOMPARE(qAlpha(img.pixel(int(width / 2), int(h) + 2)), 0);
    }

    void chipWidthFollowsText()
    {
        Canvas c;
        const auto widthOf = [&c](const QString &t) {
            return Create::text_field_background(c.root, t, t)->metaData.value(QStringLiteral("width")).toDouble();
        };
        const double one = widthOf(QStringLiteral("Grup"));
        const double two = widthOf(QStringLiteral("Grup Grup Grup"));
        // Both widths include the padding of 25, so this says that the longer text alone is more
        // than twice as wide as the shorter: t2 + 25 > 2 * (t1 + 25) - 25.
        QVERIFY(two > 2 * one - 25);
        // Without text only the padding is left, 25 at the scale of the design size.
        QCOMPARE(widthOf(QString()), 25.0);
    }

    // "lines" is the least number of lines expected; wrappedLabel() accepts one more.
    void wrappedLabel_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("fits one line") << platform::Fonts::REGULAR << "Görevler" << 300.0 << 1;
        QTest::newRow("wraps at words") << platform::Fonts::REGULAR << "Çalışma planı hedefleri şöyle sıralanır" << 150.0 << 3;
        QTest::newRow("explicit breaks") << platform::Fonts::SEMIBOLD << "Bağlantı\nSağlanamadı!" << 400.0 << 2;
        // Counting CR and LF as separate breaks would add an empty line between the two words.
        QTest::newRow("CR LF is one break") << platform::Fonts::LIGHT << "Bir\r\nİki" << 400.0 << 2;
        // There is no space to break at, so the word itself is split to stay within the 60 pixels.
        QTest::newRow("a long word breaks anywhere") << platform::Fonts::REGULAR << "ŞşĞğÜüİıÖöÇçŞşĞğÜüİıÖöÇç" << 60.0 << 5;
    }
    void wrappedLabel()
    {
        QFETCH(QString, face);
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(int, lines);
        Canvas c;
        // The rectangle's height is 0: a wrapped label takes its height from its lines.
        platform::Label *label = Create::text_field(c.root, QStringLiteral("l"), text, 24, Create::Align::Center, face,
                                                    0x000000, QRectF(10, 40, width, 0), false);
        // A label of a single line in the same face and size gives the line height for the check
        // below.
        platform::Label one;
        one.setFormat(face, 24, 0);
        one.setText(QStringLiteral("Ğ"));
        QVERIFY(label->lineCount() >= lines && label->lineCount() <= lines + 1);
        // The top stays, the width stays, the height grows by whole lines.
        QCOMPARE(label->pos(), QPointF(10, 40));
        QCOMPARE(label->width(), width);
        QVERIFY(std::abs(label->textHeight() - label->lineCount() * one.textHeight()) < 0.5);
        QVERIFY(label->textWidth() <= width + 0.5);
        QVERIFY(!label->tapsEnabled());
    }

    // Without wrap a text wider than the label keeps its anchor and spills out on the open
    // side; the label's extent must cover it, or the spilled part is never repainted.
    void unwrappedLabelBounds_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("spillLeft");  // share of the overflow on the left
        QTest::newRow("left") << int(platform::Label::Align::Left) << 0.0;
        QTest::newRow("centre") << int(platform::Label::Align::Center) << 0.5;
        QTest::newRow("right") << int(platform::Label::Align::Right) << 1.0;
    }
    void unwrappedLabelBounds()
    {
        QFETCH(int, align);
        QFETCH(double, spillLeft);
        platform::Label label;
        // A width of 50, and false at the end for no wrapping.
        CreateTextField::action(&label, QStringLiteral("Kurum içi iletişim bilgileri"), 30,
                                platform::Label::Align(align), FontSettings::regular.fontName, 50, 0, 0, 0, 0, false);
        const double overflow = label.textWidth() - 50;
        // Makes sure that the text really is much wider than the label, or the shares would prove
        // little.
        QVERIFY(overflow > 100);
        const QRectF r = label.contentRect();
        // With an overflow of 200, a centred text starts at -100 and is 250 wide, so it reaches
        // 100 past the label on the other side too.
        QCOMPARE(r.left(), -overflow * spillLeft);
        QCOMPARE(r.width(), label.textWidth());
        QCOMPARE(label.lineCount(), 1);
    }

    // A label's extent is worked out when asked for; each change must still have the stage
    // repaint where the text was and where it is now, however many changes come before a frame.
    void labelChangeRepaintsOldAndNewExtent_data()
    {
        QTest::addColumn<QStringList>("texts");  // the first is shown, then the rest in one go
        QTest::addColumn<bool>("hiddenMeanwhile");
        const QString shortText = QStringLiteral("Ad");
        const QString longText = QStringLiteral("Kurum içi iletişim bilgileri ve adresler");
        QTest::newRow("grows") << QStringList{shortText, longText} << false;
        QTest::newRow("shrinks") << QStringList{longText, shortText} << false;
        // The first and the last extent have to be repainted, though the label has had two others
        // in between.
        QTest::newRow("three changes before a frame")
            << QStringList{longText, shortText, QStringLiteral("Orta uzunlukta"), shortText} << false;
        // Hiding and showing happen without a frame in between, so the change must not get lost
        // because the label was hidden when it came.
        QTest::newRow("changed while hidden, then shown") << QStringList{shortText, longText} << true;
    }
    void labelChangeRepaintsOldAndNewExtent()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, hiddenMeanwhile);
        platform::Stage stage(QSize(640, 200));
        auto *label = new platform::Label(QStringLiteral("label"));
        stage.root()->addChild(label);
        CreateTextField::action(label, texts.first(), 30, CreateTextField::Align::Left, FontSettings::regular.fontName,
                                60, 0, 0, 0, 0, false);
        label->setXY(20, 50);
        // Gathers the areas of all paint events. It is declared after the stage and so destroyed
        // first; Qt drops a destroyed filter by itself.
        struct Painted : QObject {
            QRegion region;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    region += static_cast<QPaintEvent *>(e)->region();
                // False lets the event go on to the viewport, which still has to paint.
                return false;
            }
        } painted;
        // A graphics view paints on its viewport, so the paint events arrive there and not at the
        // stage.
        stage.viewport()->installEventFilter(&painted);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        // The paints that come with showing the window must be over before the region is emptied,
        // or they would pass for the repaint under test.
        QTRY_VERIFY(!painted.region.isEmpty());
        QCoreApplication::processEvents();
        painted.region = QRegion();
        // The old extent is read before the changes, rounded outwards to whole pixels.
        const QRect before = label->sceneBoundingRect().toAlignedRect();
        QVERIFY(!before.isEmpty());
        // Nothing asks for the extent between the changes, as when a screen sets its texts.
        if (hiddenMeanwhile)
            label->setVisible(false);
        for (const QString &t : texts.mid(1))
            label->setText(t);
        if (hiddenMeanwhile)
            label->setVisible(true);
        // Repaints arrive through the event loop: wait for the first, then let the pending ones
        // through.
        QTRY_VERIFY(!painted.region.isEmpty());
        QCoreApplication::processEvents();
        // The last extent is that of a label made with the last text at once.
        platform::Label fresh;
        CreateTextField::action(&fresh, texts.last(), 30, CreateTextField::Align::Left, FontSettings::regular.fontName,
                                60, 0, 0, 0, 0, false);
        // The label is never narrower than the 60 it was given, and it starts at 0 because the
        // text is aligned to the left.
        QCOMPARE(label->boundingRect(), QRectF(0, 0, std::max(60.0, fresh.textWidth()), fresh.textHeight()));
        // What remains of each extent after taking away the repainted region must be nothing.
        // Areas repainted beyond that do no harm.
        for (const QRect &r : {before, label->sceneBoundingRect().toAlignedRect()})
            QVERIFY2((QRegion(r) - painted.region).isEmpty(), qPrintable(QStringLiteral("%1,%2 %3x%4 not repainted")
                                                                .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    // The number after the width is a height, and 5 and 500 give the same label: the text alone
    // decides.
    void labelHeightArgumentIgnored()
    {
        platform::Label a, b;
        CreateTextField::action(&a, QStringLiteral("Merhaba dünya"), 30, CreateTextField::Align::Left,
                                FontSettings::regular.fontName, 100, 5, 0, 0);
        CreateTextField::action(&b, QStringLiteral("Merhaba dünya"), 30, CreateTextField::Align::Left,
                                FontSettings::regular.fontName, 100, 500, 0, 0);
        QCOMPARE(a.textHeight(), b.textHeight());
        QCOMPARE(a.height(), b.height());
    }

    void clipImageLoader_data()
    {
        // The path is made up in the test, since the temporary folder exists only while a row
        // runs.
        QTest::addColumn<QString>("file");  // written into a temporary folder; "" = no such file
        QTest::addColumn<bool>("loads");
        QTest::newRow("a picture") << "photo.png" << true;
        QTest::newRow("missing file") << "" << false;
        QTest::newRow("not a picture") << "notes.txt" << false;
    }
    void clipImageLoader()
    {
        QFETCH(QString, file);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        // Stays in use when the row names no file: a path in the new, empty folder, where nothing
        // is found.
        QString path = dir.filePath(QStringLiteral("missing.png"));
        if (file.endsWith(QLatin1String(".png"))) {
            QImage picture(30, 20, QImage::Format_RGB32);
            picture.fill(Qt::red);
            path = dir.filePath(file);
            QVERIFY(picture.save(path));
        } else if (!file.isEmpty()) {
            path = dir.filePath(file);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file exists and can be read, so the failure has to come from decoding it and not
            // from opening it.
            f.write("bu bir resim değil");
        }
        Canvas c;
        auto *holder = new platform::Node(QStringLiteral("holder"));
        c.root->addChild(holder);
        int errors = 0;
        ImageLoader::clipImageLoader(c.root, holder, QUrl::fromLocalFile(path).toString(), 0, 0, [&errors] { ++errors; });
        QCOMPARE(errors, 0);  // never from inside the call
        // The picture's node is there at once, still without a size; only its content arrives
        // later.
        QCOMPARE(holder->numChildren(), 1);
        if (loads) {
            // The picture comes through the event loop, so the width is asked for again until it
            // is there or the time runs out. The holder takes the picture's own size.
            QTRY_COMPARE(holder->width(), 30.0);
            QCOMPARE(holder->height(), 20.0);
            QCOMPARE(errors, 0);
        } else {
            QTRY_COMPARE(errors, 1);
            QCOMPARE(holder->width(), 0.0);
        }
        // Leaves time for a second call of the error callback, which has to come once at most.
        QTest::qWait(20);
        QCOMPARE(errors, loads ? 0 : 1);
    }

    void clipImageLoaderHolderRemoved()
    {
        // The view may go away before its picture comes back; the late answer must be dropped.
        Canvas c;
        auto *holder = new platform::Node(QStringLiteral("holder"));
        c.root->addChild(holder);
        int errors = 0;
        ImageLoader::clipImageLoader(c.root, holder, QStringLiteral("http://127.0.0.1:9/none.png"), 0, 0, [&errors] { ++errors; });
        // Removed before the event loop runs again, so no answer can have been handled yet. The
        // holder is not touched after this.
        c.root->removeChild(holder);
        QTest::qWait(200);
        // The callback counts too: once the view is gone, a failed load is not reported.
        QCOMPARE(errors, 0);
    }

    // Draws the primitives side by side into one picture for looking at. No pixel is compared:
    // apart from a crash, the test fails only when the folder or the file cannot be written.
    void samplePng()
    {
        App::setMetrics(540, 960);
        // The fonts were loaded by init() for 640 by 1136 and have to be loaded again for this
        // screen.
        ButtonFont::loader();
        Canvas c;
        // A white ground over the whole picture, since the canvas itself is transparent.
        DrawRoundRect::Action(c.root, 540, 900, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        const double s = App::scale;
        const quint32 fills[] = {ButtonColor::BLUE, ButtonColor::RED, ButtonColor::GREEN, ButtonColor::GRAY, ButtonColor::WHITE};
        const char *titles[] = {"Kaydet", "VAZGEÇ", "Gönder", "Sil", "IP Kayıt"};
        for (int i = 0; i < 5; ++i) {
            // Only the last two buttons, grey and white, get an outline.
            auto *b = new ButtonLoader(QStringLiteral("b%1").arg(i), QString::fromUtf8(titles[i]),
                                       QRectF(10, 10 + i * 60, 160, 50), 0, fills[i], false, i >= 3 ? 1 : 0, 0xC8C7CC);
            c.root->addChild(b);
        }
        const quint32 gradients[] = {ButtonColor::BLUE, ButtonColor::RED};
        const char *gradientTitles[] = {"Randevu", "Sil"};
        for (int i = 0; i < 2; ++i) {
            auto *b = new ButtonLoader(QStringLiteral("g%1").arg(i), QString::fromUtf8(gradientTitles[i]),
                                       QRectF(190, 10 + i * 60, 160, 50), 8, gradients[i], true);
            c.root->addChild(b);
        }
        // A title longer than the button wraps and stays centred as a block.
        auto *two = new ButtonLoader(QStringLiteral("form_btn"), QStringLiteral("Harcama Formunu Gönder"),
                                     QRectF(190, 130, 160, 110), 0, ButtonColor::GREEN, true, 1, 0xC8C7CC);
        c.root->addChild(two);
        auto *see = new ButtonLoader(QStringLiteral("half"), QStringLiteral("Yarı"), QRectF(190, 250, 75, 50), 16,
                                     ButtonColor::GREEN, true, 0, 0, 0.5);
        c.root->addChild(see);
        auto *off = new ButtonLoader(QStringLiteral("off"), QStringLiteral("Pasif"), QRectF(275, 250, 75, 50), 4);
        c.root->addChild(off);
        // Disabled after it has been built and added, to show the look a button changes to.
        off->disable();

        // Rounded rectangles: one radius, each corner alone, outlined.
        const double radii[][4] = {{16, 16, 16, 16}, {30, 0, 0, 0}, {0, 30, 0, 0}, {0, 0, 30, 0}, {0, 0, 0, 30}};
        for (int i = 0; i < 5; ++i) {
            platform::Node *r = Create::movie_clip(c.root, QStringLiteral("r%1").arg(i));
            // Two columns and rows 80 apart: the fifth shape lands at (370, 170) and leaves the
            // sixth place, (450, 170), to the disc.
            r->setXY(370 + (i % 2) * 80, 10 + (i / 2) * 80);
            DrawRoundRect::Action(r, 70, 70, radii[i][0], radii[i][1], radii[i][2], radii[i][3], i == 0 ? 2 : 1, 0x01295A,
                                  i == 0 ? 0xEDF1F2 : 0x9CA6AF, 1);
        }
        platform::Node *disc = Create::movie_clip(c.root, QStringLiteral("disc"));
        disc->setXY(450, 170);
        DrawingLine::createCircle(disc, 35, 35, 34, 0x01295A, 1, 0x3468A3, 0.6);

        // Tinted icons at a few frames, the logo untinted and tinted, and tag chips.
        double x = 10;
        for (int frame : {IconSize::LINE, IconSize::SMALL, IconSize::NORMAL, IconSize::MEDIUM}) {
            platform::Symbol *icon = Create::icon(c.root, QStringLiteral("icon_plus_32"), QStringLiteral("p"), 1,
                                                  QRectF(x, 330, 0, 0), false, true, false, 0x007DB7, frame);
            // The icons differ in width by frame, so each one starts 10 pixels after the real end
            // of the one before.
            x += icon->width() + 10;
        }
        Create::icon(c.root, QStringLiteral("BackIcon"), QStringLiteral("back"), 1, QRectF(x, 330, 0, 0), false, true,
                     false, ColorSettings::logo_color);
        x += 54;
        Create::icon(c.root, QStringLiteral("DaysIconBg"), QStringLiteral("day"), 1, QRectF(x, 300, 0, 0), false, true,
                     true, 0xB7003C, 26);
        ImageLoader::movieClipLoader(c.root, QStringLiteral("LogoIcon"), QStringLiteral("logo"), 1, 360, 300, false, true,
                                     false, 0)->setScaleXY(0.4, 0.4);
        ImageLoader::movieClipLoader(c.root, QStringLiteral("LogoIcon"), QStringLiteral("logo2"), 1, 450, 300, false,
                                     true, false, 0x00B70B)->setScaleXY(0.4, 0.4);
        double cx = 10;
        for (const char *t : {"Görev", "Çalışma alanı", "İş Güvenliği"}) {
            // The first chip stands at 10 and has no border; the border starts with chips placed
            // past 100.
            platform::Node *chip = Create::text_field_background(c.root, QStringLiteral("chip"), QString::fromUtf8(t), 8,
                                                                 0xEDF1F2, cx > 100 ? 0x9CA6AF : 0);
            chip->setXY(cx, 420);
            cx += chip->metaData.value(QStringLiteral("width")).toDouble() + 10 * s;
        }

        // Wrapped labels in the three faces.
        const QString text = QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
        // Face and alignment are taken by the same index, so each frame shows one pair: regular
        // left, bold centred, light right.
        const QString faces[] = {FontSettings::regular.fontName, FontSettings::bold.fontName, Fnt::name(QString(), Fnt::LIGHT)};
        const Create::Align aligns[] = {Create::Align::Left, Create::Align::Center, Create::Align::Right};
        for (int i = 0; i < 3; ++i) {
            // Frames 170 wide at steps of 176 start at 10, 186 and 362, and the last ends at 532,
            // inside the picture's 540.
            platform::Node *frame = Create::movie_clip(c.root, QStringLiteral("f%1").arg(i), 0x000000,
                                                       QRectF(10 + i * 176, 470, 170, 420), 0, false, 0, 1, 0xDDDDDD);
            // The label is 160 wide in a frame of 170, which leaves 5 pixels on either side. Its
            // height of 0 lets it grow with the text.
            Create::text_field(frame, QStringLiteral("t"), text + QStringLiteral("\nŞ İ Ğ ı ö ç"), 24 * s, aligns[i],
                               faces[i], 0x222B37, QRectF(5, 5, 160, 0), false);
        }

        const QImage img = c.render(QSize(540, 900));
        // save() does not create folders, so the output folder has to exist first.
        QVERIFY(QDir().mkpath(QStringLiteral(TESTS_OUTPUT_DIR)));
        QVERIFY(img.save(QStringLiteral(TESTS_OUTPUT_DIR "/primitives.png")));
    }
};

// These tests use views and widgets, so they need the application object that QTEST_MAIN creates
// before running the class.
QTEST_MAIN(TestPrimitives)
#include "tst_primitives.moc"
