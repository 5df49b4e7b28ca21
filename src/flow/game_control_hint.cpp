#include "flow/game_control.h"

#include "core/utils.h"
#include "flow/ui_hint.h"
#include "platform/engine.h"
#include "platform/time/time.h"
#include "platform/ui/panel.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/hint_move_ctrl.h"
#include "table/move_rule.h"

#include <algorithm>

namespace {
// Seconds without a touch after which the timer shows an automatic hint (more than this many).
constexpr int kQuietSeconds = 5;
// How far apart the frame reckons the cards of a hinted run.
constexpr int kRunStep = 50;
// The ghost copies let the real cards show through.
constexpr float kGhostAlpha = 0.7f;
} // namespace

void GameControl::ShowHint() {
    // A ghost ending during a deal or the automatic finish would hand the table back too early.
    if (autoPlaying || isWin) {
        return;
    }
    DoShowHint(false);
}

platform::FrameTask GameControl::HintTimer() {
    // The ticks keep one steady phase, so that no whole second of the clock is skipped over time.
    double nextTick = platform::Time::RealTime() + 1;
    while (true) {
        co_await platform::WaitRealSeconds(nextTick - platform::Time::RealTime());
        // After a long stall (the app in the background) the ticks start afresh instead of catching up.
        nextTick = std::max(nextTick + 1, platform::Time::RealTime() + 0.5);
        const GameSetting& settings = GameSetting::Instance();
        const Stats& stats = Stats::Instance();
        if (settings.hint != 1 || stats.IsPaused() || autoPlaying) {
            continue;
        }
        const int now = Utils::GetUnixTime();
        if (now - lastInputTimeStamp > kQuietSeconds && lastHintTimeStamp < lastInputTimeStamp) {
            lastHintTimeStamp = now;
            DoShowHint(true);
        }
    }
}

void GameControl::DoShowHint(bool isAuto) {
    if (uiHint == nullptr || uiHint->IsShowing()) {
        return;
    }
    if (!OnShowSiteHint(isAuto)) {
        OnShowSmartMoveHint(isAuto);
    }
}

bool GameControl::OnShowSiteHint(bool isAuto) {
    MoveRule& rules = MoveRule::Instance();
    for (CardAnchor* column : cardAnchorList) {
        CardBase* top = column->GetTopCard();
        CardSlot* target = nullptr;
        if (top != nullptr && rules.SmartMoveSite(top, column, target)) {
            PlayShowHintAni({top}, target, isAuto);
            return true;
        }
    }
    if (cardDraw != nullptr) {
        CardBase* top = cardDraw->GetTopCard();
        CardSlot* target = nullptr;
        if (top != nullptr && rules.SmartMoveSite(top, cardDraw, target)) {
            PlayShowHintAni({top}, target, isAuto);
            return true;
        }
    }
    return false;
}

bool GameControl::OnShowSmartMoveHint(bool isAuto) {
    MoveRule& rules = MoveRule::Instance();
    for (CardAnchor* column : cardAnchorList) {
        const std::vector<CardBase*> run = column->GetFlippedCards();
        CardSlot* target = nullptr;
        // A run going to an empty column only changes places; it is never suggested.
        if (!run.empty() && rules.SmartMove(run, column, target) && target->Count() > 0) {
            PlayShowHintAni(run, target, isAuto);
            return true;
        }
    }
    if (cardDraw != nullptr) {
        CardBase* top = cardDraw->GetTopCard();
        CardSlot* target = nullptr;
        if (top != nullptr && rules.SmartMove({top}, cardDraw, target)) {
            PlayShowHintAni({top}, target, isAuto);
            return true;
        }
    }
    if (cardDeck == nullptr) {
        return false;
    }
    CardBase* card = cardDeck->GetTopCard();
    if (card == nullptr && cardDraw != nullptr) {
        card = cardDraw->GetTopCard();
    }
    if (card == nullptr) {
        return false;
    }
    const std::vector<platform::Vec3> place = cardDeck->GetEmptyPosition(1);
    PlayShiningHintAni(card->Width(), card->Height(), place.empty() ? cardDeck->GetPosition() : place[0]);
    return true;
}

void GameControl::PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot* target, bool isAuto) {
    if (cardList.empty()) {
        return;
    }
    const CardBase* first = cardList.front();
    const int width = first->Width();
    const int height = first->Height();
    platform::Vec3 position = first->GetPosition();
    const int extra = kRunStep * static_cast<int>(cardList.size() - 1);
    uiHint->Show(true);
    uiHint->SetSize(width, height + extra);
    if (cardList.size() > 1) {
        // Centred on the fanned run.
        position.y -= static_cast<float>(extra / 2);
    }
    uiHint->SetPosition(position);
    if (isAuto) {
        uiHint->PlayShiningAni(true);
        return;
    }
    hintCardList.clear();
    for (CardBase* card : cardList) {
        if (CardBase* copy = card->Duplicate()) {
            if (copy->depthPanel != nullptr) {
                copy->depthPanel->SetAlpha(kGhostAlpha);
            }
            hintCardList.push_back(copy);
        }
    }
    hintCtrl->sourceSlot = target;
    autoPlaying = true;
    hintCtrl->HintMove(hintCardList, uiHint->Object(), [this](HintMoveCtrl::State) {
        auto& scenes = platform::Engine::Current().Scenes();
        for (CardBase* copy : hintCardList) {
            scenes.Destroy(copy->Object());
        }
        uiHint->Show(false);
        hintCardList.clear();
        autoPlaying = false;
    });
}

void GameControl::PlayShiningHintAni(int width, int height, const platform::Vec3& position) {
    uiHint->Show(true);
    uiHint->SetSize(width, height);
    uiHint->SetPosition(position);
    uiHint->PlayShiningAni(true);
}

void GameControl::StartHintTimer() {
    StartTask(HintTimer());
}

void GameControl::HideHintFrame() {
    if (uiHint != nullptr) {
        uiHint->Show(false);
    }
}
