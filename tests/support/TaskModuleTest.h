#pragma once
// What the task module's tests share: a fresh stand-in and app for every test function, the
// module opened signed in as the demo account, canned answers of the task endpoint, the
// dialogs and the touch shield. A test class derives from it instead of QObject and calls
// startService()/stopAll() from its own init()/cleanup() slots.

#include "AppHarness.h"
#include "ServiceFixture.h"
#include "net/service/PhpData.h"
#include "platform/Stage.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <algorithm>
#include <memory>

class AlertDialog;
class DialogInputText;
class TaskManager;
struct TaskRowRecord;
namespace platform { class Label; class Node; }

class TaskModuleTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<ServiceFixture> fx;
    std::unique_ptr<AppHarness> app;

    [[nodiscard]] TaskManager *module() const;
    [[nodiscard]] AlertDialog *alertDialog() const;
    [[nodiscard]] DialogInputText *inputDialog() const;
    // Whether every shielded request has ended (waited for).
    [[nodiscard]] static bool idle();
    // The task endpoint answers the action with the text from now on.
    void answer(const QString &action, const QString &text);
    // What the service answers to a request sent as the app sends it; "<failed>" for a network
    // failure.
    [[nodiscard]] static QString ask(const RequestPairs &pairs);

    // The shown rows of that class, by index.
    template <class Row>
    QList<Row *> shown() const
    {
        QList<Row *> out;
        for (QGraphicsItem *item : app->stage().scene()->items(Qt::AscendingOrder)) {
            auto *row = dynamic_cast<Row *>(item);
            if (row && row->isVisible() && row->isVisibleTo(nullptr))
                out << row;
        }
        std::sort(out.begin(), out.end(), [](Row *a, Row *b) { return a->index() < b->index(); });
        return out;
    }

    // Taps row index of the lists under owner at x, its row's middle; the row must be shown once.
    void tapRowUnder(QGraphicsItem *owner, int index, double x);
    // Answers the open text dialog with its yes button and the text.
    void typeInDialog(const QString &text);
    // Opens the text dialog from the band and answers it.
    void typeInto(const QString &band, const QString &text);
    // Closes the open alert with its yes button.
    void closeAlert();
    // Every message the node sends to the shell from now on goes into the list.
    static void recordMessages(platform::Node *from, QStringList &into);
    // Opens the task's details as a tap on its row of the own list does; its details loaded.
    void openTaskDetails(const QString &id);
    // Signs out while the action's request is on its way; back once it has been sent and ended.
    void signOutDuring(const QString &action);

    // The ids of the rows, in order.
    [[nodiscard]] static QStringList rowIds(const QList<TaskRowRecord> &rows);
    // The text of the row's own label of that name; "<none>" without one, "<no row>" without a row.
    [[nodiscard]] static QString childLabel(QGraphicsItem *row, const QString &name);
    // The field of the details on top of the stack, "<none>" when there are none.
    [[nodiscard]] static QString topField(const QString &name);
    // The first count keys of what was sent, session keys included.
    [[nodiscard]] static QStringList keysOf(const LoggedRequest &r, int count);
    // The item and every label below it.
    static void labelsUnder(QGraphicsItem *item, QList<platform::Label *> &out);
    // What a form sent, without what the request client adds to every request, and its keys.
    [[nodiscard]] static ServiceValues sentValues(const LoggedRequest &r);
    [[nodiscard]] static QStringList sentKeys(const LoggedRequest &r);
    // A name of 50 wide Turkish capitals, wider than any row at either size.
    [[nodiscard]] static QString wideName();
    // The two screen sizes the looks are saved at, as a "size" column, and their tag.
    static void addLookSizes();
    [[nodiscard]] static QString sizeTag(QSize size);

    // A started stand-in with a short transport time-out; false when it would not start.
    [[nodiscard]] bool startService();
    // The app, the stand-in and a test clock go.
    void stopAll();
    // The app booted signed in as the demo account, on the home screen, then the task module
    // opened and its start-up loads answered. False when any step did not happen.
    [[nodiscard]] bool bootModule(QSize size = QSize(540, 960));
};
