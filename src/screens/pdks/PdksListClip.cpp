/*
 * Takes one attendance list from request to drawn rows. initialize sends the tab's request through
 * sendRequest, which tests the answer with read and hands it to phpSuccess; that keeps the raw
 * text, clears the rows and calls the subclass's drawRecords. m_request and the session number
 * decide whether an answer still counts. The nodes are made in onAddedToStage, which may come
 * after the request was sent, and m_busyOwed carries the busy event over that gap.
 */
#include "PdksListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "data/SelfServiceAnswers.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/ServiceAnswer.h"

PdksListClip::PdksListClip(int index, QString action, QString st, QString *log, int fieldCount)
    : ListRow(index), m_action(std::move(action)), m_st(std::move(st)), m_log(log), m_fieldCount(fieldCount)
{
}

// Runs twice per accepted answer: sendRequest asks whether it reads, then phpSuccess parses it
// again for the records. No value means the answer does not read and leads to an alert; an empty
// list is a good answer without records.
std::optional<QList<QStringList>> PdksListClip::read(const QString &answer) const
{
    // An excuse sent with no warning left is answered "r=s": the list of open warnings is empty.
    if (answer.trimmed() == QLatin1String("r=s"))
        return QList<QStringList>();
    using List = SelfServiceAnswers::AttendanceList;
    // The action alone marks the entries; the other two lists share an action, so st tells them
    // apart, "1" being excuses and "2" warnings.
    const List list = m_action == QLatin1String("pdks-log") ? List::Entries
                      : m_st == QLatin1String("1")          ? List::Excuses
                                                            : List::Warnings;
    return SelfServiceAnswers::attendance(answer, m_fieldCount, list);
}

void PdksListClip::initialize()
{
    girisService();
    setVisible(true);
}

void PdksListClip::girisService()
{
    sendRequest(m_action, {{QStringLiteral("reg-id"), User_db::SICIL_NO}, {QStringLiteral("st"), m_st}});
}

void PdksListClip::onAddedToStage()
{
    m_rows = new platform::Node(QStringLiteral("rows_mc"));
    addChild(m_rows);
    info_txt = new platform::Label(QStringLiteral("info_txt"));
    addChild(info_txt);
    CreateTextField::action(info_txt, LOADING, px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, App::width - px(60), 0, px(30), px(60), 0x848484);
    // The list makes the object before it attaches it; the busy id reaches the router only now.
    if (m_busyOwed)
        raiseBusy();
}

// Without a parent the event has nowhere to go, so the call only notes that it is owed.
// onAddedToStage then calls again, which clears the note and raises the event.
void PdksListClip::raiseBusy()
{
    m_busyOwed = !parentNode();
    if (!m_busyOwed)
        NavigationEvent::raise(this, QStringLiteral("DialogLoaderOn"));
}

void PdksListClip::sendRequest(const QString &action, const RequestPairs &pairs, std::function<void()> onFailure,
                               std::function<void()> onSuccess, std::function<void()> onLost)
{
    // Makes earlier requests stale. With 1 and 2 both sent, the answer to 1 finds m_request at 2
    // and is ignored, leaving the busy dialog up for request 2.
    const int request = ++m_request;
    const quint64 session = User_db::SESSION;
    raiseBusy();
    auto *php = new PhpData;
    QPointer<PdksListClip> self(this);
    // self is tested first, so m_request is not read from an object already destroyed.
    auto current = [self, request, session] { return self && self->m_request == request && User_db::sameSession(session); };
    auto failed = [self, current, onFailure](bool refused) {
        if (!current())
            return;
        NavigationEvent::raise(self, QStringLiteral("DialogLoaderOff"));
        if (refused)
            Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                        QStringLiteral("Tamam"));
        else
            Alert::connectionFailed();
        if (onFailure)
            onFailure();
    };
    connect(php, &PhpData::dataLoaded, this, [self, current, failed, onSuccess, onLost](const DataReturnEvent &e) {
        if (!current())
            return;
        // A list answer ends with "|": nothing, or a piece without its end, is no list.
        const QString trimmed = e.item.trimmed();
        if (onLost && trimmed != QLatin1String("r=x") && !trimmed.endsWith(QLatin1Char('|'))) {
            onLost();
            return;
        }
        if (!self->read(e.item)) {
            // "r=x" is the service saying no; any other answer that does not read is as none.
            failed(trimmed == QLatin1String("r=x"));
            return;
        }
        if (onSuccess)
            onSuccess();
        self->phpSuccess(e.item);
    });
    connect(php, &PhpData::dataError, this, [current, failed, onLost](const DataReturnEvent &) {
        // Only a current request reaches onLost; a stale error falls through to failed, whose own
        // test drops it.
        if (onLost && current())
            onLost();
        else
            failed(false);
    });
    RequestPairs all{{QStringLiteral("do"), action}};
    all.append(pairs);
    php->sendData(App::domain, all);
}

void PdksListClip::phpSuccess(const QString &answer)
{
    if (m_log)
        *m_log = answer;
    // An answer that does not read counts as an empty list here. sendRequest has turned such
    // answers away already, but the warnings list also calls this directly after a read-back.
    const QList<QStringList> list = read(answer).value_or(QList<QStringList>());
    if (m_rows)
        m_rows->removeChildren();
    m_records = int(list.size());
    drawRecords(list);
    if (info_txt) {
        // From the first answer on the label holds the empty text; with records drawn it is merely
        // hidden.
        info_txt->setText(EMPTY);
        info_txt->setVisible(list.isEmpty());
    }
    NavigationEvent::raise(this, QStringLiteral("DialogLoaderOff"));
    // Comes last, because the object has its new height only once the rows are drawn and the label
    // is settled.
    send(REFRESH);
}

// Sets both texts first, because the row's height follows from how far they wrap: the second
// starts px(8) under the title, and the row ends px(24) under the second.
platform::Node *PdksListClip::twoLineRow(int i, double y, const QString &title, const QString &second, double textWidth)
{
    auto *row = new platform::Node(QStringLiteral("row%1").arg(i));
    m_rows->addChild(row);
    row->setXY(0, y);
    auto *titleTxt = new platform::Label(QStringLiteral("title_txt"));
    row->addChild(titleTxt);
    CreateTextField::action(titleTxt, title, px(26 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::bold.fontName, textWidth, 0, px(30), px(24), 0x4B4946);
    auto *secondTxt = new platform::Label(QStringLiteral("second_txt"));
    row->addChild(secondTxt);
    CreateTextField::action(secondTxt, second, px(22 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                            FontSettings::regular.fontName, textWidth, 0, px(30),
                            titleTxt->y() + titleTxt->textHeight() + px(8), 0x848484);
    const double h = secondTxt->y() + secondTxt->textHeight() + px(24);
    auto *bg = new platform::Node(QStringLiteral("row_bg"));
    // Index 0 puts the background beneath the texts, which are already children of the row.
    row->addChildAt(bg, 0);
    DrawRoundRect::Action(bg, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
    bg->setTapsEnabled(false);
    auto *line = new platform::Node(QStringLiteral("row_line"));
    row->addChild(line);
    DrawRoundRect::Action(line, App::width, std::max(1.0, px(2)), 0, 0, 0, 0, 0, 0, 0xE8E8E8, 1);
    line->setTapsEnabled(false);
    // The line's top is its own thickness above the row's end, so it stays inside the row: with a
    // height of 120 and a thickness of 2 it sits at 118.
    line->setY(h - std::max(1.0, px(2)));
    return row;
}
