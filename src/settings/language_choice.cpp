/*
 * Picks one language per call and hands it to the engine's text table. A non-empty player choice
 * settles the matter, even when the table refuses it; only without one are the device's language
 * and then the fixed fallbacks tried.
 */
#include "settings/language_choice.h"

#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "platform/log.h"
#include "settings/game_setting.h"

#include <algorithm>

void LanguageChoice::Apply(platform::Engine& engine) {
    platform::Localization& table = engine.GetLocalization();
    const GameSetting& settings = GameSetting::Instance();
    if (!settings.language.empty()) {
        // The table is touched only when its language differs, so repeated calls with the same
        // choice skip the switch.
        if (table.Language() != settings.language && !table.SetLanguage(settings.language)) {
            platform::Log::Warning("[LanguageChoice] the chosen language " + settings.language +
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
    // Reached only when the table lacks the device's own name for its language.
    table.SetLanguage(device == "Chinese" ? "ChineseTraditional" : "English");
}
