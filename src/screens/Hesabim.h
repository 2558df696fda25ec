#pragma once
// The own account: photo, name and sign-out in a header band, and in a scrolling list the own
// QR code, the photo and password entries, the account details the service keeps (phone and
// e-mail editable here), the version and the IP registration entry.

#include "component/ListLoader.h"
#include "component/Screen.h"
#include "theme/navigationBar/NavigationBarLoader.h"
#include "utils/PhotoSource.h"

#include <QPointer>
#include <QStringList>
#include <optional>

class Hesabim : public Screen {
    Q_OBJECT
public:
    Hesabim();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;

    void getAccountService();
    void profileUpdate();
    void telefonDegistirClick();
    void postaDegistirClick();
    void actionSheetStart();

    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] PhotoSource *photoSource() const { return m_photo; }


protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);
    void getAccountSuccess(const QString &answer);
    void rebuildList();
    void telefonHandler(bool ok, const QString &text);
    void postaHandler(bool ok, const QString &text);
    void phoneUpdate(const QString &phone);
    void mailUpdate(const QString &mail);
    void photoCaptureHandler(const QString &message);
    void forget();

    QPointer<ListLoader> m_list;
    QPointer<NavigationBarLoader> m_bar;
    QPointer<platform::Node> m_header;
    QPointer<PhotoSource> m_photo;
    // A number or address the service did not take: the next dialog opens with it, so nothing
    // typed is lost, while the record keeps the value the service holds.
    QString m_phoneTyped;
    QString m_mailTyped;
};
