#include "ui/ui_game_win.h"

#include "bridges/adjust_event_manager.h"
#include "bridges/interstitial_ad_controller.h"
#include "bridges/local_notification_manager.h"
#include "bridges/talking_game_stats.h"
#include "core/message_define.h"
#include "flow/game_control.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "settings/data_invite.h"
#include "settings/game_setting.h"
#include "settings/sound_manager.h"
#include "stats/data_daily.h"
#include "stats/game_history.h"
#include "stats/score_stats.h"
#include "stats/stats.h"
#include "stats/total_stats.h"
#include "stats/winnable_stats.h"
#include "ui/ui_control.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// The marks of the bests wait for the entrance to settle; the buttons answer again a little before them.
constexpr double kRecordDelay = 1.3;
constexpr double kButtonsWait = 1.0;

void SetText(platform::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetActive(platform::SceneObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

bool NeedShowInviteLock() {
    const GameSetting& settings = GameSetting::Instance();
    return settings.inviteNotice != DataInvite::INVITE_NOTICE_OFF;
}

// The invite marker waits until the player has first met the rating offer (rated or put it off), and goes
// once inviting no longer unlocks anything.
bool ShowInviteTip() {
    const GameSetting& settings = GameSetting::Instance();
    return settings.rateNotice != 1 && NeedShowInviteLock();
}

int DaysWithScore(const std::vector<ScoreData>& days) {
    return static_cast<int>(
        std::count_if(days.begin(), days.end(), [](const ScoreData& d) { return d.score > 0; }));
}

// A daily mission's date as the analytics report names it ("3/7/2024").
std::string ShortDate(const platform::DateTime& dt) {
    return std::to_string(dt.month) + "/" + std::to_string(dt.day) + "/" + std::to_string(dt.year);
}
} // namespace

void UIGameWin::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    SetActive(uiGetCrownAniGo, false);
    SetText(uiScore, "0");
    SetText(uiTime, "00:00");
    SetText(uiMoves, "0");
    // The panel owns its buttons' answers: whatever the scene put there is replaced.
    if (uiConformBtn != nullptr) {
        uiConformBtn->onClick = {[this] { OnConfrimBtn(); }};
    }
    if (uiCloseBtn != nullptr) {
        uiCloseBtn->onClick = {[this] { OnConfrimBtn(); }};
    }
    if (uiInviteBtn != nullptr) {
        uiInviteBtn->onClick = {[this] { OnInviteBtn(); }};
    }
    if (uiNewGameBtn != nullptr) {
        uiNewGameBtn->onClick = {[this] { OnNewGameBtn(); }};
    }
    playingAni = false;
}

bool UIGameWin::IsShowing() const {
    return Object()->ActiveSelf();
}

void UIGameWin::Show(bool show) {
    Object()->SetActive(show);
    if (!show) {
        return;
    }
    SoundManager::Instance().PlaySound("victory-wav");
    if (ani != nullptr) {
        ani->Play(kShowClip);
    }
    SetActive(uiTipInviteGo, ShowInviteTip());
    InterstitialAdController::Instance().ShowAd(1.5f);
}

void UIGameWin::RecordWin() {
    // A quick second win must not meet the marks and waits of the first.
    StopAllTasks();
    playingAni = false;
    LocalNotificationManager::ClearNotification(LocalNotificationManager::UnfinishNotice);
    // Every record the win changes (score list, seven-day status, daily results and crowns, lifetime
    // statistics, the results history) and the cleared saved game land in one group: a kill part-way leaves the game saved and
    // the win unrecorded, never the game gone and the win lost.
    platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
    if (control != nullptr) {
        control->SetEmptyHistory();
    }

    const bool daily = control != nullptr && control->GetGameType() == GameControl::GameType::daily;
    const platform::DateTime dt =
        control != nullptr ? control->GameDateTime() : platform::Engine::Current().Clock().Now();
    TalkingGameStats::Instance().WinGame(daily ? "daily" + ShortDate(dt) : "normal");
    AdjustEventManager::Instance().OnGameWin();

    Stats& stats = Stats::Instance();
    stats.Pause();
    stats.SetWin();
    Recorded& won = recorded_.emplace();
    won.daily = daily;
    won.score = stats.Score();
    won.seconds = stats.TimeElapse();
    won.moves = stats.Moves();
    // The won game counts in the mode it was played in.
    const int mode = control != nullptr ? control->DrawCount() : GameSetting::Instance().cardMode;

    TotalStats& totals = TotalStats::Instance();
    ScoreStats& scores = ScoreStats::Instance();
    DataDaily& results = DataDaily::Instance();
    // Against the bests as they stood before this game.
    won.newMoves = totals.IsNewBestMoves(mode, won.moves);
    won.newScore = totals.IsNewBestScore(mode, won.score);
    won.newTime = totals.IsNewBestTime(mode, won.seconds);

    // The month's results before this win is stored.
    const bool isTopScore = results.TopScoreInMonth(dt.year, dt.month, won.score);
    const bool solved = results.Solved(dt.year, dt.month, dt.day);
    int completedDays = results.GetCompleteCount(dt.year, dt.month);
    const int daysInMonth = platform::DateTime::DaysInMonth(dt.year, dt.month);

    const int lastStatus = -1 + DaysWithScore(scores.Get7DaysTopScore());
    scores.SetTodayScore(won.score, won.moves, won.seconds);
    if (daily) {
        results.SetTodayScore(dt.year, dt.month, dt.day, won.score);
    }
    totals.SetGameStats(mode, true, won.score, won.moves, won.seconds);
    GameHistory::Instance().Add(
        control != nullptr ? control->HistoryRow(true)
                           : GameHistory::EndedNow(mode, daily, 0, true, won.score, won.moves, won.seconds));
    if (control != nullptr && control->DealNumber() > 0) {
        WinnableStats::Instance().Record(mode, true);
    }
    group.Commit();
    const int currentStatus = -1 + DaysWithScore(scores.Get7DaysTopScore());

    confirmCallback = nullptr;
    playGetCrownAni = false;
    if (daily && !solved) {
        playGetCrownAni = true;
        completedDays += 1;
        if (completedDays == 10 || completedDays == 20 || completedDays == daysInMonth) {
            confirmCallback = [completedDays] {
                platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowDailyWinMedalAniMessage,
                                                                  completedDays);
            };
        } else {
            confirmCallback = [dt, isTopScore] {
                platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowDailyWinCrownAniMessage,
                                                                  dt, isTopScore);
            };
        }
    } else if (currentStatus > lastStatus) {
        playGetCrownAni = true;
        confirmCallback = [currentStatus] {
            platform::Engine::Current().Messenger().Broadcast(MessageDefine::Show7DayWinCrownAniMessage,
                                                              currentStatus);
        };
    }
}

void UIGameWin::SetData() {
    if (!recorded_) {
        RecordWin();
    }
    const Recorded won = *recorded_;
    recorded_.reset();
    SetActive(uiConformBtn != nullptr ? uiConformBtn->Object() : nullptr, won.daily);
    SetActive(uiNewGameBtn != nullptr ? uiNewGameBtn->Object() : nullptr, !won.daily);
    SetText(uiScore, std::to_string(won.score));
    // The clock text of the very seconds recorded, so the panel and the statistics agree.
    SetText(uiTime, Stats::FormatClock(won.seconds));
    SetText(uiMoves, std::to_string(won.moves));
    const std::vector<ScoreData> today = ScoreStats::Instance().GetTodayTopScore();
    SetText(uiTodayBest, std::to_string(today.empty() ? won.score : today.front().score));
    SetText(uiRecord, std::to_string(TotalStats::Instance().GetTotalStats().bestScore));

    StartTask(PlayGetBestRecords(won.newMoves, won.newScore, won.newTime));
    if (won.newMoves || won.newScore || won.newTime) {
        playingAni = true;
    }
    StartTask(WaitForAni());

    if (control != nullptr) {
        control->ShowCards(false);
        control->ShowDailyBottomTip();
    }
}

platform::FrameTask UIGameWin::PlayGetBestRecords(bool move, bool score, bool time) {
    const bool flags[3] = {move, score, time};
    platform::Animation* const animations[3] = {bestMoveAni, bestScoreAni, bestTimeAni};
    for (size_t i = 0; i < 3; ++i) {
        SetActive(i < uiRecordBar.size() ? uiRecordBar[i] : nullptr, flags[i]);
        SetActive(i < uiRecordStar.size() ? uiRecordStar[i] : nullptr, flags[i]);
        if (flags[i] && animations[i] != nullptr) {
            // The mark waits in its clip's first pose (out of sight) until its turn comes.
            animations[i]->Play(kRecordClip);
            animations[i]->Stop();
        }
    }
    co_await platform::WaitSeconds(kRecordDelay);
    bool any = false;
    for (size_t i = 0; i < 3; ++i) {
        if (!flags[i]) {
            continue;
        }
        any = true;
        if (animations[i] != nullptr) {
            animations[i]->Play(kRecordClip);
        }
    }
    if (any) {
        SoundManager::Instance().PlaySound("new_record");
    }
}

platform::FrameTask UIGameWin::WaitForAni() {
    co_await platform::WaitSeconds(kButtonsWait);
    playingAni = false;
}

void UIGameWin::OnConfrimBtn() {
    if (playingAni) {
        return;
    }
    if (playGetCrownAni && confirmCallback) {
        // Cleared first: an announcement is made at most once per win.
        Callback<> announce = std::move(confirmCallback);
        confirmCallback = nullptr;
        announce();
    }
    Show(false);
}

void UIGameWin::OnNewGameBtn() {
    if (playingAni) {
        return;
    }
    // A new deal forfeits the announcement; nothing may send it later from a hidden panel.
    confirmCallback = nullptr;
    Show(false);
    if (control != nullptr) {
        control->StartNewGame();
    }
}

void UIGameWin::OnEscapeKeyDown() {
    OnConfrimBtn();
}

void UIGameWin::OnInviteBtn() {
    if (control == nullptr) {
        return;
    }
    if (!NeedShowInviteLock()) {
        control->SendInvitation();
        return;
    }
    TalkingGameStats::Instance().InviteGameWin();
    control->ShowInviteAdBox([this](bool invited) {
        if (!invited) {
            return;
        }
        platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowFinishInviteMessage);
        SetActive(uiTipInviteGo, NeedShowInviteLock());
    });
}
