#pragma once
// A one-line summary of the open task's copied people, just above the bottom bar: the count
// ("3 Kişi") or "Kişi Ekle"; a tap anywhere on it asks its owner for the copied-people editor
// ("InfoUserListShow"). Nothing in the module places it today.

#include "platform/Node.h"

#include <QPointer>

namespace platform {
class Label;
}

class InfoTaskClip : public platform::Node {
    Q_OBJECT
public:
    InfoTaskClip();

    // Redraws from the top record and shows the bar.
    void initialize();
    void disposeTemporarily() { setVisible(false); }

    [[nodiscard]] QString countText() const;

protected:
    void onAddedToStage() override;

private:
    void redraw();

    QPointer<platform::Label> m_count;
    QPointer<platform::Node> m_chevron;
};
