#pragma once
// The scrolling list of nearly every screen: the screen gives it the space it may use, a row
// class and a count; each initialize throws the old rows away and builds anew. Rows report
// "click" (the list calls their thisClick()), "refresh" (the list re-measures) or a text of
// their own, which the list sends on to the screen; nothing a row says counts while the list moves.

#include "component/ListLoaderBase.h"

class ListLoader : public ListLoaderBase {
    Q_OBJECT
public:
    ListLoader(double top, double bottom, RowFactory rowClass, int count = 1, double scrollX = 0,
               double scrollWidth = 0, int listSize = 1);

    // Count 0 keeps the count, no data keeps the data.
    void initialize(int count = 0, const QVariant &data = QVariant(), bool scroll = true);
    // Drops every row and hides the list (what a sign-out leaves); the next initialize builds anew.
    void clear();
    // New bounds for the next initialize.
    void updateHeight(double top, double bottom);
    [[nodiscard]] bool scrollListMoving() const;
    void scrollListEndPosition();
    void scrollListStartPosition();
    void scrolListGuncelle();

private:
    QVariant data;
    bool m_scroll = true;
};
