// Starting games: new, daily and restarted deals, the free-shuffle test and the dealing task.
#include "flow/game_control.h"

#include "bridges/ad_sdk.h"
#include "bridges/banner_controller.h"
#include "bridges/interstitial_ad_controller.h"
#include "bridges/talking_game_stats.h"
#include "core/message_define.h"
#include "core/utils.h"
#include "flow/card_debug.h"
#include "flow/deal_cards_ani.h"
#include "flow/game_save_data.h"
#include "flow/game_screens.h"
#include "flow/pile_check.h"
#include "flow/solvable_data.h"
#include "flow/winnable_deals.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/messenger/message_hub.h"
#include "platform/tween/tween_position.h"
#include "settings/game_setting.h"
#include "stats/figure_range.h"
#include "stats/game_history.h"
#include "stats/stats.h"
#include "stats/total_stats.h"
#include "stats/winnable_stats.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_site.h"
#include "table/move_history.h"
#include "table/move_rule.h"

#include <cstdio>

namespace {
// Key of the running count of ordinary games. StartNewGame raises it; daily games and restarts
// leave it as it is.
constexpr const char* kPlayCountKey = "play_game_count";

// Reads the clock once and cuts the time to midnight, so that a normal game carries only a date in
// gameDateTime.
platform::DateTime Today() {
    platform::DateTime now = platform::Engine::Current().Clock().Now();
    now.hour = 0;
    now.minute = 0;
    now.second = 0;
    now.millisecond = 0;
    return now;
}

// Takes null as well, because CheckAble2Win passes it the top card of a column that may have none.
bool IsAce(const CardBase* card) {
    return card != nullptr && card->rank == 1;
}
} // namespace

// Builds the name from gameType and gameDateTime, so a daily game of 1 March 2024 gives
// "daily3/1/2024", without leading zeros. Callers that mean the old game must ask before those two
// fields are overwritten.
std::string GameControl::MissionName() const {
    if (gameType == GameType::normal) {
        return "normal";
    }
    char date[16];
    std::snprintf(date, sizeof date, "%d/%d/%d", gameDateTime.month, gameDateTime.day, gameDateTime.year);
    return std::string("daily") + date;
}

// The deal and the restart copy this into drawCount. HistoryRow reads drawCount, not the setting,
// so a switch changed in mid-game does not alter the mode that game is recorded under.
int GameControl::SettingDrawCount() {
    const GameSetting& settings = GameSetting::Instance();
    // Draw three only for exactly 3, as the options switch shows it.
    return settings.cardMode == 3 ? 3 : 1;
}

// Reports the failure under the current mission name, so it has to run before gameType and
// gameDateTime take the new game's values. A game already won is not reported.
void GameControl::AbandonGame() {
    if (!isWin) {
        TalkingGameStats::Instance().FailGame(MissionName());
    }
}

bool GameControl::RefusedDuringOperation(const char* what) {
    if (tableOperation_ == TableOperation::none) {
        return false;
    }
    // Indexed by the value of TableOperation, so the order here must follow the enumerators. A new
    // enumerator needs its name added, or the lookup below runs past the end.
    static const char* const kNames[] = {"nothing", "a deal", "a restart", "the automatic finish",
                                         "the resume of the saved game"};
    platform::Log::Warning(std::string("[GameControl] ") + what +
                           " refused: " + kNames[static_cast<int>(tableOperation_)] + " is still running");
    return true;
}

// Marks the table as busy and hands out a fresh serial. The task started for the operation carries
// that serial and gives it back to EndOperation.
unsigned GameControl::BeginOperation(TableOperation operation) {
    tableOperation_ = operation;
    return ++operationSerial_;
}

void GameControl::EndOperation(unsigned serial) {
    // A task can outlive its operation: the deal ends its own and then still waits half a second,
    // in which another may begin. If the deal held serial 4 and a restart now holds 5, a late end
    // with 4 changes nothing.
    if (serial == operationSerial_) {
        tableOperation_ = TableOperation::none;
    }
}

// Must run before the new deal touches dealNumber_, gameType, drawCount or the statistics, since
// the row is built from their present values. With no game in progress a row already pending is
// left alone.
void GameControl::NoteAbandonedGame() {
    // The loss is recorded when the new deal's first save lands (or when the app leaves during the deal),
    // so that a kill in between leaves the old game saved and not yet counted.
    if (GameInProgress()) {
        // The abandoned game counts in the mode it was played in, with its figures as it was given up.
        Stats::Instance().Pause();
        pendingLoss_ = HistoryRow(false);
        pendingLossWinnable_ = dealNumber_ > 0;
    }
}

void GameControl::RecordAbandonedGame() {
    // The pending row is cleared once written, so a second call finds nothing and the same loss
    // cannot be counted twice.
    if (!pendingLoss_) {
        return;
    }
    // The totals get only the draw mode and the loss, with zeros for the figures; the real score,
    // moves and time go into the history row below.
    TotalStats::Instance().SetGameStats(pendingLoss_->drawMode, false, 0, 0, 0);
    if (pendingLossWinnable_) {
        WinnableStats::Instance().Record(pendingLoss_->drawMode, false);
    }
    GameHistory::Instance().Add(*pendingLoss_);
    pendingLoss_.reset();
    pendingLossWinnable_ = false;
}

GameHistory::Game GameControl::HistoryRow(bool won) const {
    const Stats& stats = Stats::Instance();
    return GameHistory::EndedNow(drawCount, gameType == GameType::daily, dealNumber_, won, stats.Score(),
                                 stats.Moves(), stats.TimeElapse());
}

bool GameControl::WouldGiveUpGame() const {
    // A deal without a single move is replaced without asking. Only the question depends on the
    // moves; NoteAbandonedGame does not look at them.
    return GameInProgress() && Stats::Instance().Moves() > 0;
}

// Runs start at once when nothing would be lost, otherwise only after a yes. Nothing may be
// changed before start runs, as the player can still say no.
void GameControl::AskBeforeGivingUp(Callback<> start) {
    if (!WouldGiveUpGame()) {
        start();
        return;
    }
    // The question stands in front of the deal, so a no leaves the game, its save and the statistics
    // exactly as they were.
    auto answer = [start = std::move(start)](bool yes) {
        if (yes) {
            start();
        }
    };
    if (screens == nullptr || !screens->Ask(Utils::GetLocalizationValue(GIVE_UP_GAME_TIP), answer, true)) {
        platform::Log::Warning("[GameControl] no question box in the scene; the new deal starts unasked");
        answer(true);
    }
}

void GameControl::RequestNewGame() {
    AskBeforeGivingUp([this] { StartNewGame(); });
}

void GameControl::RequestDailyGame(platform::DateTime dt) {
    AskBeforeGivingUp([this, dt] { StartDailyGame(dt); });
}

void GameControl::StartNewGame() {
    // Checked here and not only before the question, because another operation may have begun
    // while the question box was open.
    if (RefusedDuringOperation("a new game")) {
        return;
    }
    const unsigned serial = BeginOperation(TableOperation::deal);
    // The old game is settled first: these two calls read the mode, date and deal number that the
    // lines below overwrite.
    NoteAbandonedGame();
    AbandonGame();
    HideAutoCompleteOffer();
    ShowCards(true);
    gameType = GameType::normal;
    gameDateTime = Today();
    std::optional<CardSolvableRound> round;
    GameSetting& settings = GameSetting::Instance();
    CardDebug& debug = CardDebug::Instance();
    SolvableData& tables = SolvableData::Instance();
    dealNumber_ = 0;
    dealGrade_ = 0;
    if (debug.isDebugOn) {
        round = debug.GetDebugCards();
    } else {
        // The counter stops rising at 6, so firstGames stays false from then on. While it is true,
        // a game without a proven pick takes a round from the table without the random draw below.
        const bool firstGames = settings.firstPlay <= 5;
        if (firstGames) {
            ++settings.firstPlay;
            settings.Save();
        }
        std::optional<WinnableDeals::Pick> pick;
        // A proven deal takes precedence. Only a pick sets dealNumber_ and dealGrade_, and a
        // dealNumber_ above zero is what later makes a loss count in WinnableStats.
        if (settings.winnableOnly == 1) {
            pick = WinnableDeals(tables, platform::Engine::Current().Prefs()).Next(SettingDrawCount());
            if (!pick) {
                platform::Log::Warning("[GameControl] no proven deal to give; this game is dealt as usual");
            }
        }
        if (pick) {
            round = std::move(pick->round);
            dealNumber_ = pick->number;
            dealGrade_ = pick->grade;
        } else if (firstGames || Utils::GetRandomInt(10) >= 4) {
            // An empty ordinary table gives no deal, and the game is then shuffled freely.
            round = tables.GetRandomtRound();
        }
    }
    TalkingGameStats::Instance().NewGame("normal");
    if (screens != nullptr) {
        screens->FlashNewGame(false);
    }
    StartTask(DoStartNewGame2(std::move(round), serial));
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    // The stored count is clamped before one is added, so a value out of range in the preferences
    // is not carried on.
    prefs.SetInt(kPlayCountKey, FigureRange::Add(FigureRange::Clamp(prefs.GetInt(kPlayCountKey, 0)), 1));
    prefs.Save();
}

void GameControl::StartDailyGame(platform::DateTime dt) {
    if (RefusedDuringOperation("the daily game")) {
        return;
    }
    const unsigned serial = BeginOperation(TableOperation::deal);
    NoteAbandonedGame();
    AbandonGame();
    HideAutoCompleteOffer();
    ShowCards(true);
    dealNumber_ = 0;
    dealGrade_ = 0;
    gameType = GameType::daily;
    gameDateTime = dt;
    // Turns the date into the day of the year by adding the lengths of the months before it. 1
    // March 2024 gives 1 + 31 + 29 = 61, while 1 March 2023 gives 60.
    int dayOfYear = dt.day;
    for (int month = 1; month < dt.month; ++month) {
        dayOfYear += platform::DateTime::DaysInMonth(dt.year, month);
    }
    SolvableData& tables = SolvableData::Instance();
    // Winnable deals only: the day's tableau with the stock order the solver won, the same for every
    // player (it wins in both draw modes).
    std::optional<CardSolvableRound> round;
    if (GameSetting::Instance().winnableOnly == 1) {
        round = tables.GetProvenDailyRound(dayOfYear);
        if (!round) {
            platform::Log::Warning("[GameControl] the day's deal has no proven stock order; it is shuffled");
        }
    }
    // Reached with the winnable setting off, or when the day has no proven order.
    if (!round) {
        round = tables.GetDailyRound(dayOfYear);
    }
    TalkingGameStats& stats = TalkingGameStats::Instance();
    stats.NewGame(MissionName());
    stats.PlayDailyGame();
    if (screens != nullptr) {
        screens->FlashNewGame(false);
    }
    StartTask(DoStartNewGame2(std::move(round), serial));
}

// A rough test of a shuffle, not a solver: it looks for an ace on a column top or among the
// undealt cards, for more than one move between columns, and for more than five fits of undealt
// cards on columns. Two of the three are enough. An ace, one column move and six fits give 1 + 0 +
// 1 = 2 and pass; no ace, two moves and five fits give 1 and fail.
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
                // Counts pairs of card and column, so one card that fits two columns adds two.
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
            card->SetMoveDuration(0.2f);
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
            card->SetMoveDuration(duration);
        }
    }
}

// Clears the table, shuffles until CheckAble2Win accepts, lets the animation deal, then saves.
// autoPlaying stays true until the save is committed, and the operation stays open as long.
platform::FrameTask GameControl::DoStartNewGame2(std::optional<CardSolvableRound> round, unsigned serial) {
    const OperationEnd end{this, serial};
    Stats& stats = Stats::Instance();
    if (!stats.IsPaused()) {
        stats.Pause();
    }
    drawCount = SettingDrawCount();
    gameInit = false;
    isWin = false;
    autoPlaying = true;
    stats.Pause();
    stats.Reset();
    cardDraw->Clear();
    cardDeck->Clear();
    StopCelebration();
    ClearMovingList();
    ResetCardsState();
    std::vector<CardBase*> working = deck;
    for (CardSite* site : cardSiteList) {
        site->Clear();
    }
    // Each trial really fills the columns, because CheckAble2Win asks them which cards they
    // accept. The loop also runs when a round was chosen; StartDeal is given both.
    while (true) {
        for (CardAnchor* column : cardAnchorList) {
            column->Clear();
        }
        Utils::Shuffle(working);
        // A copy is dealt from, so that working keeps all the cards in order for StartDeal. Column
        // i takes i + 1 cards: seven columns use 28, leaving 24 of a 52-card deck.
        std::vector<CardBase*> rest = working;
        for (size_t i = 0; i < cardAnchorList.size(); ++i) {
            std::vector<CardBase*> cards(rest.begin(), rest.begin() + static_cast<long>(i + 1));
            rest.erase(rest.begin(), rest.begin() + static_cast<long>(i + 1));
            cardAnchorList[i]->AddCards(cards);
        }
        if (CheckAble2Win(rest, cardAnchorList)) {
            break;
        }
        // One trial per frame, so a run of rejected shuffles does not hold up the display.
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
        // The old game's loss, the restart snapshot and the new deal's first save land together: a kill
        // at any moment leaves either the old game, saved and not counted, or the new one.
        platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
        RecordAbandonedGame();
        SetEmptyHistory();
        GameSaveData& save = GameSaveData::Instance();
        MoveHistory::Instance().Clear();
        // The piles are stored under their type, and DoRestartGame loads them by the same keys.
        // This has to be the untouched deal, before any move.
        save.Save(cardDeck->type, cardDeck->ToJsonString());
        for (CardAnchor* column : cardAnchorList) {
            save.Save(column->type, column->ToJsonString());
        }
        SaveHistory();
        group.Commit();
    }
    autoPlaying = false;
    // Ended before the wait below, so the banner's half second does not make the table refuse a
    // new game.
    EndOperation(serial);
    AnnounceDeal();
    co_await platform::WaitSeconds(0.5);
    BannerController& banner = BannerController::Instance();
    ShowBanner(banner.ShowBanner());
}

// Both numbers are zero for a deal that did not come from a WinnableDeals pick, daily games
// included.
void GameControl::AnnounceDeal() {
    platform::Engine::Current().Messenger().Broadcast<int, int>(MessageDefine::ShowDealMessage, dealNumber_,
                                                                dealGrade_);
}

// Deals the same cards again. Unlike a new game it does not call NoteAbandonedGame, so this path
// adds no loss to the totals or the history.
void GameControl::RestartGame() {
    if (RefusedDuringOperation("a restart")) {
        return;
    }
    const unsigned serial = BeginOperation(TableOperation::restart);
    AbandonGame();
    HideAutoCompleteOffer();
    TalkingGameStats::Instance().NewGame(MissionName());
    StartTask(DoRestartGame(serial));
}

platform::FrameTask GameControl::DoRestartGame(unsigned serial) {
    // The early co_return below has no EndOperation call of its own; closing the operation there
    // is left to this object.
    const OperationEnd end{this, serial};
    GameSaveData& save = GameSaveData::Instance();
    // The whole snapshot is read and checked before any pile is cleared, so a refusal leaves the
    // table as it was.
    const std::string jDeck = save.Load(cardDeck->type);
    std::vector<std::string> jAnchor;
    for (CardAnchor* column : cardAnchorList) {
        jAnchor.push_back(save.Load(column->type));
    }
    std::vector<std::string> all = jAnchor;
    // An empty deck entry is kept out of the check, and the stock then simply stays cleared.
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
    InterstitialAdController& interstitial = InterstitialAdController::Instance();
    const bool show = interstitial.ShowNewGameInterstitialAd();
    MoveHistory::Instance().Clear();
    // A restart is a new deal of the same cards: it takes the draw mode chosen meanwhile.
    drawCount = SettingDrawCount();
    cardDeck->Clear();
    cardDraw->Clear();
    for (CardAnchor* column : cardAnchorList) {
        column->Clear();
    }
    for (CardSite* site : cardSiteList) {
        site->Clear();
    }
    // Has to come before the piles are read back: it resets position, face and slot of every card
    // in the deck and would overwrite what the snapshot restores.
    ResetCardsState();
    if (show) {
        AdSdk::Instance().showSmartInterstitial();
    }
    if (!jDeck.empty()) {
        cardDeck->FromJsonString(jDeck, deck);
    }
    for (size_t i = 0; i < cardAnchorList.size(); ++i) {
        // jAnchor was filled in the order of cardAnchorList, so the same index means the same
        // column.
        cardAnchorList[i]->FromJsonString(jAnchor[i], deck);
    }
    co_await platform::NextFrame();
    Stats::Instance().Reset();
    {
        // The restarted deal replaces the saved game in one step.
        platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
        SetEmptyHistory();
        SaveHistory();
        group.Commit();
    }
    autoPlaying = false;
    EndOperation(serial);
    for (CardSlot* pile : MoveRule::Instance().allCardSlot) {
        pile->SetRefresh();
    }
    interstitial.IncresePopTimes();
}
