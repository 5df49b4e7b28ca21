/*
 * Maps a locale code to a language name in two stages: LanguageOfCode cuts the text into language
 * and country and checks their shape, then LanguageOf ignores case and looks the name up. The
 * country affects the result only for Chinese.
 */
#include "platform/localization/locale_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

std::string LocaleNames::LanguageOf(const std::string& language, const std::string& country) {
    std::string code = language;
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // bytes above 127 can be.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string region = country;
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (code == "zh") {
        if (region == "TW" || region == "HK" || region == "MO") {
            return "ChineseTraditional";
        }
        if (region == "CN" || region == "SG") {
            return "ChineseSimplified";
        }
        return "Chinese";
    }
    // Several codes may share a name: nb, no and nn all give Norwegian, and sr and hr both give
    // SerboCroatian.
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"no", "Norwegian"}, {"nn", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
        {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    for (const auto& [iso, name] : kNames) {
        if (code == iso) {
            return name;
        }
    }
    return "Unknown";
}

std::string LocaleNames::LanguageOfCode(const std::string& code) {
    // The encoding and the variant after the country do not change the language.
    const std::string locale = code.substr(0, code.find_first_of(".@"));
    // Both separators are accepted, so "pt-BR" and "pt_BR" split alike. Without one, split is npos
    // and the first substr takes the whole text as the language.
    const size_t split = locale.find_first_of("_-");
    const std::string language = locale.substr(0, split);
    const std::string country = split == std::string::npos ? std::string() : locale.substr(split + 1);
    const auto letters = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    };
    // Exactly two letters are required on each side, and a separator demands a country. "C", "fr_"
    // and "zh-Hans-CN" therefore give "Unknown", while "zh_TW.UTF-8" loses its encoding, passes as
    // zh and TW, and gives "ChineseTraditional".
    if (language.size() != 2 || !letters(language) ||
        (split != std::string::npos && (country.size() != 2 || !letters(country)))) {
        return "Unknown";
    }
    return LanguageOf(language, country);
}

} // namespace platform
