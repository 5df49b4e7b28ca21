/*
 * Feeds CSV text to Localization and checks what comes back for a key in the current language. The
 * header row names the languages and each later row holds a key and its cells. A successful
 * LoadCsv replaces the table and selects its first language, while a failed one leaves both as
 * they were. The fixture collects logged warnings, so tests can also require that a lookup stays
 * silent or that bad text is reported once.
 */
#include "platform/localization/localization.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace platform {
namespace {

class LocalizationTest : public testing::Test {
protected:
    void SetUp() override {
        previousSink_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::warning) {
                // Stores a copy, since the string_view is only a view of text owned by the
                // logger's caller.
                warnings_.emplace_back(text);
            }
        });
    }
    // The installed sink points at this fixture, so it has to be taken off before the fixture is
    // destroyed.
    void TearDown() override { Log::SetSink(std::move(previousSink_)); }

    Localization table_;
    std::vector<std::string> warnings_;

private:
    Log::Sink previousSink_;
};

struct CellCase {
    const char* what;
    std::string csv;
    std::string key;
    std::string english;
    std::string french;
};

TEST_F(LocalizationTest, ReadsCellsByCsvRules) {
    const std::string header = "KEY,English,French\n";
    // In the doubled quotes row the French cell is four quotes: one opens, two stand for a single
    // quote and one closes. A CRLF inside a quoted cell is stored as a plain newline. A missing
    // last cell reads as empty text, and the key still exists.
    const std::vector<CellCase> cases = {
        {"plain", header + "ok,OK,D'accord\n", "ok", "OK", "D'accord"},
        {"quoted comma", header + "k,\"Yes, please\",\"Oui, merci\"\n", "k", "Yes, please", "Oui, merci"},
        {"doubled quotes", header + "k,\"Say \"\"hi\"\"\",\"\"\"\"\n", "k", "Say \"hi\"", "\""},
        {"quoted newline", header + "k,\"one\ntwo\",\"un\r\ndeux\"\n", "k", "one\ntwo", "un\ndeux"},
        {"quoted key", header + "\"a, b\",x,y\n", "a, b", "x", "y"},
        {"empty quoted cell", header + "k,\"\",y\n", "k", "", "y"},
        {"byte order mark and CRLF", "\xEF\xBB\xBF\"Key, id\",English,French\r\nk,x,y\r\n", "k", "x", "y"},
        {"no final line break", header + "k,x,y", "k", "x", "y"},
        {"no final line break after CR", header + "k,x,y\r", "k", "x", "y"},
        {"blank lines", "\n" + header + "\n\r\nk,x,y\n\n", "k", "x", "y"},
        {"missing cell", header + "k,x\n", "k", "x", ""},
        {"extra cells ignored", header + "k,x,y,z,w\n", "k", "x", "y"},
        {"later duplicate wins", header + "k,old,vieux\nk,new,neuf\n", "k", "new", "neuf"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same table is loaded again in every round. The round before ended in French, so the
        // English check below also proves that loading returns to the first language.
        ASSERT_TRUE(table_.LoadCsv(c.csv));
        EXPECT_EQ(table_.Languages(), (std::vector<std::string>{"English", "French"}));
        EXPECT_TRUE(table_.Has(c.key));
        EXPECT_EQ(table_.Get(c.key), c.english);
        ASSERT_TRUE(table_.SetLanguage("French"));
        EXPECT_EQ(table_.Get(c.key), c.french);
    }
}

TEST_F(LocalizationTest, SwitchesLanguagesAndRefusesUnknownOnes) {
    ASSERT_TRUE(table_.LoadCsv("KEY,English,Chinese,French\n"
                               "language,English,中文,\n"
                               "solitaire,Solitaire,纸牌,Solitaire\n"));
    EXPECT_EQ(table_.Language(), "English");
    EXPECT_EQ(table_.Get("solitaire"), "Solitaire");

    EXPECT_TRUE(table_.SetLanguage("Chinese"));
    EXPECT_EQ(table_.Language(), "Chinese");
    EXPECT_EQ(table_.Get("solitaire"), "纸牌");

    // A refused switch leaves the current language alone. The match is exact, including letter
    // case, unlike FindLanguage.
    EXPECT_FALSE(table_.SetLanguage("Klingon"));
    EXPECT_FALSE(table_.SetLanguage("chinese"));
    EXPECT_EQ(table_.Language(), "Chinese");

    // The display name is the language's own cell in the row with the key "language". When that
    // cell, the row or the language is missing, the name passed in is returned.
    EXPECT_EQ(table_.DisplayName("Chinese"), "中文");
    EXPECT_EQ(table_.DisplayName("French"), "French"); // empty cell of the "language" row
    EXPECT_EQ(table_.DisplayName("Klingon"), "Klingon");

    EXPECT_FALSE(table_.Has("nonet"));
    EXPECT_EQ(table_.Get("nonet"), "");

    // A new table starts again on its own first language.
    ASSERT_TRUE(table_.LoadCsv("KEY,French,English\nok,D'accord,OK\n"));
    EXPECT_EQ(table_.Language(), "French");
    EXPECT_FALSE(table_.Has("solitaire"));
    EXPECT_EQ(table_.DisplayName("English"), "English"); // no "language" row at all
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(LocalizationTest, TextWithoutAHeaderKeepsThePreviousTable) {
    ASSERT_TRUE(table_.LoadCsv("KEY,English\nok,OK\n"));
    // Empty text, a lone byte order mark, blank lines only, and a header with a key column but no
    // language.
    for (const std::string bad : {"", "\xEF\xBB\xBF", "\n\r\n\n", "KEY\nok\n"}) {
        warnings_.clear();
        EXPECT_FALSE(table_.LoadCsv(bad));
        EXPECT_EQ(warnings_.size(), 1u);
        EXPECT_EQ(table_.Get("ok"), "OK");
        EXPECT_EQ(table_.Language(), "English");
    }
}

TEST_F(LocalizationTest, AnUnclosedQuoteRunsToTheEndWithAWarning) {
    // The open quote swallows the following row, so next never becomes a key. Loading still
    // succeeds, with one warning.
    ASSERT_TRUE(table_.LoadCsv("KEY,English\nk,\"never closed\nnext,row\n"));
    EXPECT_EQ(table_.Get("k"), "never closed\nnext,row\n");
    EXPECT_FALSE(table_.Has("next"));
    EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(LocalizationTest, FindsALanguageByNameDisplayNameOrLocaleCode) {
    // The literal is split after the bytes C3 A7 because a hex escape takes in every hex digit
    // that follows, and the a of ais is one.
    ASSERT_TRUE(table_.LoadCsv("KEY,English,French,ChineseTraditional\n"
                               "language,English,Fran\xC3\xA7"
                               "ais,\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87\n"));
    // Names and display names are tried as well as locale codes, which may use _ or - and carry an
    // encoding after a dot. zh_CN finds nothing because this table has only the traditional
    // script, and a single letter does not match as a prefix.
    const std::pair<const char*, const char*> cases[] = {
        {"French", "French"},
        {"french", "French"},
        {"Fran\xC3\xA7"
         "ais",
         "French"},
        {"fr", "French"},
        {"fr_FR", "French"},
        {"fr-CA", "French"},
        {"fr_FR.UTF-8", "French"},
        {"zh_TW", "ChineseTraditional"},
        {"\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87", "ChineseTraditional"},
        {"EN", "English"},
        // Not in this table, or no language at all.
        {"de", ""},
        {"zh_CN", ""},
        {"Klingon", ""},
        {"f", ""},
        {"fr_", ""},
        {"", ""},
    };
    for (const auto& [text, language] : cases) {
        EXPECT_EQ(table_.FindLanguage(text), language) << text;
    }
}

TEST(LocalizationEmptyTest, AnswersEmptyBeforeLoading) {
    Localization table;
    EXPECT_TRUE(table.Languages().empty());
    EXPECT_EQ(table.Language(), "");
    EXPECT_EQ(table.Get("ok"), "");
    // The empty name is refused even though Language() also returns empty text at this point.
    EXPECT_FALSE(table.SetLanguage(""));
}

} // namespace
} // namespace platform
