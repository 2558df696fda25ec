#pragma once
// Session restore and the start-up check: restores the stored sign-in, asks the service what
// the account may use (get-ip), applies the answer to the session and says where the app goes
// next; beside it the handshake that hands the push token to the service.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class StartupCheck : public QObject {
    Q_OBJECT
public:
    // Where the restore and the check lead; the shell shows the screens.
    struct Exits {
        std::function<void()> login;     // no stored sign-in
        std::function<void()> home;      // the check granted the app
        std::function<void()> sandik;    // the check granted the ballot-box screen alone
        std::function<void()> signOut;   // the service ended the sign-in
        std::function<void()> failed;    // no answer, or one that grants nothing
    };
    explicit StartupCheck(Exits exits, QObject *parent = nullptr);

    // Session restore; the shell's set-up calls it last, once per launch.
    void loadSharedObject();
    // The start-up check; also run after every successful login.
    void menuService();
    // The push service's registration success.
    void registerSuccessHandler(const QString &token);

    // The fields of a start-up check's answer; zone and ballot-box-only only when sent.
    struct CheckAnswer {
        QString ipNo;
        QString flags;
        QString refNo;
        QString zimmetNo;
        std::optional<QString> zone;
        std::optional<bool> sadeceSandik;
    };
    // Reads the answer of get-ip; nothing for an answer that grants nothing (empty, "r=x",
    // or no flag string unless it is the "0" that ends the sign-in).
    [[nodiscard]] static std::optional<CheckAnswer> parseCheck(const QString &answer);

private:
    void applyCheck(const QString &answer);

    Exits m_exits;
};
