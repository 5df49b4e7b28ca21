#include "settings/game_setting.h"

#include "bridges/talking_game_stats.h"
#include "platform/engine.h"

#include <string>

namespace {
// Orientation names as analytics reports them.
std::string OrientationName(int orientation) {
    switch (orientation) {
    case 0:
        return "portrait";
    case 1:
        return "landscape";
    case 2:
        return "auto";
    default:
        return "null";
    }
}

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
}

void Report(void (TalkingGameStats::*event)(const std::string&), const std::string& value) {
    if (auto* stats = TalkingGameStats::Instance()) {
        (stats->*event)(value);
    }
}
} // namespace

void GameSetting::Load() {
    auto& prefs = platform::Engine::Current().Prefs();
    ForEachValue(*this, [&prefs](const char* key, auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
            value = prefs.GetInt(key, value);
        } else {
            value = prefs.GetString(key, value);
        }
    });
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
        Report(&TalkingGameStats::ChangeOrientation, OrientationName(value));
    }
}
