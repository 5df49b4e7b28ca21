#pragma once

#include "flow/game_screens.h"

#include <string>
#include <vector>

namespace harness {

// Stands between the controller and the real screens: records the name of every request ("ShowWin",
// "OpenDailyNotice", "AskInvite", ...) in order, then passes it on to the screens (when there are any).
class RecordingGameScreens : public GameScreens {
public:
    explicit RecordingGameScreens(GameScreens* screens) : screens_(screens) {}

    void Init() override;
    void FlashNewGame(bool flash) override;
    void ShowDailyBadge(bool show) override;
    bool OpenDailyNotice() override;
    void ShowWin() override;
    void ShowMessage(const std::string& text) override;
    bool Ask(const std::string& text, Callback<bool> cb, bool noYes) override;
    void AskInvite(Callback<bool> cb) override;
    bool ShowRatePrompt(RatePrompt kind) override;
    bool TakeBackKey() override;
    // A question asked every frame, so it is passed on without being recorded.
    bool CoversTable() const override;

    // Every request so far, oldest first.
    const std::vector<std::string>& Requests() const { return requests_; }
    // How many requests of that name were made.
    int Count(const std::string& name) const;

private:
    GameScreens* screens_;
    std::vector<std::string> requests_;
};

} // namespace harness
