#pragma once
// The shell: creates every screen once, restores the stored sign-in and runs the start-up
// check, and is the router of navigation ids, the owner of the back key, sign-out and the
// busy indicators. Only the screens the first frame shows are made before it; the rest follow
// one by one once it is painted, or all at once when a navigation or a test needs them.

#include "platform/Node.h"

#include <QHash>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class NavigationEvent;
namespace platform { class KeyEvent; }

class MapsScreen;
class Background;
class Forgot;
class Register;
class Login;
class AnaSayfa;
class Takvim;
class Yerler;
class Rapor;
class Etkilesim;
class GirisCikis;
class Vacation;
class Envanter;
class Harcamalar;
class Uyari;
class Bildirim;
class Bugun;
class Secim;
class AnahtarUye;
class Zimmet;
class Sandik;
class Profile;
class Hesabim;
class TaskManager;
class Referanslar;
class Randevu;
class RandevuDetay;
class Ajanda;
class PasswordChange;
class IpChange;
class DialogInputText;
class KareKod;
class PickerList;
class AlertDialog;
class Loader;
class Screen;

class StartProject : public platform::Node {
    Q_OBJECT
public:
    StartProject();

    void onAddedToStage() override;

    // Restore and check.
    void loadSharedObject();
    void menuService();
    void loginStart();
    void welcomeStart();
    void sandikStart();
    void registerSuccessHandler(const QString &token);

    // Router, back key, sign-out and busy indicators.
    void onChangeScreen(NavigationEvent &event);
    void checkKeypress(platform::KeyEvent &event);
    void uygulamadanCikisSoru();
    void uygulamadanCikisYap();
    void oturumuKapat();
    void appExit();
    void activityDialogStart();
    void activityDialogDismiss();
    // The shared busy indicator up or down, as the busy sign asks.
    void showBusySign(bool shown);
    void onExit();
    void onActivate();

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

    // The screens made so far, in stacking order (tests and tools read them): every screen
    // once screensReady().
    [[nodiscard]] QList<Screen *> screens() const { return m_screens; }
    [[nodiscard]] Screen *screen(const QString &name) const;
    // Makes every screen not made yet, each in its place in the stack.
    void finishScreens();
    [[nodiscard]] bool screensReady() const { return m_made == m_plan.size(); }

    MapsScreen *maps = nullptr;
    Background *background = nullptr;
    Forgot *forgot = nullptr;
    Register *kayit = nullptr;
    Login *login = nullptr;
    AnaSayfa *anaSayfa = nullptr;
    Takvim *takvim = nullptr;
    Yerler *yerler = nullptr;
    Rapor *rapor = nullptr;
    Etkilesim *etkilesim = nullptr;
    GirisCikis *girisCikis = nullptr;
    Vacation *vacation = nullptr;
    Envanter *envanter = nullptr;
    Harcamalar *harcamalar = nullptr;
    Uyari *uyari = nullptr;
    Bildirim *bildirim = nullptr;
    Bugun *bugun = nullptr;
    Secim *secim = nullptr;
    AnahtarUye *anahtarUye = nullptr;
    Zimmet *zimmet = nullptr;
    Sandik *sandik = nullptr;
    Profile *profile = nullptr;
    Hesabim *hesabim = nullptr;
    TaskManager *taskManager = nullptr;
    Referanslar *referanslar = nullptr;
    Randevu *randevu = nullptr;
    RandevuDetay *randevuDetay = nullptr;
    Ajanda *ajanda = nullptr;
    PasswordChange *passwordChange = nullptr;
    IpChange *ipChange = nullptr;
    DialogInputText *dialogInput = nullptr;
    KareKod *kareKod = nullptr;
    PickerList *pickerList = nullptr;
    AlertDialog *alertDialog = nullptr;
    Loader *loader = nullptr;
    // The busy overlay stands in for the busy dialog.
    bool m_busyOnLoader = false;

private:
    void SETUP_UI();
    void SETUP_ANE();
    void SETUP_SCREEN();
    void buildRoutes();
    void pushAuthorization();
    void pushRegistration();
    void applyCheck(const QString &answer);
    void checkFailed();
    template <typename T> void plan(T *StartProject::*member, bool shown);
    template <typename T> T *need(T *StartProject::*member);
    void make(std::size_t index);
    void makeNext();
    void makeRestAfterFirstFrame();
    bool eventFilter(QObject *watched, QEvent *event) override;
    static void show(Screen *s);
    static void hide(Screen *s);
    void home();

    // Every screen in stacking order: where its pointer lives, how it is made, whether it starts shown.
    struct Planned {
        void *member;
        std::function<Screen *()> create;
        bool shown;
        Screen *made = nullptr;
    };
    std::vector<Planned> m_plan;
    std::size_t m_made = 0;
    QTimer m_makeTimer;
    bool m_firstFrameSeen = false;
    QList<Screen *> m_screens;
    QHash<QString, std::function<void(NavigationEvent &)>> m_routes;
    qint64 m_deactivatedAt = 0;
};
