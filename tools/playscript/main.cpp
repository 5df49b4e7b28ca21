// playscript STATE.json: reads a table written by the game's "state" script command, solves it with full
// information, and prints the script lines that play the solution through the real table ("tapstock",
// "tapcard SUIT RANK" for a card going up to its foundation, "dragcard SUIT RANK PILE" for a card or run
// going onto a column), each followed by a short wait for the cards to land.

#include "solver/move_checker.h"
#include "solver/position.h"
#include "solver/solver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: playscript STATE.json\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    if (state.is_discarded() || !state.is_object() || !state.contains("piles")) {
        std::fprintf(stderr, "playscript: %s is not a table state\n", argv[1]);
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
    solver::MoveChecker checker(*position);
    for (const solver::Move& move : result.moves) {
        const std::string command = CommandFor(move, checker.Current());
        if (!checker.Apply(move)) {
            std::fprintf(stderr, "playscript: the solution does not replay\n");
            return 1;
        }
        std::printf("%s\n%s\n", command.c_str(), kSettle);
    }
    return 0;
}
