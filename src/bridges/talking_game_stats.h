#pragma once

#include "core/singleton.h"

#include <string>

// The game's analytics facade: one call per event at the moment it happens. Each is logged at debug level
// and handed to the analytics vendor through `OrvaneSdk`: a game's start, win and loss as its level
// analytics (the mission, "normal" or "daily" with the date, is the level), every other event by its own
// name ("ChangeCardBack", with the new value where the event has one). Off Android nothing is sent.
class TalkingGameStats : public Singleton<TalkingGameStats> {
public:
    void NewGame(const std::string& mission);
    void WinGame(const std::string& mission);
    void FailGame(const std::string& mission);
    void PlayDailyGame();
    void ChangeCardBack(const std::string& cardback);
    void ChangeCardFront(const std::string& cardfront);
    void ChangeBackdrop(const std::string& background);
    void ChangeLanguage(const std::string& language);
    void ChangeOrientation(const std::string& orient);
    void InviteUnlockCardback();
    void InviteUnlockBackdrop();
    void InviteGameWin();
    void InviteOptionMenu();
    void SendInvitation();
    void SetUnfinishGameNotice();
    void SetDailyGameNotice();
    void SetBackToGameNotice();
    void EnableDailyNotice();
    void DisableDailyNotice();
    void RateUnlockCardback();
    void SendInvitationSuccess(int count);
    void NewPlayerFromAppInvite();
    void ExistPlayerFromAppInvite();
    void OpenUnfinishGameNotice();
    void OpenDailyGameNotice();
    void OpenBackToGameNotice(int message_id);
    void ShowBannerAd();
    void ShowPopAd();
};
