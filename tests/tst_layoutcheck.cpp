// The layout check every screenshot runs: what it finds in small trees laid out as the rows
// of the screens are (a text past its row or the screen, a ring taller than its row, a text
// over an icon of its row) and what it leaves alone (a pair allowed, a row a list's mask clips).

#include "support/LayoutCheck.h"
#include "support/TestStage.h"
#include "component/DrawRoundRect.h"
#include "component/ListRow.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "settings/FontSettings.h"

#include <QtTest>

namespace {

class Row : public ListRow {
public:
    using ListRow::ListRow;
};

platform::Label *label(platform::Node *parent, const QString &name, const QString &text, double x, double y,
                       double width, bool wrap = false)
{
    auto *l = new platform::Label(name);
    parent->addChild(l);
    l->setFormat(FontSettings::regular.fontName, 20, 0x000000);
    l->setWordWrap(wrap);
    l->setLabelWidth(width);
    l->setText(text);
    l->setXY(x, y);
    return l;
}

// A list of one 300 x 60 white row at (20, 100), as the lists hold theirs.
platform::Node *row(TestStage &stage, bool masked = false)
{
    auto *list = stage.add(new platform::Node(QStringLiteral("list")));
    list->setXY(20, 100);
    if (masked)
        list->setMask(platform::Node::MaskShape::Rect, QRectF(0, 0, 300, 60));
    auto *r = new Row(0);
    r->setName(QStringLiteral("row"));
    list->addChild(r);
    auto *bg = new platform::Node(QStringLiteral("row_bg"));
    r->addChild(bg);
    DrawRoundRect::Action(bg, 300, 60, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    return r;
}

} // namespace

class TestLayoutCheck : public QObject {
    Q_OBJECT

private slots:
    void faults_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("found");  // a text every fault line holds; "" for none
        QTest::newRow("a text and an icon side by side") << "fits" << "";
        QTest::newRow("a text past its row's end") << "long text" << "name_txt \"Abdurrahman";
        QTest::newRow("a ring twice its row's height") << "big ring" << "ring_bg";
        QTest::newRow("a text over its row's icon") << "text on icon" << "overlaps";
        QTest::newRow("the same pair allowed") << "text on icon, allowed" << "";
        QTest::newRow("a title wrapped past its bar") << "tall title" << "title_txt";
        QTest::newRow("a text past the screen's edge") << "off screen" << "off the screen";
        QTest::newRow("a row beyond its list's mask") << "masked" << "";
    }
    void faults()
    {
        QFETCH(QString, layout);
        QFETCH(QString, found);
        TestStage stage;
        QList<LayoutCheck::Allowed> extra;
        if (layout == "tall title" || layout == "off screen") {
            auto *bar = stage.add(new platform::Node(QStringLiteral("bar")));
            DrawRoundRect::Action(bar, 540, 40, 0, 0, 0, 0, 0, 0, 0x01295A, 1);
            if (layout == "tall title")
                label(bar, "title_txt", "Muhammed Abdülkadir Şahinbaşoğlu Çelikkayalar", 100, 0, 200, true);
            else
                label(stage.root(), "free_txt", "Muhammed Abdülkadir Şahinbaşoğlu Çelikkayalar", 400, 500, 100);
        } else {
            platform::Node *r = row(stage, layout == "masked");
            auto *icon = new platform::Symbol(QStringLiteral("ForwardIcon"), QStringLiteral("arrow_icon"));
            r->addChild(icon);
            icon->setXY(250, 8);
            const QString name = layout == "long text" ? "Abdurrahman Mehmetcan Küçükyılmazoğlu Karadağlı" : "Ali Veli";
            label(r, "name_txt", name, 10, 15, 200);
            if (layout.startsWith("text on icon"))
                label(r, "count_txt", "3/10", 240, 15, 60);
            if (layout == "text on icon, allowed")
                extra.append({"count_txt", "arrow_.*", "a badge over its arrow"});
            if (layout == "big ring") {
                auto *ring = new platform::Symbol(QStringLiteral("ChartsLoaderBg"), QStringLiteral("ring_bg"));
                r->addChild(ring);
                ring->setScaleXY(0.5, 0.5);  // 100 across in a 60 high row
                ring->setXY(140, -20);
            }
            if (layout == "masked")
                r->setY(200);
        }
        const QStringList faults = LayoutCheck::faults(stage.stage(), extra);
        if (found.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            return;
        }
        QVERIFY(!faults.isEmpty());
        for (const QString &f : faults)
            QVERIFY2(f.contains(found), qPrintable(f));
    }
};

QTEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
