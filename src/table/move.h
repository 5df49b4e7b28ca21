#pragma once

#include "platform/json/json_record.h"

// One recorded change of the table: which pile the cards left and reached, how many, whether a card was
// turned on the way, the score it made and whether undoing it reverses the cards' order.
class Move {
public:
    // Index of the pile the cards left.
    int from = 0;
    // Index of the pile that took them.
    int to = 0;
    // How many cards moved.
    int count = 0;
    // The move turned the source pile's new top card face up.
    bool flip = false;
    // The score the move made, filled in when it was recorded.
    int score = 0;
    // Undoing the move reverses the cards' order.
    bool reverse = false;

    // A record with these values.
    static Move CreateMove(int from, int to, int count, bool flip, int score, bool reverse);
};

PLATFORM_JSON_RECORD(Move, from, to, count, flip, score, reverse)
