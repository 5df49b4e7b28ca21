#include "settings/game_setting.h"

#include "bridges/talking_game_stats.h"
#include "core/orientation.h"
#include "platform/engine.h"
#include "platform/log.h"

#include <initializer_list>
#include <string>

namespace {

// Visits every value in the stored key order (not the declared order: the invite flag comes late).
template <class Visitor> void ForEachValue(GameSetting& s, Visitor&& visit) {
    visit("hint", s.hint);
    visit("sound", s.sound);
    visit("cardMode", s.cardMode);
    visit("timeMoves", s.timeMoves);
    visit("leftHanded", s.leftHanded);
    visit("scoring", s.scoring);
    visit("backdrop", s.backdrop);
    visit("cardback", s.cardback);
    visit("style", s.style);
    visit("googleSigned", s.googleSigned);
    visit("notify", s.notify);
    visit("rateNotice", s.rateNotice);
    visit("newCardbackNotice", s.newCardbackNotice);
    visit("firstPlay", s.firstPlay);
    visit("lastDailyNotice", s.lastDailyNotice);
    visit("language", s.language);
    visit("inviteNotice", s.inviteNotice);
    visit("newInviteCardbackNotice", s.newInviteCardbackNotice);
    visit("orientation", s.orientation);
    visit("winnableOnly", s.winnableOnly);
    visit("winSignal", s.winSignal);
}

// Longest text kept for a name (card back, language) and for a picture path; anything longer is not a value
// the game ever writes, and copying it around would cost memory for nothing.
constexpr size_t kMaxNameLength = 64;
constexpr size_t kMaxPathLength = 4096;

bool OneOf(int value, std::initializer_list<int> allowed) {
    for (int a : allowed) {
        if (a == value) {
            return true;
        }
    }
    return false;
}

bool IsDateText(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') {
        return false;
    }
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// The stored int in the game's range, keeping its meaning where every int has one (a flag that counts as
// on only when exactly 1 becomes 0, a sound flag that counts as on when not 0 becomes 1); otherwise the
// default of the key.
int InRange(const std::string& key, int value, int fallback) {
    if (key == "hint" || key == "leftHanded" || key == "notify" || key == "googleSigned" ||
        key == "winnableOnly" || key == "winSignal") {
        return value == 1 ? 1 : 0;
    }
    if (key == "sound") {
        return value == 0 ? 0 : 1;
    }
    if (key == "cardMode") {
        return OneOf(value, {1, 3}) ? value : fallback;
    }
    if (key == "orientation") {
        return OneOf(value, {0, 1, 2}) ? value : fallback;
    }
    if (key == "rateNotice") {
        return OneOf(value, {0, 1, 5, 10}) ? value : fallback;
    }
    if (key == "firstPlay") {
        return value < 1 ? 1 : (value > 6 ? 6 : value);
    }
    // style, timeMoves, scoring, inviteNotice and the two new-item flags are 0 or 1.
    return OneOf(value, {0, 1}) ? value : fallback;
}

// The stored text when the game could have written it, else the default of the key.
std::string InRange(const std::string& key, const std::string& value, const std::string& fallback) {
    if (key == "backdrop") {
        return !value.empty() && value.size() <= kMaxPathLength ? value : fallback;
    }
    if (key == "lastDailyNotice") {
        return value.empty() || IsDateText(value) ? value : fallback;
    }
    // cardback and language are names.
    return value.size() <= kMaxNameLength && (key != "cardback" || !value.empty()) ? value : fallback;
}

std::string Shown(int value) {
    return std::to_string(value);
}

std::string Shown(const std::string& value) {
    return value.size() <= kMaxNameLength ? "\"" + value + "\""
                                          : std::to_string(value.size()) + " bytes of text";
}

void Report(void (TalkingGameStats::*event)(const std::string&), const std::string& value) {
    TalkingGameStats& stats = TalkingGameStats::Instance();
    (stats.*event)(value);
}
} // namespace

void GameSetting::Load() {
    auto& prefs = platform::Engine::Current().Prefs();
    bool corrected = false;
    // A player who has settings from before the switch keeps the deals they knew.
    if (!prefs.HasKey("winnableOnly") && prefs.HasKey("firstPlay")) {
        winnableOnly = 0;
    }
    ForEachValue(*this, [&prefs, &corrected](const char* key, auto& value) {
        // value holds the default until the stored one is read.
        const auto fallback = value;
        const auto stored = [&] {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
                return prefs.GetInt(key, fallback);
            } else {
                return prefs.GetString(key, fallback);
            }
        }();
        value = InRange(key, stored, fallback);
        if (value != stored) {
            platform::Log::Warning(std::string("[GameSetting] stored ") + key + " " + Shown(stored) +
                                   " is out of range; using " + Shown(value));
            corrected = true;
        }
    });
    // Written back at once so that the store holds only values the game understands.
    if (corrected) {
        Save();
    }
}

void GameSetting::Save() {
    auto& prefs = platform::Engine::Current().Prefs();
    ForEachValue(*this, [&prefs](const char* key, auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
            prefs.SetInt(key, value);
        } else {
            prefs.SetString(key, value);
        }
    });
    prefs.Save();
}

void GameSetting::SetCardback(const std::string& value) {
    if (value != cardback) {
        cardback = value;
        Save();
        Report(&TalkingGameStats::ChangeCardBack, value);
    }
}

void GameSetting::SetBackdrop(const std::string& value) {
    if (value != backdrop) {
        backdrop = value;
        Save();
        Report(&TalkingGameStats::ChangeBackdrop, value);
    }
}

void GameSetting::SetLanguage(const std::string& value) {
    if (value != language) {
        language = value;
        Save();
        Report(&TalkingGameStats::ChangeLanguage, value);
    }
}

void GameSetting::SetCardFront(int value) {
    if (value != style) {
        style = value;
        Save();
        Report(&TalkingGameStats::ChangeCardFront, std::to_string(value));
    }
}

void GameSetting::SetOrientation(int value) {
    if (value != orientation) {
        orientation = value;
        Save();
        Report(&TalkingGameStats::ChangeOrientation, Orientation::ToString(value));
    }
}
