/*
 * Records finished games as JSON entries in the preferences, one key per game, and exports them as
 * CSV. Awake fills games_ and keys_ from the store and finds the next free sequence number; Add
 * appends to both and drops the oldest from both and from the store. The two vectors must keep the
 * same length and order, since Add deletes store entries by index. Read and the CSV functions work
 * on what they are given and touch no member state.
 */
#include "stats/game_history.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/time/wall_clock.h"
#include "stats/figure_range.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>

namespace {
constexpr int kSequenceDigits = 10;

// The sequence number of a key the history wrote; -1 for any other key under the prefix.
std::int64_t SequenceOf(const std::string& key) {
    // The key must begin with the prefix, as those from KeysWithPrefix do;
    // "gameHistory.0000000042" gives 42.
    const std::string_view prefix = GameHistory::kKeyPrefix;
    const std::string_view digits = std::string_view(key).substr(prefix.size());
    if (digits.size() != kSequenceDigits) {
        return -1;
    }
    std::int64_t sequence = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), sequence);
    // from_chars accepts a minus sign and stops at the first character that is no digit, so sign
    // and end are both checked: "-000000012" and "00000012ab" give -1.
    return error == std::errc() && end == digits.data() + digits.size() && sequence >= 0 ? sequence : -1;
}

// Whether a stored game holds what the game writes: real dates, a draw mode, figures in range.
bool Whole(const GameHistory::Game& game) {
    auto inRange = [](int figure) { return figure == FigureRange::Clamp(figure); };
    return platform::DateTime::Parse(game.utc) && platform::DateTime::Parse(game.local) &&
           (game.drawMode == 1 || game.drawMode == 3) && inRange(game.deal) && inRange(game.score) &&
           inRange(game.moves) && inRange(game.time);
}
} // namespace

GameHistory::Game GameHistory::EndedNow(int drawMode, bool daily, int deal, bool won, int score, int moves,
                                        int time) {
    const platform::WallClock& clock = platform::Engine::Current().Clock();
    Game game;
    game.utc = platform::WallClock::ToUtc(clock.UnixMillis()).ToString();
    game.local = clock.Now().ToString();
    // Any mode other than 3 is recorded as 1; with the clamps below this keeps the entry
    // acceptable to Whole when it is read back.
    game.drawMode = drawMode == 3 ? 3 : 1;
    game.daily = daily;
    game.deal = FigureRange::Clamp(deal);
    game.won = won;
    game.score = FigureRange::Clamp(score);
    game.moves = FigureRange::Clamp(moves);
    game.time = FigureRange::Clamp(time);
    return game;
}

std::vector<GameHistory::Game> GameHistory::Read(const platform::Preferences& prefs,
                                                 std::vector<std::string>* damaged) {
    std::vector<Game> games;
    for (const std::string& key : prefs.KeysWithPrefix(kKeyPrefix)) {
        std::optional<Game> game;
        // For a key of another form the value is not even parsed; game stays empty and the key
        // counts as damaged.
        if (SequenceOf(key) >= 0) {
            game = platform::FromJson<Game>(prefs.GetString(key));
        }
        if (game && Whole(*game)) {
            games.push_back(std::move(*game));
        } else if (damaged != nullptr) {
            damaged->push_back(key);
        }
    }
    return games;
}

std::string GameHistory::ToCsv(const std::vector<Game>& games) {
    std::string csv = std::string(kCsvHeader) + "\n";
    for (const Game& game : games) {
        // A deal of 0 leaves its field empty but keeps the comma, so each line has the nine
        // columns of the header.
        csv += game.utc + "," + game.local + "," + std::to_string(game.drawMode) + "," +
               (game.daily ? "yes" : "no") + "," + (game.deal > 0 ? std::to_string(game.deal) : "") + "," +
               (game.won ? "won" : "lost") + "," + std::to_string(game.score) + "," +
               std::to_string(game.moves) + "," + std::to_string(game.time) + "\n";
    }
    return csv;
}

bool GameHistory::WriteCsv(const std::vector<Game>& games, const std::string& path, std::string& error) {
    const std::string csv = ToCsv(games);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
        // Closing flushes the buffer and sets the fail state if that goes wrong, so the check
        // below catches a failed write as well as a failed open.
        out.close();
    }
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string GameHistory::KeyOf(std::int64_t sequence) {
    char digits[32];
    // The zero padding makes text order equal number order: 0000000009 comes before 0000000010.
    std::snprintf(digits, sizeof digits, "%0*lld", kSequenceDigits, static_cast<long long>(sequence));
    return kKeyPrefix + std::string(digits);
}

void GameHistory::Awake() {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    std::vector<std::string> damaged;
    games_ = Read(prefs, &damaged);
    keys_.clear();
    nextSequence_ = 1;
    for (const std::string& key : prefs.KeysWithPrefix(kKeyPrefix)) {
        const std::int64_t sequence = SequenceOf(key);
        if (std::find(damaged.begin(), damaged.end(), key) == damaged.end()) {
            keys_.push_back(key);
        }
        // Damaged entries with a valid number count too, so a new key follows all those found
        // here; a key of another form gives -1 and changes nothing.
        nextSequence_ = std::max(nextSequence_, sequence + 1);
    }
    if (damaged.empty()) {
        return;
    }
    // Only the entries that cannot be read go; every other game and stored value stays.
    platform::Log::Warning("the results history held " + std::to_string(damaged.size()) +
                           " damaged entries (the first under " + damaged.front() + "); they are removed");
    for (const std::string& key : damaged) {
        prefs.DeleteKey(key);
    }
    prefs.Save();
}

void GameHistory::Add(const Game& game) {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    const std::string key = KeyOf(nextSequence_++);
    prefs.SetString(key, platform::ToJson(game));
    games_.push_back(game);
    keys_.push_back(key);
    // Awake loads without trimming, so more than one game can be over: 1004 loaded games become
    // 1005 here and the first five go.
    const size_t excess = games_.size() > kCapacity ? games_.size() - kCapacity : 0;
    for (size_t i = 0; i < excess; ++i) {
        prefs.DeleteKey(keys_[i]);
    }
    games_.erase(games_.begin(), games_.begin() + static_cast<long>(excess));
    keys_.erase(keys_.begin(), keys_.begin() + static_cast<long>(excess));
    prefs.Save();
}

// nextSequence_ is left alone, so the numbers go on rising within the run.
void GameHistory::Clear() {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    for (const std::string& key : prefs.KeysWithPrefix(kKeyPrefix)) {
        prefs.DeleteKey(key);
    }
    games_.clear();
    keys_.clear();
    prefs.Save();
}
