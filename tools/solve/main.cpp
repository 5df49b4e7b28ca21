// Decides one deal: solve [--draw 1|3] [--stock "cards in draw order"] [--states N] [--seconds S]
// [--no-pruning] "deal string". Without --stock the stock is shuffled from --seed.
// solve --verify-pruning N [--low L] [--draw D] instead compares, on N reduced deals (ace to L already up),
// the verdicts with and without pruning, and replays every win.

#include "solver/deal_generator.h"
#include "solver/deal_string.h"
#include "solver/move_checker.h"
#include "solver/solver.h"
#include "solver/stopwatch.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Returns the exit code for bad input, so a caller can write "return Usage()". Code 2 stays apart
// from 1, which means that a check on the solver failed.
int Usage() {
    std::fprintf(stderr, "usage: solve [--draw 1|3] [--stock \"s-r s-r ...\"] [--seed N] [--states N] "
                         "[--seconds S] [--no-pruning] [--quiet] \"deal string\"\n");
    return 2;
}

// The card a move picks up (the lowest of a run), if it picks one up.
std::optional<solver::Card> MovedCard(const solver::Position& position, const solver::Move& move) {
    using Kind = solver::Move::Kind;
    switch (move.kind) {
    case Kind::wasteToFoundation:
    case Kind::wasteToColumn:
        return position.waste.empty() ? std::nullopt : std::optional(position.waste.back());
    case Kind::columnToFoundation:
    case Kind::columnToColumn: {
        // The back of a column is its uppermost card and a move lifts the last count cards, so the
        // run's lowest card sits at size - count. With 7 cards and a count of 2 that is index 5. A
        // count larger than the column gives a negative index and no card.
        const auto& cards = position.columns[static_cast<std::size_t>(move.from)];
        const int index = static_cast<int>(cards.size()) - move.count;
        return index < 0 ? std::nullopt : std::optional(cards[static_cast<std::size_t>(index)]);
    }
    case Kind::foundationToColumn:
        // A foundation holds a rank instead of a list of cards, so the card is rebuilt from two
        // numbers: move.from serves as the suit as well as the index, and the stored rank is that
        // of the top card. This must be read before the move is applied.
        return solver::Card{
            static_cast<std::uint8_t>(move.from),
            static_cast<std::uint8_t>(position.foundations[static_cast<std::size_t>(move.from)])};
    case Kind::draw:
    case Kind::recycle:
        break;
    }
    return std::nullopt;
}

// Compares pruned and exhaustive searches on reduced deals; returns the process exit code.
int VerifyPruning(int deals, int low, int draw, const solver::Solver::Options& options) {
    solver::Solver engine;
    // The copy keeps the caller's limits, so both searches work under the same ones and differ in
    // pruning alone.
    solver::Solver::Options plain = options;
    plain.pruning = false;
    int lost = 0;
    int won = 0;
    int undecided = 0;
    int disagreements = 0;
    int badWins = 0;
    // The number is fixed and --seed plays no part here, so a deal number in a disagreement line
    // can be looked up again with the same low and draw.
    const solver::DealGenerator generator(20261222);
    for (int i = 0; i < deals; ++i) {
        const solver::Position position = generator.MakeReduced(static_cast<std::uint64_t>(i), low, draw);
        const auto fast = engine.Solve(position, options);
        const auto slow = engine.Solve(position, plain);
        for (const auto* result : {&fast, &slow}) {
            // A claimed win is replayed from the starting position whatever the other search said,
            // so two searches that agree on a wrong win are still caught.
            if (result->verdict == solver::Verdict::won &&
                !solver::MoveChecker::Wins(position, result->moves)) {
                ++badWins;
            }
        }
        // An unknown verdict neither confirms nor contradicts the other search, so the deal is
        // counted apart and does not affect the exit code.
        if (fast.verdict == solver::Verdict::unknown || slow.verdict == solver::Verdict::unknown) {
            ++undecided;
        } else if (fast.verdict != slow.verdict) {
            ++disagreements;
            std::printf("disagreement on reduced deal %d: pruned %s\n", i,
                        fast.verdict == solver::Verdict::won ? "won" : "lost");
        } else {
            (fast.verdict == solver::Verdict::won ? won : lost) += 1;
        }
    }
    std::printf("reduced deals %d (ace to %d up), draw %d: both won %d, both lost %d, undecided %d, "
                "disagreements %d, failed replays %d\n",
                deals, low, draw, won, lost, undecided, disagreements, badWins);
    return disagreements == 0 && badWins == 0 ? 0 : 1;
}

} // namespace

// Reads the options, then either runs the pruning comparison or decides one deal. Exit code 2
// means unusable input and 1 a failed check. A lost or unknown deal still exits with 0, so a
// script has to read the verdict line.
int main(int argc, char** argv) {
    int verifyDeals = 0;
    int low = 5;
    int draw = 1;
    std::string stockText;
    std::string dealText;
    std::uint64_t seed = 1;
    bool quiet = false;
    solver::Solver::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of the value branches and, as
        // it starts with '-', ends in Usage(). For "solve --draw", i is 1 and argc is 2, so this
        // is false.
        const bool hasValue = i + 1 < argc;
        if (arg == "--draw" && hasValue) {
            draw = std::atoi(argv[++i]);
        } else if (arg == "--stock" && hasValue) {
            stockText = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--states" && hasValue) {
            options.maxStates = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seconds" && hasValue) {
            options.maxSeconds = std::atof(argv[++i]);
        } else if (arg == "--verify-pruning" && hasValue) {
            verifyDeals = std::atoi(argv[++i]);
        } else if (arg == "--low" && hasValue) {
            low = std::atoi(argv[++i]);
        } else if (arg == "--no-pruning") {
            options.pruning = false;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (!arg.empty() && arg[0] != '-' && dealText.empty()) {
            // Only the first argument without a dash is taken. A second one finds dealText filled
            // and leads to the usage text, which also catches a deal string left unquoted.
            dealText = arg;
        } else {
            return Usage();
        }
    }
    // Tested after the whole loop, so --low, --draw and the limits may follow --verify-pruning. No
    // deal string is needed in this mode. A count of zero or less falls through to the single
    // deal.
    if (verifyDeals > 0) {
        return VerifyPruning(verifyDeals, low, draw, options);
    }
    const auto tableau = solver::DealString::Parse(dealText);
    if (!tableau) {
        std::fprintf(stderr, "solve: not a valid deal string\n");
        return 2;
    }
    std::vector<solver::Card> stock;
    if (stockText.empty()) {
        stock = solver::DealGenerator(seed).StockOrder(*tableau, 0, 0);
    } else {
        const auto cards = solver::DealString::ParseCards(stockText);
        if (!cards) {
            std::fprintf(stderr, "solve: not a valid stock\n");
            return 2;
        }
        stock = *cards;
    }
    const solver::Position position = solver::Position::FromDeal(*tableau, stock, draw);
    // The tableau and the stock were parsed separately, so this is the first check on the two
    // together. It has to pass before the solver sees the position.
    if (const std::string problem = position.Problem(); !problem.empty()) {
        std::fprintf(stderr, "solve: %s\n", problem.c_str());
        return 2;
    }
    // The start of the solver counts: it is what a process that decides one deal pays.
    const solver::Stopwatch wall(false);
    const solver::Stopwatch cpu(true);
    solver::Solver engine;
    const solver::Solver::Result result = engine.Solve(position, options);
    // Both clocks are read before anything is printed or replayed, so the figures cover the
    // solver's construction and the search alone.
    const double seconds = wall.Seconds();
    const double cpuSeconds = cpu.Seconds();

    const char* verdict = result.verdict == solver::Verdict::won    ? "won"
                          : result.verdict == solver::Verdict::lost ? "lost"
                                                                    : "unknown";
    std::printf("stock %s\n", solver::DealString::FormatCards(stock).c_str());
    std::printf("verdict %s\nstates %llu\nseconds %.4f (CPU %.4f)\n", verdict,
                static_cast<unsigned long long>(result.states), seconds, cpuSeconds);
    if (result.verdict == solver::Verdict::won) {
        const bool checked = solver::MoveChecker::Wins(position, result.moves);
        std::printf("moves %zu (%s)\n", result.moves.size(), checked ? "checked" : "CHECK FAILED");
        if (!quiet) {
            // Each move with the card it carries, e.g. "3>5x2(Qh)", read off a replay.
            std::string line;
            // The replay starts from the position that was solved and keeps step with the list.
            // Each card is looked up before Apply, because afterwards it has left the place the
            // move names.
            solver::MoveChecker replay(position);
            for (const solver::Move& move : result.moves) {
                line += move.ToString();
                if (const auto card = MovedCard(replay.Current(), move)) {
                    line += '(';
                    line += card->Name();
                    line += ')';
                }
                line += ' ';
                replay.Apply(move);
            }
            std::printf("%s\n", line.c_str());
        }
        // The failure is returned only after the moves are printed, so the list that failed can be
        // read unless --quiet was given.
        if (!checked) {
            return 1;
        }
    }
    return 0;
}
