// The orientation reader on hand-made JPEG files: the four turns in both byte orders, and
// every kind of missing, damaged or truncated block giving 0 without reading past the end.

#include "platform/ExifOrientation.h"
#include "support/JpegFixture.h"

#include <QtTest>
#include <vector>

using platform::ExifOrientation;
using F = JpegFixture;

namespace {

QImage picture()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// The reader sees exactly these bytes: no terminator or spare capacity behind them, so a
// sanitizer build catches any read past the end.
int angleOf(const QByteArray &bytes)
{
    std::vector<char> exact(bytes.begin(), bytes.end());
    return ExifOrientation::angle(QByteArrayView(exact.data(), qsizetype(exact.size())));
}

QByteArray exifSegment(const QByteArray &tiff)
{
    return F::segment(0xE1, F::exifPayload(tiff));
}

} // namespace

class TestExif : public QObject {
    Q_OBJECT

private slots:
    void angle_data();
    void angle();
    void everyPrefixIsSafe();
};

void TestExif::angle_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");

    const QImage img = picture();
    const F::Entry other{0x010F, 7};  // Make, before the orientation

    for (bool little : {false, true}) {
        const char *order = little ? "little-endian" : "big-endian";
        QTest::addRow("%s orientation 1", order) << F::withOrientation(img, 1, little) << 0;
        QTest::addRow("%s orientation 3", order) << F::withOrientation(img, 3, little) << 180;
        QTest::addRow("%s orientation 6", order) << F::withOrientation(img, 6, little) << 90;
        QTest::addRow("%s orientation 8", order) << F::withOrientation(img, 8, little) << 270;
        QTest::addRow("%s mirrored orientation 5", order) << F::withOrientation(img, 5, little) << 0;
        QTest::addRow("%s orientation after another entry", order)
            << F::jpeg(img, {exifSegment(F::tiff(little, {other, {F::OrientationTag, 6}}))}) << 90;
        QTest::addRow("%s directory further in", order)
            << F::jpeg(img, {exifSegment(F::tiff(little, {{F::OrientationTag, 8}}, 20))}) << 270;
    }

    QTest::newRow("plain JPEG without APP1") << F::jpeg(img) << 0;
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    QTest::newRow("PNG") << png << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("SOI alone") << QByteArray("\xFF\xD8", 2) << 0;
    QTest::newRow("three bytes") << QByteArray("\xFF\xD8\xFF", 3) << 0;

    // The first APP1 that is Exif counts, not the first APP1.
    const QByteArray xmp = F::segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34));
    QTest::newRow("XMP before Exif") << F::jpeg(img, {xmp, exifSegment(F::tiff(false, {{F::OrientationTag, 6}}))})
                                     << 90;
    QTest::newRow("fill bytes before the marker")
        << F::jpeg(img, {QByteArray("\xFF\xFF", 2) + exifSegment(F::tiff(false, {{F::OrientationTag, 3}}))}) << 180;
    QTest::newRow("Exif after start of scan")
        << (F::jpeg(img) + exifSegment(F::tiff(false, {{F::OrientationTag, 6}}))) << 0;
    QTest::newRow("no orientation entry") << F::jpeg(img, {exifSegment(F::tiff(false, {other}))}) << 0;
    QTest::newRow("zero entries") << F::jpeg(img, {exifSegment(F::tiff(false, {}))}) << 0;

    // Damage.
    QTest::newRow("segment length 1") << QByteArray("\xFF\xD8\xFF\xE1\x00\x01\x00\x00", 8) << 0;
    QTest::newRow("segment length past the end") << QByteArray("\xFF\xD8\xFF\xE1\x7F\xFF" "Exif\0\0MM", 14) << 0;
    QTest::newRow("not a segment after SOI") << QByteArray("\xFF\xD8\x00\xE1\x00\x10" "Exif", 10) << 0;
    QTest::newRow("TIFF block of 8 bytes") << F::jpeg(img, {exifSegment(QByteArray("MM\0\x2A\0\0\0\x08", 8))}) << 0;
    QByteArray badOrder = F::tiff(false, {{F::OrientationTag, 6}});
    badOrder[0] = 'I';
    QTest::newRow("mixed byte-order mark") << F::jpeg(img, {exifSegment(badOrder)}) << 0;
    QTest::newRow("directory offset below 8")
        << F::jpeg(img, {exifSegment(F::tiff(false, {{F::OrientationTag, 6}}, 4))}) << 0;
    QByteArray farOffset = F::tiff(false, {{F::OrientationTag, 6}});
    farOffset.replace(4, 4, QByteArray("\xFF\xFF\xFF\xF0", 4));
    QTest::newRow("directory offset near 4 GiB") << F::jpeg(img, {exifSegment(farOffset)}) << 0;
    QByteArray cutEntry = F::tiff(false, {other, {F::OrientationTag, 6}});
    cutEntry.chop(4 + 6);  // the next-directory link and half of the orientation entry
    QTest::newRow("entry cut by the block's end") << F::jpeg(img, {exifSegment(cutEntry)}) << 0;
    QByteArray overCount = F::tiff(true, {other});
    overCount[8] = char(0xFF);  // claims 255 entries
    QTest::newRow("entry count beyond the block") << F::jpeg(img, {exifSegment(overCount)}) << 0;
}

void TestExif::angle()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    QCOMPARE(angleOf(bytes), expected);
}

// Cutting a file anywhere before the end of its Exif segment gives 0; once the segment is
// whole, the walk stops there and the angle is found.
void TestExif::everyPrefixIsSafe()
{
    const QByteArray exif = exifSegment(F::tiff(true, {{0x010F, 1}, {F::OrientationTag, 8}}));
    const QByteArray file = F::jpeg(picture(), {exif});
    const qsizetype segmentEnd = 2 + exif.size();
    for (qsizetype n = 0; n <= file.size(); ++n)
        QCOMPARE(angleOf(file.left(n)), n >= segmentEnd ? 270 : 0);
}

QTEST_APPLESS_MAIN(TestExif)
#include "tst_exif.moc"
