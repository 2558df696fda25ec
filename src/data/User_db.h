#pragma once
// The signed-in staff member for the whole run: who it is, what the account may use, the
// account details, the device's push token and position, and the list caches that the
// self-service and election screens share between their screens and rows.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class User_db {
public:
    // Records of the caches; every value is a text as the service sends it.
    struct IzinRecord {
        QString yil, izin, mazaret;
    };
    struct TalepRecord {
        QString gdate, cdate, izin, gun, status, aciklama, id;
    };
    struct EnvanterRecord {
        QString id, type, name, date;
        QString not_;  // the records' "not" (note); the name itself is a C++ keyword
    };
    struct EnvanterLogRecord {
        QString date, name;
        QString not_;
    };
    struct HarcamaRecord {
        QString id, date, dsc, price, status, birim, kalem;
    };
    struct ReferansRecord {
        QString id, sicil_no, name;
    };
    struct SecimUserRecord {
        QString sicil_no, name, toplam, geliyor, geldi;
    };
    struct SecimContactRecord {
        QString sicil_no, name, tel, mail, durumType, durum, date;
    };
    struct EventRecord {
        QString id, name, term, type;
    };
    struct SandikUserRecord {
        QString sicil_no, tc_no, name, tel, mail, agent;
    };

    // The session number: forgetSession() moves it on, so a request that applies its answer
    // later keeps the number it was sent in and applies nothing once it differs.
    static inline quint64 SESSION = 0;
    [[nodiscard]] static bool sameSession(quint64 session) { return session == SESSION; }

    // Session; ID "" means nobody is signed in.
    static inline QString ID;
    static inline QString NAME;
    static inline QString SICIL_NO;
    static inline QString TEMSILCILIK;
    static inline QString ZONE;
    static inline QString IDENT_ID;
    // Held in memory only: never stored on the device, never logged.
    static inline QString PASS;

    // Rights from the start-up check.
    static inline QString IP_NO;
    static inline QString REF_NO;
    static inline QString ZIMMET_NO;
    static inline bool SADECE_SANDIK = false;

    // Push token and its hand-over state: "0" nothing yet, "1" registration first, "2" check first.
    static inline QString TOKEN;
    static inline QString TOKEN_SUCCESS = QStringLiteral("0");

    // Account details of get-account.
    static inline QString E_POSTA;
    static inline QString TELEFON;
    static inline QString ISE_GIRIS;
    static inline QString GOREV;
    static inline QString BIRIM;
    static inline QString SUBE;

    // The device's last position, decimal degrees with ".".
    static inline QString LATITUDE;
    static inline QString LONGITUDE;

    // Self-service caches.
    static inline QList<IzinRecord> izin_ar = {};
    static inline bool izin_refresh = true;
    static inline QList<TalepRecord> talep_ar = {};
    static inline bool talep_refresh = true;
    static inline int talep_selected = -1;
    static inline QList<EnvanterRecord> envanter_ar = {};
    static inline QList<EnvanterLogRecord> envanter_logs = {};
    // A scanned inventory code + "~reg-id=" + SICIL_NO; "" when no scan is waiting.
    static inline QString envanter_send_data;
    static inline bool envanter_refresh = true;
    static inline QList<HarcamaRecord> harcama_ar = {};
    static inline bool harcama_refresh = true;
    // The raw get-units answer; the units are asked for only while it is "".
    static inline QString harcama_birim;
    static inline QStringList harcama_birim_ar = {};
    static inline QStringList harcama_birim_id = {};
    static inline QString pdks_0_log;
    static inline QString pdks_1_log;
    static inline QString pdks_2_log;

    // Election caches.
    static inline QList<ReferansRecord> referans_ar = {};
    static inline bool referans_refresh = true;
    static inline QList<SecimUserRecord> secim_user_ar = {};
    static inline int secim_user_select = -1;
    static inline QString secim_user_search;
    static inline QString secim_filter_type = QStringLiteral("-1");
    static inline QList<SecimContactRecord> referans_secim_ar = {};
    static inline QList<SecimContactRecord> zimmet_secim_ar = {};
    static inline bool referans_secim_refresh = true;
    static inline bool zimmet_secim_refresh = true;
    static inline int referans_secim_select = -1;
    static inline int zimmet_secim_select = -1;
    static inline QList<EventRecord> event_secim_ar = {};
    static inline QString event_secim_id;
    static inline QString event_term_id;
    static inline QString event_type;
    static inline QString secim_select_reg_id;
    static inline QString secim_select_caller_id;
    // The contact row being edited; not owned, and null once the row is gone.
    static inline QPointer<QObject> secim_select_clip;
    static inline QList<SandikUserRecord> sandik_user_ar = {};
    static inline int sandik_user_select = -1;

    // Sends the push token (update-token) with the registration number and zone, by default the
    // signed-in ones (given, they stand for the session variables too); without a number nothing
    // is sent. The answer and a failure are ignored.
    static void tokenUpdate() { tokenUpdate(SICIL_NO); }
    static void tokenUpdate(const QString &sicilNo, const QString &zone = ZONE);
    // Sends the last position (update-info); the outcome is only logged.
    static void locationUpdate();

    // Forgets everything the signed-in staff member's session put in memory: the session, the
    // rights, the account details and the caches held here, then runs every registered forget.
    // The push token and the device's position stay: they belong to the device. The device
    // store is not touched.
    static void forgetSession();

    // Who adds a forget. A screen registers from its constructor; a store registers once per
    // run, from its own header, and its forget outlives reset(). The stores' forgets run first,
    // since a screen's forget may read what a store has just reset (the tiles' counts).
    enum class Forgetter { Screen, Store };
    // A subsystem adds the clearing of its own caches to forgetSession.
    static void registerForget(std::function<void()> forget, Forgetter who = Forgetter::Screen);

    // Start values; the screens' forgets are dropped, the stores' stay. For tests.
    static void reset();

private:
    static void clearSession();
    // Filled before main by the stores' headers, so not a plain static of uncertain start.
    static std::vector<std::function<void()>> &storeForgets();
    static inline std::vector<std::function<void()>> m_forgets = {};
};
