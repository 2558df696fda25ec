// Translucent and gradient shapes, drawn art and large glyphs are kept as device pixels and
// blitted, and scaled pictures are scaled once: the stage must still show what drawing them
// directly shows, also after the node moves (by whole pixels and by fractions), its shapes or
// tint change, or a mask clips it.

#include "support/Pixels.h"
#include "support/TestStage.h"

#include "platform/Bitmap.h"
#include "platform/Fonts.h"
#include "platform/KeptDrawing.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "platform/SymbolLibrary.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QtTest>

using platform::Node;

namespace {

// The stage and every expected image share this size, so they can be compared pixel by pixel. The
// shapes are placed to fit inside it.
constexpr QSize SIZE(200, 200);

// Each call renders the stage once, so two calls in a row are two frames. The image starts
// uninitialised, which means the stage has to paint every pixel itself. The result is converted to
// the same format as the expected images.
QImage shot(platform::Stage &stage)
{
    QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
    static_cast<QWidget &>(stage).render(&image);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Centre 50 and radius 40, so the disc spans 10 to 90 on both axes and keeps a margin of 10 to its
// own origin.
QPainterPath disc()
{
    QPainterPath p;
    p.addEllipse(QPointF(50, 50), 40, 40);
    return p;
}

// The same shape painted straight onto the stage's white, at pos, optionally clipped.
QImage direct(const QPainterPath &path, const QBrush &brush, QPointF pos, const QPainterPath &clip = QPainterPath())
{
    QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The clip is set before the translation, so it stays in stage coordinates and does not move
    // with the shape.
    if (!clip.isEmpty())
        p.setClipPath(clip);
    p.translate(pos);
    p.fillPath(path, brush);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The colour runs from y 10 to 90, exactly the height of the disc, and ends fully transparent. The
// coordinates are the shape's own, so the gradient moves along with pos.
QBrush gradient()
{
    QLinearGradient g(0, 10, 0, 90);
    g.setColorAt(0, QColor(0, 80, 200));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    return g;
}

} // namespace

// Each test builds a node on a stage and compares its frames with the same content painted by a
// plain QPainter. Most comparisons allow a distance of 2, since blending through an intermediate
// picture can round differently. Frames are rendered more than once because the first may draw
// directly or make the picture and a later one may reuse it.
class TestKeptDrawing : public QObject {
    Q_OBJECT

private slots:
    void shapeMatchesDirectDrawing_data()
    {
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<QPointF>("pos");
        QTest::newRow("translucent, whole pixels") << QBrush(QColor(0, 120, 60, 178)) << QPointF(20, 30);
        QTest::newRow("translucent, fractions of a pixel") << QBrush(QColor(0, 120, 60, 178)) << QPointF(20.25, 30.6);
        QTest::newRow("gradient") << gradient() << QPointF(40.5, 10);
        // The control row: an opaque shape needs no kept picture and must meet the same limit.
        QTest::newRow("opaque, drawn directly") << QBrush(QColor(200, 30, 30)) << QPointF(20.5, 30.5);
    }
    void shapeMatchesDirectDrawing()
    {
        QFETCH(QBrush, brush);
        QFETCH(QPointF, pos);
        TestStage ts(SIZE);
        auto *node = ts.add(new Node(QStringLiteral("disc")));
        node->addShape(disc(), brush);
        // The position is set after the shape was added but before any frame, so the first picture
        // is already made for this offset.
        node->setPos(pos);
        const QImage expected = direct(disc(), brush, pos);
        QCOMPARE_LE(distance(shot(ts.stage()), expected), 2);
        // The second frame is the kept picture's.
        QCOMPARE_LE(distance(shot(ts.stage()), expected), 2);
    }

    // A mirrored node keeps its picture mirrored: the same pixels as the shape drawn directly
    // with that transform, as it moves by fractions of a pixel.
    void mirroredShapeMatchesDirectDrawing_data()
    {
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<QPointF>("pos");
        // Mirroring turns the wedge about its origin, so the position has to make room for it: at
        // x 150 with scale -1 its 0 to 90 lands on 60 to 150. The other rows are shifted for the
        // same reason.
        QTest::newRow("mirrored left to right") << QPointF(-1, 1) << QPointF(150, 20);
        QTest::newRow("mirrored, fractions of a pixel") << QPointF(-1.5, 1.5) << QPointF(170.3, 10.6);
        QTest::newRow("upside down") << QPointF(1, -1) << QPointF(40.5, 150);
    }
    void mirroredShapeMatchesDirectDrawing()
    {
        QFETCH(QPointF, scale);
        QFETCH(QPointF, pos);
        // A wedge, so a picture the wrong way round shows.
        QPainterPath wedge;
        wedge.moveTo(0, 0);
        wedge.lineTo(90, 20);
        wedge.lineTo(10, 80);
        wedge.closeSubpath();
        const QBrush brush(QColor(0, 120, 60, 178));
        TestStage ts(SIZE);
        auto *node = ts.add(new Node(QStringLiteral("wedge")));
        node->addShape(wedge, brush);
        node->setScaleXY(scale.x(), scale.y());
        node->setPos(pos);
        // Takes the position as an argument because the node is moved later, while the scale stays
        // that of the row.
        const auto expected = [&](QPointF at) {
            QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // Translation comes before scaling, so the position counts in stage pixels and is
            // neither enlarged nor mirrored.
            p.translate(at);
            p.scale(scale.x(), scale.y());
            p.fillPath(wedge, brush);
            p.end();
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE_LE(distance(shot(ts.stage()), expected(pos)), 2);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(pos)), 2);
        // A new offset within the pixel, with a picture already kept: blitting that one unchanged
        // would put its edges in the wrong place.
        node->setPos(pos + QPointF(0.4, 0.25));
        QCOMPARE_LE(distance(shot(ts.stage()), expected(pos + QPointF(0.4, 0.25))), 2);
    }

    void shapeFollowsMovesAndChanges()
    {
        TestStage ts(SIZE);
        const QBrush green(QColor(0, 120, 60, 178));
        auto *node = ts.add(new Node(QStringLiteral("disc")));
        node->addShape(disc(), green);
        (void)shot(ts.stage());

        // A move by whole pixels from the origin: the same picture fits, it only lands elsewhere.
        node->setPos(7, 3);
        QCOMPARE_LE(distance(shot(ts.stage()), direct(disc(), green, QPointF(7, 3))), 2);
        // New shapes in the same place replace the kept picture.
        const QBrush red(QColor(220, 0, 0, 128));
        // Same path and same position, only the brush differs, so a picture recognised by its
        // outline or place alone would still show green.
        node->clearGraphics();
        node->addShape(disc(), red);
        QCOMPARE_LE(distance(shot(ts.stage()), direct(disc(), red, QPointF(7, 3))), 2);
        // Moving by fractions frame after frame: drawn where it is each time.
        for (int i = 1; i <= 5; ++i) {
            // The steps run from (7.3, 3.7) to (8.5, 6.5), so the offset within the pixel changes
            // every time and whole pixels are crossed on the way.
            const QPointF pos(7 + 0.3 * i, 3 + 0.7 * i);
            node->setPos(pos);
            QCOMPARE_LE(distance(shot(ts.stage()), direct(disc(), red, pos)), 2);
        }
    }

    void identicalShapesShareOnePicture()
    {
        TestStage ts(SIZE);
        const QBrush green(QColor(0, 120, 60, 178));
        // The count is static and may include pictures from elsewhere, so the test looks at the
        // difference and not at the number itself.
        const int before = platform::KeptDrawing::sharedCount();
        auto *a = ts.add(new Node(QStringLiteral("a")));
        auto *b = ts.add(new Node(QStringLiteral("b")));
        a->addShape(disc(), green);
        b->addShape(disc(), green);
        // 100 is a whole number of pixels, so both discs have the same offset within a pixel and
        // can share. It also keeps them apart: one spans x 10 to 90, the other 110 to 190.
        b->setPos(100, 0);
        // Paints the left disc with direct() and adds the right one on top of that image, so each
        // can have its own brush and the right one its own position.
        const auto both = [](const QBrush &left, const QBrush &right, QPointF rightAt) {
            QImage image = direct(disc(), left, QPointF(0, 0));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(rightAt);
            p.fillPath(disc(), right);
            p.end();
            return image;
        };
        QCOMPARE_LE(distance(shot(ts.stage()), both(green, green, QPointF(100, 0))), 2);
        // Two nodes and one new picture, already after the first frame. Plain shapes do not wait
        // for a second frame as the rings below do.
        QCOMPARE(platform::KeptDrawing::sharedCount(), before + 1);
        QCOMPARE_LE(distance(shot(ts.stage()), both(green, green, QPointF(100, 0))), 2);

        // One of them changes: it gets a picture of its own, the other keeps showing its shapes.
        const QBrush red(QColor(220, 0, 0, 128));
        // The shared picture must not be altered in place, or the left disc would turn red as
        // well.
        b->clearGraphics();
        b->addShape(disc(), red);
        QCOMPARE_LE(distance(shot(ts.stage()), both(green, red, QPointF(100, 0))), 2);
        // At another offset within a pixel the same shapes need other pixels.
        b->clearGraphics();
        b->addShape(disc(), green);
        b->setPos(100.5, 0.25);
        QCOMPARE_LE(distance(shot(ts.stage()), both(green, green, QPointF(100.5, 0.25))), 2);
        // Back on whole pixels the picture made for the half-pixel offset no longer fits, so it
        // must not be reused here.
        b->setPos(100, 0);
        QCOMPARE_LE(distance(shot(ts.stage()), both(green, green, QPointF(100, 0))), 2);
    }

    // The rings of a screen's rows: painted directly in their first frame (no picture made for
    // a frame that may be the only one), then one picture for all that look the same.
    void ringsPaintDirectlyFirstThenShareOnePicture()
    {
        TestStage ts(SIZE);
        const QString name = QStringLiteral("ChartsLoader");
        const platform::SymbolDef *def = platform::SymbolLibrary::find(name);
        // The expected image calls drawFrame itself, so the symbol must exist and be one that is
        // drawn by a function.
        QVERIFY(def && def->drawFrame);
        auto *a = ts.add(new platform::Symbol(name, QStringLiteral("a")));
        auto *b = ts.add(new platform::Symbol(name, QStringLiteral("b")));
        // Scale, tint and frame are the same for both rings, and their positions differ by whole
        // pixels. All of this has to agree before one picture can serve both.
        for (auto *ring : {a, b}) {
            ring->setScaleXY(0.4, 0.4);
            ring->setTint(0x3366CC);
            ring->gotoFrame(40);
        }
        a->setPos(10, 10);
        b->setPos(110, 10);
        // Ring a stays at frame 40 throughout, so only the frame of ring b is a parameter.
        const auto expected = [&](int frameB) {
            QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            // The 200 by 200 drawing at scale 0.4 covers 80 pixels, so the rings span x 10 to 90
            // and 110 to 190 without touching. Save and restore keep the first ring's transform
            // out of the second.
            for (const auto &[x, frame] : {std::pair{10.0, 40}, std::pair{110.0, frameB}}) {
                p.save();
                p.translate(x, 10);
                p.scale(0.4, 0.4);
                def->drawFrame(p, QRectF(0, 0, 200, 200), 0x3366CC, frame);
                p.restore();
            }
            p.end();
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        const int before = platform::KeptDrawing::sharedCount();
        QCOMPARE_LE(distance(shot(ts.stage()), expected(40)), 2);
        // The first frame must leave the count as it was, although both rings are already visible.
        QCOMPARE(platform::KeptDrawing::sharedCount(), before);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(40)), 2);
        // The second frame makes the picture, and one is enough for both rings.
        QCOMPARE(platform::KeptDrawing::sharedCount(), before + 1);
        // Another frame is a new drawing: direct once more, then a picture of its own.
        b->gotoFrame(75);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(75)), 2);
        // Ring b was drawn directly again and ring a still uses its picture, so the count stays at
        // one more than at the start.
        QCOMPARE(platform::KeptDrawing::sharedCount(), before + 1);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(75)), 2);
        // Now each ring has its own: one picture for frame 40 and one for frame 75.
        QCOMPARE(platform::KeptDrawing::sharedCount(), before + 2);
    }

    void maskKeepsItsSmoothEdge()
    {
        TestStage ts(SIZE);
        auto *holder = ts.add(new Node(QStringLiteral("holder")));
        // The ellipse spans 10 to 130 and the square 0 to 150, so the square sticks out on every
        // side and the whole visible edge comes from the mask.
        holder->setMask(Node::MaskShape::Ellipse, QRectF(10, 10, 120, 120));
        QPainterPath square;
        square.addRect(0, 0, 150, 150);
        const QBrush brush(QColor(0, 120, 60, 200));
        auto *node = new Node(QStringLiteral("square"));
        // The mask belongs to the parent, so the square has to be its child to be clipped.
        holder->addChild(node);
        node->addShape(square, brush);
        QPainterPath clip;
        clip.addEllipse(QRectF(10, 10, 120, 120));
        const QImage expected = direct(square, brush, QPointF(0, 0), clip);
        (void)shot(ts.stage());
        QCOMPARE_LE(distance(shot(ts.stage()), expected), 2);

        // A picture under the same mask: its edge is the mask's, smooth as well.
        node->clearGraphics();
        // The small picture is stretched five times to 150 by 150, the same area as the square.
        // The old shape is cleared first so that it cannot show through at the edge.
        QImage picture(30, 30, QImage::Format_ARGB32);
        picture.fill(QColor(0, 120, 60));
        auto *bitmap = new platform::Bitmap(picture, QStringLiteral("picture"));
        holder->addChild(bitmap);
        bitmap->setSize(150, 150);
        // The picture is opaque, so the expected colour has no alpha this time, unlike the
        // square's brush.
        QCOMPARE_LE(distance(shot(ts.stage()), direct(square, QColor(0, 120, 60), QPointF(0, 0), clip)), 2);
    }

    void largeGlyphMatchesAndFollowsTint()
    {
        TestStage ts(SIZE);
        // 44 design pixels at twice the size: above what the font engine caches as a glyph.
        auto *icon = ts.add(new platform::Symbol(QStringLiteral("UserIcon"), QStringLiteral("icon")));
        icon->setScaleXY(2, 2);
        icon->setPos(30, 40);
        // Repeats the symbol with plain text drawing: the glyph named person from the icon font,
        // centred in a 44 by 44 box, with the same position and scale as the node.
        const auto expected = [](QRgb color) {
            QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.translate(30, 40);
            p.scale(2, 2);
            p.setPen(QColor::fromRgb(color));
            p.setFont(platform::Fonts::font(platform::Fonts::ICONS, 44));
            const char32_t cp = platform::SymbolLibrary::codepoint(QStringLiteral("person"));
            // The code point is a single char32_t without a terminator, so the length 1 must be
            // passed.
            p.drawText(QRectF(0, 0, 44, 44), Qt::AlignCenter, QString::fromUcs4(&cp, 1));
            p.end();
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        icon->setTint(0xD00000);
        (void)shot(ts.stage());
        QCOMPARE_LE(distance(shot(ts.stage()), expected(0xD00000)), 2);
        // Checked on the very first frame after the change: a picture still held in the old tint
        // would show red here.
        icon->setTint(0x0000D0);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(0x0000D0)), 2);
    }

    // Text above the size the font engine caches is kept; it must follow its text, colour and
    // marks, and show as drawn directly, at its own size or scaled up.
    void largeTextMatchesAndFollowsChanges_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("scale");
        // The first two rows both come to 80 pixels on screen, once by font size and once by
        // scale. The third stays at 30 and is the control.
        QTest::newRow("80 px") << 80.0 << 1.0;
        QTest::newRow("40 px, twice the size") << 40.0 << 2.0;
        QTest::newRow("small, drawn directly") << 30.0 << 1.0;
    }
    void largeTextMatchesAndFollowsChanges()
    {
        QFETCH(double, size);
        QFETCH(double, scale);
        TestStage ts(SIZE);
        auto *label = ts.add(new platform::Label(QStringLiteral("big")));
        label->setFormat(platform::Fonts::REGULAR, size, 0x202080);
        // Without wrapping the label keeps its text on one line, which is what the single line of
        // the expected layout assumes.
        label->setWordWrap(false);
        label->setLabelWidth(180);
        label->setText(QStringLiteral("Ağ"));
        label->setScaleXY(scale, scale);
        label->setPos(10.5, 20);
        // Text, colour, mark and position are parameters because the label changes them one after
        // another. Without a mark no format range is passed and the pen colours everything.
        const auto expected = [&](const QString &text, QRgb color, std::optional<QRgb> marked = std::nullopt,
                                  QPointF at = QPointF(10.5, 20)) {
            QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.translate(at);
            p.scale(scale, scale);
            QTextLayout layout(text, platform::Fonts::font(platform::Fonts::REGULAR, size));
            layout.beginLayout();
            QTextLine line = layout.createLine();
            // Practically unlimited, so the layout does not break the text.
            line.setLineWidth(1e7);
            line.setLeadingIncluded(true);
            line.setPosition(QPointF(0, 0));
            layout.endLayout();
            p.setPen(QColor::fromRgb(color));
            QList<QTextLayout::FormatRange> ranges;
            if (marked) {
                QTextLayout::FormatRange r;
                r.start = 0;
                r.length = 1;
                r.format.setForeground(QColor::fromRgb(*marked));
                ranges.append(r);
            }
            layout.draw(&p, QPointF(0, 0), ranges);
            p.end();
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        (void)shot(ts.stage());
        QCOMPARE_LE(distance(shot(ts.stage()), expected(QStringLiteral("Ağ"), 0x202080)), 2);
        // From here each change is followed by one frame and its check, so an outdated picture
        // cannot go unnoticed. The changes add up: the mark is expected on the new text in the new
        // colour.
        label->setText(QStringLiteral("Şu"));
        QCOMPARE_LE(distance(shot(ts.stage()), expected(QStringLiteral("Şu"), 0x202080)), 2);
        label->setColor(0xC00000);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(QStringLiteral("Şu"), 0xC00000)), 2);
        // The mark covers the first character, so Ş turns green while the rest keeps the red of
        // setColor().
        label->setMarks({{0, 1}}, 0x00A000);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(QStringLiteral("Şu"), 0xC00000, 0x00A000)), 2);
        // Moved by a fraction: drawn for where it is now.
        label->setPos(30.25, 40.5);
        QCOMPARE_LE(distance(shot(ts.stage()), expected(QStringLiteral("Şu"), 0xC00000, 0x00A000, QPointF(30.25, 40.5))), 2);
    }

    // A centred or right-aligned title is kept only where its glyphs are: every line must
    // still show whole, wherever its alignment puts it in the label.
    void alignedLargeTextShowsWhole_data()
    {
        // The alignment travels as an int, which QtTest can store and print without registering
        // the enum, and is cast back for setFormat().
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("text");
        QTest::newRow("centred") << int(platform::Label::Align::Center) << QStringLiteral("Ağ");
        QTest::newRow("right") << int(platform::Label::Align::Right) << QStringLiteral("Şu");
        QTest::newRow("centred, two lines") << int(platform::Label::Align::Center) << QStringLiteral("Ağ\nŞuç");
    }
    void alignedLargeTextShowsWhole()
    {
        QFETCH(int, align);
        QFETCH(QString, text);
        constexpr double size = 70;
        constexpr double width = 190;
        const QPointF at(4.5, 10);
        TestStage ts(SIZE);
        auto *label = ts.add(new platform::Label(QStringLiteral("big")));
        label->setFormat(platform::Fonts::REGULAR, size, 0x202080, platform::Label::Align(align));
        label->setWordWrap(false);
        label->setLabelWidth(width);
        label->setText(text);
        label->setPos(at);
        // Each line on its own, placed inside the width by the alignment.
        QImage expected(SIZE, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setPen(QColor::fromRgb(0x202080));
        double y = 0;
        // A line layout does not treat the line feed as a break of its own, so the text is split
        // and each part is laid out separately.
        for (const QString &part : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(part, platform::Fonts::font(platform::Fonts::REGULAR, size));
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(1e7);
            line.setLeadingIncluded(true);
            // The width of the text itself, not the 1e7 of the line. It is known only after
            // setLineWidth() has laid the line out.
            const double w = line.naturalTextWidth();
            // With a width of 190 and a text 100 wide, centring starts at 45 and right alignment
            // at 90.
            const double x = align == int(platform::Label::Align::Center) ? (width - w) / 2 : width - w;
            line.setPosition(QPointF(x, y));
            layout.endLayout();
            // The painter is not translated here: the start of each line is in the layout and the
            // label's position is added when drawing.
            layout.draw(&p, at);
            // The next line starts below this one by its full height, leading included because of
            // setLeadingIncluded() above.
            y += line.height();
        }
        p.end();
        (void)shot(ts.stage());
        QCOMPARE_LE(distance(shot(ts.stage()), expected.convertToFormat(QImage::Format_ARGB32)), 2);
    }

    // A faded label's text shows as the same text drawn at that opacity.
    void fadedTextMatchesDirectDrawing_data()
    {
        QTest::addColumn<double>("alpha");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("marked");
        QTest::newRow("half") << 0.5 << 30.0 << false;
        QTest::newRow("a third, with a mark") << 0.3 << 30.0 << true;
        // Large enough to be kept, so the opacity must be applied once in total, not in the
        // picture and again when it is blitted.
        QTest::newRow("half, large and kept") << 0.5 << 80.0 << false;
    }
    void fadedTextMatchesDirectDrawing()
    {
        QFETCH(double, alpha);
        QFETCH(double, size);
        QFETCH(bool, marked);
        TestStage ts(SIZE);
        auto *label = ts.add(new platform::Label(QStringLiteral("faded")));
        label->setFormat(platform::Fonts::REGULAR, size, 0x202080);
        label->setWordWrap(false);
        label->setLabelWidth(190);
        label->setText(QStringLiteral("Gör"));
        if (marked)
            label->setMarks({{1, 1}}, 0xC00000);
        label->setAlpha(alpha);
        label->setPos(5, 20);
        QImage expected(SIZE, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.translate(5, 20);
        // The expected text is drawn at this opacity straight onto white, and the label's alpha
        // must come to the same pixels, for the marked character too.
        p.setOpacity(alpha);
        QTextLayout layout(QStringLiteral("Gör"), platform::Fonts::font(platform::Fonts::REGULAR, size));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e7);
        line.setLeadingIncluded(true);
        layout.endLayout();
        p.setPen(QColor::fromRgb(0x202080));
        QList<QTextLayout::FormatRange> ranges;
        if (marked) {
            QTextLayout::FormatRange r;
            // Start 1 and length 1 select the ö, matching the {1, 1} given to the label.
            r.start = 1;
            r.length = 1;
            r.format.setForeground(QColor::fromRgb(0xC00000));
            ranges.append(r);
        }
        layout.draw(&p, QPointF(0, 0), ranges);
        p.end();
        // From here on the name stands for this image and hides the helper function direct().
        const QImage direct = expected.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE_LE(distance(shot(ts.stage()), direct), 2);
        QCOMPARE_LE(distance(shot(ts.stage()), direct), 2);
    }

    void scaledPictureFollowsChanges()
    {
        TestStage ts(SIZE);
        // Left half blue, right half red, so a sample in each half shows both the colour and how
        // far the picture was stretched.
        QImage halves(20, 20, QImage::Format_RGB32);
        halves.fill(QColor(0, 0, 255));
        for (int y = 0; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                halves.setPixel(x, y, qRgb(255, 0, 0));
        auto *bitmap = ts.add(new platform::Bitmap(halves, QStringLiteral("picture")));
        bitmap->setSize(100, 100);
        // With a size of 100 the box spans x 10.3 to 110.3 and y 20.7 to 120.7, and the colours
        // meet near x 60.
        bitmap->setPos(10.3, 20.7);
        QImage s = shot(ts.stage());
        // Exact comparison works because the sampled points lie well away from the box edges and
        // the colour border, where smoothing would mix colours.
        QCOMPARE(s.pixel(35, 70), qRgb(0, 0, 255));
        QCOMPARE(s.pixel(85, 70), qRgb(255, 0, 0));
        QCOMPARE(s.pixel(5, 70), qRgb(255, 255, 255));   // left of the box
        QCOMPARE(s.pixel(60, 125), qRgb(255, 255, 255)); // below it

        // The box now ends near x 70 and the colours meet near 40. So 85, red before, must be
        // white, and 55, blue before, must be red: the old scaled picture may not be reused.
        bitmap->setSize(60, 60);
        s = shot(ts.stage());
        QCOMPARE(s.pixel(85, 70), qRgb(255, 255, 255));
        QCOMPARE(s.pixel(55, 50), qRgb(255, 0, 0));

        QImage green(20, 20, QImage::Format_RGB32);
        green.fill(QColor(0, 160, 0));
        bitmap->setImage(green);
        // The same box as before, so the new picture is the only difference.
        bitmap->setSize(60, 60);
        s = shot(ts.stage());
        // These points were blue and red with the old picture, so green in both shows that no part
        // of it was kept.
        QCOMPARE(s.pixel(25, 50), qRgb(0, 160, 0));
        QCOMPARE(s.pixel(55, 50), qRgb(0, 160, 0));
    }
};

// Rendering widgets and using fonts need the application object that this macro sets up.
QTEST_MAIN(TestKeptDrawing)
#include "tst_keptdrawing.moc"
