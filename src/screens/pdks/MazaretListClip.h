#pragma once
// The excuses of the attendance screen: the staff member's excuses given (pdks-getexcuse, st
// "1"), each a title over a second line.

#include "screens/pdks/PdksListClip.h"

class MazaretListClip : public PdksListClip {
    Q_OBJECT
public:
    explicit MazaretListClip(int index);

protected:
    void drawRecords(const QList<QStringList> &records) override;
};
