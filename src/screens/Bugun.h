#pragma once
// The period list: the appointments of the report period chosen last ("Bugün", "Gecikmiş
// Randevular", ...), loaded at each opening; a row opens the member's profile.

#include "component/Screen.h"
#include "data/Bugun_db.h"
#include "net/service/LatestRequest.h"
#include "screens/list/BugunList.h"
#include "theme/navigationBar/NavigationBarLoader.h"

#include <QPointer>

class Bugun : public Screen {
    Q_OBJECT
public:
    Bugun();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // get-visit-list of the period (RAPOR_SHOW_NAME).
    void bugunService();
    // The rows of a get-visit-list answer, each member added to Kisiler_db.
    [[nodiscard]] static QList<Bugun_db::Record> readVisits(const QString &answer);
    // The selected row into Profile_db, then the profile.
    static void openProfile(platform::Node *from);

    [[nodiscard]] BugunList *panel() const { return m_list; }
    [[nodiscard]] platform::Label *emptyText() const { return m_empty; }
    [[nodiscard]] NavigationBarLoader *bar() const { return m_bar; }

protected:
    void onAddedToStage() override;

private:
    void phpSuccess(const QString &answer);
    void phpError();

    QPointer<platform::Node> m_bg;
    QPointer<BugunList> m_list;
    QPointer<platform::Label> m_empty;
    QPointer<NavigationBarLoader> m_bar;
    LatestRequest m_load{this};
};
