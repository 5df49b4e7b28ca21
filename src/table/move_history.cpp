/*
 * Keeps the move records as a stack and passes the move count on to Stats. Adding and popping both
 * count as a move and raise the revision, as does a successful load, so a reader can compare
 * revisions instead of records.
 */
#include "table/move_history.h"

#include "stats/stats.h"
#include "table/pile_index.h"

// The bonuses add up on top of the score passed in: a card going from the waste to a foundation
// earns both DrawCard and Move2Site. The record is a copy, so the caller's own keeps its old
// score.
void MoveHistory::Add(Move move) {
    Stats& stats = Stats::Instance();
    if (PileIndex::IsFoundation(move.to)) {
        move.score += stats.Move2Site();
    }
    if (PileIndex::IsFoundation(move.from)) {
        move.score += stats.MoveOutSite();
    }
    if (move.flip) {
        move.score += stats.FlipCard();
    }
    if (move.from == PileIndex::kWaste) {
        move.score += stats.DrawCard();
    }
    stats.AddMoves();
    moveList.push_back(move);
    ++revision_;
}

std::optional<Move> MoveHistory::Pop() {
    if (moveList.empty()) {
        return std::nullopt;
    }
    Stats::Instance().AddMoves();
    Move move = moveList.back();
    moveList.pop_back();
    ++revision_;
    return move;
}

std::string MoveHistory::ToJsonString() const {
    return platform::ToJson(moveList);
}

bool MoveHistory::FromJsonString(const std::string& data) {
    // Parsed into a separate value first, so a failure leaves moveList and the revision as they
    // were.
    auto records = platform::FromJson<std::vector<Move>>(data);
    if (!records) {
        platform::Log::Warning("[MoveHistory] stored history is damaged; keeping the current one");
        return false;
    }
    moveList = std::move(*records);
    ++revision_;
    return true;
}
