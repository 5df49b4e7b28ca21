#pragma once

#include <array>
#include <map>
#include <string>

// The texts the game shows, as localisation keys that are also their English wording.
class UIConstantString {
public:
    static constexpr const char* version = "1.10.014";
    static constexpr const char* RATE_3_STAR_TIP = "Thanks for your rating.";
    static constexpr const char* RATE_5_STAR_TIP = "Congratulation! Check new card back in option";
    static constexpr const char* DAILY_SOLVED = "solved";
    static constexpr const char* DAILY_UNSOLVED = "unsolved";
    static constexpr const char* NOTIFICATION_UNFINISH = "You are running an unfinished game.";
    static constexpr const char* NOTIFICATION_DAILY_GAME = "New Daily Challenge is ready.";
    static constexpr const char* STATS_RESET_TIP = "Are you sure you want to reset statistics?";
    static constexpr const char* GAME_NAME = "solitaire";
    static constexpr const char* INVITE_TITLE = "Invite Title";
    static constexpr const char* INVITE_FRIENDS_MESSAGE = "Invite Friends to unlock new card back style?";
    static constexpr const char* DAILY_CHALLENGE_NO_NET = "nonet";
    static constexpr const char* QUIT_GAME = "quit game";
    static constexpr const char* APPLY_BACKDROP = "apply backdrop";
    static constexpr const char* PROGRESS_NOT_SAVED = "progress not saved";
    static constexpr std::array<const char*, 2> INVITE_MESSAGE = {
        "You friend sent a Windows 10 theme to you.", "You friend just broke your record.come to challenge!"};
    static constexpr std::array<const char*, 4> NOTIFICATION_BACK2GAME = {
        "New Windows 10 theme.Check it out!!", "Free and no ads. Enjoy it please!!",
        "Landscape setting has come.have a try!!", "Warning! someone challenge you!!"};

    // Language name to display name, filled from the localisation table on first use.
    static std::map<std::string, std::string>& COUNTRY_LANGUAGE();

    // The display name of a language of the localisation table (empty for one it does not know).
    static std::string GetCountyLanguage(const std::string& country);
};
