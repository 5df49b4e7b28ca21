// The controller's appearance work: the backdrop behind the table, the cards' back and face style, and the
// display language.

#include "flow/game_control.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_texture.h"
#include "settings/game_setting.h"
#include "settings/language_choice.h"
#include "table/card_base.h"

#include <algorithm>

namespace {
// Built-in backdrops are textures under this folder, by name.
constexpr const char* kBackdropFolder = "Textures/UI/BG/";
// Names the player's picture while it is being read; still there at the next start, it says that reading
// it never finished (the game ended inside the decoder), and the picture is not tried again.
constexpr const char* kBackdropLoadingKey = "backdropLoading";
} // namespace

void GameControl::ChangeBackdrop() {
    const GameSetting& settings = GameSetting::Instance();
    if (uiBackgroud == nullptr) {
        return;
    }
    const std::string& name = settings.backdrop;
    auto& resources = platform::Engine::Current().GetResources();
    if (resources.HasTexture(kBackdropFolder + name)) {
        uiBackgroud->SetMainTexture(resources.LoadTexture(kBackdropFolder + name));
        CoverWindowWithBackdrop();
        return;
    }
    if (name == GameSetting::kDefaultBackdrop) {
        // Only a build without its art gets here; there is nothing to fall back to.
        StartTask(ChangeBackdropInDataPath(name));
        return;
    }
    auto& prefs = platform::Engine::Current().Prefs();
    if (prefs.GetString(kBackdropLoadingKey) == name) {
        FallBackToDefaultBackdrop(name, "reading it did not finish last time");
        return;
    }
    prefs.SetString(kBackdropLoadingKey, name);
    prefs.Save();
    StartTask(ChangeBackdropInDataPath(name));
}

platform::FrameTask GameControl::ChangeBackdropInDataPath(std::string path) {
    auto request =
        platform::Engine::Current().Fetch().Get("file:///" + path, platform::WebRequest::Decode::texture);
    while (!request->IsDone()) {
        co_await platform::NextFrame();
    }
    auto& prefs = platform::Engine::Current().Prefs();
    prefs.DeleteKey(kBackdropLoadingKey);
    prefs.Save();
    if (!request->Error().empty() || !request->GetTexture()) {
        FallBackToDefaultBackdrop(path, request->Error().empty() ? "no picture" : request->Error());
        co_return;
    }
    if (uiBackgroud != nullptr) {
        uiBackgroud->SetMainTexture(request->GetTexture());
        CoverWindowWithBackdrop();
    }
}

void GameControl::FallBackToDefaultBackdrop(const std::string& path, const std::string& why) {
    platform::Log::Warning("[GameControl] the backdrop " + path.substr(0, 256) + " cannot be shown (" + why +
                           "); back to the default backdrop");
    platform::Engine::Current().Prefs().DeleteKey(kBackdropLoadingKey);
    GameSetting& settings = GameSetting::Instance();
    // Nothing more to do when the player chose another backdrop meanwhile, or when the default itself is
    // missing (a build without its art).
    if (settings.backdrop != path || path == GameSetting::kDefaultBackdrop) {
        return;
    }
    settings.backdrop = GameSetting::kDefaultBackdrop;
    settings.Save();
    ChangeBackdrop();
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
    const GameSetting& settings = GameSetting::Instance();
    for (CardBase* card : deck) {
        card->SetCardBack(settings.cardback);
    }
}

void GameControl::ChangeCardFront() {
    const GameSetting& settings = GameSetting::Instance();
    for (CardBase* card : deck) {
        card->SetStyle(settings.style);
    }
}

void GameControl::SetLanguage() {
    LanguageChoice::Apply(platform::Engine::Current());
}
