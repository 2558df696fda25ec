#pragma once
// The entries and exits of the attendance screen: the staff member's pdks-log records in two
// columns under a header, an entry or exit that was not recorded shown as "-".

#include "screens/pdks/PdksListClip.h"

#include <utility>

class GirisListClip : public PdksListClip {
    Q_OBJECT
public:
    explicit GirisListClip(int index);


    [[nodiscard]] platform::Node *header() const { return tab_mc; }

protected:
    void drawRecords(const QList<QStringList> &records) override;

private:
    QPointer<platform::Node> tab_mc;
};
