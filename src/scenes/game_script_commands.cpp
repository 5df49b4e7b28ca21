#include "scenes/game_script_commands.h"

#include "daily/ui_daily.h"
#include "daily/ui_date.h"
#include "flow/game_control.h"
#include "flow/ui_auto_complete.h"
#include "flow/win_celebration.h"
#include "platform/engine.h"
#include "platform/input/pointer_driver.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/script/script_runner.h"
#include "platform/storage/preferences.h"
#include "platform/static_state.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/label.h"
#include "settings/game_setting.h"
#include "stats/data_daily.h"
#include "stats/game_history.h"
#include "stats/stats.h"
#include "stats/total_stats.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_slot.h"
#include "table/move_rule.h"
#include "table/pile_index.h"
#include "table/table_driver.h"
#include "ui/ui_base.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_game_win.h"
#include "ui/ui_rate_tip_box.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// How long "button" looks for its object before it gives up: long enough for the start-up scene to hand
// over to the table.
constexpr int kButtonPatienceFrames = 300;
// Where "holdcard" left the pointer down, for "release"; a new engine starts with the pointer up.
platform::Vec3 heldAt;
bool holding = false;

// The controller of the table on screen, or nullptr (the start-up scene has none).
GameControl* LiveControl() {
    return platform::Engine::Exists() ? platform::Engine::Current().Scenes().FindObjectOfType<GameControl>()
                                      : nullptr;
}

TableDriver Driver() {
    return TableDriver(platform::Engine::Current());
}

platform::FrameTask Button(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 1) {
        platform::Log::Warning("button takes one name");
        co_return;
    }
    std::optional<TableDriver::Frames> tap;
    // The object may appear a little later: the scene loads at the end of the first frame, a dialog opens
    // with its clip.
    for (int frame = 0; frame < kButtonPatienceFrames && !tap; ++frame) {
        if (const platform::BoxCollider* collider = Driver().FindTappable(args[0])) {
            tap = Driver().TapObject(collider);
        }
        if (!tap) {
            co_await platform::NextFrame();
        }
    }
    if (!tap) {
        platform::Log::Warning("button: no active tappable object named " + args[0]);
        co_return;
    }
    *ok = true;
    co_await platform::PointerDriver::Play(std::move(*tap));
}

platform::FrameTask TapStock(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (!args.empty() || LiveControl() == nullptr) {
        platform::Log::Warning("tapstock takes no arguments and needs the table");
        co_return;
    }
    std::optional<TableDriver::Frames> tap = Driver().TapStock();
    if (!tap) {
        platform::Log::Warning("tapstock: the table has no UI root");
        co_return;
    }
    *ok = true;
    co_await platform::PointerDriver::Play(std::move(*tap));
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A suit as a letter (S H C D) or a word (spades, hearts, clubs, diamonds), any case.
std::optional<CardBase::Suit> ParseSuit(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const std::pair<const char*, CardBase::Suit> kNames[] = {
        {"s", CardBase::Suit::Spades},   {"spades", CardBase::Suit::Spades},
        {"h", CardBase::Suit::Hearts},   {"hearts", CardBase::Suit::Hearts},
        {"c", CardBase::Suit::Clubs},    {"clubs", CardBase::Suit::Clubs},
        {"d", CardBase::Suit::Diamonds}, {"diamonds", CardBase::Suit::Diamonds}};
    for (const auto& [name, suit] : kNames) {
        if (text == name) {
            return suit;
        }
    }
    return std::nullopt;
}

// A rank as 1 to 13 or a letter (A T J Q K).
std::optional<int> ParseRank(const std::string& text) {
    if (text.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        static const std::pair<char, int> kLetters[] = {{'A', 1}, {'T', 10}, {'J', 11}, {'Q', 12}, {'K', 13}};
        for (const auto& [letter, rank] : kLetters) {
            if (c == letter) {
                return rank;
            }
        }
    }
    const std::optional<int> rank = ParseInt(text);
    return rank && *rank >= 1 && *rank <= 13 ? rank : std::nullopt;
}

// The card named by a suit and a rank on the live table, or nothing (with a log line).
CardBase* FindCard(const std::string& command, const std::string& suitText, const std::string& rankText) {
    const std::optional<CardBase::Suit> suit = ParseSuit(suitText);
    const std::optional<int> rank = ParseRank(rankText);
    if (!suit || !rank) {
        platform::Log::Warning(command + ": no card " + suitText + " " + rankText);
        return nullptr;
    }
    MoveRule& rules = MoveRule::Instance();
    for (CardSlot* pile : rules.allCardSlot) {
        for (CardBase* card : pile->cardStack) {
            if (card->suit == *suit && card->rank == *rank) {
                return card;
            }
        }
    }
    platform::Log::Warning(command + ": the table holds no " + suitText + " " + rankText);
    return nullptr;
}

platform::FrameTask TapCard(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 2) {
        platform::Log::Warning("tapcard takes a suit and a rank");
        co_return;
    }
    const CardBase* card = FindCard("tapcard", args[0], args[1]);
    std::optional<TableDriver::Frames> tap = card != nullptr ? Driver().TapCard(card) : std::nullopt;
    if (!tap) {
        co_return;
    }
    *ok = true;
    co_await platform::PointerDriver::Play(std::move(*tap));
}

platform::FrameTask DragCard(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 3 && args.size() != 4) {
        platform::Log::Warning("dragcard takes a suit, a rank, a pile index and optionally a frame count");
        co_return;
    }
    const std::optional<int> steps =
        args.size() == 4 ? ParseInt(args[3]) : std::optional<int>(TableDriver::kDragSteps);
    if (!steps || *steps < 1) {
        platform::Log::Warning("dragcard: the frame count must be at least 1");
        co_return;
    }
    const CardBase* card = FindCard("dragcard", args[0], args[1]);
    const std::optional<int> index = ParseInt(args[2]);
    CardSlot* target = index ? TableDriver::Pile(*index) : nullptr;
    if (card == nullptr || target == nullptr) {
        if (card != nullptr) {
            platform::Log::Warning("dragcard: no pile " + args[2]);
        }
        co_return;
    }
    std::optional<TableDriver::Frames> drag = Driver().DragCardToPile(card, target, *steps);
    if (!drag) {
        co_return;
    }
    *ok = true;
    co_await platform::PointerDriver::Play(std::move(*drag));
}

// "holdcard SUIT RANK DX DY": takes a card (with the cards on it) and moves it by DX, DY UI units over a
// few frames without letting go, so that a drag in progress can be looked at; "release" lets go.
platform::FrameTask HoldCard(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 4) {
        platform::Log::Warning("holdcard takes a suit, a rank and a distance DX DY");
        co_return;
    }
    const CardBase* card = FindCard("holdcard", args[0], args[1]);
    const std::optional<int> dx = ParseInt(args[2]);
    const std::optional<int> dy = ParseInt(args[3]);
    if (card == nullptr || !dx || !dy) {
        co_return;
    }
    const platform::Vec3 by(static_cast<float>(*dx), static_cast<float>(*dy), 0);
    std::optional<TableDriver::Frames> hold =
        Driver().DragCardTo(card, card->GetPosition() + by, TableDriver::kDragSteps, true);
    if (!hold) {
        co_return;
    }
    *ok = true;
    const platform::PointerSample last = hold->back().back();
    co_await platform::PointerDriver::Play(std::move(*hold));
    heldAt = {last.x, last.y, 0};
    holding = true;
}

platform::FrameTask Release(std::vector<std::string> args, bool* ok) {
    *ok = args.empty() && holding;
    if (!*ok) {
        platform::Log::Warning("release takes no arguments and follows holdcard");
        co_return;
    }
    holding = false;
    co_await platform::PointerDriver::Play(platform::PointerDriver::Release(heldAt));
}

// Every open screen by its object's name: the dialogs and panels, the win screen, the finish offer.
nlohmann::ordered_json OpenScreens(platform::SceneManager& scenes) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const UIBase* panel : scenes.FindObjectsOfType<UIBase>(true)) {
        // The menu bar is part of the table, not a screen over it.
        if (dynamic_cast<const UIBottom*>(panel) == nullptr && panel->IsShowing() &&
            panel->Object()->ActiveInHierarchy()) {
            names.push_back(panel->Object()->Name());
        }
    }
    if (const UIGameWin* win = scenes.FindObjectOfType<UIGameWin>(true); win != nullptr && win->IsShowing()) {
        names.push_back(win->Object()->Name());
    }
    if (const UIAutoComplete* offer = scenes.FindObjectOfType<UIAutoComplete>(true);
        offer != nullptr && offer->IsShowing()) {
        names.push_back(offer->Object()->Name());
    }
    if (const WinCelebration* celebration = scenes.FindObjectOfType<WinCelebration>(true);
        celebration != nullptr && celebration->Playing()) {
        names.push_back(celebration->Object()->Name());
    }
    return names;
}

// What the open daily calendar shows (its month, the days under a crown and under the platinum crown, the
// medals on the bar and at the top, the selected day, the all-time crowns), or null when it is closed.
nlohmann::ordered_json CalendarState(platform::SceneManager& scenes) {
    for (const UIDaily* calendar : scenes.FindObjectsOfType<UIDaily>(true)) {
        if (!calendar->IsShowing() || !calendar->Object()->ActiveInHierarchy()) {
            continue;
        }
        const DataDaily& daily = DataDaily::Instance();
        nlohmann::ordered_json shown;
        shown["year"] = daily.showingYear;
        shown["month"] = daily.showingMonth;
        nlohmann::ordered_json crowns = nlohmann::ordered_json::array();
        nlohmann::ordered_json platinum = nlohmann::ordered_json::array();
        for (const UIDate* cell : calendar->dateList) {
            if (!cell->Object()->ActiveSelf()) {
                continue;
            }
            if (cell->IsShowCrown()) {
                crowns.push_back(cell->day);
            }
            if (cell->IsShowPlatinumCrown()) {
                platinum.push_back(cell->day);
            }
        }
        shown["solvedShown"] = crowns.size() + platinum.size();
        shown["crowns"] = std::move(crowns);
        shown["platinum"] = std::move(platinum);
        nlohmann::ordered_json bar = nlohmann::ordered_json::array();
        for (const platform::SceneObject* medal : calendar->uiMedalBarIcon) {
            bar.push_back(medal != nullptr && medal->ActiveSelf());
        }
        shown["barMedals"] = std::move(bar);
        int top = -1;
        for (size_t i = 0; i < calendar->uiMedalTopIcon.size(); ++i) {
            if (calendar->uiMedalTopIcon[i] != nullptr && calendar->uiMedalTopIcon[i]->ActiveSelf()) {
                top = static_cast<int>(i);
            }
        }
        shown["topMedal"] = top;
        shown["selected"] = calendar->selectedDate != nullptr ? calendar->selectedDate->day : 0;
        shown["allTimeCrown"] =
            calendar->uiAllWinTimes != nullptr ? calendar->uiAllWinTimes->Text() : std::string();
        return shown;
    }
    return nullptr;
}

platform::FrameTask State(std::vector<std::string> args, bool* ok) {
    *ok = false;
    const std::optional<std::string> state = GameScriptCommands::StateJson();
    if (args.size() != 1 || !state) {
        platform::Log::Warning("state takes a file name and needs the table");
        co_return;
    }
    std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
    out << *state << '\n';
    if (!out) {
        platform::Log::Warning("state: cannot write " + args[0]);
        co_return;
    }
    *ok = true;
}

// A state file's table: 14 piles of known, distinct cards, all 52 of them; or nothing, with the reason.
std::optional<std::vector<std::vector<GameControl::LaidCard>>> ReadLaidTable(const nlohmann::json& state,
                                                                             std::string& problem) {
    const GameControl* control = LiveControl();
    const auto piles = state.find("piles");
    if (piles == state.end() || !piles->is_array() ||
        piles->size() != static_cast<size_t>(PileIndex::kCount)) {
        problem = "the state has no 14 piles";
        return std::nullopt;
    }
    std::vector<std::vector<GameControl::LaidCard>> laid(static_cast<size_t>(PileIndex::kCount));
    std::set<CardBase*> seen;
    for (size_t index = 0; index < static_cast<size_t>(PileIndex::kCount); ++index) {
        const auto cards = (*piles)[index].find("cards");
        if (cards == (*piles)[index].end() || !cards->is_array()) {
            problem = "pile " + std::to_string(index) + " has no cards list";
            return std::nullopt;
        }
        for (const auto& entry : *cards) {
            const bool wellFormed = entry.is_object() && entry.contains("card") &&
                                    entry["card"].is_string() && entry.contains("faceUp") &&
                                    entry["faceUp"].is_boolean();
            const std::string code = wellFormed ? entry["card"].get<std::string>() : std::string();
            const std::optional<int> rank = code.size() == 2 ? ParseRank(code.substr(0, 1)) : std::nullopt;
            const std::optional<CardBase::Suit> suit =
                code.size() == 2 ? ParseSuit(code.substr(1, 1)) : std::nullopt;
            CardBase* card = nullptr;
            for (CardBase* candidate : control->deck) {
                if (rank && suit && candidate->rank == *rank && candidate->suit == *suit) {
                    card = candidate;
                }
            }
            if (card == nullptr || !seen.insert(card).second) {
                problem = "pile " + std::to_string(index) + ": a card is unknown, repeated or without faceUp";
                return std::nullopt;
            }
            laid[index].push_back({card, entry["faceUp"].get<bool>()});
        }
    }
    if (seen.size() != 52 || !laid[4].empty()) {
        problem = "the state must place all 52 cards, none on pile 4";
        return std::nullopt;
    }
    return laid;
}

constexpr int kTableWaitFrames = 30 * 60;

// "loadstate FILE" lays the table out as a "state" file describes it, as a game in progress (for
// reproducing a table in a script).
platform::FrameTask LoadState(std::vector<std::string> args, bool* ok) {
    *ok = false;
    // A table still starting or dealing (a slow or sanitised build) is waited for, up to half a minute of
    // frames, so that a script need not guess how long the start takes.
    GameControl* control = LiveControl();
    for (int frame = 0; frame < kTableWaitFrames && (control == nullptr || control->AutoPlaying()); ++frame) {
        co_await platform::NextFrame();
        control = LiveControl();
    }
    if (args.size() != 1 || control == nullptr || control->AutoPlaying()) {
        platform::Log::Warning("loadstate takes a file name and needs the table, not busy");
        co_return;
    }
    std::ifstream in(args[0], std::ios::binary);
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    std::string problem = "not a JSON object";
    std::optional<std::vector<std::vector<GameControl::LaidCard>>> laid;
    if (!state.is_discarded() && state.is_object()) {
        laid = ReadLaidTable(state, problem);
    }
    if (!laid) {
        platform::Log::Warning("loadstate: " + args[0] + ": " + problem);
        co_return;
    }
    control->LayTable(*laid);
    *ok = true;
    co_await platform::NextFrame();
}

// "clock +SECONDS" moves the wall clock on (or back, with a minus), as days passing between games.
platform::FrameTask Clock(std::vector<std::string> args, bool* ok) {
    *ok = false;
    std::optional<int> seconds;
    if (args.size() == 1 && !args[0].empty() && (args[0][0] == '+' || args[0][0] == '-')) {
        seconds = ParseInt(args[0].substr(args[0][0] == '+' ? 1 : 0));
    }
    if (!seconds) {
        platform::Log::Warning("clock takes +SECONDS or -SECONDS");
        co_return;
    }
    platform::Engine::Current().Clock().Advance(*seconds);
    *ok = true;
    co_return;
}

// "exporthistory FILE" writes the results history as CSV, as --export-history does.
platform::FrameTask ExportHistory(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 1) {
        platform::Log::Warning("exporthistory takes a file name");
        co_return;
    }
    std::string error;
    *ok = GameHistory::WriteCsv(GameHistory::Instance().Games(), args[0], error);
    if (!*ok) {
        platform::Log::Warning("exporthistory: " + error);
    }
    co_return;
}

// "hand left|right" switches the left-handed setting, as the options screen does: stored, and the table
// and the menu bar change sides at once.
platform::FrameTask Hand(std::vector<std::string> args, bool* ok) {
    *ok = args.size() == 1 && (args[0] == "left" || args[0] == "right");
    if (!*ok) {
        platform::Log::Warning("hand takes left or right");
        co_return;
    }
    GameSetting& settings = GameSetting::Instance();
    settings.leftHanded = args[0] == "left" ? 1 : 0;
    settings.Save();
    if (UIControl::uiControl != nullptr) {
        UIControl::uiControl->ChangeHandedLayout();
    }
    co_await platform::NextFrame();
}

// "prompt rate|ratewin|ratetip|invite" opens a rating or invitation prompt as the game would (a locked tile,
// a win, the options' invite button), for screenshots and scripted checks.
platform::FrameTask Prompt(std::vector<std::string> args, bool* ok) {
    UIControl* screens = UIControl::uiControl;
    *ok = args.size() == 1 && screens != nullptr;
    if (!*ok) {
        platform::Log::Warning("prompt takes rate, ratewin, ratetip or invite, and needs the table");
        co_return;
    }
    if (args[0] == "rate" || args[0] == "ratewin") {
        *ok = screens->ShowRatePrompt(args[0] == "rate" ? GameScreens::RatePrompt::unlock
                                                        : GameScreens::RatePrompt::gameWin);
    } else if (args[0] == "ratetip" && screens->uiRateTipBox != nullptr) {
        screens->uiRateTipBox->Show(true, {});
    } else if (args[0] == "invite") {
        screens->AskInvite({});
    } else {
        *ok = false;
    }
    co_await platform::NextFrame();
}

// "daily YYYY-MM-DD SCORE" stores a daily result as a win of that day would, for screenshots of a calendar
// with history; the whole-month test wins its days through the table instead.
platform::FrameTask Daily(std::vector<std::string> args, bool* ok) {
    *ok = false;
    const std::optional<platform::DateTime> day =
        args.size() == 2 ? platform::DateTime::Parse(args[0]) : std::nullopt;
    const std::optional<int> score = args.size() == 2 ? ParseInt(args[1]) : std::nullopt;
    DataDaily& daily = DataDaily::Instance();
    if (!day || !score || *score <= 0) {
        platform::Log::Warning("daily takes YYYY-MM-DD and a score above 0");
        co_return;
    }
    daily.SetTodayScore(day->year, day->month, day->day, *score);
    *ok = true;
    co_return;
}

// "result won|lost SCORE MOVES SECONDS" stores a finished draw-one game as the table would (statistics and
// results history in one group), for screenshots of the history chart.
platform::FrameTask Result(std::vector<std::string> args, bool* ok) {
    *ok = false;
    std::optional<int> figures[3];
    for (size_t i = 0; i < 3 && args.size() == 4; ++i) {
        figures[i] = ParseInt(args[i + 1]);
    }
    if (args.size() != 4 || (args[0] != "won" && args[0] != "lost") || !figures[0] || !figures[1] ||
        !figures[2] || *figures[0] < 0 || *figures[1] < 0 || *figures[2] < 0) {
        platform::Log::Warning("result takes won or lost, then a score, moves and seconds");
        co_return;
    }
    const bool won = args[0] == "won";
    platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
    TotalStats::Instance().SetGameStats(1, won, won ? *figures[0] : 0, won ? *figures[1] : 0,
                                        won ? *figures[2] : 0);
    GameHistory::Instance().Add(GameHistory::EndedNow(1, false, 0, won, *figures[0], *figures[1], *figures[2]));
    group.Commit();
    *ok = true;
    co_return;
}

// Taps the named button when it is on screen now, else does nothing: for random play, where a menu may
// or may not be open.
platform::FrameTask TapIf(std::vector<std::string> args, bool* ok) {
    *ok = args.size() == 1;
    if (!*ok) {
        platform::Log::Warning("tapif takes one name");
        co_return;
    }
    if (const platform::BoxCollider* collider = Driver().FindTappable(args[0])) {
        if (std::optional<TableDriver::Frames> tap = Driver().TapObject(collider)) {
            co_await platform::PointerDriver::Play(std::move(*tap));
            co_return;
        }
    }
    co_await platform::NextFrame();
}

// What is wrong with the table as the rules see it, or an empty string: the fourteen piles hold the 52
// cards once each, each card names the pile that holds it, foundations build up in suit from the ace, the
// stock lies face down, the waste face up, and each column is face-down cards under a face-up run built
// down in alternating colours.
std::string TableFault(const MoveRule& rules) {
    std::set<const CardBase*> seen;
    std::string fault;
    for (size_t i = 0; i < rules.allCardSlot.size(); ++i) {
        const CardSlot* pile = rules.allCardSlot[i];
        const std::string where = " in pile " + std::to_string(i) + "; ";
        const CardBase* below = nullptr;
        for (const CardBase* card : pile->cardStack) {
            if (!seen.insert(card).second) {
                fault += card->ToString() + " twice" + where;
            }
            if (card->slot != pile) {
                fault += card->ToString() + " names another pile" + where;
            }
            const int index = static_cast<int>(i);
            if (PileIndex::IsFoundation(index) &&
                (!card->IsFlip() || card->rank != (below != nullptr ? below->rank + 1 : 1) ||
                 (below != nullptr && below->suit != card->suit))) {
                fault += card->ToString() + " does not build up" + where;
            } else if (index == PileIndex::kStock && card->IsFlip()) {
                fault += card->ToString() + " face up" + where;
            } else if (index == PileIndex::kWaste && !card->IsFlip()) {
                fault += card->ToString() + " face down" + where;
            } else if (index >= PileIndex::kFirstColumn && below != nullptr && below->IsFlip() &&
                       (!card->IsFlip() || card->rank + 1 != below->rank || card->IsSameColor(below))) {
                fault += card->ToString() + " on " + below->ToString() + where;
            }
            below = card;
        }
    }
    if (seen.size() != 52) {
        fault += std::to_string(seen.size()) + " cards on the table; ";
    }
    return fault;
}

// Waits (at most ten seconds) until no deal, restart, resume or finish rebuilds the table, then checks it;
// a fault stops the script. A table with no game yet has nothing to check.
platform::FrameTask Check(std::vector<std::string> args, bool* ok) {
    *ok = false;
    GameControl* control = LiveControl();
    if (!args.empty() || control == nullptr) {
        platform::Log::Warning("check takes no arguments and needs the table");
        co_return;
    }
    for (int frame = 0; frame < 600 && control->TableOperationRunning(); ++frame) {
        co_await platform::NextFrame();
        control = LiveControl();
        if (control == nullptr) {
            platform::Log::Warning("check: the table went away");
            co_return;
        }
    }
    if (control->TableOperationRunning()) {
        platform::Log::Warning("check: the table is still being rebuilt after ten seconds");
        co_return;
    }
    const std::string fault = control->GameInit() ? "" : TableFault(MoveRule::Instance());
    if (!fault.empty()) {
        platform::Log::Error("check: " + fault);
        co_return;
    }
    *ok = true;
}

} // namespace

void GameScriptCommands::Register(platform::ScriptRunner& runner) {
    static const bool registered = [] {
        platform::StaticState::Register([] {
            heldAt = {};
            holding = false;
        });
        return true;
    }();
    (void)registered;
    runner.RegisterCommand("button", Button);
    runner.RegisterCommand("tapstock", TapStock);
    runner.RegisterCommand("tapcard", TapCard);
    runner.RegisterCommand("dragcard", DragCard);
    runner.RegisterCommand("holdcard", HoldCard);
    runner.RegisterCommand("release", Release);
    runner.RegisterCommand("state", State);
    runner.RegisterCommand("loadstate", LoadState);
    runner.RegisterCommand("clock", Clock);
    runner.RegisterCommand("daily", Daily);
    runner.RegisterCommand("hand", Hand);
    runner.RegisterCommand("tapif", TapIf);
    runner.RegisterCommand("check", Check);
    runner.RegisterCommand("prompt", Prompt);
    runner.RegisterCommand("exporthistory", ExportHistory);
    runner.RegisterCommand("result", Result);
}

std::optional<std::string> GameScriptCommands::StateJson() {
    GameControl* control = LiveControl();
    // A table whose first frame has not run yet has not laid out its piles and bars.
    if (control == nullptr || !control->Started()) {
        return std::nullopt;
    }
    MoveRule& rules = MoveRule::Instance();
    nlohmann::ordered_json piles = nlohmann::ordered_json::array();
    for (size_t i = 0; i < rules.allCardSlot.size(); ++i) {
        nlohmann::ordered_json cards = nlohmann::ordered_json::array();
        for (const CardBase* card : rules.allCardSlot[i]->cardStack) {
            std::string code = card->ToString();
            code.pop_back();
            cards.push_back({{"card", code}, {"faceUp", card->IsFlip()}});
        }
        piles.push_back({{"index", i}, {"cards", std::move(cards)}});
    }
    Stats& stats = Stats::Instance();
    nlohmann::ordered_json state;
    state["piles"] = std::move(piles);
    state["drawCount"] = control->DrawCount();
    state["score"] = stats.Score();
    state["moves"] = stats.Moves();
    state["time"] = stats.Time();
    state["isWin"] = control->IsWin();
    state["autoPlaying"] = control->AutoPlaying();
    state["gameInit"] = control->GameInit();
    // Nothing on the way to a rest: no card in flight, no dialog opening or closing, no deal or finish. A
    // test waits for it (and for the save) instead of for time.
    state["settled"] = platform::Engine::Current().Animations().EndingCount() == 0 && !control->AutoPlaying() &&
                       !control->TableOperationRunning();
    state["saved"] = control->Saved();
    const TotalStats::Stats totals = TotalStats::Instance().GetTotalStats();
    state["gamesPlayed"] = totals.gamePlayed;
    state["gamesWon"] = totals.gameWon;
    state["dialogs"] = OpenScreens(platform::Engine::Current().Scenes());
    state["calendar"] = CalendarState(platform::Engine::Current().Scenes());
    return state.dump(2);
}

std::optional<std::string> GameScriptCommands::GestureJson(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    // Until the table's first frame has run, its buttons are not in their places: a tap aimed at one
    // lands on whatever the bar was built with there.
    if (words.empty() || LiveControl() == nullptr || !LiveControl()->Started()) {
        return std::nullopt;
    }
    const std::string& command = words[0];
    std::optional<TableDriver::Frames> frames;
    if (command == "tapstock" && words.size() == 1) {
        frames = Driver().TapStock();
    } else if (command == "tapcard" && words.size() == 3) {
        if (const CardBase* card = FindCard(command, words[1], words[2])) {
            frames = Driver().TapCard(card);
        }
    } else if (command == "dragcard" && words.size() == 4) {
        const CardBase* card = FindCard(command, words[1], words[2]);
        const std::optional<int> index = ParseInt(words[3]);
        CardSlot* target = index ? TableDriver::Pile(*index) : nullptr;
        if (card != nullptr && target != nullptr) {
            frames = Driver().DragCardToPile(card, target);
        }
    } else if (command == "button" && words.size() == 2) {
        if (const platform::BoxCollider* collider = Driver().FindTappable(words[1])) {
            frames = Driver().TapObject(collider);
        }
    }
    if (!frames) {
        return std::nullopt;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const std::vector<platform::PointerSample>& frame : *frames) {
        nlohmann::ordered_json samples = nlohmann::ordered_json::array();
        for (const platform::PointerSample& sample : frame) {
            const char* type = sample.type == platform::PointerSample::Type::down ? "down"
                               : sample.type == platform::PointerSample::Type::up ? "up"
                                                                                  : "move";
            samples.push_back({{"type", type}, {"x", sample.x}, {"y", sample.y}});
        }
        out.push_back(std::move(samples));
    }
    return out.dump();
}
