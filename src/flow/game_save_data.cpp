/*
 * Passes strings between the game's records and the platform's preferences store, fetching the
 * store anew on each call and keeping no copy.
 */
#include "flow/game_save_data.h"

std::string GameSaveData::Load(const std::string& name) const {
    return platform::Engine::Current().Prefs().GetString(name);
}

void GameSaveData::Save(const std::string& name, const std::string& data) {
    platform::Preferences& prefs = platform::Engine::Current().Prefs();
    prefs.SetString(name, data);
    prefs.Save();
}

bool GameSaveData::Exist(const std::string& name) const {
    return platform::Engine::Current().Prefs().HasKey(name);
}
