// Saving the game in progress and resuming it at the next start.
#include "flow/game_control.h"

#include "flow/game_save_data.h"
#include "flow/game_screens.h"
#include "flow/pile_check.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "stats/stats.h"
#include "table/card_anchor.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_site.h"
#include "table/move_history.h"

#include <cstdio>
#include <optional>

namespace {
constexpr const char* kPrefix = "SaveHistory_";
constexpr const char* kTypeKey = "SaveHistory_GameType";
constexpr const char* kDateKey = "SaveHistory_DateTime";
// The saved game's draw mode; saves written before it was kept play in the mode of the settings.
constexpr const char* kCardModeKey = "SaveHistory_CardMode";
// The saved game's proven deal as "number grade"; empty for any other game.
constexpr const char* kDealKey = "SaveHistory_Deal";

std::string DateText(const platform::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

// Reads exactly "MM/dd/yyyy" of a real calendar date.
std::optional<platform::DateTime> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') {
        return std::nullopt;
    }
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    platform::DateTime date;
    date.month = std::stoi(text.substr(0, 2));
    date.day = std::stoi(text.substr(3, 2));
    date.year = std::stoi(text.substr(6, 4));
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > platform::DateTime::DaysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}
} // namespace

void GameControl::SaveHistory() {
    // While a deal or a resume is still putting cards on the table the piles do not hold the game; writing
    // them would replace the saved game with a broken one.
    int onTable = cardDeck->Count() + cardDraw->Count();
    for (const CardAnchor* column : cardAnchorList) {
        onTable += column->Count();
    }
    for (const CardSite* site : cardSiteList) {
        onTable += site->Count();
    }
    if (onTable != static_cast<int>(deck.size()) || deck.size() != 52) {
        platform::Log::Warning("[GameControl] the table is being laid out; the saved game is left as it was");
        return;
    }
    // One group: a crash part-way leaves the previous saved game whole rather than a mix of two.
    platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
    GameSaveData& save = GameSaveData::Instance();
    save.Save(Stats::saveDataName(), Stats::Instance().ToJsonString());
    for (CardAnchor* column : cardAnchorList) {
        save.Save(kPrefix + column->type, column->ToJsonString());
    }
    for (CardSite* site : cardSiteList) {
        save.Save(kPrefix + site->type, site->ToJsonString());
    }
    save.Save(kPrefix + cardDraw->type, cardDraw->ToJsonString());
    save.Save(kPrefix + cardDeck->type, cardDeck->ToJsonString());
    save.Save(kTypeKey, std::to_string(static_cast<int>(gameType)));
    save.Save(kDateKey, DateText(gameDateTime));
    save.Save(kCardModeKey, std::to_string(drawCount));
    save.Save(kDealKey,
              dealNumber_ > 0 ? std::to_string(dealNumber_) + " " + std::to_string(dealGrade_) : "");
    if (group.Commit()) {
        savedRevision_ = triedRevision_ = MoveHistory::Instance().Revision();
    }
}

void GameControl::SaveAfterMove() {
    const unsigned revision = MoveHistory::Instance().Revision();
    if (revision == triedRevision_ || !GameInProgress() || autoPlaying || TableOperationRunning()) {
        return;
    }
    triedRevision_ = revision;
    Stats::Instance().Bank();
    SaveHistory();
}

bool GameControl::Saved() const {
    return !GameInProgress() || MoveHistory::Instance().Revision() == savedRevision_;
}

bool GameControl::LoadGame() {
    GameSaveData& save = GameSaveData::Instance();
    const std::string jStats = save.Load(Stats::saveDataName());
    if (jStats.empty()) {
        return false;
    }
    const std::string jDeck = save.Load(kPrefix + cardDeck->type);
    const std::string jDraw = save.Load(kPrefix + cardDraw->type);
    std::vector<std::string> jAnchor;
    for (CardAnchor* column : cardAnchorList) {
        jAnchor.push_back(save.Load(kPrefix + column->type));
    }
    std::vector<std::string> jSite;
    for (CardSite* site : cardSiteList) {
        jSite.push_back(save.Load(kPrefix + site->type));
    }
    const std::string type = save.Load(kTypeKey);
    const std::optional<platform::DateTime> date = ParseDate(save.Load(kDateKey));

    std::vector<std::string> piles = jAnchor;
    piles.insert(piles.end(), jSite.begin(), jSite.end());
    piles.push_back(jDraw);
    piles.push_back(jDeck);
    // Anything short of a whole, consistent game is thrown away: resuming it would corrupt the table.
    const bool whole = (type == "0" || type == "1") && date && platform::FromJson<Stats::StatsData>(jStats) &&
                       PileCheck::CardsOnceEach(piles, true);
    if (!whole) {
        platform::Log::Warning("[GameControl] the saved game is damaged; it is discarded");
        SetEmptyHistory();
        return false;
    }
    gameType = type == "1" ? GameType::daily : GameType::normal;
    gameDateTime = *date;
    const std::string mode = save.Load(kCardModeKey);
    drawCount = mode == "3" ? 3 : mode == "1" ? 1 : SettingDrawCount();
    if (!mode.empty() && mode != "1" && mode != "3") {
        platform::Log::Warning("[GameControl] the saved game's draw mode \"" + mode +
                               "\" is not 1 or 3; it plays in the mode of the settings");
    }
    // A damaged deal entry only loses the deal's label and its place in the winnable-deal figures.
    dealNumber_ = 0;
    dealGrade_ = 0;
    int number = 0;
    int grade = 0;
    const std::string deal = save.Load(kDealKey);
    if (std::sscanf(deal.c_str(), "%d %d", &number, &grade) == 2 && number > 0 && grade >= 1 && grade <= 5) {
        dealNumber_ = number;
        dealGrade_ = grade;
    } else if (!deal.empty()) {
        platform::Log::Warning("[GameControl] the saved game's deal \"" + deal + "\" is not understood");
    }
    gameInit = false;
    if (screens != nullptr) {
        screens->FlashNewGame(false);
    }
    StartTask(DoLoadGame2(jStats, jDeck, jDraw, jSite, jAnchor, BeginOperation(TableOperation::resume)));
    return true;
}

platform::FrameTask GameControl::DoLoadGame2(std::string jStats, std::string jDeck, std::string jDraw,
                                             std::vector<std::string> jSite, std::vector<std::string> jAnchor,
                                             unsigned serial) {
    const OperationEnd end{this, serial};
    isWin = false;
    autoPlaying = false;
    StopCelebration();
    ClearMovingList();
    ShowCards(true);
    co_await platform::NextFrame();
    MoveHistory::Instance().Clear();
    // The store holds the game being laid out.
    savedRevision_ = triedRevision_ = MoveHistory::Instance().Revision();
    cardDeck->FromJsonString(jDeck, deck);
    cardDraw->FromJsonString(jDraw, deck);
    for (size_t i = 0; i < cardSiteList.size() && i < jSite.size(); ++i) {
        cardSiteList[i]->FromJsonString(jSite[i], deck);
    }
    for (size_t i = 0; i < cardAnchorList.size() && i < jAnchor.size(); ++i) {
        cardAnchorList[i]->FromJsonString(jAnchor[i], deck);
    }
    Stats::Instance().FromJsonString(jStats);
    AnnounceDeal();
    // A game saved at the game point, or closed during the automatic finish, is offered the finish again.
    CheckGamePoint();
}

void GameControl::SetEmptyHistory() {
    platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
    GameSaveData& save = GameSaveData::Instance();
    for (CardAnchor* column : cardAnchorList) {
        save.Save(kPrefix + column->type, "");
    }
    for (CardSite* site : cardSiteList) {
        save.Save(kPrefix + site->type, "");
    }
    save.Save(kPrefix + cardDraw->type, "");
    save.Save(kPrefix + cardDeck->type, "");
    save.Save(kTypeKey, "");
    save.Save(kDateKey, "");
    save.Save(kCardModeKey, "");
    save.Save(kDealKey, "");
    save.Save(MoveHistory::saveDataName(), "");
    save.Save(Stats::saveDataName(), "");
    group.Commit();
}
