#pragma once
// The period list: the appointments of the report period chosen last ("Bugün", "Gecikmiş
// Randevular", ...), loaded at each opening; a row opens the member's profile.

#include "data/Bugun_db.h"
#include "screens/ListPage.h"
#include "screens/list/BugunList.h"

#include <QPointer>

class Bugun : public ListPage {
    Q_OBJECT
public:
    Bugun();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;
    void screenSizeUpdate() override;

    // get-visit-list of the period (RAPOR_SHOW_NAME).
    void bugunService();
    // The selected row into Profile_db, then the profile.
    static void openProfile(platform::Node *from);

    [[nodiscard]] BugunList *panel() const { return m_list; }

protected:
    void onAddedToStage() override;
    void hideRows() override;

private:
    void phpSuccess(const QString &answer);
    void phpError();

    QPointer<BugunList> m_list;
};
