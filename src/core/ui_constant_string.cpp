/*
 * Answers language names from a map filled out of the localisation table at the first lookup. The
 * map object is created once and stays; the callback registered with StaticState only empties it,
 * and the next lookup then fills it again.
 */
#include "core/ui_constant_string.h"

#include "platform/engine.h"
#include "platform/static_state.h"

std::map<std::string, std::string>& UIConstantString::COUNTRY_LANGUAGE() {
    static std::map<std::string, std::string>* names = [] {
        auto* created = new std::map<std::string, std::string>();
        // A new engine may load another table.
        platform::StaticState::Register([created] { created->clear(); });
        return created;
    }();
    return *names;
}

std::string UIConstantString::GetCountyLanguage(const std::string& country) {
    auto& names = COUNTRY_LANGUAGE();
    // Without an engine the map stays empty and the answer is an empty string; a later call tries
    // again.
    if (names.empty() && platform::Engine::Exists()) {
        const platform::Localization& table = platform::Engine::Current().GetLocalization();
        for (const std::string& language : table.Languages()) {
            names[language] = table.DisplayName(language);
        }
    }
    auto it = names.find(country);
    return it == names.end() ? std::string() : it->second;
}
