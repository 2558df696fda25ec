#pragma once
// The month header of the agenda and of the visit calendar: the grid's geometry for the
// orientation, the band with the previous, shown and next month over the paging tap areas
// "prev_btn" and "next_btn", the grid's lines and the weekday names. The shown month is
// Date_db's SELECT_YEAR and SELECT_MONTH.

class QString;
namespace platform {
class Label;
class Node;
} // namespace platform

namespace MonthHeader {

struct Geometry {
    bool landscape = false;
    double bar = 0;    // the navigation bar above the header
    double header = 0; // the band's height
    double cell = 0;   // a day's square
    double gridWidth = 0;
    double gridTop = 0;
};
[[nodiscard]] Geometry geometry();

struct Labels {
    platform::Label *prev = nullptr;
    platform::Label *title = nullptr;
    platform::Label *next = nullptr;
};
// Draws the band, the grid's lines, the month texts, the tap areas and the weekday names into parts.
Labels draw(platform::Node *parts, const Geometry &g);
// The texts of the shown month and its neighbours.
void show(const Labels &labels);
// Pages the shown month by one, back or forward, across the turn of the year.
void step(bool forward);

} // namespace MonthHeader
