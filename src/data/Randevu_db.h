#pragma once
// The appointment search's rows and the people who may be sent to an appointment, loaded once
// (get-resp-list) and offered by the appointment form.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Randevu_db {
public:
    // One member of a get-persons answer.
    struct Record {
        QString id, sicil_no, name, firma, adres, il, ilce, tel, lastCall, lastVisit, lat, lon, posta, img;
    };
    // Someone who may go to an appointment.
    struct User {
        QString id;
        QString name;
        friend bool operator==(const User &, const User &) = default;
    };

    static inline QList<Record> list_ar = {};
    static inline int list_selected = -1;
    static inline QString search;
    static inline QList<Record> search_ar = {};
    static inline QList<User> user_ar = {};

    // Loads user_ar (get-resp-list) unless it already holds people.
    static void randevuyaGidilecekKisiListesi();
    // How a load of the people ended: people read, an answer without any ("r=x" included), or
    // no answer at all.
    enum class Outcome { Loaded, Refused, Failed };
    // Loads user_ar again and says how it went; an answer of an earlier session says nothing.
    static void loadUsers(std::function<void(Outcome)> done);
    // The people of a get-resp-list answer, in answer order ("id~name" rows).
    [[nodiscard]] static QList<User> parseUsers(const QString &answer);
    // The members of a get-persons answer whose fields read, in answer order; an empty
    // coordinate reads "0". None when the answer is cut short or no row of it reads.
    [[nodiscard]] static std::optional<QList<Record>> parsePersons(const QString &answer);

    // Sign-out: the rows and people go, and an answer still under way is dropped.
    static void forgetSession();
    static void reset();

private:
};
