#pragma once

#include "core/singleton.h"
#include "platform/json/json_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Preferences;
} // namespace platform

// The results of the finished games (won, or given up for another deal), oldest first, the last kCapacity
// of them. Each game is one entry of the store under its own key, written in the same group as the game's
// other records, so a kill at any moment leaves the history and the statistics agreeing.
class GameHistory : public Singleton<GameHistory> {
public:
    // One finished game.
    struct Game {
        // When it ended, "YYYY-MM-DD HH:MM:SS", in UTC and in local time.
        std::string utc;
        std::string local;
        // The cards the stock turned over per tap: 1 or 3.
        int drawMode = 1;
        bool daily = false;
        // The number of the proven deal it was dealt from (the line of the deal table, from 1); 0 for
        // any other deal.
        int deal = 0;
        bool won = false;
        int score = 0;
        int moves = 0;
        // Seconds played.
        int time = 0;
    };

    // How many games are kept; a game past it drops the oldest.
    static constexpr int kCapacity = 1000;
    // The keys of the games: the prefix, then a ten-digit sequence number that orders them.
    static constexpr const char* kKeyPrefix = "gameHistory.";
    // The header line of the CSV export, without its line end.
    static constexpr const char* kCsvHeader = "date_utc,date_local,draw,daily,deal,result,score,moves,seconds";

    // A game that ends now by the game's wall clock; the figures are held to the stored range.
    static Game EndedNow(int drawMode, bool daily, int deal, bool won, int score, int moves, int time);
    // The games stored in prefs, oldest first; entries that cannot be read are left out and their keys
    // added to damaged when given.
    static std::vector<Game> Read(const platform::Preferences& prefs,
                                  std::vector<std::string>* damaged = nullptr);
    // A header line, then one line per game.
    static std::string ToCsv(const std::vector<Game>& games);
    // Writes ToCsv(games) to path; false, with the reason in error, when the file cannot be written.
    static bool WriteCsv(const std::vector<Game>& games, const std::string& path, std::string& error);

    // The kept games, oldest first.
    const std::vector<Game>& Games() const { return games_; }
    // Stores a finished game after the others, dropping the oldest past kCapacity, and saves the store
    // (inside a group, the group's commit lands it).
    void Add(const Game& game);
    // Forgets every game, in the store too.
    void Clear();

protected:
    // Reads the stored games; damaged entries are logged and removed, the rest kept.
    void Awake() override;

private:
    static std::string KeyOf(std::int64_t sequence);

    std::vector<Game> games_;
    // The store key of each kept game, in the same order.
    std::vector<std::string> keys_;
    std::int64_t nextSequence_ = 1;
};

PLATFORM_JSON_RECORD(GameHistory::Game, utc, local, drawMode, daily, deal, won, score, moves, time)
