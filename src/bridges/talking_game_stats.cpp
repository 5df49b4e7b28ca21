/*
 * Turns game events into a debug log line followed by a call to OrvaneSdk. Plain events pass
 * through one of the two Report overloads, while a game's start, win and loss pass through
 * ReportLevel, which is given the SDK method to call. The event names are literals in the methods
 * below, so renaming one changes what the analytics receive. No event is queued or counted here.
 */
#include "bridges/talking_game_stats.h"

#include "bridges/orvane_sdk.h"
#include "platform/log.h"

namespace {
// Each event is logged for a developer to watch (--log debug) and handed to the analytics vendor's event
// agent under its own name, with its value when it has one; off Android the agent is not reached.
void Report(const std::string& event) {
    // Logging comes before the SDK lookup, so the event can be watched even where no SDK instance
    // exists.
    platform::Log::Debug("[TalkingGameStats] " + event);
    // TryInstance may give null, and the event then ends with its log line. OrvaneSDKUtil goes
    // through Instance instead and makes no such check.
    if (OrvaneSdk* sdk = OrvaneSdk::TryInstance()) {
        sdk->onEvent(event);
    }
}
void Report(const std::string& event, const std::string& value) {
    platform::Log::Debug("[TalkingGameStats] " + event + " " + value);
    if (OrvaneSdk* sdk = OrvaneSdk::TryInstance()) {
        sdk->onEvent(event, value);
    }
}
// A game's start, win and loss go to the vendor's level analytics, the mission being the level.
void ReportLevel(const char* event, void (OrvaneSdk::*level)(const std::string&),
                 const std::string& mission) {
    platform::Log::Debug(std::string("[TalkingGameStats] ") + event + " " + mission);
    // The event name appears in the log alone; the SDK receives the mission through the member
    // function passed in. NewGame with "normal" logs "NewGame normal" and calls
    // startLevel("normal").
    if (OrvaneSdk* sdk = OrvaneSdk::TryInstance()) {
        (sdk->*level)(mission);
    }
}
} // namespace

// The mission given here should be the same text as in the later WinGame or FailGame, since it is
// the one thing that names the level in all three calls.
void TalkingGameStats::NewGame(const std::string& mission) {
    ReportLevel("NewGame", &OrvaneSdk::startLevel, mission);
}
void TalkingGameStats::WinGame(const std::string& mission) {
    ReportLevel("WinGame", &OrvaneSdk::finishLevel, mission);
}
void TalkingGameStats::FailGame(const std::string& mission) {
    ReportLevel("FailGame", &OrvaneSdk::failLevel, mission);
}
// Reported as a plain event, apart from the level calls, so it neither starts nor ends a level.
void TalkingGameStats::PlayDailyGame() {
    Report("PlayDailyGame");
}
void TalkingGameStats::ChangeCardBack(const std::string& cardback) {
    Report("ChangeCardBack", cardback);
}
void TalkingGameStats::ChangeCardFront(const std::string& cardfront) {
    Report("ChangeCardFront", cardfront);
}
void TalkingGameStats::ChangeBackdrop(const std::string& background) {
    Report("ChangeBackdrop", background);
}
void TalkingGameStats::ChangeLanguage(const std::string& language) {
    Report("ChangeLanguage", language);
}
void TalkingGameStats::ChangeOrientation(const std::string& orient) {
    Report("ChangeOrientation", orient);
}
void TalkingGameStats::InviteUnlockCardback() {
    Report("InviteUnlockCardback");
}
void TalkingGameStats::InviteUnlockBackdrop() {
    Report("InviteUnlockBackdrop");
}
void TalkingGameStats::InviteGameWin() {
    Report("InviteGameWin");
}
void TalkingGameStats::InviteOptionMenu() {
    Report("InviteOptionMenu");
}
void TalkingGameStats::SendInvitation() {
    Report("SendInvitation");
}
void TalkingGameStats::SetUnfinishGameNotice() {
    Report("SetUnfinishGameNotice");
}
void TalkingGameStats::SetDailyGameNotice() {
    Report("SetDailyGameNotice");
}
void TalkingGameStats::SetBackToGameNotice() {
    Report("SetBackToGameNotice");
}
void TalkingGameStats::EnableDailyNotice() {
    Report("EnableDailyNotice");
}
void TalkingGameStats::DisableDailyNotice() {
    Report("DisableDailyNotice");
}
void TalkingGameStats::RateUnlockCardback() {
    Report("RateUnlockCardback");
}
// Event values travel as text, so the count is converted first: 3 is sent as "3".
void TalkingGameStats::SendInvitationSuccess(int count) {
    Report("SendInvitationSuccess", std::to_string(count));
}
void TalkingGameStats::NewPlayerFromAppInvite() {
    Report("NewPlayerFromAppInvite");
}
void TalkingGameStats::ExistPlayerFromAppInvite() {
    Report("ExistPlayerFromAppInvite");
}
void TalkingGameStats::OpenUnfinishGameNotice() {
    Report("OpenUnfinishGameNotice");
}
void TalkingGameStats::OpenDailyGameNotice() {
    Report("OpenDailyGameNotice");
}
// The message number is sent as the event's value, which keeps one event name for all messages.
void TalkingGameStats::OpenBackToGameNotice(int message_id) {
    Report("OpenBackToGameNotice", std::to_string(message_id));
}
void TalkingGameStats::ShowBannerAd() {
    Report("ShowBannerAd");
}
void TalkingGameStats::ShowPopAd() {
    Report("ShowPopAd");
}
