#pragma once

// Names of the messages that screens and the controller broadcast through the message hub.
// Each value is its own name.
struct MessageDefine {
    // The player chose to rate the game; no argument.
    static constexpr const char* ShowFinishRateMessage = "ShowFinishRateMessage";
    // The player sent an invitation; no argument.
    static constexpr const char* ShowFinishInviteMessage = "ShowFinishInviteMessage";
    // Shows or hides the table; a bool.
    static constexpr const char* ShowTableMessage = "ShowTableMessage";
    // A daily game was won: the day solved (a date-time) and whether its score tops the month (a bool).
    static constexpr const char* ShowDailyWinCrownAniMessage = "ShowDailyWinCrownAniMessage";
    // A day of the seven-day window was crowned: its zero-based position (an int).
    static constexpr const char* Show7DayWinCrownAniMessage = "Show7DayWinCrownAniMessage";
    // The month's count of solved days reached a medal (an int).
    static constexpr const char* ShowDailyWinMedalAniMessage = "ShowDailyWinMedalAniMessage";
    // The shown game's proven deal: its number in the ordinary table (an int, 0 for none) and its
    // difficulty, 1 to 5 (an int).
    static constexpr const char* ShowDealMessage = "ShowDealMessage";
    // What the table knows of whether the game can still be won (an int: 0 nothing to show, 1 not known
    // yet, 2 winnable, 3 no longer winnable).
    static constexpr const char* ShowWinSignalMessage = "ShowWinSignalMessage";
};
