#pragma once
// The shell: sets up the app, makes its screens through the screen plan, hands over to
// session restore and the start-up check, and is the router of navigation ids, the owner of
// the back key, sign-out and the busy indicators.

#include "ScreenPlan.h"
#include "StartupCheck.h"
#include "platform/Node.h"

#include <QHash>
#include <functional>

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

    // Restore and check (StartupCheck), and the three ways out of them.
    void loadSharedObject() { m_check.loadSharedObject(); }
    void menuService() { m_check.menuService(); }
    void loginStart();
    void welcomeStart();
    void sandikStart();
    void registerSuccessHandler(const QString &token) { m_check.registerSuccessHandler(token); }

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

    // The screens made so far, in stacking order (tests and tools read them): every screen
    // once screensReady().
    [[nodiscard]] QList<Screen *> screens() const { return m_plan.screens(); }
    [[nodiscard]] Screen *screen(const QString &name) const { return m_plan.screen(name); }
    // Makes every screen not made yet, each in its place in the stack.
    void finishScreens() { m_plan.finish(); }
    [[nodiscard]] bool screensReady() const { return m_plan.ready(); }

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
    void checkFailed();
    // The screen of the member, made first when it is not made yet.
    template <typename T> T *need(T *StartProject::*member) { return m_plan.need(this->*member); }
    static void show(Screen *s);
    static void hide(Screen *s);
    void home();

    ScreenPlan m_plan{this};
    StartupCheck m_check;
    QHash<QString, std::function<void(NavigationEvent &)>> m_routes;
    qint64 m_deactivatedAt = 0;
};
