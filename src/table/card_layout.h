#pragma once

#include "platform/scene/vec3.h"

// Where the parts of a card face sit, per face style, in UI units from the card's centre (x right, y up),
// with their drawn sizes. The generated art is drawn for these same numbers.
class CardLayout {
public:
    // Centre offset and drawn size of one part.
    struct Part {
        float x, y, w, h;
        platform::Vec3 Position() const { return {x, y, 0}; }
    };

    static constexpr float kCardWidth = 92;
    static constexpr float kCardHeight = 128;

    // The rank sign, top left.
    static constexpr Part Rank(int style) {
        return style == 0 ? Part{-31, 47, 24, 28} : Part{-20, 40, 44, 40};
    }
    // The small suit sign.
    static constexpr Part SmallSuit(int style) {
        return style == 0 ? Part{-31, 25, 20, 20} : Part{25, 41, 34, 34};
    }
    // The large suit sign of ranks 1 to 10.
    static constexpr Part BigSuit(int style) {
        return style == 0 ? Part{5, -20, 60, 60} : Part{0, -26, 60, 60};
    }
    // The court picture of ranks 11 to 13.
    static constexpr Part Court(int style) {
        return style == 0 ? Part{11, -17, 66, 90} : Part{0, -24, 82, 74};
    }
    // The shadow under the card.
    static constexpr Part Shadow() { return {0, -3, 108, 144}; }
    // The softer, larger shadow around it.
    static constexpr Part SoftShadow() { return {0, -5, 116, 152}; }
};
