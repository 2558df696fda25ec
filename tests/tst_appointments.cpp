// Taking an appointment end to end against the stand-in service: the search with its hint and
// button cues and its filter mode, the details with their tabs, the form's defaults, checks and
// add-appointment, and the places of the day that open the profile; pictures at two sizes.

#include "support/AppHarness.h"
#include "support/Pixels.h"
#include "component/ButtonColor.h"
#include "component/ListLoader.h"
#include "data/Date_db.h"
#include "data/Dialog_db.h"
#include "data/Kisiler_db.h"
#include "data/Profile_db.h"
#include "data/Randevu_db.h"
#include "data/Takvim_db.h"
#include "data/User_db.h"
#include "data/Yerler_db.h"
#include "platform/AppLifecycle.h"
#include "platform/BusyDialog.h"
#include "platform/Clock.h"
#include "platform/DateTimePicker.h"
#include "platform/Label.h"
#include "platform/Stage.h"
#include "platform/TextInput.h"
#include "screens/Randevu.h"
#include "screens/RandevuDetay.h"
#include "screens/Yerler.h"
#include "screens/dialog/Alert.h"
#include "screens/dialog/AlertDialog.h"
#include "screens/dialog/DialogInputText.h"
#include "screens/dialog/PickerOptions.h"
#include "screens/listClip/RandevuListClip.h"
#include "screens/listClip/YerlerListClip.h"
#include "screens/randevu/Adres.h"
#include "screens/randevu/Form.h"
#include "settings/App.h"
#include "theme/color/ColorSettings.h"

#include <QtTest>

namespace {

QString person(const QString &id, const QString &sicilNo, const QString &name, const QString &lat = QString())
{
    return QStringList{id, sicilNo, name, "Firma " + sicilNo, "Cad. " + sicilNo, "İstanbul", "Kadıköy", "0533" + sicilNo,
                       "2017-04-01", "2017-03-28", lat, lat.isEmpty() ? "" : "29.03"}
               .join('~') +
           '|';
}

} // namespace

class TestAppointments : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceFixture> fx;
    std::unique_ptr<AppHarness> app;
    QList<QUrl> opened;

    Randevu *randevu() const { return qobject_cast<Randevu *>(app->screen("Randevu")); }
    RandevuDetay *detay() const { return qobject_cast<RandevuDetay *>(app->screen("RandevuDetay")); }
    Yerler *yerler() const { return qobject_cast<Yerler *>(app->screen("Yerler")); }
    randevu::Form *form() const { return detay()->form(); }
    DialogInputText *inputDialog() const { return qobject_cast<DialogInputText *>(app->screen("DialogInputText")); }
    bool alertOpen() const { return Alert::clip && Alert::clip->isOpen(); }
    bool busy() const
    {
        platform::BusyDialog *dialog = platform::BusyDialog::instance();
        return app->screen("Loader")->isVisible() || (dialog && dialog->isShowing());
    }
    void answer(const QString &action, const QString &text)
    {
        fx->service().registerAction(StandInService::SERVICE_ENDPOINT, action, [text](const ActionRequest &) { return text; });
    }
    // The labels of the rows on view, top to bottom.
    QStringList rowNames() const
    {
        QStringList out;
        QList<std::pair<double, QString>> found;
        collect(randevu()->list(), found);
        std::sort(found.begin(), found.end());
        for (const auto &f : found)
            out << f.second;
        return out;
    }
    // The rows of a class under a node, made and shown, by index.
    template <class Row>
    static QMap<int, Row *> rowsOf(platform::Node *node)
    {
        QMap<int, Row *> out;
        std::function<void(platform::Node *)> walk = [&](platform::Node *n) {
            if (!n || !n->isVisible())
                return;
            if (auto *row = qobject_cast<Row *>(n)) {
                out.insert(row->index(), row);
                return;
            }
            for (platform::Node *child : n->children())
                walk(child);
        };
        walk(node);
        return out;
    }
    template <class Row>
    void tapRow(platform::Node *list, int index)
    {
        Row *row = rowsOf<Row>(list).value(index);
        QVERIFY2(row, qPrintable(QString::number(index)));
        app->stage().tap(row->mapToScene(row->boundingRect().center() + QPointF(0, 20)));
    }
    static void collect(platform::Node *node, QList<std::pair<double, QString>> &out)
    {
        if (!node || !node->isVisible())
            return;
        if (auto *row = qobject_cast<RandevuListClip *>(node)) {
            if (row->nameLabel())
                out.append({row->scenePos().y(), row->nameLabel()->text()});
            return;
        }
        for (platform::Node *child : node->children())
            collect(child, out);
    }

    void boot(QSize size = QSize(540, 960))
    {
        app = std::make_unique<AppHarness>(size);
        AppHarness::storeSignIn(ServiceFixture::demo());
        app->boot();
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"AnaSayfa"}; }));
        QVERIFY(fx->waitForRequests("get-visit-list"));
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
    }
    // Calendar, then the search over it, with the people who may go loaded.
    void openSearch()
    {
        app->raise("MenuTakvimStart");
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
        QVERIFY(app->stage().tapNamed("randevu_btn"));
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim", "Randevu"}));
        QVERIFY(AppHarness::waitFor([] { return !Randevu_db::user_ar.isEmpty(); }));
    }
    void search(const QString &kw)
    {
        const int before = int(fx->requests("get-persons").size());
        // Typed, as the staff member does.
        randevu()->field()->setText(QString());
        QInputMethodEvent typed;
        typed.setCommitString(kw);
        QCoreApplication::sendEvent(randevu()->field()->widget(), &typed);
        QCOMPARE(randevu()->field()->text(), kw);
        QVERIFY(app->stage().tapNamed("search_btn"));
        QVERIFY(fx->waitForRequests("get-persons", before + 1));
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
    }
    // Search, tap the first row: the details open over the search.
    void openDetails(const QString &kw)
    {
        openSearch();
        search(kw);
        tapRow<RandevuListClip>(randevu()->list(), 0);
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim", "Randevu", "RandevuDetay"}));
        QVERIFY(form());
    }
    void pick(const QString &field, int row)
    {
        QVERIFY(app->stage().tapNamed(field + "_btn"));
        QVERIFY(app->screen("PickerList")->isVisible());
        QVERIFY(app->stage().tapNamed(QStringLiteral("PickerListClip%1").arg(row)));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
    }

private slots:
    void init()
    {
        fx = std::make_unique<ServiceFixture>();
        QVERIFY(fx->start());
        opened.clear();
        platform::AppLifecycle::setOpenUrlHandler([this](const QUrl &url) { opened.append(url); });
    }
    void cleanup()
    {
        app.reset();
        fx.reset();
        platform::AppLifecycle::setOpenUrlHandler({});
        platform::Clock::setSource({});
    }

    // The hint and the button's cue follow what is typed; the button searches whatever it shows.
    void hintAndButton()
    {
        boot();
        openSearch();
        Randevu *r = randevu();
        platform::TextInput *f = r->field();
        QVERIFY(f->isVisible());
        QCOMPARE(f->text(), "");
        QVERIFY(r->hint()->isVisible());
        QCOMPARE(r->hint()->text(), "Üye ara");
        QVERIFY(r->infoText()->isVisible());
        QCOMPARE(r->infoText()->text(), "Ulaşmak istediğiniz kişinin adını yazıp arama yapın");
        QCOMPARE(r->searchButton()->alpha(), 0.5);
        // Centred at the opening.
        const double centred = r->hint()->x();
        f->assignFocus();
        QVERIFY(AppHarness::waitFor([&] { return r->hint()->text() == "Aramak istediğin ismi yaz"; }));
        QVERIFY(r->hint()->x() < centred);
        const struct {
            const char *keys;
            bool backspace;
            bool hint;
            double alpha;
        } steps[] = {{"a", false, false, 0.5}, {"h", false, false, 0.5}, {"m", false, false, 1.0},
                     {"", true, false, 1.0},   {"", true, false, 1.0},  {"", true, true, 0.5}};
        for (const auto &s : steps) {
            if (s.backspace)
                QTest::keyClick(f->widget(), Qt::Key_Backspace);
            else
                QTest::keyClicks(f->widget(), s.keys);
            QCOMPARE(r->hint()->isVisible(), s.hint);
            QCOMPARE(r->searchButton()->alpha(), s.alpha);
        }
        // Focus gone from an empty field: centred "Üye ara" again.
        f->widget()->clearFocus();
        QVERIFY(AppHarness::waitFor([&] { return r->hint()->text() == "Üye ara"; }));
        QCOMPARE(r->hint()->x(), centred);

        // A dimmed button searches too, with the empty text as it is.
        search("");
        QCOMPARE(fx->lastRequest("get-persons").endpoint, "service");
        QCOMPARE(fx->lastRequest("get-persons").value("kw"), "");
        QCOMPARE(fx->lastRequest("get-persons").value("agent"), ServiceFixture::demo().temsilcilik);
        QVERIFY(!r->infoText()->isVisible());
        QVERIFY(!rowNames().isEmpty());
    }

    // What a search shows: the rows in answer order, or the alert with no row left on view.
    void searchResults_data()
    {
        QTest::addColumn<QString>("kw");
        QTest::addColumn<QString>("canned"); // "-": the stand-in's own answer
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("stand-in: Turkish letters fold")
            << "ahmet" << "-" << QStringList{"Ahmet Kara", "Ahmet Yılmaz", "Mehmet Ahmetoğlu"};
        QTest::newRow("stand-in: capital İ") << "İsmail" << "-" << QStringList{"İsmail Kurt"};
        QTest::newRow("kw sent as typed, blanks and all") << " zey" << "-" << QStringList{"Zeynep Arslan"};
        QTest::newRow("answer order") << "x" << person("7", "9", "Zeki") + person("8", "10", "Ali") << QStringList{"Zeki", "Ali"};
        // Cut short: no data, the rows found before stay under the connection alert.
        QTest::newRow("a cut-off answer fails")
            << "x" << person("7", "9", "Zeki") + person("8", "10", "Ali") + "9~11~Yarım"
            << QStringList{"Ahmet Kara", "Ahmet Yılmaz", "Mehmet Ahmetoğlu"};
        QTest::newRow("no member") << "x" << "" << QStringList{};
        QTest::newRow("refusal") << "x" << "r=x" << QStringList{};
    }
    void searchResults()
    {
        QFETCH(QString, kw);
        QFETCH(QString, canned);
        QFETCH(QStringList, rows);
        boot();
        openSearch();
        // An earlier search's rows go when nothing is found.
        search("Ahmet");
        QVERIFY(!rowNames().isEmpty());
        if (canned != "-")
            answer("get-persons", canned);
        search(kw);
        QCOMPARE(fx->lastRequest("get-persons").value("kw"), kw);
        QCOMPARE(rowNames(), rows);
        QCOMPARE(int(Randevu_db::list_ar.size()), int(rows.size()));
        if (canned != "-" && !canned.isEmpty() && canned != "r=x" && !canned.endsWith('|')) {
            QVERIFY(alertOpen());
            QCOMPARE(Alert::title, "Bağlantı Sağlanamadı!");
            return;
        }
        if (rows.isEmpty()) {
            QVERIFY(alertOpen());
            QCOMPARE(Alert::title, "Uyarı");
            QCOMPARE(Alert::msg, "Aradığınız isme uygun kişi bulunamadı.");
            // The native field steps aside under the alert and comes back with its text.
            QVERIFY(!randevu()->field()->isVisible());
            QVERIFY(app->stage().tapNamed("yes_btn"));
            QVERIFY(randevu()->field()->isVisible());
            QCOMPARE(randevu()->field()->text(), kw);
        } else {
            QVERIFY(!alertOpen());
            // Each member is known by registration number afterwards.
            QCOMPARE(Kisiler_db::load(Randevu_db::list_ar.constFirst().sicil_no)->name(), rows.constFirst());
        }
    }

    // A row copies its member into Profile_db; back from the details gives the field and rows back.
    void rowOpensDetails()
    {
        boot();
        answer("get-persons", person("7", "52012", "Zeynep Arslan") + "8~52013~Boş Üye~~~~~~~~~|");
        openSearch();
        search("ze");
        tapRow<RandevuListClip>(randevu()->list(), 0);
        QCOMPARE(Profile_db::ID, "7");
        QCOMPARE(Profile_db::SICIL_NO, "52012");
        QCOMPARE(Profile_db::NAME, "Zeynep Arslan");
        QCOMPARE(Profile_db::FIRMA, "Firma 52012");
        QCOMPARE(Profile_db::ADRES, "Cad. 52012");
        QCOMPARE(Profile_db::IL, "İstanbul");
        QCOMPARE(Profile_db::ILCE, "Kadıköy");
        QCOMPARE(Profile_db::TEL, "053352012");
        QCOMPARE(Profile_db::LAST_CALL, "2017-04-01");
        QCOMPARE(Profile_db::LAST_VISIT, "2017-03-28");
        QCOMPARE(Profile_db::LAT, 0.0);
        QCOMPARE(Profile_db::LON, 0.0);
        QVERIFY(!randevu()->field()->isVisible());
        QCOMPARE(detay()->bar()->titleLabel()->text(), "Zeynep Arslan");
        QCOMPARE(detay()->currentTab(), "form");
        QCOMPARE(detay()->rightButton(), "phone_btn");
        QVERIFY(app->stage().tapNamed("back_btn"));
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim", "Randevu"}));
        QVERIFY(randevu()->field()->isVisible());
        QCOMPARE(randevu()->field()->text(), "ze");
        QCOMPARE(rowNames(), (QStringList{"Zeynep Arslan", "Boş Üye"}));
        // The member without firm or district shows " / " and has no coordinates.
        Randevu_db::list_selected = 1;
        Randevu::pick(Randevu_db::list_ar.at(1));
        QCOMPARE(Profile_db::LAT, 0.0);
        QCOMPARE(Profile_db::TEL, "");
    }

    // The filter mode reads the filtered records: 2,000 rows filtered to 3 scroll to the third
    // and no further, with the matching letters in red.
    void filterMode()
    {
        boot();
        openSearch();
        search("Ahmet");
        Randevu_db::list_ar.clear();
        for (int i = 0; i < 2000; ++i)
            Randevu_db::list_ar.append({QString::number(i), QString::number(60000 + i), QStringLiteral("Üye %1").arg(i),
                                        "", "", "", "", "", "", "", "0", "0", "", ""});
        Randevu_db::search = "ah";
        Randevu_db::search_ar = {Randevu_db::list_ar.at(5), Randevu_db::list_ar.at(6), Randevu_db::list_ar.at(7)};
        for (auto &r : Randevu_db::search_ar)
            r.name = "Ahmet " + r.id;
        randevu()->screenSizeUpdate();
        ListLoader *list = randevu()->list();
        list->scrollListEndPosition();
        QCOMPARE(rowNames(), (QStringList{"Ahmet 5", "Ahmet 6", "Ahmet 7"}));
        // The content ends at the third row: the end position is the start position.
        const double top = App::navigation_height + px(20 * 2 + 80);
        const QMap<int, RandevuListClip *> rows = rowsOf<RandevuListClip>(list);
        QCOMPARE(rows.keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(rows.value(0)->scenePos().y(), top);
        QCOMPARE(rows.value(2)->scenePos().y(), top + 2 * px(140));
        auto *name = rows.value(2)->nameLabel();
        QCOMPARE(name->marks().size(), 1);
        QCOMPARE(name->marks().constFirst(), (std::pair<qsizetype, qsizetype>(0, 2)));
        QCOMPARE(name->markColor() & 0xFFFFFF, 0xFF0000u);
        // A row taken in filter mode is the filtered member, and the filter ends.
        tapRow<RandevuListClip>(list, 0);
        QCOMPARE(Profile_db::NAME, "Ahmet 5");
        QVERIFY(Randevu_db::search.isEmpty());
        QVERIFY(Randevu_db::search_ar.isEmpty());
    }

    void defaultDate_data()
    {
        QTest::addColumn<QString>("goreDate");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("a day gone: today") << "2017-3-10" << QDate(2017, 4, 18);
        QTest::newRow("today") << "2017-3-18" << QDate(2017, 4, 18);
        QTest::newRow("later this year") << "2017-4-2" << QDate(2017, 5, 2);
        QTest::newRow("next year, an earlier month") << "2018-0-5" << QDate(2018, 1, 5);
        QTest::newRow("no day chosen") << "" << QDate(2017, 4, 18);
    }
    void defaultDate()
    {
        QFETCH(QString, goreDate);
        QFETCH(QDate, expected);
        QCOMPARE(randevu::Form::defaultAppointmentDate(goreDate, QDate(2017, 4, 18)), expected);
    }

    // The form's defaults, its pickers and note, and add-appointment with its keys in order.
    void saveSendsTheForm()
    {
        const QDateTime now(QDate(2017, 4, 18), QTime(9, 5, 41));
        platform::Clock::setSource([now] { return now.toMSecsSinceEpoch(); });
        boot();
        openSearch();
        // The day chosen in the calendar last.
        Date_db::GOREV_DATE = "2017-3-24";
        search("Ayşe Demir");
        tapRow<RandevuListClip>(randevu()->list(), 0);
        randevu::Form *f = form();
        QCOMPARE(f->fieldText("arama"), "2017-04-18");
        QCOMPARE(f->fieldText("arama_s"), "09:05:00");
        QCOMPARE(f->fieldText("randevu"), "2017-04-24");
        QCOMPARE(f->fieldText("randevu_s"), "09:05:00");
        QCOMPARE(f->fieldText("sicil"), "Seçiniz");
        QCOMPARE(f->fieldText("not"), "Not Ekle");

        // A date dialog opens at the field's day; a second tap while it is open does nothing.
        platform::RecordingDateTimePicker &picker = AppHarness::picker();
        QVERIFY(app->stage().tapNamed("randevu_btn"));
        QCOMPARE(picker.requests().size(), 1);
        QCOMPARE(picker.requests().constLast().date, QDate(2017, 4, 24));
        QCOMPARE(picker.requests().constLast().acceptLabel, "Tamam");
        QVERIFY(app->stage().tapNamed("randevu_btn"));
        QCOMPARE(picker.requests().size(), 1);
        QVERIFY(picker.chooseDate(QDate(2017, 5, 3)));
        QCOMPARE(form()->fieldText("randevu"), "2017-05-03");
        // A time dialog opens at its own time; a second tap replaces it.
        QVERIFY(app->stage().tapNamed("randevu_s_btn"));
        QVERIFY(app->stage().tapNamed("randevu_s_btn"));
        QCOMPARE(picker.requests().size(), 3);
        QCOMPARE(picker.requests().constLast().mode, platform::PickerRequest::Mode::Time);
        QVERIFY(!picker.requests().constLast().time.isValid());
        QVERIFY(picker.chooseTime(QTime(14, 30)));
        QCOMPARE(form()->fieldText("randevu_s"), "14:30:00");

        // The second person goes; a list replaced later changes nothing of that pick.
        pick("sicil", 1);
        QCOMPARE(form()->fieldText("sicil"), Randevu_db::user_ar.at(1).name);
        const QString visitor = Randevu_db::user_ar.at(1).id;
        Randevu_db::user_ar = {{"999", "Başka Biri"}, {"998", "Bir Başkası"}};
        pick("durum", 2);
        QCOMPARE(form()->fieldText("durum"), "Görüşme Ertelendi.");
        // Cancelling a picker keeps the field.
        QVERIFY(app->stage().tapNamed("durum_btn"));
        QVERIFY(app->stage().tapNamed("vazgec_btn"));
        QCOMPARE(form()->fieldText("durum"), "Görüşme Ertelendi.");

        QVERIFY(app->stage().tapNamed("not_btn"));
        QVERIFY(inputDialog()->isVisible());
        QCOMPARE(Dialog_db::title, "Not Ekle");
        QCOMPARE(inputDialog()->field()->text(), "");
        inputDialog()->field()->setText("Projeyi getirecek");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(form()->fieldText("not"), "Projeyi getirecek");

        // The contact tab's correction is what goes; the form survives the other tabs.
        QVERIFY(app->stage().tapNamed("adres_btn"));
        QVERIFY(app->stage().tapNamed("profile_tel_btn"));
        QCOMPARE(inputDialog()->field()->text(), "05331234510");
        inputDialog()->field()->setText("02161234567");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(detay()->adres()->shown("tel"), "02161234567");
        QVERIFY(app->stage().tapNamed("form_btn"));
        QCOMPARE(form()->fieldText("not"), "Projeyi getirecek");

        const int reloads = int(fx->requests("get-visit-list").size());
        QVERIFY(app->stage().tapNamed("kaydet_btn"));
        QVERIFY(fx->waitForRequests("add-appointment"));
        const LoggedRequest sent = fx->lastRequest("add-appointment");
        QStringList keys;
        for (const auto &pair : sent.values)
            keys << pair.first;
        QCOMPARE(keys.mid(0, 15), (QStringList{"do", "reg-id", "long-name", "phone", "county", "company", "address",
                                               "latitude", "longtitude", "call-date", "appointment-date", "note",
                                               "visitor", "logon_longname", "status"}));
        QCOMPARE(sent.value("reg-id"), "52010");
        QCOMPARE(sent.value("long-name"), "Ayşe Demir");
        QCOMPARE(sent.value("phone"), "02161234567");
        QCOMPARE(sent.value("county"), "Beşiktaş");
        QCOMPARE(sent.value("latitude"), "41.0438");
        QCOMPARE(sent.value("longtitude"), "29.0061");
        QCOMPARE(sent.value("call-date"), "2017-04-18 09:05:00");
        QCOMPARE(sent.value("appointment-date"), "2017-05-03 14:30:00");
        QCOMPARE(sent.value("note"), "Projeyi getirecek");
        QCOMPARE(sent.value("visitor"), visitor);
        QCOMPARE(sent.value("logon_longname"), ServiceFixture::demo().name);
        QCOMPARE(sent.value("status"), "2");

        // "r=s": the toast, the details close, the field comes back and the month reloads.
        QVERIFY(AppHarness::waitFor([&] { return !detay()->isVisible(); }));
        QCOMPARE(app->shownScreens().mid(0, 2), (QStringList{"Takvim", "Randevu"}));
        QCOMPARE(Alert::toast_message, "Randevu başarıyla kaydedildi");
        QVERIFY(randevu()->field()->isVisible());
        QVERIFY(fx->waitForRequests("get-visit-list", reloads + 1));
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
    }

    // With no people loaded the person picker asks for them again under the busy dialog; a
    // failure is said, not shown as an empty card, and the next tap offers the people.
    void personPickerLoadsItsPeople_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title");
        QTest::newRow("connection reset") << "close" << "Bağlantı Sağlanamadı!";
        QTest::newRow("empty answer") << "empty" << "Uyarı";
    }
    void personPickerLoadsItsPeople()
    {
        QFETCH(QString, fault);
        QFETCH(QString, title);
        fx->setFault("get-resp-list", fault);
        boot();
        app->raise("MenuTakvimStart");
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
        QVERIFY(app->stage().tapNamed("randevu_btn"));
        QVERIFY(fx->waitForRequests("get-resp-list"));
        search("Zeynep");
        tapRow<RandevuListClip>(randevu()->list(), 0);
        QVERIFY(form());
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
        QVERIFY(Randevu_db::user_ar.isEmpty());
        QVERIFY(app->stage().tapNamed("sicil_btn"));
        QVERIFY(fx->waitForRequests("get-resp-list", 2));
        QVERIFY(AppHarness::waitFor([&] { return !busy() && alertOpen(); }));
        QCOMPARE(Alert::title, title);
        QVERIFY(!app->screen("PickerList")->isVisible());
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(form()->fieldText("sicil"), "Seçiniz");

        fx->clearFaults();
        QVERIFY(app->stage().tapNamed("sicil_btn"));
        QVERIFY(fx->waitForRequests("get-resp-list", 3));
        QVERIFY(AppHarness::waitFor([&] { return app->screen("PickerList")->isVisible(); }));
        QVERIFY(!alertOpen());
        QVERIFY(!Randevu_db::user_ar.isEmpty());
        QVERIFY(app->stage().tapNamed("PickerListClip0"));
        QVERIFY(app->stage().tapNamed("tamam_btn"));
        QCOMPARE(form()->fieldText("sicil"), Randevu_db::user_ar.at(0).name);
    }

    // Free text keeps its times, numbers and signs all the way to the service: the note and the
    // address are sent encoded and come out as typed; the separators cannot be typed.
    void freeTextReachesTheService()
    {
        boot();
        openDetails("Zeynep");
        const QString note = "saat 14:30 / No:12 (on) 'a' \"b\" ne?! 50% & x=1;";
        QVERIFY(app->stage().tapNamed("not_btn"));
        QTest::keyClicks(inputDialog()->field()->widget(), "saat 14:30 / No:12 (on) 'a' \"b\" ne?! ~50% & x=1;|");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(form()->fieldText("not"), note);
        QVERIFY(app->stage().tapNamed("adres_btn"));
        QVERIFY(app->stage().tapNamed("profile_adres_btn"));
        inputDialog()->field()->setText(QString());
        QTest::keyClicks(inputDialog()->field()->widget(), "Moda Cad. No:12/3");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(detay()->adres()->shown("adres"), "Moda Cad. No:12/3");
        QVERIFY(app->stage().tapNamed("form_btn"));
        pick("sicil", 0);
        pick("durum", 1);
        QVERIFY(app->stage().tapNamed("kaydet_btn"));
        QVERIFY(fx->waitForRequests("add-appointment"));
        const LoggedRequest sent = fx->lastRequest("add-appointment");
        QCOMPARE(sent.value("note"), note);
        QCOMPARE(sent.value("address"), "Moda Cad. No:12/3");
    }

    // Only the first missing choice is reported and nothing is sent; a refusal keeps the form.
    void saveChecks_data()
    {
        QTest::addColumn<bool>("person");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("canned");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing chosen") << false << false << "" << "Lütfen randevuya gidecek kişiyi seçiniz.";
        QTest::newRow("no status") << true << false << "" << "Lütfen durum bilgisini seçiniz.";
        QTest::newRow("refused") << true << true << "r=x" << "Randevu kaydedilemedi. Lütfen daha sonra tekrar deneyiniz.";
        // An empty answer may be a lost one: the visit list read back does not hold the visit.
        QTest::newRow("empty answer") << true << true << "" << "Kaydınız oluşturulmadı. Lütfen tekrar gönderiniz.";
    }
    void saveChecks()
    {
        QFETCH(bool, person);
        QFETCH(bool, status);
        QFETCH(QString, canned);
        QFETCH(QString, message);
        boot();
        openDetails("Zeynep");
        if (person)
            pick("sicil", 0);
        if (status)
            pick("durum", 1);
        const bool sends = person && status;
        if (sends)
            answer("add-appointment", canned);
        QVERIFY(app->stage().tapNamed("kaydet_btn"));
        if (sends) {
            QVERIFY(fx->waitForRequests("add-appointment"));
            QVERIFY(AppHarness::waitFor([&] { return !busy() && alertOpen(); }));
        }
        QVERIFY(alertOpen());
        const bool readBack = sends && canned.isEmpty();
        QCOMPARE(Alert::title, readBack ? "Bağlantı Sağlanamadı!" : "Uyarı");
        QCOMPARE(Alert::msg, message);
        QCOMPARE(Alert::yesBtnName, readBack ? "Tamam" : "Kapat");
        QCOMPARE(int(fx->requests("add-appointment").size()), sends ? 1 : 0);
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(app->shownScreens(), (QStringList{"Takvim", "Randevu", "RandevuDetay"}));
        QCOMPARE(form()->fieldText("durum"), status ? "Arandı Ulaşıldı." : "Seçiniz");
        if (sends) {
            // Saved again, the same values go.
            answer("add-appointment", "r=s");
            QVERIFY(app->stage().tapNamed("kaydet_btn"));
            QVERIFY(fx->waitForRequests("add-appointment", 2));
            QCOMPARE(fx->requests("add-appointment").at(1).values.mid(0, 15),
                     fx->requests("add-appointment").at(0).values.mid(0, 15));
            QVERIFY(AppHarness::waitFor([&] { return app->shownScreens() == QStringList{"Takvim", "Randevu"}; }));
        }
    }

    // From the search to the calendar: the stand-in's new visit is in the reloaded month.
    void appointmentInTheCalendar()
    {
        boot();
        openDetails("İsmail");
        pick("sicil", 0); // the demo staff member
        pick("durum", 1);
        QVERIFY(app->stage().tapNamed("kaydet_btn"));
        QVERIFY(AppHarness::waitFor([&] {
            return std::any_of(Takvim_db::list_ar.cbegin(), Takvim_db::list_ar.cend(),
                               [](const VisitRecord &v) { return v.name == QStringLiteral("İsmail Kurt"); });
        }));
    }

    // The tabs: the phone button while the member has a phone, directions once coordinates
    // were there when the map tab was chosen; a member opened again starts from the form.
    void tabs()
    {
        boot();
        answer("get-persons", person("", "52013", "Yeni Üye") + person("", "52010", "Konumlu Üye", "41.05"));
        openSearch();
        search("üye");
        tapRow<RandevuListClip>(randevu()->list(), 0);
        QCOMPARE(detay()->rightButton(), "phone_btn");
        QVERIFY(app->stage().tapNamed("phone_btn"));
        QCOMPARE(opened, (QList<QUrl>{QUrl("tel:053352013")}));
        // Without coordinates: no directions yet, whatever the lookup finds meanwhile.
        QVERIFY(app->stage().tapNamed("harita_btn"));
        QCOMPARE(detay()->rightButton(), "");
        // The lookup waits behind the month's own lookups of members' addresses: slow under the
        // sanitizers.
        QVERIFY(AppHarness::waitFor([] { return Profile_db::LAT != 0; }, 30000));
        QCOMPARE(detay()->rightButton(), "");
        QVERIFY(app->stage().tapNamed("adres_btn"));
        QVERIFY(app->stage().tapNamed("harita_btn"));
        QCOMPARE(detay()->rightButton(), "maps_btn");
        User_db::LATITUDE.clear();
        User_db::LONGITUDE.clear();
        QVERIFY(app->stage().tapNamed("maps_btn"));
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened.constLast().toString().contains("?saddr=,&daddr="));
        QVERIFY(app->stage().tapNamed("back_btn"));

        // The second member: the form with its defaults, whatever tab was left.
        tapRow<RandevuListClip>(randevu()->list(), 1);
        QCOMPARE(detay()->currentTab(), "form");
        QCOMPARE(form()->fieldText("sicil"), "Seçiniz");
        QVERIFY(app->stage().tapNamed("adres_btn"));
        QCOMPARE(detay()->adres()->shown("firma"), "Firma 52010");
        // An emptied item stays blank; the empty-ended dialog wrote the field.
        QVERIFY(app->stage().tapNamed("profile_firma_btn"));
        inputDialog()->field()->setText("");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        QCOMPARE(detay()->adres()->shown("firma"), "");
        QCOMPARE(Profile_db::FIRMA, "");
        // The date items take no edit.
        QVERIFY(!app->stage().findVisible("profile_arama_btn"));
    }

    // Sign-out forgets the search, the chosen member and what the form held.
    void signOutForgets()
    {
        boot();
        openDetails("Ahmet");
        pick("sicil", 0);
        QVERIFY(app->stage().tapNamed("not_btn"));
        inputDialog()->field()->setText("Gizli not");
        QVERIFY(app->stage().tapNamed("yes_btn"));
        app->raise("OturumuKapat");
        QVERIFY(AppHarness::waitFor([&] { return app->shownScreens().contains("Login"); }));
        QVERIFY(!detay()->isVisible() && !randevu()->isVisible());
        QVERIFY(Randevu_db::list_ar.isEmpty());
        QVERIFY(Profile_db::NAME.isEmpty());
        QCOMPARE(randevu()->field()->text(), "");
        QVERIFY(!randevu()->field()->isVisible());
        QCOMPARE(form()->fieldText("sicil"), "Seçiniz");
        QCOMPARE(form()->fieldText("not"), "Not Ekle");
    }

    // A dialled number keeps only digits and one leading "+"; with nothing left nothing opens.
    void dialling_data()
    {
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("dialled");
        QTest::newRow("blanks") << "0532 111 22 33" << "tel:05321112233";
        QTest::newRow("plus kept") << "+90 532 1112233" << "tel:+905321112233";
        QTest::newRow("letters only") << "yok" << "";
    }
    void dialling()
    {
        QFETCH(QString, tel);
        QFETCH(QString, dialled);
        boot();
        answer("get-persons", QStringList{"1", "52001", "Ahmet Kara", "", "", "", "", tel, "", "", "", ""}.join('~') + '|');
        openDetails("a");
        QVERIFY(app->stage().tapNamed("phone_btn"));
        QCOMPARE(opened, dialled.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(dialled)});
    }

    // The chosen day's visits in the month's order, a row opening the profile over the list.
    void placesOfTheDay()
    {
        boot();
        const QString row1 = "31~52003~Mustafa Şen~05331234503~2017-04-10~2017-04-18 16:00:00~3~Halaskargazi~Şen Proje~Şişli~~|";
        const QString row2 = "32~52001~Ahmet Kara~05331234501~2017-04-10~2016-04-18 09:30:00~1~Moda Cad.~~~40.99~29.03|";
        const QString row3 = "33~52002~Fatma Çelik~05331234502~2017-04-10~2017-04-19 10:00:00~0~Barbaros~Çelik~Beşiktaş~~|";
        app->raise("MenuTakvimStart");
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
        // The month as if the service had sent it so.
        const QList<VisitRecord> month = Takvim_db::parseVisitList(row1 + row2 + row3).value();
        for (const VisitRecord &v : month)
            Kisiler_db::add(v.person());
        Date_db::GOREV_DATE = "2017-3-18";
        Takvim_db::list_ar = month;
        app->raise("TakvimYerlerStart");
        QCOMPARE(app->shownScreens(), QStringList{"Yerler"});
        QCOMPARE(int(Yerler_db::list_ar.size()), 2);
        QCOMPARE(Yerler_db::list_ar.at(0).name, "Mustafa Şen");
        QCOMPARE(Yerler_db::list_ar.at(1).name, "Ahmet Kara");
        // A row's label by name, rows by index.
        auto label = [&](int row, const QString &name) {
            YerlerListClip *r = rowsOf<YerlerListClip>(yerler()->list()).value(row);
            auto *l = r ? qobject_cast<platform::Label *>(r->getChildByName(name)) : nullptr;
            return l ? l->text() : QString("<none>");
        };
        QCOMPARE(label(0, "name_txt"), "Mustafa Şen");
        QCOMPARE(label(0, "info_txt"), "Görüşme yapıldı.");
        QCOMPARE(label(0, "time_txt"), "16:00:00");
        // Another year's visit on the same day is listed too.
        QCOMPARE(label(1, "name_txt"), "Ahmet Kara");
        QCOMPARE(label(1, "info_txt"), " / ");
        QCOMPARE(label(1, "time_txt"), "09:30:00");
        QVERIFY(yerler()->listShown());

        tapRow<YerlerListClip>(yerler()->list(), 0);
        QCOMPARE(app->shownScreens(), (QStringList{"Yerler", "Profile"}));
        QCOMPARE(Profile_db::SICIL_NO, "52003");
        QCOMPARE(Profile_db::NAME, "Mustafa Şen");
        QCOMPARE(Profile_db::TEL, "05331234503");
        QCOMPARE(Profile_db::ADRES, "Halaskargazi");
        QCOMPARE(Profile_db::FIRMA, "Şen Proje");
        QCOMPARE(Profile_db::LAT, 0.0);
        app->raise("ProfileClose");
        QCOMPARE(app->shownScreens(), QStringList{"Yerler"});
        QCOMPARE(int(Yerler_db::list_ar.size()), 2);
        QVERIFY(yerler()->listShown());
        QCOMPARE(label(0, "name_txt"), "Mustafa Şen");

        // A day with nothing left shows the empty list, and back returns to the calendar.
        app->raise("YerlerTakvimClose");
        Date_db::GOREV_DATE = "2017-3-21";
        QVERIFY(AppHarness::waitFor([&] { return !busy(); }));
        app->raise("TakvimYerlerStart");
        QVERIFY(Yerler_db::list_ar.isEmpty());
        QVERIFY(yerler()->emptyText()->isVisible());
        QVERIFY(app->stage().tapNamed("back_btn"));
        QCOMPARE(app->shownScreens(), QStringList{"Takvim"});
    }

    // A long name and firm end in "..." inside the search row, the district kept; the details
    // bar holds the long name on the lines it has, ending in "…". The screenshots are layout
    // checked at both sizes.
    void longNames_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void longNames()
    {
        QFETCH(QSize, size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const QString name = "Muhammed Abdülkadir Şahinbaşoğlu Çelikkayalar";
        const QString firm = "Yılmaz Tesisat Mühendislik İnşaat Taahhüt San. ve Tic. Ltd. Şti.";
        answer("get-persons", QStringList{"7", "52012", name, firm, "Moda Cad. No:12", "İstanbul", "Kadıköy",
                                          "05331234567", "2017-04-01", "2017-03-28", "", ""}.join('~') + '|' +
                                  person("8", "52013", "Zeynep Arslan") +
                                  person("9", "52014", "Abdurrahman Mehmetcan Küçükyılmazoğlu Karadağlı Hacıosmanoğulları"));
        boot(size);
        openSearch();
        search("Muhammed");
        (void)app->shot("randevu_search_long_" + tag);
        RandevuListClip *row = rowsOf<RandevuListClip>(randevu()->list()).value(0);
        QVERIFY(row);
        const QString shownName = row->nameLabel()->text();
        QVERIFY2(shownName.endsWith("...") && name.startsWith(shownName.chopped(3)), qPrintable(shownName));
        auto *info = qobject_cast<platform::Label *>(row->getChildByName("info_txt"));
        QVERIFY(info);
        QVERIFY2(info->text().endsWith("... / Kadıköy") && info->text().startsWith("Yılmaz Tesisat"),
                 qPrintable(info->text()));
        // A short one stays whole.
        QCOMPARE(rowsOf<RandevuListClip>(randevu()->list()).value(1)->nameLabel()->text(), "Zeynep Arslan");

        // The 45 letters take the bar's two lines; a longer name ends in "…" on the second.
        tapRow<RandevuListClip>(randevu()->list(), 0);
        (void)app->shot("randevu_form_long_" + tag);
        platform::Label *title = detay()->bar()->titleLabel();
        QCOMPARE(title->text(), name);
        QVERIFY(title->textHeight() <= detay()->bar()->titleBgHeight);
        QVERIFY(app->stage().tapNamed("adres_btn"));
        (void)app->shot("randevu_adres_long_" + tag);
        QVERIFY(app->stage().tapNamed("back_btn"));
        tapRow<RandevuListClip>(randevu()->list(), 2);
        (void)app->shot("randevu_form_longer_" + tag);
        QVERIFY2(title->text().endsWith("…") && title->lineCount() == 2, qPrintable(title->text()));
        QVERIFY(title->textHeight() <= detay()->bar()->titleBgHeight);
        // The full name is kept for the next layout of the bar.
        QCOMPARE(detay()->bar()->title, Profile_db::NAME);
    }

    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540x960") << QSize(540, 960);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void screenshots()
    {
        QFETCH(QSize, size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        boot(size);
        openSearch();
        search("Ahmet");
        QImage img = app->shot("randevu_search_" + tag);
        const double s = App::scale;
        // The blue button at the search bar's right end; white rows under it.
        // "ARA" at full strength after five letters, at the search bar's right end.
        QCOMPARE(rgbAt(img, App::width - 40 * s, App::navigation_height + 60 * s), ColorSettings::button_blue);
        QVERIFY(rgbAt(img, App::width / 2, App::navigation_height + 180 * s) == 0xFFFFFF);
        tapRow<RandevuListClip>(randevu()->list(), 0);
        img = app->shot("randevu_form_" + tag);
        // The save button is blue; the chosen tab's cell is blue at the foot.
        platform::Node *save = app->stage().findVisible("kaydet_btn");
        QVERIFY(save);
        const QPointF saveAt = save->mapToScene(save->boundingRect().center());
        QCOMPARE(rgbAt(img, saveAt.x() - 200 * s, saveAt.y()), ButtonColor::BLUE);
        const quint32 tab = rgbAt(img, App::width * 5 / 6, App::height - 10 * s);
        QCOMPARE(tab, 0x007CFFu);
        QVERIFY(rgbAt(img, App::width / 6, App::height - 10 * s) != 0x007CFFu);
        QVERIFY(app->stage().tapNamed("adres_btn"));
        img = app->shot("randevu_adres_" + tag);
        QCOMPARE(rgbAt(img, App::width / 6, App::height - 10 * s), 0x007CFFu);
        QVERIFY(app->stage().tapNamed("back_btn"));
        QVERIFY(app->stage().tapNamed("back_btn"));

        // The places of the chosen day.
        Date_db::GOREV_DATE = QString::number(QDate::currentDate().year()) + "-" +
                              QString::number(QDate::currentDate().month() - 1) + "-12";
        app->raise("TakvimYerlerStart");
        img = app->shot("yerler_" + tag);
        QVERIFY(!Yerler_db::list_ar.isEmpty());
        QVERIFY(rgbAt(img, App::width / 2, App::navigation_height + 5 * s) == 0xFFFFFF);
        // The bar is dark, and the first row's person icon sits on white at the left.
        QVERIFY(qGray(rgbAt(img, App::width / 2, 4 * s)) < 80);
        int ink = 0;
        for (double x = 30 * s; x < 74 * s; x += 1)
            for (double y = App::navigation_height + 40 * s; y < App::navigation_height + 130 * s; y += 1)
                ink += qGray(rgbAt(img, x, y)) < 200 ? 1 : 0;
        QVERIFY(ink > 20);
    }
};

QTEST_MAIN(TestAppointments)
#include "tst_appointments.moc"
