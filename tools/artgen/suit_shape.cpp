/*
 * Adds the closed outlines of the four suit signs to a cairo path, in a box of about -1 to 1 that
 * Append moves and scales into place. Painting is left to the caller, so several signs can share
 * one fill. Parts of a sign overlap and run in the same direction, clockwise on screen, so cairo's
 * default winding rule fills them solid; a reversed part would cut a hole.
 */
#include "suit_shape.h"

#include <cmath>

namespace artgen {

namespace {

void Heart(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.52);
    cairo_curve_to(cr, 0.16, -0.96, 1.0, -0.98, 1.0, -0.32);
    cairo_curve_to(cr, 1.0, 0.2, 0.42, 0.52, 0, 0.96);
    cairo_curve_to(cr, -0.42, 0.52, -1.0, 0.2, -1.0, -0.32);
    cairo_curve_to(cr, -1.0, -0.98, -0.16, -0.96, 0, -0.52);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -1);
    cairo_curve_to(cr, 0.22, -0.62, 0.46, -0.32, 0.76, 0);
    cairo_curve_to(cr, 0.46, 0.32, 0.22, 0.62, 0, 1);
    cairo_curve_to(cr, -0.22, 0.62, -0.46, 0.32, -0.76, 0);
    cairo_curve_to(cr, -0.46, -0.32, -0.22, -0.62, 0, -1);
    cairo_close_path(cr);
}

void Stem(cairo_t* cr, double top) {
    cairo_move_to(cr, -0.09, top);
    cairo_line_to(cr, 0.09, top);
    cairo_curve_to(cr, 0.12, 0.68, 0.26, 0.88, 0.44, 0.97);
    cairo_line_to(cr, -0.44, 0.97);
    cairo_curve_to(cr, -0.26, 0.88, -0.12, 0.68, -0.09, top);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.98);
    cairo_curve_to(cr, 0.34, -0.58, 1.0, -0.26, 1.0, 0.2);
    cairo_curve_to(cr, 1.0, 0.66, 0.42, 0.8, 0.1, 0.46);
    cairo_line_to(cr, -0.1, 0.46);
    cairo_curve_to(cr, -0.42, 0.8, -1.0, 0.66, -1.0, 0.2);
    cairo_curve_to(cr, -1.0, -0.26, -0.34, -0.58, 0, -0.98);
    cairo_close_path(cr);
    Stem(cr, 0.3);
}

void Club(cairo_t* cr) {
    const double r = 0.42;
    // Without a new sub-path cairo would join the previous point to the start of the arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.5, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.52, 0.14, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.52, 0.14, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.02, 0.3, 0, 2 * M_PI);
    cairo_close_path(cr);
    Stem(cr, 0.1);
}

} // namespace

void SuitShape::Append(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The signs are about 2 units tall, so size 42 scales by 21.
    cairo_scale(cr, size / 2, size / 2);
    switch (suit) {
    case Suit::Diamonds:
        Diamond(cr);
        break;
    case Suit::Hearts:
        Heart(cr);
        break;
    case Suit::Spades:
        Spade(cr);
        break;
    case Suit::Clubs:
        Club(cr);
        break;
    }
    // Path points are stored already transformed, so the outline stays in place after the restore.
    cairo_restore(cr);
}

const char* SuitShape::Name(Suit suit) {
    switch (suit) {
    case Suit::Diamonds:
        return "Diamonds";
    case Suit::Hearts:
        return "Hearts";
    case Suit::Spades:
        return "Spades";
    case Suit::Clubs:
        return "Clubs";
    }
    return "";
}

} // namespace artgen
