/*
 * Keeps counts of games played and won per draw mode straight in the preferences, with no copy in
 * memory, so a query reads the store again. Mode 0 is split into modes 1 and 3 before a key is
 * built. Record leaves saving to its caller, while ResetData saves at once.
 */
#include "stats/winnable_stats.h"

#include "platform/engine.h"
#include "stats/figure_range.h"
#include "stats/total_stats.h"

#include <algorithm>

std::string WinnableStats::Key(const char* what, int mode) {
    // A mode other than 3 falls to "1", so Key("Won", 3) gives "WinnableStats_Won_3" but mode 0
    // would read draw one's count.
    return std::string("WinnableStats_") + what + "_" + (mode == 3 ? "3" : "1");
}

void WinnableStats::Record(int mode, bool won) {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    prefs.SetInt(Key("Played", mode), FigureRange::Add(Played(mode), 1));
    if (won) {
        prefs.SetInt(Key("Won", mode), FigureRange::Add(Won(mode), 1));
    }
}

int WinnableStats::Played(int mode) const {
    if (mode == 0) {
        return FigureRange::Add(Played(1), Played(3));
    }
    return FigureRange::Clamp(platform::Engine::Current().Prefs().GetInt(Key("Played", mode), 0));
}

int WinnableStats::Won(int mode) const {
    if (mode == 0) {
        // Each mode is capped by its own games before the sum.
        return FigureRange::Add(Won(1), Won(3));
    }
    // Never more wins than games, whatever the store holds.
    return std::min(Played(mode),
                    FigureRange::Clamp(platform::Engine::Current().Prefs().GetInt(Key("Won", mode), 0)));
}

std::string WinnableStats::WinShare(int mode) const {
    if (Played(mode) == 0) {
        return "-";
    }
    // The lifetime statistics' own format of a share.
    TotalStats::Stats counts;
    counts.gamePlayed = Played(mode);
    counts.gameWon = Won(mode);
    return counts.WinPercentage();
}

void WinnableStats::ResetData() {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    for (int mode : {1, 3}) {
        prefs.SetInt(Key("Played", mode), 0);
        prefs.SetInt(Key("Won", mode), 0);
    }
    prefs.Save();
}
