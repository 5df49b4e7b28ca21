#pragma once

#include <string>

namespace platform {

// Turns a desktop locale into the language name the localisation table uses.
class LocaleNames {
public:
    // The language of an ISO 639-1 code ("fr") with an optional ISO 3166 country ("CA"): "French". Chinese
    // is "ChineseSimplified" for the mainland and Singapore, "ChineseTraditional" for Taiwan, Hong Kong and
    // Macao, "Chinese" otherwise; codes it does not know give "Unknown".
    static std::string LanguageOf(const std::string& language, const std::string& country);
    // The language of a locale code as the desktop writes it: "fr", "fr_FR", "pt-BR" or "fr_FR.UTF-8";
    // "Unknown" for anything else.
    static std::string LanguageOfCode(const std::string& code);
};

} // namespace platform
