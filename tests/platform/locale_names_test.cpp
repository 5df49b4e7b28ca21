/*
 * Checks how LocaleNames::LanguageOf turns a language and a country code into a language name.
 */
#include "platform/localization/locale_names.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleNamesTest, DesktopLocalesBecomeTheTablesLanguageNames) {
    struct Case {
        const char* language;
        const char* country;
        const char* name;
    };
    // Letter case does not matter. The country decides between the Chinese scripts, and without
    // one the plain name is given; an unmatched code gives Unknown.
    const Case cases[] = {
        {"en", "US", "English"},
        {"fr", "", "French"},
        {"DE", "at", "German"},
        {"zh", "CN", "ChineseSimplified"},
        {"zh", "TW", "ChineseTraditional"},
        {"zh", "hk", "ChineseTraditional"},
        {"zh", "", "Chinese"},
        {"nb", "NO", "Norwegian"},
        {"xx", "", "Unknown"},
        {"", "", "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::LocaleNames::LanguageOf(c.language, c.country), c.name)
            << c.language << "_" << c.country;
    }
}

} // namespace
