/*
 * Fills a move record from the given values; MoveHistory::Add later adds to its score.
 */
#include "table/move.h"

Move Move::CreateMove(int from, int to, int count, bool flip, int score, bool reverse) {
    Move move;
    move.from = from;
    move.to = to;
    move.count = count;
    move.flip = flip;
    move.score = score;
    move.reverse = reverse;
    return move;
}
