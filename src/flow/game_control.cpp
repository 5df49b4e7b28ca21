#include "flow/game_control.h"

#include "platform/engine.h"
#include "platform/static_state.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_site.h"
#include "table/hint_move_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"
#include "table/table_sound.h"

GameControl* GameControl::gameControl = nullptr;

GameControl::GameControl() {
    static const bool registered = [] {
        platform::StaticState::Register([] { gameControl = nullptr; });
        return true;
    }();
    (void)registered;
}

GameControl::~GameControl() {
    if (gameControl == this) {
        gameControl = nullptr;
    }
}

void GameControl::Awake() {
    platform::Engine::Current().SetTargetFrameRate(60);
    gameControl = this;
    gameInit = true;
    isWin = false;
    autoPlaying = false;
    hintCtrl = std::make_unique<HintMoveCtrl>();
    MoveRule* rules = MoveRule::Instance();
    rules->Init();
    cardDraw = rules->GetCardDraw();
    cardDeck = rules->GetCardDeck();
    cardSiteList = rules->GetCardSites();
    cardAnchorList = rules->GetCardAnchor();
    CreateCards();
    SetLayout();
}

void GameControl::CreateCards() {
    deck.clear();
    if (uiCardsContainerGo == nullptr) {
        platform::Log::Error("[GameControl] the scene has no card container; no cards made");
        return;
    }
    const GameSetting* settings = GameSetting::Instance();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            CardBase* card = CardBase::Create(uiCardsContainerGo);
            if (card == nullptr) {
                platform::Log::Error("[GameControl] the card template is missing");
                return;
            }
            card->SetCard(static_cast<CardBase::Suit>(suit), rank, false);
            card->SetCardBack(settings != nullptr ? settings->cardback : "Card-Back-BG-01");
            card->SetStyle(settings != nullptr ? settings->style : 0);
            deck.push_back(card);
        }
    }
}

void GameControl::SetLayout() {
    const auto& slots = MoveRule::Instance()->allCardSlot;
    for (size_t i = 0; i < slots.size() && i < allCardSlot.size(); ++i) {
        if (slots[i] != nullptr && allCardSlot[i] != nullptr) {
            slots[i]->SetParent(allCardSlot[i]);
        }
    }
}

void GameControl::ShowCards(bool show) {
    if (uiCardsContainerGo != nullptr) {
        uiCardsContainerGo->SetActive(show);
    }
}

bool GameControl::CheckGameWin() {
    if (isWin) {
        return true;
    }
    if (cardSiteList.size() != 4) {
        return false;
    }
    for (const CardSite* site : cardSiteList) {
        if (site->Count() != 13) {
            return false;
        }
    }
    // The win screen opens from here once it exists.
    isWin = true;
    autoPlaying = false;
    return true;
}

bool GameControl::CheckGamePoint() {
    // The automatic finish comes with the controller's game flow; until then there is nothing to offer.
    return false;
}

void GameControl::UndoMove() {
    if (autoPlaying || isWin) {
        return;
    }
    const std::optional<Move> move = MoveHistory::Instance()->Pop();
    if (!move) {
        return;
    }
    TableSound::Play("undo");
    const auto& slots = MoveRule::Instance()->allCardSlot;
    if (move->to >= 0 && static_cast<size_t>(move->to) < slots.size() &&
        slots[static_cast<size_t>(move->to)]) {
        slots[static_cast<size_t>(move->to)]->ReverseMove(*move);
    } else {
        platform::Log::Warning("[GameControl] an undone move names no pile " + std::to_string(move->to));
    }
    if (move->score >= 1) {
        Stats::Instance()->MinusScore(move->score);
    }
}

void GameControl::Update() {
    hintCtrl->OnUpdate();
}

void GameControl::OnDestroy() {
    if (gameControl == this) {
        gameControl = nullptr;
    }
}
