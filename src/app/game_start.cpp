#include "game_start.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/start_scene.h"
#include "scenes/table_scene.h"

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
    engine.GetResources().LoadArt(engine.Options().streamingAssetsPath, engine.GetBackend(),
                                  {StartScene::kAtlasName});
    TableScene::Register(engine.Scenes());
    StartScene::Register(engine.Scenes());
    engine.Scenes().LoadScene(StartScene::kSceneName);
}
