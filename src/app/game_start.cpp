#include "game_start.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/start_scene.h"
#include "scenes/table_scene.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

std::optional<std::string> GameStart::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool GameStart::LoadLocalization(platform::Engine& engine, const std::string& lang) {
    platform::Localization& table = engine.GetLocalization();
    if (auto text = ReadFile(engine.Options().streamingAssetsPath + "/Localization.csv")) {
        table.LoadCsv(*text);
    }
    if (lang.empty()) {
        return true;
    }
    if (table.Languages().empty()) {
        platform::Log::Warning("no interface texts were found; --lang " + lang + " is ignored");
        return true;
    }
    const std::string language = table.FindLanguage(lang);
    if (language.empty()) {
        std::string names;
        for (const std::string& known : table.Languages()) {
            const std::string own = table.DisplayName(known);
            names += (names.empty() ? "" : ", ") + known + (own != known ? " (" + own + ")" : "");
        }
        std::fprintf(stderr,
                     "solitaire: unknown language %s; --lang takes one of %s, or a locale code such as fr\n",
                     lang.c_str(), names.c_str());
        return false;
    }
    // --lang stands in for the device's language; a language the player chose still wins.
    engine.GetBackend().SetSystemLanguage(language);
    return true;
}

void GameStart::LoadScenes(platform::Engine& engine) {
    // The window's pixels a UI unit, with the layout its shape takes (720 x 1280 units upright, 1280 x 720
    // lying), decide how much of the art's detail it shows. Headless frames keep every pixel of the art:
    // their screenshots are compared pixel for pixel.
    platform::Backend& backend = engine.GetBackend();
    float drawnPixelsPerUnit = 0;
    if (!backend.IsHeadless()) {
        const platform::ScreenSize size = backend.Size();
        const float longSide = static_cast<float>(std::max(size.width, size.height));
        const float shortSide = static_cast<float>(std::min(size.width, size.height));
        drawnPixelsPerUnit = std::min(longSide / 1280.0f, shortSide / 720.0f);
    }
    engine.GetResources().LoadArt(engine.Options().streamingAssetsPath, backend, {StartScene::kAtlasName},
                                  drawnPixelsPerUnit);
    TableScene::Register(engine.Scenes());
    StartScene::Register(engine.Scenes());
    engine.Scenes().LoadScene(StartScene::kSceneName);
}
