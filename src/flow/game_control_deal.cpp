// Starting games: new, daily and restarted deals, the free-shuffle test and the dealing task.
#include "flow/game_control.h"

#include "bridges/ad_sdk.h"
#include "bridges/banner_controller.h"
#include "bridges/interstitial_ad_controller.h"
#include "bridges/talking_game_stats.h"
#include "core/utils.h"
#include "flow/card_debug.h"
#include "flow/deal_cards_ani.h"
#include "flow/game_save_data.h"
#include "flow/pile_check.h"
#include "flow/solvable_data.h"
#include "flow/ui_control.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween_position.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "stats/total_stats.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_site.h"
#include "table/move_history.h"
#include "table/move_rule.h"
#include "ui/ui_bottom.h"

#include <cstdio>

namespace {
constexpr const char* kPlayCountKey = "play_game_count";

platform::DateTime Today() {
    platform::DateTime now = platform::Engine::Current().Clock().Now();
    now.hour = 0;
    now.minute = 0;
    now.second = 0;
    now.millisecond = 0;
    return now;
}

bool IsAce(const CardBase* card) {
    return card != nullptr && card->rank == 1;
}
} // namespace

std::string GameControl::MissionName() const {
    if (gameType == GameType::normal) {
        return "normal";
    }
    char date[16];
    std::snprintf(date, sizeof date, "%d/%d/%d", gameDateTime.month, gameDateTime.day, gameDateTime.year);
    return std::string("daily") + date;
}

void GameControl::AbandonGame() {
    if (!isWin) {
        if (TalkingGameStats* stats = TalkingGameStats::Instance()) {
            stats->FailGame(MissionName());
        }
    }
}

void GameControl::StartNewGame() {
    AbandonGame();
    ShowCards(true);
    gameType = GameType::normal;
    gameDateTime = Today();
    std::optional<CardSolvableRound> round;
    GameSetting* settings = GameSetting::Instance();
    CardDebug* debug = CardDebug::Instance();
    SolvableData* tables = SolvableData::Instance();
    if (debug != nullptr && debug->isDebugOn) {
        round = debug->GetDebugCards();
    } else if (settings != nullptr && settings->firstPlay <= 5) {
        ++settings->firstPlay;
        settings->Save();
        round = tables != nullptr ? tables->GetRandomtRound() : std::nullopt;
    } else if (Utils::GetRandomInt(10) >= 4) {
        // An empty ordinary table gives no deal, and the game is then shuffled freely.
        round = tables != nullptr ? tables->GetRandomtRound() : std::nullopt;
    }
    if (TalkingGameStats* stats = TalkingGameStats::Instance()) {
        stats->NewGame("normal");
    }
    if (uiControl != nullptr && uiControl->bottom != nullptr) {
        uiControl->bottom->ShowFlashing(false);
    }
    StartTask(DoStartNewGame2(std::move(round)));
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    prefs.SetInt(kPlayCountKey, prefs.GetInt(kPlayCountKey, 0) + 1);
    prefs.Save();
}

void GameControl::StartDailyGame(platform::DateTime dt) {
    AbandonGame();
    ShowCards(true);
    gameType = GameType::daily;
    gameDateTime = dt;
    int dayOfYear = dt.day;
    for (int month = 1; month < dt.month; ++month) {
        dayOfYear += platform::DateTime::DaysInMonth(dt.year, month);
    }
    SolvableData* tables = SolvableData::Instance();
    std::optional<CardSolvableRound> round =
        tables != nullptr ? tables->GetDailyRound(dayOfYear) : std::nullopt;
    if (TalkingGameStats* stats = TalkingGameStats::Instance()) {
        stats->NewGame(MissionName());
        stats->PlayDailyGame();
    }
    if (uiControl != nullptr && uiControl->bottom != nullptr) {
        uiControl->bottom->ShowFlashing(false);
    }
    StartTask(DoStartNewGame2(std::move(round)));
}

bool GameControl::CheckAble2Win(const std::vector<CardBase*>& deck,
                                const std::vector<CardAnchor*>& anchorList) {
    int aces = 0;
    for (CardAnchor* column : anchorList) {
        aces += IsAce(column->GetTopCard()) ? 1 : 0;
    }
    for (const CardBase* card : deck) {
        aces += IsAce(card) ? 1 : 0;
    }
    int rowMoves = 0;
    for (CardAnchor* from : anchorList) {
        CardBase* top = from->GetTopCard();
        if (top == nullptr) {
            continue;
        }
        for (CardAnchor* to : anchorList) {
            if (to != from && to->CanDropCard(top)) {
                ++rowMoves;
            }
        }
    }
    int deckMoves = 0;
    for (CardBase* card : deck) {
        for (CardAnchor* column : anchorList) {
            if (column->CanDropCard(card)) {
                ++deckMoves;
            }
        }
    }
    const int points = (aces > 0 ? 1 : 0) + (rowMoves > 1 ? 1 : 0) + (deckMoves > 5 ? 1 : 0);
    return points >= 2;
}

void GameControl::ResetCardsState() {
    for (CardBase* card : deck) {
        if (card->tweenPosition != nullptr) {
            card->tweenPosition->duration = 0.2f;
        }
        card->SetPosition({});
        card->Flip(false, false);
        card->SetSlot(nullptr);
        card->state = CardBase::State::ide;
    }
}

void GameControl::ResetCardDuration(float duration) {
    for (CardBase* card : deck) {
        if (card->tweenPosition != nullptr) {
            card->tweenPosition->duration = duration;
        }
    }
}

platform::FrameTask GameControl::DoStartNewGame2(std::optional<CardSolvableRound> round) {
    Stats* stats = Stats::Instance();
    if (stats != nullptr && !stats->IsPaused()) {
        stats->Pause();
    }
    if (GameInProgress()) {
        if (TotalStats* totals = TotalStats::Instance()) {
            const GameSetting* settings = GameSetting::Instance();
            totals->SetGameStats(settings != nullptr ? settings->cardMode : 1, false, 0, 0, 0);
        }
    }
    gameInit = false;
    isWin = false;
    autoPlaying = true;
    if (stats != nullptr) {
        stats->Pause();
        stats->Reset();
    }
    cardDraw->Clear();
    cardDeck->Clear();
    ClearMovingList();
    ResetCardsState();
    std::vector<CardBase*> working = deck;
    for (CardSite* site : cardSiteList) {
        site->Clear();
    }
    while (true) {
        for (CardAnchor* column : cardAnchorList) {
            column->Clear();
        }
        Utils::Shuffle(working);
        std::vector<CardBase*> rest = working;
        for (size_t i = 0; i < cardAnchorList.size(); ++i) {
            std::vector<CardBase*> cards(rest.begin(), rest.begin() + static_cast<long>(i + 1));
            rest.erase(rest.begin(), rest.begin() + static_cast<long>(i + 1));
            cardAnchorList[i]->AddCards(cards);
        }
        if (CheckAble2Win(rest, cardAnchorList)) {
            break;
        }
        co_await platform::NextFrame();
    }
    for (CardAnchor* column : cardAnchorList) {
        column->Clear();
    }
    // The trial's additions named the columns as the cards' piles; the deal names them again.
    for (CardBase* card : deck) {
        card->SetSlot(nullptr);
    }
    ResetCardDuration(0.1f);
    if (dealCardAni != nullptr) {
        dealCardAni->StartDeal(working, cardDeck, cardAnchorList, std::move(round));
        while (!dealCardAni->finish) {
            co_await platform::NextFrame();
        }
    } else {
        platform::Log::Error("[GameControl] the scene has no dealing animation; nothing dealt");
    }
    ResetCardDuration(0.2f);
    for (CardAnchor* column : cardAnchorList) {
        column->SetRefresh();
    }
    cardDeck->SetRefresh();
    {
        // The cleared saved game and the restart snapshot land together, so a crash cannot leave a
        // snapshot mixed from two deals.
        platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
        GameSaveData* save = GameSaveData::Instance();
        save->Save(Stats::saveDataName(), "");
        MoveHistory::Instance()->Clear();
        save->Save(cardDeck->type, cardDeck->ToJsonString());
        for (CardAnchor* column : cardAnchorList) {
            save->Save(column->type, column->ToJsonString());
        }
        group.Commit();
    }
    autoPlaying = false;
    co_await platform::WaitSeconds(0.5);
    if (BannerController* banner = BannerController::Instance()) {
        ShowBanner(banner->ShowBanner());
    }
}

void GameControl::RestartGame() {
    AbandonGame();
    HideAutoCompleteOffer();
    if (TalkingGameStats* stats = TalkingGameStats::Instance()) {
        stats->NewGame(MissionName());
    }
    StartTask(DoRestartGame());
}

platform::FrameTask GameControl::DoRestartGame() {
    GameSaveData* save = GameSaveData::Instance();
    const std::string jDeck = save->Load(cardDeck->type);
    std::vector<std::string> jAnchor;
    for (CardAnchor* column : cardAnchorList) {
        jAnchor.push_back(save->Load(column->type));
    }
    std::vector<std::string> all = jAnchor;
    if (!jDeck.empty()) {
        all.push_back(jDeck);
    }
    // A damaged snapshot would put cards on the table twice; the game on the table is kept instead.
    if (!PileCheck::CardsOnceEach(all, false)) {
        platform::Log::Warning("[GameControl] the restart snapshot is damaged; the game is not restarted");
        co_return;
    }
    // The table is rebuilt over a frame; the player keeps off it meanwhile.
    autoPlaying = true;
    InterstitialAdController* interstitial = InterstitialAdController::Instance();
    const bool show = interstitial != nullptr && interstitial->ShowNewGameInterstitialAd();
    MoveHistory::Instance()->Clear();
    cardDeck->Clear();
    cardDraw->Clear();
    for (CardAnchor* column : cardAnchorList) {
        column->Clear();
    }
    for (CardSite* site : cardSiteList) {
        site->Clear();
    }
    ResetCardsState();
    if (show) {
        if (AdSdk* ads = AdSdk::Instance()) {
            ads->showSmartInterstitial();
        }
    }
    if (!jDeck.empty()) {
        cardDeck->FromJsonString(jDeck, deck);
    }
    for (size_t i = 0; i < cardAnchorList.size(); ++i) {
        cardAnchorList[i]->FromJsonString(jAnchor[i], deck);
    }
    co_await platform::NextFrame();
    if (Stats* stats = Stats::Instance()) {
        stats->Reset();
    }
    SetEmptyHistory();
    autoPlaying = false;
    for (CardSlot* pile : MoveRule::Instance()->allCardSlot) {
        pile->SetRefresh();
    }
    if (interstitial != nullptr) {
        interstitial->IncresePopTimes();
    }
}
