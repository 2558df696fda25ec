#pragma once
// A row of the appointment search: the member's name over the firm and district, with a
// forward arrow. While Randevu_db::search holds a filter it reads the filtered records and marks
// the matching letters of the name in red; a row past them draws nothing.

#include "component/ListRow.h"

namespace platform {
class Label;
}

class RandevuListClip : public ListRow {
    Q_OBJECT
public:
    explicit RandevuListClip(int index);

    [[nodiscard]] platform::Label *nameLabel() const { return m_name; }

protected:
    void onAddedToStage() override;

private:
    platform::Label *m_name = nullptr;
};
