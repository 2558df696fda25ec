// Layers kept as one opaque picture must show what the layers drawn one over the other show:
// before the picture comes, when it comes, when another replaces it, and when the node is
// shown at another scale (another screen size) or moved by fractions of a pixel.

#include "support/Pixels.h"
#include "support/TestStage.h"

#include "component/FlatLayers.h"
#include "platform/Bitmap.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtTest>

using platform::Node;

namespace {

constexpr QSize SIZE(200, 200);
const QRectF AREA(0, 70, 200, 130);

QImage shot(platform::Stage &stage)
{
    QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
    static_cast<QWidget &>(stage).render(&image);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A small picture with detail in every direction, shown enlarged and smoothed.
QImage picture(QColor tone)
{
    QImage image(50, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x / 5 + y / 5) % 2 ? tone : tone.darker(170)).rgb());
    }
    return image;
}

Node *whiteBackdrop()
{
    auto *bg = new Node(QStringLiteral("bg"));
    QPainterPath p;
    p.addRect(0, 0, SIZE.width(), SIZE.height());
    bg->addShape(p, Qt::white);
    return bg;
}

// The home screen's kind of layers: a holder for the picture, a 20 % white veil over it and a
// fade from white into it. Returns the holder.
Node *addLayers(Node *parent)
{
    auto *holder = new Node(QStringLiteral("holder"));
    parent->addChild(holder);
    holder->setXY(0, 80);
    auto *veil = new Node(QStringLiteral("veil"));
    parent->addChild(veil);
    QPainterPath veilPath;
    veilPath.addRect(0, 0, 200, 120);
    veil->addShape(veilPath, QColor(255, 255, 255, 51));
    veil->setXY(0, 80);
    auto *fade = new Node(QStringLiteral("fade"));
    parent->addChild(fade);
    QLinearGradient g(0, 0, 0, 90);
    g.setColorAt(0, QColor(255, 255, 255, 255));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath fadePath;
    fadePath.addRect(0, 0, 200, 90);
    fade->addShape(fadePath, g);
    fade->setXY(0, 75);
    return holder;
}

void showPicture(Node *holder, const QImage &image)
{
    holder->removeChildren();
    auto *bitmap = new platform::Bitmap(image);
    bitmap->setSmoothing(true);
    holder->addChild(bitmap);
    bitmap->setSize(200, 120);
}

} // namespace

class TestFlatLayers : public QObject {
    Q_OBJECT

private slots:
    void showsWhatTheLayersShow_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("scale");
        QTest::newRow("whole pixels") << QPointF(0, 0) << 1.0;
        QTest::newRow("fractions of a pixel") << QPointF(0.25, 0.6) << 1.0;
        QTest::newRow("smaller screen") << QPointF(0, 0) << 0.7;
    }
    void showsWhatTheLayersShow()
    {
        QFETCH(QPointF, pos);
        QFETCH(double, scale);
        TestStage layeredStage(SIZE);
        TestStage flatStage(SIZE);
        layeredStage.add(whiteBackdrop());
        flatStage.add(whiteBackdrop());
        auto *group = layeredStage.add(new Node(QStringLiteral("group")));
        auto *flat = flatStage.add(new FlatLayers(AREA, Qt::white, QStringLiteral("flat")));
        Node *layeredHolder = addLayers(group);
        Node *flatHolder = addLayers(flat->layers());
        flat->layersChanged();
        group->setPos(pos);
        flat->setPos(pos);
        for (TestStage *ts : {&layeredStage, &flatStage})
            ts->stage().setTransform(QTransform::fromScale(scale, scale));

        const auto same = [&](const char *when) {
            const int d = distance(shot(flatStage.stage()), shot(layeredStage.stage()));
            QVERIFY2(d <= 2, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(when)).arg(d)));
        };
        // Before the picture: the veil and the fade over white.
        same("before the picture");
        showPicture(layeredHolder, picture(QColor(30, 90, 200)));
        showPicture(flatHolder, picture(QColor(30, 90, 200)));
        flat->layersChanged();
        same("the picture arrived");
        // Kept: further frames blit what was made.
        const int made = flat->compositions();
        same("the next frame");
        QCOMPARE(flat->compositions(), made);

        // Another zone's picture.
        showPicture(layeredHolder, picture(QColor(200, 60, 20)));
        showPicture(flatHolder, picture(QColor(200, 60, 20)));
        flat->layersChanged();
        same("another picture");

        // The screen turned: another scale, and an offset by a fraction.
        for (TestStage *ts : {&layeredStage, &flatStage})
            ts->stage().setTransform(QTransform::fromScale(scale * 0.8, scale * 0.8));
        same("another scale");
        group->setPos(pos + QPointF(0.5, 0.5));
        flat->setPos(pos + QPointF(0.5, 0.5));
        same("moved by half a pixel");
    }

    void madeWhenTheLayersChangeNotInTheFrame()
    {
        TestStage ts(SIZE);
        ts.add(whiteBackdrop());
        auto *flat = ts.add(new FlatLayers(AREA, Qt::white, QStringLiteral("flat")));
        Node *holder = addLayers(flat->layers());
        (void)shot(ts.stage());
        const int made = flat->compositions();
        showPicture(holder, picture(QColor(30, 90, 200)));
        flat->layersChanged();
        QCOMPARE(flat->compositions(), made + 1);
        (void)shot(ts.stage());
        QCOMPARE(flat->compositions(), made + 1);
    }
};

QTEST_MAIN(TestFlatLayers)
#include "tst_flatlayers.moc"
