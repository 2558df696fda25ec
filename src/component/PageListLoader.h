#pragma once
// The long member lists of the election screens: rows built from the start of a page, with
// their index alone, always scrolling; rows talk to it as to ListLoader.

#include "component/ListLoaderBase.h"

class PageListLoader : public ListLoaderBase {
    Q_OBJECT
public:
    PageListLoader(double top, double bottom, RowFactory rowClass, int count = 1, int pageLength = 50);

    // Count 0 keeps the count; the page counts from 1.
    void initialize(int count = 0, int page = 1);
    // New bounds for the next initialize; the current scroller goes at once.
    void updateHeight(double top, double bottom);

private:
    int page_length;
    int page_current = 1;
};
