#pragma once

#include <cairo.h>

namespace artgen {

/// The four suits in the order of their game values.
enum class Suit { Diamonds = 0, Hearts = 1, Spades = 2, Clubs = 3 };

/// Vector outlines of the suit signs, shared by the faces, the backs and the UI.
class SuitShape {
public:
    /// Adds the outline of a suit sign centred on (cx, cy), size pixels tall, to the current path.
    static void Append(cairo_t* cr, Suit suit, double cx, double cy, double size);
    /// The suit's name as the sprite names spell it.
    static const char* Name(Suit suit);
};

} // namespace artgen
