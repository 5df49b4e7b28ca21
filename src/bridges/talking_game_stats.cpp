#include "bridges/talking_game_stats.h"

#include "platform/log.h"

namespace {
// No analytics service is wired up: each event is only logged for a developer to watch (--log debug).
void Report(const std::string& event) {
    platform::Log::Debug("[TalkingGameStats] " + event);
}
} // namespace

void TalkingGameStats::NewGame(const std::string& mission) {
    Report("NewGame " + mission);
}
void TalkingGameStats::WinGame(const std::string& mission) {
    Report("WinGame " + mission);
}
void TalkingGameStats::FailGame(const std::string& mission) {
    Report("FailGame " + mission);
}
void TalkingGameStats::PlayDailyGame() {
    Report("PlayDailyGame");
}
void TalkingGameStats::ChangeCardBack(const std::string& cardback) {
    Report("ChangeCardBack " + cardback);
}
void TalkingGameStats::ChangeCardFront(const std::string& cardfront) {
    Report("ChangeCardFront " + cardfront);
}
void TalkingGameStats::ChangeBackdrop(const std::string& background) {
    Report("ChangeBackdrop " + background);
}
void TalkingGameStats::ChangeLanguage(const std::string& language) {
    Report("ChangeLanguage " + language);
}
void TalkingGameStats::ChangeOrientation(const std::string& orient) {
    Report("ChangeOrientation " + orient);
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
void TalkingGameStats::SendInvitationSuccess(int count) {
    Report("SendInvitationSuccess " + std::to_string(count));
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
void TalkingGameStats::OpenBackToGameNotice(int message_id) {
    Report("OpenBackToGameNotice " + std::to_string(message_id));
}
void TalkingGameStats::ShowBannerAd() {
    Report("ShowBannerAd");
}
void TalkingGameStats::ShowPopAd() {
    Report("ShowPopAd");
}
