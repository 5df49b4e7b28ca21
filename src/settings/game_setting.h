#pragma once

#include "core/singleton.h"

#include <string>

// Every player preference and the small prompting state, kept in the preferences store under keys equal to
// the field names. Created (and loaded) on first use; screens read the fields directly, and a change is
// written back by saving the whole set.
class GameSetting : public Singleton<GameSetting> {
public:
    // The built-in backdrop of a fresh install, and the one a picture that cannot be shown falls back to.
    static constexpr const char* kDefaultBackdrop = "BG01";

    int hint = 1;
    int sound = 1;
    int cardMode = 1;
    int timeMoves = 1;
    int leftHanded = 0;
    int scoring = 1;
    std::string backdrop = kDefaultBackdrop;
    std::string cardback = "Card-Back-BG-01";
    int style = 0;
    int googleSigned = 0;
    int notify = 1;
    int rateNotice = 1;
    int newCardbackNotice = 1;
    int newInviteCardbackNotice = 1;
    int firstPlay = 1;
    std::string lastDailyNotice;
    std::string language;
    int inviteNotice = 1;
    int orientation = 2;
    // New games only from the proven deal tables, with a stock order the solver won; on for a fresh
    // install, off for a player who played before the switch existed (Load decides).
    int winnableOnly = 1;
    // The table shows whether the position on it can still be won (it tells about face-down cards).
    int winSignal = 0;

    // Reads every key, a missing one giving its default.
    void Load();
    // Writes every value, then flushes the store.
    void Save();

    // Each setter stores and saves only a different value, and reports the change to analytics.
    void SetCardback(const std::string& value);
    void SetBackdrop(const std::string& value);
    void SetLanguage(const std::string& value);
    void SetCardFront(int value);
    void SetOrientation(int value);

protected:
    void Awake() override { Load(); }
};
