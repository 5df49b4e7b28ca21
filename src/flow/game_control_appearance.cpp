// The controller's appearance work: the backdrop behind the table, the cards' back and face style, and the
// display language.

#include "flow/game_control.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_texture.h"
#include "settings/game_setting.h"
#include "table/card_base.h"

#include <algorithm>

namespace {
// Built-in backdrops are textures under this folder, by name.
constexpr const char* kBackdropFolder = "Textures/UI/BG/";
} // namespace

void GameControl::ChangeBackdrop() {
    const GameSetting* settings = GameSetting::Instance();
    if (uiBackgroud == nullptr || settings == nullptr) {
        return;
    }
    const std::string& name = settings->backdrop;
    auto& resources = platform::Engine::Current().GetResources();
    if (resources.HasTexture(kBackdropFolder + name)) {
        uiBackgroud->SetMainTexture(resources.LoadTexture(kBackdropFolder + name));
        CoverWindowWithBackdrop();
        return;
    }
    StartTask(ChangeBackdropInDataPath(name));
}

platform::FrameTask GameControl::ChangeBackdropInDataPath(std::string path) {
    auto request =
        platform::Engine::Current().Fetch().Get("file:///" + path, platform::WebRequest::Decode::texture);
    while (!request->IsDone()) {
        co_await platform::NextFrame();
    }
    if (request->Error().empty() && request->GetTexture() && uiBackgroud != nullptr) {
        uiBackgroud->SetMainTexture(request->GetTexture());
        CoverWindowWithBackdrop();
    }
}

void GameControl::CoverWindowWithBackdrop() {
    const auto& texture = uiBackgroud->MainTexture();
    const platform::UiRoot* root = platform::UiRoot::Find(Scene());
    if (!texture || root == nullptr || texture->Width() <= 0 || texture->Height() <= 0) {
        return;
    }
    const platform::ScreenSize screen = platform::Engine::Current().GetBackend().Size();
    const float ppu = root->PixelsPerUnit();
    const float visibleWidth = static_cast<float>(screen.width) / ppu;
    const float visibleHeight = static_cast<float>(screen.height) / ppu;
    const float scale = std::max(visibleWidth / static_cast<float>(texture->Width()),
                                 visibleHeight / static_cast<float>(texture->Height()));
    uiBackgroud->SetSize(static_cast<float>(texture->Width()) * scale,
                         static_cast<float>(texture->Height()) * scale);
}

void GameControl::ChangeCardBack() {
    if (const GameSetting* settings = GameSetting::Instance()) {
        for (CardBase* card : deck) {
            card->SetCardBack(settings->cardback);
        }
    }
}

void GameControl::ChangeCardFront() {
    if (const GameSetting* settings = GameSetting::Instance()) {
        for (CardBase* card : deck) {
            card->SetStyle(settings->style);
        }
    }
}

void GameControl::SetLanguage() {
    platform::Engine& engine = platform::Engine::Current();
    platform::Localization& table = engine.GetLocalization();
    const GameSetting* settings = GameSetting::Instance();
    if (settings != nullptr && !settings->language.empty()) {
        if (!table.SetLanguage(settings->language)) {
            platform::Log::Warning("[GameControl] the chosen language " + settings->language +
                                   " is not in the table; keeping " + table.Language());
        }
        return;
    }
    const std::string& device = engine.GetBackend().SystemLanguage();
    const auto& known = table.Languages();
    if (std::find(known.begin(), known.end(), device) != known.end()) {
        table.SetLanguage(device);
        return;
    }
    table.SetLanguage(device == "Chinese" ? "ChineseTraditional" : "English");
}
