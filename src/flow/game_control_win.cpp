#include "flow/game_control.h"

#include "flow/game_screens.h"
#include "flow/ui_auto_complete.h"
#include "flow/win_celebration.h"
#include "platform/engine.h"
#include "settings/game_setting.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_site.h"
#include "table/hint_move_ctrl.h"
#include "table/move.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"

namespace {
// The finish flies its cards twice as fast as a tap move.
constexpr float kFinishSpeedRate = 2;
} // namespace

bool GameControl::AtGamePoint() const {
    if (isWin) {
        return false;
    }
    for (const CardAnchor* column : cardAnchorList) {
        if (column->HaveUnflipCard()) {
            return false;
        }
    }
    if (drawCount == 1) {
        return true;
    }
    return cardDeck != nullptr && cardDeck->Count() == 0 && cardDraw != nullptr && cardDraw->Count() <= 1;
}

bool GameControl::CheckGamePoint() {
    const bool reached = !autoPlaying && AtGamePoint();
    if (uiAutoComplete == nullptr) {
        return reached;
    }
    if (!reached) {
        uiAutoComplete->Show(false, nullptr);
        return false;
    }
    if (uiAutoComplete->IsShowing()) {
        return true;
    }
    uiAutoComplete->Show(true, [this](bool confirmed) {
        // The offer can outlive its table (a table laid by a script leaves it up): a confirm on a table that
        // is busy or no longer at the game point is ignored. A running hint ghost only delays the
        // finish.
        const bool ghost = hintCtrl->state != HintMoveCtrl::State::none;
        if (confirmed && AtGamePoint() && (!autoPlaying || ghost) && !RefusedDuringOperation("the finish")) {
            autoPlaying = true;
            StartTask(DoAutoPlaying(BeginOperation(TableOperation::finish)));
        }
    });
    uiAutoComplete->SetLayout();
    return true;
}

bool GameControl::CheckGameWin() {
    if (isWin) {
        return true;
    }
    if (cardSiteList.size() != 4) {
        return false;
    }
    for (CardSite* site : cardSiteList) {
        const CardBase* top = site->GetTopCard();
        if (top == nullptr || top->rank != 13) {
            return false;
        }
    }
    isWin = true;
    autoPlaying = false;
    if (uiAutoComplete != nullptr && uiAutoComplete->IsShowing()) {
        uiAutoComplete->Show(false, nullptr);
    }
    if (screens != nullptr) {
        screens->ShowWin();
    }
    return true;
}

platform::FrameTask GameControl::DoAutoPlaying(unsigned serial) {
    const OperationEnd end{this, serial};
    if (hintCtrl->state != HintMoveCtrl::State::none) {
        // A hint ghost hands the table back when it ends; the finish takes it again after that.
        co_await platform::WaitUntil([this] { return hintCtrl->state == HintMoveCtrl::State::none; });
        if (isWin) {
            co_return;
        }
        autoPlaying = true;
    }
    MoveRule& rules = MoveRule::Instance();
    // Stock actions since a card was last played. At the game point a card comes up within one round of
    // the stock; far more rounds with nothing played mean a table that cannot be finished (a damaged
    // saved game, or the draw mode changed meanwhile), and the table is handed back to the player.
    int idleStockActions = 0;
    while (!isWin && autoPlaying) {
        while (!movingList.empty()) {
            std::shared_ptr<MoveCardCtrl> mover = movingList.front();
            mover->OnUpdate();
            co_await platform::NextFrame();
            if (mover->state == MoveCardCtrl::State::none && !movingList.empty() &&
                movingList.front() == mover) {
                movingList.erase(movingList.begin());
            }
        }
        if (CheckGameWin()) {
            co_return;
        }
        bool played = false;
        if (cardDraw != nullptr && cardDraw->Count() > 0) {
            CardBase* top = cardDraw->PopTopCard(false);
            CardSlot* target = nullptr;
            if (rules.SmartMoveSite(top, cardDraw, target)) {
                PlayCardToSite(cardDraw, top, target);
                played = true;
            }
        }
        if (!played) {
            for (CardAnchor* column : cardAnchorList) {
                CardBase* top = column->PopTopCard(false);
                CardSlot* target = nullptr;
                if (top != nullptr && rules.SmartMoveSite(top, column, target)) {
                    PlayCardToSite(column, top, target);
                    played = true;
                    break;
                }
            }
        }
        if (played) {
            idleStockActions = 0;
            continue;
        }
        const int stockCards =
            (cardDeck != nullptr ? cardDeck->Count() : 0) + (cardDraw != nullptr ? cardDraw->Count() : 0);
        const bool canRecycle = cardDraw != nullptr && cardDraw->Count() >= 2;
        if (cardDeck == nullptr || (cardDeck->Count() == 0 && !canRecycle) ||
            ++idleStockActions > 3 * (stockCards + 1)) {
            platform::Log::Warning("[GameControl] the automatic finish found no card to play; it stops");
            autoPlaying = false;
            co_return;
        }
        if (cardDeck->Count() > 0) {
            cardDeck->OnTapCard(cardDeck->GetLastCard());
        } else {
            // What a release on the empty stock does; the stock's own press handler ignores a busy table.
            cardDraw->RecycleCards();
            cardDeck->SetRefresh();
        }
        co_await platform::NextFrame();
    }
}

void GameControl::PlayCardToSite(CardSlot* source, CardBase* card, CardSlot* target) {
    MoveHistory::Instance().Add(
        Move::CreateMove(source->anchorIndex, target->anchorIndex, 1, false, 0, false));
    auto mover = std::make_shared<MoveCardCtrl>(target);
    mover->speedRate = kFinishSpeedRate;
    target->AddCards({card});
    mover->SmartMove({card}, [target](MoveCardCtrl::State) { target->Refresh(); });
    movingList.push_back(mover);
    source->PopCards(1);
}

void GameControl::StopCelebration() {
    if (celebration != nullptr) {
        celebration->Stop();
    }
}

void GameControl::ClearMovingList() {
    movingList.clear();
}

void GameControl::HideAutoCompleteOffer() {
    if (uiAutoComplete != nullptr) {
        uiAutoComplete->Show(false, nullptr);
    }
}
