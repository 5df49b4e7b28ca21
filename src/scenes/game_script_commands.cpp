#include "scenes/game_script_commands.h"

#include "flow/game_control.h"
#include "flow/ui_auto_complete.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/script/script_runner.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_root.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_slot.h"
#include "table/move_rule.h"
#include "ui/ui_base.h"
#include "ui/ui_bottom.h"
#include "ui/ui_game_win.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// How long "button" looks for its object before it gives up: long enough for the start-up scene to hand
// over to the table.
constexpr int kButtonPatienceFrames = 300;
// Frames a scripted drag takes between press and release.
constexpr int kDragSteps = 6;
// Where a finger takes a card: left of the part a fan's next card covers, and below the top edge, inside
// the strip a column's next card leaves visible.
const platform::Vec3 kGrabOffset{-30, 57, 0};
// Where "holdcard" left the pointer down, for "release".
platform::Vec3 heldAt;
bool holding = false;

// A point in the UI root's units as a window pixel, or nothing without a root.
std::optional<platform::Vec3> ScreenOfUi(const platform::Vec3& ui) {
    platform::UiRoot* root = platform::UiRoot::Find(platform::Engine::Current().Scenes());
    if (root == nullptr) {
        return std::nullopt;
    }
    return root->UiToScreen(ui);
}

std::optional<platform::Vec3> ScreenOfWorld(const platform::Vec3& world) {
    platform::UiRoot* root = platform::UiRoot::Find(platform::Engine::Current().Scenes());
    if (root == nullptr) {
        return std::nullopt;
    }
    return root->UiToScreen(root->Object()->InverseTransformPoint(world));
}

// Presses and releases at a window pixel, a frame each, as a finger would.
platform::FrameTask TapPixel(platform::Vec3 at) {
    platform::Input& input = platform::Engine::Current().GetInput();
    input.InjectPointer({platform::PointerSample::Type::down, 0, at.x, at.y});
    co_await platform::NextFrame();
    input.InjectPointer({platform::PointerSample::Type::up, 0, at.x, at.y});
    co_await platform::NextFrame();
}

// Presses at one window pixel and moves to another over that many frames, a frame each, without letting go.
platform::FrameTask PressAndMove(platform::Vec3 from, platform::Vec3 to, int steps) {
    platform::Input& input = platform::Engine::Current().GetInput();
    input.InjectPointer({platform::PointerSample::Type::down, 0, from.x, from.y});
    co_await platform::NextFrame();
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        input.InjectPointer({platform::PointerSample::Type::move, 0, from.x + (to.x - from.x) * t,
                             from.y + (to.y - from.y) * t});
        co_await platform::NextFrame();
    }
}

// A window pixel where a tap reaches the object: its collider's centre, or when something lies on top of
// that, a point nearer one of its corners.
std::optional<platform::Vec3> TapPointOf(platform::BoxCollider* collider) {
    platform::Engine& engine = platform::Engine::Current();
    const platform::ScreenSize size = engine.GetBackend().Size();
    constexpr float kReach = 0.4f;
    const float offsets[][2] = {
        {0, 0}, {-kReach, kReach}, {kReach, kReach}, {-kReach, -kReach}, {kReach, -kReach}};
    std::optional<platform::Vec3> first;
    for (const auto& [fx, fy] : offsets) {
        const platform::Vec3 local =
            collider->center + platform::Vec3(fx * collider->width, fy * collider->height, 0);
        const std::optional<platform::Vec3> at = ScreenOfWorld(collider->Object()->TransformPoint(local));
        if (!at) {
            return std::nullopt;
        }
        if (!first) {
            first = at;
        }
        if (platform::UiEventSystem::Raycast(engine.Scenes(), at->x, at->y, size.width, size.height) ==
            collider->Object()) {
            return at;
        }
    }
    return first;
}

platform::FrameTask Button(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 1) {
        platform::Log::Warning("button takes one name");
        co_return;
    }
    std::optional<platform::Vec3> at;
    // The object may appear a little later: the scene loads at the end of the first frame, a dialog opens
    // with its clip.
    for (int frame = 0; frame < kButtonPatienceFrames && !at; ++frame) {
        for (platform::BoxCollider* collider :
             platform::Engine::Current().Scenes().FindObjectsOfType<platform::BoxCollider>()) {
            if (collider->Object()->Name() == args[0] && collider->Enabled()) {
                at = TapPointOf(collider);
                break;
            }
        }
        if (!at) {
            co_await platform::NextFrame();
        }
    }
    if (!at) {
        platform::Log::Warning("button: no active tappable object named " + args[0]);
        co_return;
    }
    *ok = true;
    co_await TapPixel(*at);
}

platform::FrameTask TapStock(std::vector<std::string> args, bool* ok) {
    *ok = false;
    const GameControl* control = GameControl::gameControl;
    if (!args.empty() || control == nullptr || control->cardDeck == nullptr) {
        platform::Log::Warning("tapstock takes no arguments and needs the table");
        co_return;
    }
    const std::optional<platform::Vec3> at = ScreenOfUi(control->cardDeck->GetPosition());
    if (!at) {
        platform::Log::Warning("tapstock: the table has no UI root");
        co_return;
    }
    *ok = true;
    co_await TapPixel(*at);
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
    if (MoveRule* rules = MoveRule::Instance()) {
        for (CardSlot* pile : rules->allCardSlot) {
            for (CardBase* card : pile->cardStack) {
                if (card->suit == *suit && card->rank == *rank) {
                    return card;
                }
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
    CardBase* card = FindCard("tapcard", args[0], args[1]);
    if (card == nullptr) {
        co_return;
    }
    const std::optional<platform::Vec3> at = ScreenOfUi(card->GetPosition() + kGrabOffset);
    if (!at) {
        co_return;
    }
    *ok = true;
    co_await TapPixel(*at);
}

platform::FrameTask DragCard(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 3 && args.size() != 4) {
        platform::Log::Warning("dragcard takes a suit, a rank, a pile index and optionally a frame count");
        co_return;
    }
    const std::optional<int> steps = args.size() == 4 ? ParseInt(args[3]) : std::optional<int>(kDragSteps);
    if (!steps || *steps < 1) {
        platform::Log::Warning("dragcard: the frame count must be at least 1");
        co_return;
    }
    CardBase* card = FindCard("dragcard", args[0], args[1]);
    const std::optional<int> index = ParseInt(args[2]);
    MoveRule* rules = MoveRule::Instance();
    if (card == nullptr || !index || rules == nullptr || *index < 0 ||
        static_cast<size_t>(*index) >= rules->allCardSlot.size()) {
        if (card != nullptr) {
            platform::Log::Warning("dragcard: no pile " + args[2]);
        }
        co_return;
    }
    CardSlot* target = rules->allCardSlot[static_cast<size_t>(*index)];
    const CardBase* top = target->GetTopCard();
    const platform::Vec3 over = top != nullptr ? top->GetPosition() : target->GetPosition();
    const std::optional<platform::Vec3> from = ScreenOfUi(card->GetPosition() + kGrabOffset);
    const std::optional<platform::Vec3> to = ScreenOfUi(over + kGrabOffset);
    if (!from || !to) {
        co_return;
    }
    *ok = true;
    co_await PressAndMove(*from, *to, *steps);
    platform::Engine::Current().GetInput().InjectPointer(
        {platform::PointerSample::Type::up, 0, to->x, to->y});
    co_await platform::NextFrame();
}

// "holdcard SUIT RANK DX DY": takes a card (with the cards on it) and moves it by DX, DY UI units over a
// few frames without letting go, so that a drag in progress can be looked at; "release" lets go.
platform::FrameTask HoldCard(std::vector<std::string> args, bool* ok) {
    *ok = false;
    if (args.size() != 4) {
        platform::Log::Warning("holdcard takes a suit, a rank and a distance DX DY");
        co_return;
    }
    CardBase* card = FindCard("holdcard", args[0], args[1]);
    const std::optional<int> dx = ParseInt(args[2]);
    const std::optional<int> dy = ParseInt(args[3]);
    if (card == nullptr || !dx || !dy) {
        co_return;
    }
    const platform::Vec3 grab = card->GetPosition() + kGrabOffset;
    const std::optional<platform::Vec3> from = ScreenOfUi(grab);
    const std::optional<platform::Vec3> to =
        ScreenOfUi(grab + platform::Vec3(static_cast<float>(*dx), static_cast<float>(*dy), 0));
    if (!from || !to) {
        co_return;
    }
    *ok = true;
    co_await PressAndMove(*from, *to, kDragSteps);
    heldAt = *to;
    holding = true;
}

platform::FrameTask Release(std::vector<std::string> args, bool* ok) {
    *ok = args.empty() && holding;
    if (!*ok) {
        platform::Log::Warning("release takes no arguments and follows holdcard");
        co_return;
    }
    holding = false;
    platform::Engine::Current().GetInput().InjectPointer(
        {platform::PointerSample::Type::up, 0, heldAt.x, heldAt.y});
    co_await platform::NextFrame();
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
    return names;
}

platform::FrameTask State(std::vector<std::string> args, bool* ok) {
    *ok = false;
    GameControl* control = GameControl::gameControl;
    MoveRule* rules = MoveRule::Instance();
    if (args.size() != 1 || control == nullptr || rules == nullptr) {
        platform::Log::Warning("state takes a file name and needs the table");
        co_return;
    }
    nlohmann::ordered_json piles = nlohmann::ordered_json::array();
    for (size_t i = 0; i < rules->allCardSlot.size(); ++i) {
        nlohmann::ordered_json cards = nlohmann::ordered_json::array();
        for (const CardBase* card : rules->allCardSlot[i]->cardStack) {
            std::string code = card->ToString();
            code.pop_back();
            cards.push_back({{"card", code}, {"faceUp", card->IsFlip()}});
        }
        piles.push_back({{"index", i}, {"cards", std::move(cards)}});
    }
    Stats* stats = Stats::Instance();
    nlohmann::ordered_json state;
    state["piles"] = std::move(piles);
    const GameSetting* settings = GameSetting::Instance();
    state["drawCount"] = settings != nullptr ? settings->cardMode : 1;
    state["score"] = stats != nullptr ? stats->Score() : 0;
    state["moves"] = stats != nullptr ? stats->Moves() : 0;
    state["time"] = stats != nullptr ? stats->Time() : std::string();
    state["isWin"] = control->IsWin();
    state["autoPlaying"] = control->AutoPlaying();
    state["gameInit"] = control->GameInit();
    state["dialogs"] = OpenScreens(platform::Engine::Current().Scenes());
    std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
    out << state.dump(2) << '\n';
    if (!out) {
        platform::Log::Warning("state: cannot write " + args[0]);
        co_return;
    }
    *ok = true;
}

// A state file's table: 14 piles of known, distinct cards, all 52 of them; or nothing, with the reason.
std::optional<std::vector<std::vector<GameControl::LaidCard>>> ReadLaidTable(const nlohmann::json& state,
                                                                             std::string& problem) {
    const GameControl* control = GameControl::gameControl;
    const auto piles = state.find("piles");
    if (piles == state.end() || !piles->is_array() || piles->size() != 14) {
        problem = "the state has no 14 piles";
        return std::nullopt;
    }
    std::vector<std::vector<GameControl::LaidCard>> laid(14);
    std::set<CardBase*> seen;
    for (size_t index = 0; index < 14; ++index) {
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

// "loadstate FILE" lays the table out as a "state" file describes it, as a game in progress (for
// reproducing a table in a script).
platform::FrameTask LoadState(std::vector<std::string> args, bool* ok) {
    *ok = false;
    GameControl* control = GameControl::gameControl;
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

} // namespace

void GameScriptCommands::Register(platform::ScriptRunner& runner) {
    runner.RegisterCommand("button", Button);
    runner.RegisterCommand("tapstock", TapStock);
    runner.RegisterCommand("tapcard", TapCard);
    runner.RegisterCommand("dragcard", DragCard);
    runner.RegisterCommand("holdcard", HoldCard);
    runner.RegisterCommand("release", Release);
    runner.RegisterCommand("state", State);
    runner.RegisterCommand("loadstate", LoadState);
    runner.RegisterCommand("clock", Clock);
}
