#include "scenes/start_scene.h"

#include "platform/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "scenes/table_scene.h"
#include "scenes/ui_builder.h"
#include "services/login_scene.h"
#include "settings/game_setting.h"
#include "settings/language_choice.h"

#include <string>

namespace {
constexpr const char* kBackdropFolder = "Textures/UI/BG/";
const platform::Color kLoading{1, 1, 1, 0.85f};
} // namespace

void StartScene::Build(platform::SceneManager& scene) {
    platform::SceneObject* root = scene.CreateObject("UI Root");
    root->AddComponent<platform::UiRoot>();
    // The splash draws from the interface atlas alone, so that it shows before the larger pictures are
    // decoded; the table's backdrop and card back start decoding meanwhile.
    UiBuilder::AddSprite(root->CreateChild("Fill"), "UI-Start-Fill", 2400, 2400, -1001);
    UiBuilder::AddSprite(root->CreateChild("Backdrop"), "UI-Start-Backdrop", 720, 1280, -1000);
    const GameSetting& settings = GameSetting::Instance();
    platform::Engine::Current().GetResources().PrefetchTexture(kBackdropFolder + settings.backdrop);
    platform::Engine::Current().GetResources().PrefetchSprite(settings.cardback);
    platform::SceneObject* logo = root->CreateChild("Logo");
    logo->SetLocalPosition({0, 120});
    UiBuilder::AddSprite(logo, "UI-Logo", 560, 400, 1);
    // The caption speaks the player's language from its first frame, before the table chooses it again.
    LanguageChoice::Apply(platform::Engine::Current());
    platform::SceneObject* loading = root->CreateChild("Loading");
    loading->SetLocalPosition({0, -260});
    UiBuilder::AddCaption(loading, "Loading", 400, 44, 30, 1, false)->SetColor(kLoading);
    auto* login = scene.CreateObject("LoginScene", root)->AddComponent<LoginScene>();
    login->nextScene = TableScene::kSceneName;
}

void StartScene::Register(platform::SceneManager& scene) {
    scene.RegisterScene(kSceneName, [](platform::SceneManager& s) { Build(s); });
}
