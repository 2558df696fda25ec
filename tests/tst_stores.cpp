// The device store across restarts and damaged files, the picture cache, the text-input
// dialog's parameters and what sign-out forgets.

#include "data/Bildirim_db.h"
#include "data/DialogInputTarget.h"
#include "data/Dialog_db.h"
#include "data/Image_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "platform/DeviceStore.h"
#include "platform/Paths.h"
#include "utils/AppSharedObject.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Stands in for the text-input dialog: records what it was opened with.
class FakeDialog : public DialogInputTarget {
public:
    // Copies the parameters at the moment of opening, so a test sees what a real dialog would find
    // in Dialog_db at that point. The counter tells one opening from two.
    void initialize() override
    {
        ++opened;
        keyboard = Dialog_db::input_keyboard;
        restrict = Dialog_db::input_restrict;
        defaultKeyboard = Dialog_db::default_keyboard;
    }
    int opened = 0;
    QString keyboard;
    QString restrict;
    bool defaultKeyboard = false;
};

// The ids are out of order, so a store that sorted the list would be noticed. One name holds the
// characters "~" and "|", another is empty. "2024-0-15" and "2024-11-31" are no valid calendar
// dates as written, so they survive only if the store treats them as plain text.
QVariantList notes()
{
    return {
        QVariantMap{{"id", 3}, {"name", "Şube toplantısı ~ | öğle"}, {"tarih", "2024-0-15"}},
        QVariantMap{{"id", 1}, {"name", "İlk not"}, {"tarih", "2024-11-31"}},
        QVariantMap{{"id", 2}, {"name", ""}, {"tarih", "2023-5-1"}},
    };
}

// A picture of one colour can be recognised by any single pixel.
QImage solid(QColor colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

// The stores under test are static and outlive a single test, so isolation rests on init(): it
// gives each test a new folder and resets the stores. A test simulates a restart by dropping the
// held store with reopen() and loading again, which makes the file the only source of what it then
// reads. Damage is simulated by writing the file directly, past AppSharedObject.
class TestStores : public QObject {
    Q_OBJECT

private:
    // Replaced in init(), which also deletes the folder of the test before; QTemporaryDir removes
    // its folder when destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString storePath() const { return m_dir->filePath(AppSharedObject::NAME + ".json"); }
    // Lists the damaged stores that were moved away. The part of the name after "broken-" varies,
    // hence the wildcard.
    QStringList asideFiles() const
    {
        return QDir(m_dir->path()).entryList({AppSharedObject::NAME + ".json.broken-*"}, QDir::Files);
    }
    // As a restart sees it: the store read again from the data folder.
    static void reopen() { AppSharedObject::reset(); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The folder is set before the resets, so that a store read afterwards comes from the new
        // folder and not from the last test's.
        platform::Paths::setDataDir(m_dir->path());
        AppSharedObject::reset();
        User_db::reset();
        Menu_db::reset();
        Uyari_db::reset();
        Bildirim_db::reset();
        Dialog_db::reset();
        Image_db::reset();
    }
    void cleanup()
    {
        AppSharedObject::reset();
        // A test may have pointed Dialog_db::input at a dialog on its own stack, which is gone by
        // the time cleanup runs.
        Dialog_db::reset();
        platform::Paths::setDataDir(QString());
    }

    void valueSurvivesRestart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("user id") << AppSharedObject::user_id << "1042";
        QTest::newRow("Turkish name") << AppSharedObject::user_name << "Çağla Öztürk İşgüzar";
        // Sign-out stores an empty text instead of removing the key, so empty has to stay distinct
        // from never stored.
        QTest::newRow("signed out: empty text") << AppSharedObject::user_id << "";
        // The quote, the backslash and the line break need escaping in JSON; "~" and "|" have to
        // pass through unchanged.
        QTest::newRow("separators and quotes") << AppSharedObject::user_zone << "a~b|c\"d\\e\n";
    }
    void valueSurvivesRestart()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        AppSharedObject::save(key, value);
        // The file is there as soon as save() returns: the write isn't put off until later or
        // until exit.
        QVERIFY(QFile::exists(storePath()));
        reopen();
        const QVariant back = AppSharedObject::load(key);
        // Without this check a lost value would pass in the row with the empty text, since a null
        // variant also converts to "".
        QVERIFY(!back.isNull());
        QCOMPARE(back.toString(), value);
    }

    // Covers two cases: no file at all, and a file that exists but lacks the key.
    void neverStoredIsNull()
    {
        QVERIFY(AppSharedObject::load(AppSharedObject::task_preview).isNull());
        AppSharedObject::save(AppSharedObject::user_id, "7");
        reopen();
        QVERIFY(AppSharedObject::load(AppSharedObject::task_preview).isNull());
    }

    void signOutKeepsOtherKeys()
    {
        AppSharedObject::save(AppSharedObject::user_id, "7");
        AppSharedObject::save(AppSharedObject::user_name, "Ali");
        AppSharedObject::save(AppSharedObject::user_sicil_no, "55012");
        AppSharedObject::save(AppSharedObject::user_temsilci, "3");
        AppSharedObject::save(AppSharedObject::user_zone, "34");
        // Signing out means overwriting the id and the name with empty texts. The three other keys
        // aren't touched and have to come through the rewrite of the file.
        AppSharedObject::save(AppSharedObject::user_id, "");
        AppSharedObject::save(AppSharedObject::user_name, "");
        reopen();
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), QString());
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_sicil_no).toString(), "55012");
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_temsilci).toString(), "3");
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_zone).toString(), "34");
    }

    void noteListSurvivesRestartInOrder()
    {
        AppSharedObject::save(AppSharedObject::calendar, notes());
        AppSharedObject::save(AppSharedObject::task_preview, "1");
        reopen();
        const QVariantList back = AppSharedObject::load(AppSharedObject::calendar).toList();
        const QVariantList expected = notes();
        QCOMPARE(back.size(), expected.size());
        // Compared field by field and through toInt(), because a number read back from JSON may
        // come as another numeric type than the int that was saved.
        for (int i = 0; i < expected.size(); ++i) {
            const QVariantMap got = back.at(i).toMap();
            const QVariantMap want = expected.at(i).toMap();
            QCOMPARE(got.value("id").toInt(), want.value("id").toInt());
            QCOMPARE(got.value("name").toString(), want.value("name").toString());
            QCOMPARE(got.value("tarih").toString(), want.value("tarih").toString());
        }
        // The second key shares the file with the list, so saving it must not have cost the list
        // or the other way round.
        QCOMPARE(AppSharedObject::load(AppSharedObject::task_preview).toString(), "1");

        // An emptied list stays a list, not "absent".
        AppSharedObject::save(AppSharedObject::calendar, QVariantList());
        reopen();
        const QVariant empty = AppSharedObject::load(AppSharedObject::calendar);
        QVERIFY(!empty.isNull());
        QVERIFY(empty.toList().isEmpty());
    }

    void writeLeavesOnlyTheStore()
    {
        AppSharedObject::save(AppSharedObject::user_id, "1");
        AppSharedObject::save(AppSharedObject::user_name, "Ayşe");
        // Hidden files are listed too, so a temporary file left behind by either of the two writes
        // would show up under a dotted name as well.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{AppSharedObject::NAME + ".json"});
    }

    void damagedStoreIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");  // > 0: a file of zeros this large instead
        const QByteArray whole = R"({"user_id":"7","calendar":[{"id":1,"name":"x","tarih":"2024-1-1"}]})";
        // 33 of the 67 bytes remain, which cuts the text right after "id":. The user_id pair in
        // front of the cut is complete, yet it must not be loaded: a damaged store is given up as
        // a whole.
        QTest::newRow("truncated") << whole.left(whole.size() / 2) << qint64(0);
        QTest::newRow("not JSON") << QByteArray("user_id=7\ncalendar=") << qint64(0);
        QTest::newRow("empty file") << QByteArray() << qint64(0);
        // This parses as JSON, but keys can be looked up only in an object at the top level.
        QTest::newRow("array, not an object") << QByteArray(R"(["user_id","7"])") << qint64(0);
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe{\"\x01", 6) << qint64(0);
        // The JSON around the value is well formed. The byte C3 announces a second byte that 28
        // can't be, and FF never occurs in UTF-8.
        QTest::newRow("bad UTF-8 inside") << QByteArray("{\"user_id\":\"\xc3\x28\xff\"}") << qint64(0);
        // One byte over the limit, the smallest size that must be refused.
        QTest::newRow("huge") << QByteArray() << qint64(platform::DeviceStore::maxFileSize + 1);
    }
    void damagedStoreIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        {
            // The inner block closes the file at its end, so its content has reached the disk
            // before the store reads it.
            QFile f(storePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // resize() brings the file to its size without building a buffer that large in the
            // test.
            if (size > 0)
                QVERIFY(f.resize(size));
            else
                f.write(content);
        }

        // Has to be registered before the load that causes the warning. QTest fails the test if
        // the expected message never arrives, so this is also the check that the damage is
        // reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable store .*moved to .*broken-"));
        QVERIFY(AppSharedObject::load(AppSharedObject::user_id).isNull());
        QVERIFY(AppSharedObject::load(AppSharedObject::calendar).isNull());

        // The damaged file is moved and not copied: its old name is free for the next write.
        QVERIFY(!QFile::exists(storePath()));
        const QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        QFile kept(m_dir->filePath(aside.first()));
        // For the huge file the size is compared alone, which spares reading it back.
        if (size > 0) {
            QCOMPARE(kept.size(), size);
        } else {
            QVERIFY(kept.open(QIODevice::ReadOnly));
            // The bytes set aside are exactly those found, with nothing repaired or cut.
            QCOMPARE(kept.readAll(), content);
        }

        // The app goes on with a working store.
        AppSharedObject::save(AppSharedObject::user_id, "8");
        reopen();
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), "8");
        // Still one file after another restart, so the newly written store was read without being
        // set aside in turn.
        QCOMPARE(asideFiles().size(), 1);
    }

    // The two rounds follow each other within moments, so the names given to the files set aside
    // have to differ even then. With equal names the second would replace the first and the count
    // would be 1.
    void secondDamageDoesNotOverwriteFirst()
    {
        for (int round = 0; round < 2; ++round) {
            QFile f(storePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{broken " + QByteArray::number(round));
            f.close();
            // The store is held in memory after the first load. Without dropping it, the second
            // round would never look at the new file.
            reopen();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable store"));
            QVERIFY(AppSharedObject::load(AppSharedObject::user_id).isNull());
        }
        QCOMPARE(asideFiles().size(), 2);
    }

    // A write the store would not read back, or that the folder refuses, is refused: the file
    // and the value stay as they were, and the next launch reads them.
    void refusedWriteKeepsTheOldStore_data()
    {
        QTest::addColumn<bool>("oversized");
        QTest::newRow("a value past the read limit") << true;
        // The folder's parent is a regular file: no write goes through, as root neither.
        QTest::newRow("a folder that cannot be written") << false;
    }
    void refusedWriteKeepsTheOldStore()
    {
        QFETCH(bool, oversized);
        AppSharedObject::save(AppSharedObject::user_id, "7");
        AppSharedObject::save(AppSharedObject::user_name, "Ayşe");
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Taken as raw bytes, so that even a rewrite with equal values in another layout would be
        // noticed.
        const QByteArray before = file.readAll();
        file.close();

        QString value = QStringLiteral("Mehmet");
        if (oversized) {
            // Half the limit plus 10 letters, at 2 bytes each, is over the limit before any key or
            // quote is added. With a limit of 1000 bytes it would be 510 letters, or 1020 bytes.
            value = QString(platform::DeviceStore::maxFileSize / 2 + 10, u'ş'); // 2 bytes a letter
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused to write store"));
        } else {
            // The store moves away together with its folder and stays intact there, while an empty
            // regular file takes over the folder's name. It can then be moved back and compared.
            QVERIFY(QDir().rename(m_dir->path(), m_dir->path() + ".away"));
            QFile blocker(m_dir->path());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write store"));
        }
        // The caller learns of the refusal from the return value; the warning alone would not tell
        // it.
        QVERIFY(!AppSharedObject::save(AppSharedObject::user_name, value));
        // What is held stays what the file holds, also for the next write that goes through.
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_name).toString(), "Ayşe");
        if (!oversized) {
            // The blocking file has to go first, because the folder can't get its name back while
            // that name is taken.
            QVERIFY(QFile::remove(m_dir->path()));
            QVERIFY(QDir().rename(m_dir->path() + ".away", m_dir->path()));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        // This write concerns another key but rewrites the store. Had the refused name stayed in
        // memory, it would reach the file now and be found after the restart.
        QVERIFY(AppSharedObject::save(AppSharedObject::user_zone, "34"));
        reopen();
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), "7");
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_name).toString(), "Ayşe");
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_zone).toString(), "34");
        // A refused write isn't damage: nothing may have been set aside along the way.
        QVERIFY(asideFiles().isEmpty());
    }

    // The keys of one record go to the device in one write: all of them, or none.
    void severalKeysInOneWrite()
    {
        AppSharedObject::save(AppSharedObject::user_id, "7");
        AppSharedObject::save(AppSharedObject::user_sicil_no, "10101");
        // Two of the keys already have values and the third is new, so the failure can be checked
        // for both replacing and adding.
        const QVariantMap record{{AppSharedObject::user_id, "102"},
                                 {AppSharedObject::user_sicil_no, "10102"},
                                 {AppSharedObject::user_name, "Mehmet Demir"}};
        int writes = 0;
        // The gate is asked once for each attempt to write, and its false makes the attempt fail.
        // Three keys with one call show that the record isn't written key by key.
        platform::DeviceStore::setWriteGate([&] {
            ++writes;
            return false;
        });
        // The gate refers to the local counter, so it must be removed however the test ends. A
        // failed check returns early and would otherwise leave it installed for the tests that
        // follow.
        auto open = qScopeGuard([] { platform::DeviceStore::setWriteGate({}); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write store"));
        QVERIFY(!AppSharedObject::saveAll(record));
        QCOMPARE(writes, 1);
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_id).toString(), "7");
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_sicil_no).toString(), "10101");
        // The new key must be absent altogether, not present with an empty value.
        QVERIFY(!AppSharedObject::load(AppSharedObject::user_name).isValid());

        // Lifted here already so that the same record can go through; the guard clears it once
        // more at the end, which changes nothing.
        platform::DeviceStore::setWriteGate({});
        QVERIFY(AppSharedObject::saveAll(record));
        reopen();
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            QCOMPARE(AppSharedObject::load(it.key()), it.value());
    }

    // Past its budget the cache lets the pictures used least recently go, but not one in view.
    void imageCacheBudget()
    {
        // 2500 by 2000 pixels at 4 bytes each make 20,000,000 bytes, so the sums below can be
        // followed by counting pictures.
        const auto big = [](QRgb colour) {
            QImage image(2500, 2000, QImage::Format_RGB32); // 20 MB
            image.fill(colour);
            return image;
        };
        const QString a = "https://p.example/a.jpg", b = "https://p.example/b.jpg", c = "https://p.example/c.jpg",
                      d = "https://p.example/d.jpg", e = "https://p.example/e.jpg";
        Image_db::save(a, big(0xFF0000));
        Image_db::save(b, big(0x00FF00));
        // upload() both returns the picture and counts as a use. The copy is kept to the end of
        // the test, and that is what makes this picture one in view.
        const QImage inView = Image_db::upload(a); // a view shows a; b is now the least recent
        Image_db::save(c, big(0x0000FF));
        // Three pictures of 20,000,000 bytes fit, so nothing has been dropped yet.
        QCOMPARE(Image_db::heldBytes(), 60'000'000);
        // A fourth would bring the total to 80,000,000 bytes, which is over the budget. The second
        // picture was used least recently and goes; the other three remain.
        Image_db::save(d, big(0x808080));
        // These checks are uses as well: each picture found moves to the most recent end, so their
        // order matters for the next step.
        QVERIFY(!Image_db::upload(a).isNull());
        QVERIFY(Image_db::upload(b).isNull());
        QVERIFY(!Image_db::upload(c).isNull());
        QVERIFY(!Image_db::upload(d).isNull());
        // a is the least recent now, but still shown: c goes instead.
        (void)Image_db::upload(c);
        (void)Image_db::upload(d);
        // The order of use is now a, c, d. The first is passed over because inView still holds it,
        // so the next in line makes room.
        Image_db::save(e, big(0xFFFFFF));
        QVERIFY(!Image_db::upload(a).isNull());
        QVERIFY(Image_db::upload(c).isNull());
        QVERIFY(Image_db::heldBytes() <= Image_db::budgetBytes);
        // The view's own pixels are unchanged by all this. The stored colour had no alpha part,
        // and RGB32 reads back as opaque, hence the leading FF.
        QCOMPARE(inView.pixel(0, 0), QRgb(0xFFFF0000));

        // One picture larger than the whole budget is not kept at all.
        QImage huge(5000, 4000, QImage::Format_RGB32);
        huge.fill(Qt::black);
        // 5000 by 4000 pixels take 80,000,000 bytes. Dropping everything else would not make room
        // for it.
        Image_db::save("https://p.example/huge.jpg", huge);
        QVERIFY(Image_db::upload("https://p.example/huge.jpg").isNull());
    }

    // The first real picture stored under an address stays, and a later save under the same
    // address is ignored. That is why a null image must not be stored: it would occupy the place
    // for good.
    void imageCacheKeepsFirst()
    {
        const QString a = "https://pictures.example/images/rerudaze/12.jpg";
        const QString b = "https://pictures.example/images/rerudaze/13.jpg";
        QVERIFY(Image_db::upload(a).isNull());

        // A failed load must not block the real picture.
        Image_db::save(a, QImage());
        QVERIFY(Image_db::upload(a).isNull());

        Image_db::save(a, solid(Qt::red));
        Image_db::save(a, solid(Qt::blue));
        Image_db::save(b, solid(Qt::green));
        // Red was saved first, so blue has been ignored. The green one shows that the rule applies
        // per address and doesn't block others.
        QCOMPARE(Image_db::upload(a).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(Image_db::upload(b).pixelColor(0, 0), QColor(Qt::green));
    }

    // The first call leaves out the last three arguments, so what the dialog records are their
    // defaults. The second call gives all of them.
    void inputShowDefaults()
    {
        FakeDialog dialog;
        Dialog_db::input = &dialog;
        bool confirmed = false;
        QString answer;
        Dialog_db::inputShow("Not Ekle", "Notunuzu yazınız", "eski", "Kaydet", "Vazgeç",
                             [&](bool yes, const QString &text) {
                                 confirmed = yes;
                                 answer = text;
                             });
        QCOMPARE(dialog.opened, 1);
        QCOMPARE(dialog.keyboard, "default");
        QCOMPARE(dialog.restrict, QString("A-Za-z0-9ĞğÜüİıŞşÇçÖö@ .,_-+"));
        QVERIFY(dialog.defaultKeyboard);
        QCOMPARE(Dialog_db::title, "Not Ekle");
        QCOMPARE(Dialog_db::msg, "Notunuzu yazınız");
        QCOMPARE(Dialog_db::input_msg, "eski");
        QCOMPARE(Dialog_db::yesBtnName, "Kaydet");
        QCOMPARE(Dialog_db::noBtnName, "Vazgeç");
        QVERIFY(Dialog_db::returnFnc);
        // Called the way a dialog would on closing. The answer must reach the caller's handler
        // with both the choice and the text.
        Dialog_db::returnFnc(true, "yeni");
        QVERIFY(confirmed);
        QCOMPARE(answer, "yeni");

        // The next call sets every value again; nothing of the last one carries over.
        Dialog_db::inputShow("Tutar", "", "", "Ekle", "Vazgeç", {}, "number", "0-9,.", false);
        QCOMPARE(dialog.opened, 2);
        QCOMPARE(dialog.keyboard, "number");
        QCOMPARE(dialog.restrict, "0-9,.");
        QVERIFY(!dialog.defaultKeyboard);
        // An empty handler has to replace the old one as well; otherwise the answer to the second
        // dialog would go to the first caller.
        QVERIFY(!Dialog_db::returnFnc);
        QCOMPARE(Dialog_db::input_msg, QString());
    }

    // With no dialog registered the call warns and returns instead of using a null pointer. The
    // texts are still set.
    void inputShowWithoutDialog()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no text-input dialog"));
        Dialog_db::inputShow("Başlık");
        QCOMPARE(Dialog_db::title, "Başlık");
    }

    // Each value is first set to something other than its reset state: texts are filled, flags are
    // false, selections are 0. A field that forgetSession() passed over would therefore keep a
    // value the checks below can tell apart.
    void forgetSession()
    {
        AppSharedObject::save(AppSharedObject::calendar, notes());
        AppSharedObject::save(AppSharedObject::task_preview, "1");
        AppSharedObject::save(AppSharedObject::user_sicil_no, "55012");

        User_db::ID = "7";
        User_db::NAME = "Ali Veli";
        User_db::SICIL_NO = "55012";
        User_db::TEMSILCILIK = "3";
        User_db::ZONE = "34";
        User_db::IDENT_ID = "aliveli";
        User_db::PASS = "gizli";
        User_db::IP_NO = "10.0.0.4";
        User_db::REF_NO = "1";
        User_db::ZIMMET_NO = "1";
        User_db::SADECE_SANDIK = true;
        User_db::E_POSTA = "ali@example.org";
        User_db::TELEFON = "5551234567";
        User_db::ISE_GIRIS = "2019-04-01";
        User_db::GOREV = "Uzman";
        User_db::BIRIM = "Eğitim";
        User_db::SUBE = "Merkez";
        User_db::TOKEN = "push-token";
        User_db::TOKEN_SUCCESS = "1";
        User_db::LATITUDE = "41.0082";
        User_db::LONGITUDE = "28.9784";
        User_db::izin_ar = {{"2024", "3 / 14", "0 / 5"}};
        User_db::izin_refresh = false;
        User_db::talep_ar = {{"2024-06-01", "2024-06-05", "Yıllık İzin", "4 gün", "1", "", "9"}};
        User_db::talep_refresh = false;
        User_db::talep_selected = 0;
        User_db::envanter_ar = {{"1", "2", "Dizüstü", "2024-01-01", ""}};
        User_db::envanter_logs = {{"2024-01-01", "A > B", "not"}};
        User_db::envanter_send_data = "QR1~reg-id=55012";
        User_db::envanter_refresh = false;
        User_db::harcama_ar = {{"1", "2024-01-01", "", "12.50", "0", "Eğitim", "Yemek"}};
        User_db::harcama_refresh = false;
        User_db::harcama_birim = "1~Eğitim|";
        User_db::harcama_birim_ar = {"Eğitim"};
        User_db::harcama_birim_id = {"1"};
        User_db::pdks_0_log = "a";
        User_db::pdks_1_log = "b";
        User_db::pdks_2_log = "c";
        User_db::referans_ar = {{"1", "55013", "Ayşe"}};
        User_db::referans_refresh = false;
        User_db::secim_user_ar = {{"55013", "Ayşe", "10", "4", "2"}};
        User_db::secim_user_select = 0;
        User_db::secim_user_search = "ay";
        User_db::secim_filter_type = "2";
        User_db::referans_secim_ar = {{"55013", "Ayşe", "555", "a@b", "1", "Geliyor", "2024-01-01"}};
        User_db::zimmet_secim_ar = User_db::referans_secim_ar;
        User_db::referans_secim_refresh = false;
        User_db::zimmet_secim_refresh = false;
        User_db::referans_secim_select = 0;
        User_db::zimmet_secim_select = 0;
        User_db::event_secim_ar = {{"5", "Genel Kurul", "2", "1"}};
        User_db::event_secim_id = "5";
        User_db::event_term_id = "2";
        User_db::event_type = "1";
        User_db::secim_select_reg_id = "55013";
        User_db::secim_select_caller_id = "55012";
        // The object lives until the end of the test, so the pointer checked below is null because
        // it was cleared and not because its target was destroyed.
        QObject row;
        User_db::secim_select_clip = &row;
        User_db::sandik_user_ar = {{"55013", "111", "Ayşe", "555", "a@b", "3"}};
        User_db::sandik_user_select = 0;

        Menu_db::updateMenu("111111111111111");
        Menu_db::list_ar[Menu_db::PDKS_TILE].count = 3;
        Uyari_db::list_ar = {{1, "2024-01-01", "Toplantı", true}};
        Uyari_db::list_refresh = false;
        Bildirim_db::list_ar = {{1, "2024-01-01", "Duyuru", true}};
        Bildirim_db::list_refresh = false;

        int forgets = 0;
        // The handler counts in a local variable, which ties it to the run of this test.
        User_db::registerForget([&] { ++forgets; });

        User_db::forgetSession();

        // Takes pointers to the static texts, so one loop can check them all. A failure prints the
        // value that was kept.
        for (const QString *text :
             {&User_db::ID, &User_db::NAME, &User_db::SICIL_NO, &User_db::TEMSILCILIK, &User_db::ZONE,
              &User_db::PASS, &User_db::IP_NO, &User_db::REF_NO, &User_db::ZIMMET_NO, &User_db::E_POSTA,
              &User_db::TELEFON, &User_db::ISE_GIRIS, &User_db::GOREV, &User_db::BIRIM, &User_db::SUBE,
              &User_db::envanter_send_data, &User_db::harcama_birim, &User_db::pdks_0_log, &User_db::pdks_1_log,
              &User_db::pdks_2_log, &User_db::secim_user_search, &User_db::event_secim_id,
              &User_db::event_term_id, &User_db::event_type, &User_db::secim_select_reg_id,
              &User_db::secim_select_caller_id})
            QVERIFY2(text->isEmpty(), qPrintable("kept: " + *text));
        // This one goes back to "0" and not to an empty text, so it can't join the loop above.
        QCOMPARE(User_db::IDENT_ID, "0");
        QVERIFY(!User_db::SADECE_SANDIK);

        QVERIFY(User_db::izin_ar.isEmpty());
        QVERIFY(User_db::talep_ar.isEmpty());
        QVERIFY(User_db::envanter_ar.isEmpty());
        QVERIFY(User_db::envanter_logs.isEmpty());
        QVERIFY(User_db::harcama_ar.isEmpty());
        QVERIFY(User_db::harcama_birim_ar.isEmpty());
        QVERIFY(User_db::harcama_birim_id.isEmpty());
        QVERIFY(User_db::referans_ar.isEmpty());
        QVERIFY(User_db::secim_user_ar.isEmpty());
        QVERIFY(User_db::referans_secim_ar.isEmpty());
        QVERIFY(User_db::zimmet_secim_ar.isEmpty());
        QVERIFY(User_db::event_secim_ar.isEmpty());
        QVERIFY(User_db::sandik_user_ar.isEmpty());
        // Reset means true for these flags, the opposite of what was set above.
        for (const bool *flag : {&User_db::izin_refresh, &User_db::talep_refresh, &User_db::envanter_refresh,
                                 &User_db::harcama_refresh, &User_db::referans_refresh,
                                 &User_db::referans_secim_refresh, &User_db::zimmet_secim_refresh})
            QVERIFY(*flag);
        // The selections go back to -1, since 0 is a valid index and would point at the first row
        // of the next list.
        for (const int *index : {&User_db::talep_selected, &User_db::secim_user_select,
                                 &User_db::referans_secim_select, &User_db::zimmet_secim_select,
                                 &User_db::sandik_user_select})
            QCOMPARE(*index, -1);
        // The filter is a text, so its reset state is the text "-1" and not the number.
        QCOMPARE(User_db::secim_filter_type, "-1");
        QVERIFY(User_db::secim_select_clip.isNull());

        // The tiles and election mode of this account are gone too.
        QVERIFY(!Menu_db::secim_menu);
        QCOMPARE(Menu_db::list_ar[Menu_db::PDKS_TILE].count, 0);
        // Two tiles stand for the default menu: the first is active, number 12 is not.
        QVERIFY(Menu_db::list_ar[0].activate);
        QVERIFY(!Menu_db::list_ar[12].activate);
        QVERIFY(Uyari_db::list_ar.isEmpty());
        QVERIFY(Uyari_db::list_refresh);
        QVERIFY(Bildirim_db::list_ar.isEmpty());
        QVERIFY(Bildirim_db::list_refresh);

        // One sign-out runs a registered handler exactly once.
        QCOMPARE(forgets, 1);

        // The device's own: the push hand-over must still work at the next sign-in.
        QCOMPARE(User_db::TOKEN, "push-token");
        QCOMPARE(User_db::TOKEN_SUCCESS, "1");
        QCOMPARE(User_db::LATITUDE, "41.0082");

        // The device store is the shell's business; forgetting leaves it as it was.
        reopen();
        // Read after reopen(), so these values come from the file and not from what was held in
        // memory.
        QCOMPARE(AppSharedObject::load(AppSharedObject::calendar).toList().size(), notes().size());
        QCOMPARE(AppSharedObject::load(AppSharedObject::task_preview).toString(), "1");
        QCOMPARE(AppSharedObject::load(AppSharedObject::user_sicil_no).toString(), "55012");
    }

    // The stores register their forgets once per run, before any test's reset(); a screen's
    // forget that redraws from a store must find it reset already.
    void storesForgetFirstAndOutliveReset()
    {
        // If this reset also dropped the handlers the stores registered, the values seen below
        // would stay at a count of 3 and two rows.
        User_db::reset();
        Menu_db::updateMenu("111111111111111");
        Menu_db::list_ar[Menu_db::PDKS_TILE].count = 3;
        Uyari_db::list_ar = {{1, "2024-01-01", "Toplantı", true}};
        Bildirim_db::list_ar = {{1, "2024-01-01", "Duyuru", true}};
        // The starting values differ from the expected ones, so a handler that never ran can't
        // pass for one that saw empty stores.
        int countSeen = -1;
        bool electionSeen = true;
        qsizetype rowsSeen = -1;
        // Registered after the stores' own handlers and reads them during its turn. It records
        // what a screen redrawing at that moment would see, not the state after everything has
        // finished.
        User_db::registerForget([&] {
            countSeen = Menu_db::list_ar[Menu_db::PDKS_TILE].count;
            electionSeen = Menu_db::secim_menu;
            rowsSeen = Uyari_db::list_ar.size() + Bildirim_db::list_ar.size();
        });
        User_db::forgetSession();
        QCOMPARE(countSeen, 0);
        QVERIFY(!electionSeen);
        QCOMPARE(rowsSeen, 0);
    }

    // A handler may register another while the handlers are being run. The new one waits for the
    // next pass: the first pass gives outer 1 and inner 0, the second outer 2 and inner 1. The one
    // added during the second pass has not run by then, or inner would be 2.
    void forgetThatRegistersAnother()
    {
        int outer = 0;
        int inner = 0;
        User_db::registerForget([&] {
            ++outer;
            User_db::registerForget([&] { ++inner; });
        });
        User_db::forgetSession();
        QCOMPARE(outer, 1);
        QCOMPARE(inner, 0);
        User_db::forgetSession();
        QCOMPARE(outer, 2);
        QCOMPARE(inner, 1);
    }
};

// No window is opened here, and QImage works without a GUI application, so the plain core
// application is enough.
QTEST_GUILESS_MAIN(TestStores)
#include "tst_stores.moc"
