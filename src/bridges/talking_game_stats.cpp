#include "bridges/talking_game_stats.h"

void TalkingGameStats::NewGame(const std::string& /*mission*/) {}
void TalkingGameStats::WinGame(const std::string& /*mission*/) {}
void TalkingGameStats::FailGame(const std::string& /*mission*/) {}
void TalkingGameStats::PlayDailyGame() {}
void TalkingGameStats::ChangeCardBack(const std::string& /*cardback*/) {}
void TalkingGameStats::ChangeCardFront(const std::string& /*cardfront*/) {}
void TalkingGameStats::ChangeBackdrop(const std::string& /*background*/) {}
void TalkingGameStats::ChangeLanguage(const std::string& /*language*/) {}
void TalkingGameStats::ChangeOrientation(const std::string& /*orient*/) {}
void TalkingGameStats::InviteUnlockCardback() {}
void TalkingGameStats::InviteUnlockBackdrop() {}
void TalkingGameStats::InviteGameWin() {}
void TalkingGameStats::InviteOptionMenu() {}
void TalkingGameStats::SendInvitation() {}
void TalkingGameStats::SetUnfinishGameNotice() {}
void TalkingGameStats::SetDailyGameNotice() {}
void TalkingGameStats::SetBackToGameNotice() {}
void TalkingGameStats::EnableDailyNotice() {}
void TalkingGameStats::DisableDailyNotice() {}
void TalkingGameStats::RateUnlockCardback() {}
void TalkingGameStats::SendInvitationSuccess(int /*count*/) {}
void TalkingGameStats::NewPlayerFromAppInvite() {}
void TalkingGameStats::ExistPlayerFromAppInvite() {}
void TalkingGameStats::OpenUnfinishGameNotice() {}
void TalkingGameStats::OpenDailyGameNotice() {}
void TalkingGameStats::OpenBackToGameNotice(int /*message_id*/) {}
void TalkingGameStats::ShowBannerAd() {}
void TalkingGameStats::ShowPopAd() {}
