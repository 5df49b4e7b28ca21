// playscript [--split PREFIX] STATE.json: reads a table written by the game's "state" script command, solves
// it with full information, and prints the script lines that play the solution through the real table
// ("tapstock", "tapcard SUIT RANK" for a card going up to its foundation, "dragcard SUIT RANK PILE" for a
// card or run going onto a column), each followed by a short wait for the cards to land.
// With --keys the lines play the same solution with the keyboard alone ("key tab", "key right", "key up",
// "key enter", "key d", "key ctrl+z", "key a"), as keyboard play on the table reads them: the focus walks
// the piles, Enter picks a card up and drops it, D draws, one draw is taken back with Ctrl+Z and made
// again, and once the table offers to finish by itself A finishes it.
// With --split the lines go to three files instead, for the screenshot script: PREFIX.opening up to the
// first moment a column is as long as it ever gets, PREFIX.middle from there to the point where the table
// offers to finish by itself, PREFIX.rest the remainder.

#include "solver/move_checker.h"
#include "solver/position.h"
#include "solver/solver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The game's suit letters, indexed by the solver's suit numbers (0 spades, 1 hearts, 2 clubs, 3 diamonds).
constexpr const char* kSuitLetters = "SHCD";
constexpr const char* kRankLetters = "A23456789TJQK";
// The game's pile index of tableau column 0.
constexpr int kFirstColumnPile = 7;
// Game seconds to let the cards land after each move.
constexpr const char* kSettle = "wait 0.3";

std::optional<solver::Card> ParseCard(const std::string& code) {
    if (code.size() != 2) {
        return std::nullopt;
    }
    const char* rank = std::strchr(kRankLetters, code[0]);
    const char* suit = std::strchr(kSuitLetters, code[1]);
    if (rank == nullptr || suit == nullptr || code[0] == '\0' || code[1] == '\0') {
        return std::nullopt;
    }
    return solver::Card{static_cast<std::uint8_t>(suit - kSuitLetters),
                        static_cast<std::uint8_t>(rank - kRankLetters + 1)};
}

std::string Name(const solver::Card& card) {
    return std::string(1, kSuitLetters[card.suit]) + " " + kRankLetters[card.rank - 1];
}

// The table as the solver sees it; the game lists piles bottom first, except the stock, whose next card
// comes first.
std::optional<solver::Position> ReadPosition(const nlohmann::json& state, std::string& error) {
    solver::Position position;
    position.drawCount = state.value("drawCount", 1);
    const auto& piles = state.at("piles");
    if (!piles.is_array() || piles.size() != 14) {
        error = "the state has no 14 piles";
        return std::nullopt;
    }
    for (size_t pile = 0; pile < piles.size(); ++pile) {
        for (const auto& entry : piles[pile].at("cards")) {
            const std::optional<solver::Card> card = ParseCard(entry.at("card").get<std::string>());
            if (!card) {
                error = "a card code is not understood";
                return std::nullopt;
            }
            const bool faceUp = entry.at("faceUp").get<bool>();
            if (pile <= 3) {
                position.foundations[card->suit] =
                    std::max(position.foundations[card->suit], int{card->rank});
            } else if (pile == 5) {
                position.waste.push_back(*card);
            } else if (pile == 6) {
                position.stock.insert(position.stock.begin(), *card);
            } else if (pile >= 7) {
                const size_t column = pile - kFirstColumnPile;
                position.columns[column].push_back(*card);
                position.faceDown[column] += faceUp ? 0 : 1;
            }
        }
    }
    error = position.Problem();
    return error.empty() ? std::optional(position) : std::nullopt;
}

// The script line that plays one move, read off the position before it.
std::string CommandFor(const solver::Move& move, const solver::Position& before) {
    using Kind = solver::Move::Kind;
    switch (move.kind) {
    case Kind::draw:
    case Kind::recycle:
        return "tapstock";
    case Kind::wasteToFoundation:
        return "tapcard " + Name(before.waste.back());
    case Kind::columnToFoundation:
        return "tapcard " + Name(before.columns[static_cast<size_t>(move.from)].back());
    case Kind::wasteToColumn:
        return "dragcard " + Name(before.waste.back()) + " " + std::to_string(kFirstColumnPile + move.to);
    case Kind::columnToColumn: {
        const auto& column = before.columns[static_cast<size_t>(move.from)];
        return "dragcard " + Name(column[column.size() - static_cast<size_t>(move.count)]) + " " +
               std::to_string(kFirstColumnPile + move.to);
    }
    case Kind::foundationToColumn: {
        const solver::Card card{
            static_cast<std::uint8_t>(move.from),
            static_cast<std::uint8_t>(before.foundations[static_cast<size_t>(move.from)])};
        return "dragcard " + Name(card) + " " + std::to_string(kFirstColumnPile + move.to);
    }
    }
    return "";
}

// The longest tableau column of a position.
size_t LongestColumn(const solver::Position& position) {
    size_t longest = 0;
    for (const auto& column : position.columns) {
        longest = std::max(longest, column.size());
    }
    return longest;
}

// Whether the table offers the automatic finish: every tableau card face up and, in draw three, at most
// one card left between stock and waste.
bool AtGamePoint(const solver::Position& position) {
    for (int down : position.faceDown) {
        if (down > 0) {
            return false;
        }
    }
    return position.drawCount == 1 || (position.stock.empty() && position.waste.size() <= 1);
}

// The order Tab visits the piles in on the table: the stock, the waste, the foundations, the columns.
constexpr int kTabCycle[] = {6, 5, 0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13};
constexpr int kTabCycleLength = static_cast<int>(sizeof kTabCycle / sizeof kTabCycle[0]);
constexpr int kWastePile = 5;

int CycleIndex(int pile) {
    for (int i = 0; i < kTabCycleLength; ++i) {
        if (kTabCycle[i] == pile) {
            return i;
        }
    }
    return 0;
}

// Plans keyboard play: where the focus is, and which of the table's foundations holds each suit.
class KeyPlanner {
public:
    explicit KeyPlanner(const nlohmann::json& state) {
        suitPile_.fill(-1);
        const auto& piles = state.at("piles");
        for (int pile = 0; pile < 4; ++pile) {
            const auto& cards = piles[static_cast<size_t>(pile)].at("cards");
            if (!cards.empty()) {
                if (const auto card = ParseCard(cards.front().at("card").get<std::string>())) {
                    suitPile_[card->suit] = pile;
                }
            }
        }
    }

    // The lines of one move from the position before it.
    std::vector<std::string> Lines(const solver::Move& move, const solver::Position& before) {
        using Kind = solver::Move::Kind;
        std::vector<std::string> lines;
        if (!shown_) {
            // The first key only shows the focus, on the stock.
            lines.push_back("key tab");
            shown_ = true;
        }
        switch (move.kind) {
        case Kind::draw:
        case Kind::recycle:
            lines.push_back("key d");
            lines.push_back(kSettle);
            if (!undone_) {
                // Taken back and made again: the undo key plays its part.
                undone_ = true;
                lines.insert(lines.end(), {"key ctrl+z", kSettle, "key d", kSettle});
            }
            return lines;
        case Kind::wasteToFoundation:
            PickUp(lines, kWastePile, 1, before);
            DropOn(lines, FoundationOf(before.waste.back().suit));
            break;
        case Kind::columnToFoundation: {
            const int column = kFirstColumnPile + move.from;
            PickUp(lines, column, 1, before);
            DropOn(lines, FoundationOf(before.columns[static_cast<size_t>(move.from)].back().suit));
            break;
        }
        case Kind::wasteToColumn:
            PickUp(lines, kWastePile, 1, before);
            DropOn(lines, kFirstColumnPile + move.to);
            break;
        case Kind::columnToColumn:
            PickUp(lines, kFirstColumnPile + move.from, move.count, before);
            DropOn(lines, kFirstColumnPile + move.to);
            break;
        case Kind::foundationToColumn:
            PickUp(lines, FoundationOf(move.from), 1, before);
            DropOn(lines, kFirstColumnPile + move.to);
            break;
        }
        lines.push_back(kSettle);
        return lines;
    }

private:
    // The table's foundation of a suit; a suit not yet up takes the first empty one.
    int FoundationOf(int suit) {
        if (suitPile_[static_cast<size_t>(suit)] < 0) {
            for (int pile = 0; pile < 4; ++pile) {
                if (std::find(suitPile_.begin(), suitPile_.end(), pile) == suitPile_.end()) {
                    suitPile_[static_cast<size_t>(suit)] = pile;
                    break;
                }
            }
        }
        return suitPile_[static_cast<size_t>(suit)];
    }

    // Moves the focus to a pile: along the row of columns with the arrows, elsewhere with Tab or Shift+Tab,
    // whichever is shorter.
    void Go(std::vector<std::string>& lines, int pile) {
        if (pile == focus_) {
            return;
        }
        const bool columns = focus_ >= kFirstColumnPile && pile >= kFirstColumnPile;
        if (columns) {
            for (int i = 0; i < std::abs(pile - focus_); ++i) {
                lines.push_back(pile > focus_ ? "key right" : "key left");
            }
        } else {
            const int forward = (CycleIndex(pile) - CycleIndex(focus_) + kTabCycleLength) % kTabCycleLength;
            const bool ahead = forward <= kTabCycleLength - forward;
            for (int i = 0; i < (ahead ? forward : kTabCycleLength - forward); ++i) {
                lines.push_back(ahead ? "key tab" : "key shift+tab");
            }
        }
        focus_ = pile;
        // A pile the focus comes to is focused on its top card.
        onTop_ = true;
    }

    // Focuses the count-th card from the top of a pile and picks it up.
    void PickUp(std::vector<std::string>& lines, int pile, int count, const solver::Position& before) {
        Go(lines, pile);
        if (!onTop_ && pile >= kFirstColumnPile) {
            // Still on the card it last marked on this column: Down walks to the top.
            const size_t size = before.columns[static_cast<size_t>(pile - kFirstColumnPile)].size();
            for (size_t i = 0; i < size; ++i) {
                lines.push_back("key down");
            }
        }
        for (int i = 1; i < count; ++i) {
            lines.push_back("key up");
        }
        lines.push_back("key enter");
    }

    // Drops the picked-up cards on a pile; the focus stays there, on the card it marked before.
    void DropOn(std::vector<std::string>& lines, int pile) {
        Go(lines, pile);
        lines.push_back("key enter");
        onTop_ = pile < kFirstColumnPile;
    }

    std::array<int, 4> suitPile_{};
    int focus_ = 6;
    bool onTop_ = true;
    bool shown_ = false;
    bool undone_ = false;
};

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& line : lines) {
        out << line << '\n';
    }
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    std::string split;
    std::string statePath;
    bool keys = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--split" && i + 1 < argc) {
            split = argv[++i];
        } else if (arg == "--keys") {
            keys = true;
        } else if (statePath.empty() && arg.rfind("--", 0) != 0) {
            statePath = arg;
        } else {
            statePath.clear();
            break;
        }
    }
    if (statePath.empty()) {
        std::fprintf(stderr, "usage: playscript [--keys | --split PREFIX] STATE.json\n");
        return 2;
    }
    std::ifstream in(statePath);
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    if (state.is_discarded() || !state.is_object() || !state.contains("piles")) {
        std::fprintf(stderr, "playscript: %s is not a table state\n", statePath.c_str());
        return 2;
    }
    std::string error;
    std::optional<solver::Position> position;
    try {
        position = ReadPosition(state, error);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    if (!position) {
        std::fprintf(stderr, "playscript: %s\n", error.c_str());
        return 2;
    }
    solver::Solver solver(20);
    const solver::Solver::Result result = solver.Solve(*position);
    if (result.verdict != solver::Verdict::won) {
        std::fprintf(stderr, "playscript: the table is not won within the budget\n");
        return 1;
    }
    if (keys) {
        KeyPlanner planner(state);
        solver::MoveChecker keyChecker(*position);
        for (const solver::Move& move : result.moves) {
            if (AtGamePoint(keyChecker.Current())) {
                // The table offers to finish by itself: A takes the offer, and the finish plays the rest.
                std::printf("wait 0.5\nkey a\nwait 6\n");
                return 0;
            }
            for (const std::string& line : planner.Lines(move, keyChecker.Current())) {
                std::printf("%s\n", line.c_str());
            }
            if (!keyChecker.Apply(move)) {
                std::fprintf(stderr, "playscript: the solution does not replay\n");
                return 1;
            }
        }
        return 0;
    }
    // Each move's script lines, and the position after it.
    std::vector<std::string> lines;
    std::vector<solver::Position> after;
    solver::MoveChecker checker(*position);
    for (const solver::Move& move : result.moves) {
        const std::string command = CommandFor(move, checker.Current());
        if (!checker.Apply(move)) {
            std::fprintf(stderr, "playscript: the solution does not replay\n");
            return 1;
        }
        lines.push_back(command + "\n" + kSettle);
        after.push_back(checker.Current());
    }
    if (split.empty()) {
        for (const std::string& line : lines) {
            std::printf("%s\n", line.c_str());
        }
        return 0;
    }
    size_t longest = 0;
    for (const solver::Position& p : after) {
        longest = std::max(longest, LongestColumn(p));
    }
    size_t opening = 0;
    while (opening < after.size() && LongestColumn(after[opening]) < longest) {
        ++opening;
    }
    size_t middle = opening + 1;
    while (middle < after.size() && !AtGamePoint(after[middle - 1])) {
        ++middle;
    }
    opening = std::min(opening + 1, lines.size());
    middle = std::clamp(middle, opening, lines.size());
    const bool ok =
        WriteLines(split + ".opening", {lines.begin(), lines.begin() + static_cast<long>(opening)}) &&
        WriteLines(split + ".middle",
                   {lines.begin() + static_cast<long>(opening), lines.begin() + static_cast<long>(middle)}) &&
        WriteLines(split + ".rest", {lines.begin() + static_cast<long>(middle), lines.end()});
    if (!ok) {
        std::fprintf(stderr, "playscript: cannot write %s.*\n", split.c_str());
        return 1;
    }
    return 0;
}
