#include "scenes/game_script_commands.h"

#include "flow/game_control.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/script/script_runner.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_root.h"
#include "table/card_deck.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// How long "button" looks for its object before it gives up.
constexpr int kButtonPatienceFrames = 30;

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

} // namespace

void GameScriptCommands::Register(platform::ScriptRunner& runner) {
    runner.RegisterCommand("button", Button);
    runner.RegisterCommand("tapstock", TapStock);
}
