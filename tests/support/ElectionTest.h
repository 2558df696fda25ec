#pragma once
// What the election screens' tests share besides the stand-in: the opened addresses recorded,
// the first event taken from a tile, and the readers of the drawn rows and of what the app sent.

#include "support/ServiceTest.h"
#include "platform/Stage.h"

#include <QGraphicsItem>
#include <QList>
#include <QString>
#include <QUrl>
#include <algorithm>

class ElectionTest : public ServiceTest {
    Q_OBJECT
protected:
    // The last address the app opened (a dial, a mail).
    static QUrl lastOpened;

    // The stand-in started, opened addresses recorded from now on.
    [[nodiscard]] bool startService();
    void stopService();

    [[nodiscard]] static bool pickerOpen(AppHarness &app);
    // Opens a screen from its tile, takes the first event and waits for the list it starts on.
    void openOnFirstEvent(AppHarness &app, const QString &startId = QStringLiteral("MenuReferanslarStart"),
                          const QString &screen = QStringLiteral("Secim"));

    // What the app sent, without the session variables the request client adds.
    [[nodiscard]] static ServiceValues sentPairs(const LoggedRequest &r);

    template <class T>
    static void collect(QGraphicsItem *item, QList<T *> &out)
    {
        for (QGraphicsItem *child : item->childItems()) {
            if (T *t = qobject_cast<T *>(child->toGraphicsObject()))
                out.append(t);
            collect(child, out);
        }
    }
    template <class T>
    static T *firstOf(QGraphicsItem *item)
    {
        QList<T *> all;
        collect(item, all);
        return all.value(0);
    }
    // Every row of that class under the list, by index.
    template <class Row>
    static QList<Row *> rowsOf(QGraphicsItem *list)
    {
        QList<Row *> all;
        collect(list, all);
        std::sort(all.begin(), all.end(), [](Row *a, Row *b) { return a->index() < b->index(); });
        return all;
    }
    // The drawn rows of a list, top to bottom.
    template <class Row>
    static QList<Row *> drawnRows(platform::Node *list)
    {
        QList<Row *> out;
        for (Row *r : rowsOf<Row>(list)) {
            if (r->drawn())
                out.append(r);
        }
        return out;
    }
    // One field of every record a reader gave, in order.
    template <class Records, class Field>
    static QStringList fieldOf(const Records &records, Field field)
    {
        QStringList out;
        for (const auto &r : records)
            out.append(field(r));
        return out;
    }
    // The same for a reader that can find no data: NO_DATA alone when it found none.
    static inline const QString NO_DATA = QStringLiteral("(no data)");
    template <class Records, class Field>
    static QStringList fieldOf(const std::optional<Records> &records, Field field)
    {
        return records ? fieldOf(*records, field) : QStringList{NO_DATA};
    }
};
