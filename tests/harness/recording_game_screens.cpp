/*
 * Appends a request's name before forwarding it, so requests that the screens make in turn through
 * this object are listed after the one that caused them. With no screens behind it, a call that
 * returns nothing ends there and one that returns a bool answers false. The wrapped pointer is not
 * owned, so the screens must stay alive as long as calls may arrive.
 */
#include "harness/recording_game_screens.h"

#include <algorithm>
#include <utility>

namespace harness {

void RecordingGameScreens::Init() {
    requests_.push_back("Init");
    if (screens_ != nullptr) {
        screens_->Init();
    }
}

void RecordingGameScreens::FlashNewGame(bool flash) {
    requests_.push_back("FlashNewGame");
    if (screens_ != nullptr) {
        screens_->FlashNewGame(flash);
    }
}

void RecordingGameScreens::ShowDailyBadge(bool show) {
    requests_.push_back("ShowDailyBadge");
    if (screens_ != nullptr) {
        screens_->ShowDailyBadge(show);
    }
}

bool RecordingGameScreens::OpenDailyNotice() {
    requests_.push_back("OpenDailyNotice");
    return screens_ != nullptr && screens_->OpenDailyNotice();
}

void RecordingGameScreens::ShowWin() {
    requests_.push_back("ShowWin");
    if (screens_ != nullptr) {
        screens_->ShowWin();
    }
}

void RecordingGameScreens::ShowMessage(const std::string& text) {
    requests_.push_back("ShowMessage");
    if (screens_ != nullptr) {
        screens_->ShowMessage(text);
    }
}

bool RecordingGameScreens::Ask(const std::string& text, Callback<bool> cb, bool noYes) {
    requests_.push_back("Ask");
    // The callback is moved on to the screens; without any, it is dropped uncalled and the caller
    // gets only the false result.
    return screens_ != nullptr && screens_->Ask(text, std::move(cb), noYes);
}

void RecordingGameScreens::AskInvite(Callback<bool> cb) {
    requests_.push_back("AskInvite");
    if (screens_ != nullptr) {
        screens_->AskInvite(std::move(cb));
    }
}

bool RecordingGameScreens::ShowRatePrompt(RatePrompt kind) {
    requests_.push_back("ShowRatePrompt");
    return screens_ != nullptr && screens_->ShowRatePrompt(kind);
}

bool RecordingGameScreens::TakeBackKey() {
    requests_.push_back("TakeBackKey");
    return screens_ != nullptr && screens_->TakeBackKey();
}

bool RecordingGameScreens::CoversTable() const {
    return screens_ != nullptr && screens_->CoversTable();
}

int RecordingGameScreens::Count(const std::string& name) const {
    // Names must match whole, and CoversTable counts 0 because it is not recorded.
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), name));
}

} // namespace harness
