#pragma once

#include "core/singleton.h"

#include <string>

// How the player fares with proven winnable deals, per draw mode: games finished (won, or given up for a
// new deal) and games won. Kept apart from the lifetime statistics, which count every game.
class WinnableStats : public Singleton<WinnableStats> {
public:
    // Counts one finished proven deal of the mode (1 or 3) and stores the counts; the caller saves.
    void Record(int mode, bool won);
    // The counts of a mode, or of both with mode 0.
    int Played(int mode) const;
    int Won(int mode) const;
    // The share won as the statistics show shares ("60%"), "-" before the first such game.
    std::string WinShare(int mode) const;
    // Sets every count to 0 and stores them.
    void ResetData();

private:
    static std::string Key(const char* what, int mode);
};
