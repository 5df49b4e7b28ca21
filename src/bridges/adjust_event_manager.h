#pragma once

#include "core/singleton.h"
#include "platform/json/json_record.h"

#include <array>
#include <string>
#include <vector>

// Engagement events for the attribution service: counts opens, the run of consecutive days the game was
// opened and the wins of each of those days, keeps them under "AdjustEventSaveData", and sends each of four
// one-time events once per installation.
class AdjustEventManager : public Singleton<AdjustEventManager> {
public:
    static constexpr const char* kSaveKey = "AdjustEventSaveData";
    // The attribution service's tokens: five wins; two opens and five wins; two days of two wins each;
    // four days of six wins each.
    static constexpr std::array<const char*, 4> kEventTokens = {"k3x9q2", "p7m4d1", "w2c8h5", "z6r1t9"};

    struct AdjustEventSaveData {
        bool report5Play = false;
        bool report2Open5Play = false;
        bool report2Stay2PlayPerStay = false;
        bool report4Stay6PlayPerStay = false;
        // Days in the current run of consecutive days the game was opened (1 on its first day).
        int loginDays = 0;
        // Midnight of the last day the game was opened, "YYYY-MM-DD HH:MM:SS"; empty before the first.
        std::string lastLoginDt;
        int winTimes = 0;
        int openTimes = 0;
        // Wins on each day of the current run, the run's first day first.
        std::vector<int> winTimesLastDays;
    };

    void Awake() override;

    // The game was opened (the table was created).
    void OnOpen();
    // A game was won.
    void OnGameWin();
    // Writes the record to the store.
    void Save();

    const AdjustEventSaveData& Data() const { return data_; }

private:
    void Load();
    void Send(int event);

    AdjustEventSaveData data_;
};

PLATFORM_JSON_RECORD(AdjustEventManager::AdjustEventSaveData, report5Play, report2Open5Play,
                     report2Stay2PlayPerStay, report4Stay6PlayPerStay, loginDays, lastLoginDt, winTimes,
                     openTimes, winTimesLastDays)
