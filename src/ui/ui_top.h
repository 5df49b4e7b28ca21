#pragma once

#include "platform/scene/component.h"

#include <cstdint>
#include <string>

namespace platform {
class Label;
}

// The top bar: the running score, moves and clock of the shown game, and under it, discreetly, the number
// and difficulty of a proven deal.
class UITop : public platform::Component {
public:
    // The labels of the score, the clock and the move count.
    platform::Label* uiScore = nullptr;
    platform::Label* uiTime = nullptr;
    platform::Label* uiMoves = nullptr;
    // "Deal 4217 · Medium", empty for a game that is not a proven deal.
    platform::Label* uiDeal = nullptr;
    // Whether the game can still be won, while the player has that signal on; empty otherwise.
    platform::Label* uiSignal = nullptr;

    // The difficulty names of grades 1 to 5, as localisation keys.
    static constexpr const char* kGradeNames[5] = {"Very Easy", "Easy", "Medium", "Hard", "Very Hard"};
    // The text of a proven deal's label in the current language; empty for number 0.
    static std::string DealText(int number, int grade);
    // The signal's localisation keys, by state (not known yet, winnable, no longer winnable).
    static constexpr const char* kSignalNames[3] = {"Not known yet", "Can be won", "Can't be won"};
    // The signal's text for a state of WinSignal (0 shows nothing): a coloured dot and its words.
    static std::string SignalText(int state);

protected:
    void Start() override;
    void OnDestroy() override;
    // Copies the figures every fixed step, so the clock ticks without anyone telling the bar.
    void FixedUpdate() override;

private:
    int dealNumber_ = 0;
    int dealGrade_ = 0;
    int signal_ = 0;
    std::uint64_t listener_ = 0;
    std::uint64_t signalListener_ = 0;
};
