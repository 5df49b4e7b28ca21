// Taking back the player's moves one at a time.
#include "flow/game_control.h"

#include "platform/log.h"
#include "settings/sound_manager.h"
#include "stats/stats.h"
#include "table/card_slot.h"
#include "table/move_history.h"
#include "table/move_rule.h"

// Leaves the history untouched while autoPlaying is set or the game is won.
void GameControl::UndoMove() {
    if (autoPlaying || isWin) {
        return;
    }
    const std::optional<Move> move = MoveHistory::Instance().Pop();
    if (!move) {
        return;
    }
    SoundManager::Instance().PlaySound("undo");
    const auto& slots = MoveRule::Instance().allCardSlot;
    // The pile that received the cards reverses the move. An index with no pile is only logged,
    // but the move has already left the history and its score still comes off below.
    if (move->to >= 0 && static_cast<size_t>(move->to) < slots.size() &&
        slots[static_cast<size_t>(move->to)]) {
        slots[static_cast<size_t>(move->to)]->ReverseMove(*move);
    } else {
        platform::Log::Warning("[GameControl] an undone move names no pile " + std::to_string(move->to));
    }
    if (move->score >= 1) {
        Stats::Instance().MinusScore(move->score);
    }
}
