#include "bridges/adjust_event_manager.h"

#include "bridges/ad_sdk.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time/wall_clock.h"

#include <algorithm>
#include <cstddef>

namespace {

// Runs longer than this many days cannot come from a real clock; a stored list past it is damaged.
constexpr std::size_t kLongestRun = 100000;

platform::DateTime Midnight(platform::DateTime dt) {
    dt.hour = 0;
    dt.minute = 0;
    dt.second = 0;
    dt.millisecond = 0;
    return dt;
}

// Whether none of the first `days` entries of the run is below `wins`.
bool EveryDayWon(const std::vector<int>& perDay, std::size_t days, int wins) {
    const auto end = perDay.begin() + static_cast<std::ptrdiff_t>(std::min(days, perDay.size()));
    return std::none_of(perDay.begin(), end, [wins](int n) { return n < wins; });
}

} // namespace

void AdjustEventManager::Awake() {
    Load();
}

void AdjustEventManager::Load() {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    const std::string text = prefs.GetString(kSaveKey);
    if (text.empty()) {
        data_ = {};
        Save();
        return;
    }
    if (auto stored = platform::FromJson<AdjustEventSaveData>(text)) {
        data_ = std::move(*stored);
    } else {
        platform::Log::Warning(
            "[AdjustEventManager] the stored engagement record is unreadable; starting afresh");
        data_ = {};
        Save();
        return;
    }
    // Counts read back in range; a date that does not read as one starts a new run.
    data_.winTimes = std::max(data_.winTimes, 0);
    data_.openTimes = std::max(data_.openTimes, 0);
    data_.loginDays = std::clamp(data_.loginDays, 0, static_cast<int>(kLongestRun));
    if (!data_.lastLoginDt.empty() && !platform::DateTime::Parse(data_.lastLoginDt)) {
        platform::Log::Warning("[AdjustEventManager] unreadable last login \"" + data_.lastLoginDt +
                               "\"; the run starts again");
        data_.lastLoginDt.clear();
        data_.winTimesLastDays.clear();
    }
    if (data_.lastLoginDt.empty() || data_.winTimesLastDays.size() > kLongestRun) {
        data_.winTimesLastDays.clear();
    }
    for (int& wins : data_.winTimesLastDays) {
        wins = std::max(wins, 0);
    }
}

void AdjustEventManager::Save() {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    prefs.SetString(kSaveKey, platform::ToJson(data_));
    prefs.Save();
}

void AdjustEventManager::OnOpen() {
    ++data_.openTimes;
    const platform::DateTime today = Midnight(platform::Engine::Current().Clock().Now());
    std::optional<platform::DateTime> last;
    if (!data_.lastLoginDt.empty()) {
        last = platform::DateTime::Parse(data_.lastLoginDt);
    }
    if (!last) {
        last = today;
        data_.loginDays = 1;
    }
    if (!last->SameDate(today)) {
        // Counted in calendar days, so a day that daylight saving makes 25 hours long does not break the
        // run; a clock set back breaks it too.
        if (last->AddDays(1).SameDate(today)) {
            ++data_.loginDays;
        } else {
            data_.loginDays = 1;
            data_.winTimesLastDays.clear();
        }
    }
    data_.loginDays = std::max(data_.loginDays, 1);
    data_.lastLoginDt = today.ToString();
    Save();
}

void AdjustEventManager::OnGameWin() {
    ++data_.winTimes;
    const auto days = static_cast<std::size_t>(std::max(data_.loginDays, 1));
    if (data_.winTimesLastDays.size() < days) {
        data_.winTimesLastDays.resize(days, 0);
    }
    ++data_.winTimesLastDays[days - 1];
    Save();
    if (!data_.report5Play && data_.winTimes >= 5) {
        data_.report5Play = true;
        Send(0);
    }
    if (!data_.report2Open5Play && data_.openTimes >= 2 && data_.winTimes >= 5) {
        data_.report2Open5Play = true;
        Send(1);
    }
    if (!data_.report2Stay2PlayPerStay && data_.loginDays >= 2 && EveryDayWon(data_.winTimesLastDays, 2, 2)) {
        data_.report2Stay2PlayPerStay = true;
        Send(2);
    }
    if (!data_.report4Stay6PlayPerStay && data_.loginDays >= 4 && EveryDayWon(data_.winTimesLastDays, 4, 6)) {
        data_.report4Stay6PlayPerStay = true;
        Send(3);
    }
}

void AdjustEventManager::Send(int event) {
    // The flag is stored before the event goes, so a crash in between never sends it twice.
    Save();
    AdSdk::Instance().adjustEvent(kEventTokens[static_cast<std::size_t>(event)]);
}
