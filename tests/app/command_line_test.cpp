/*
 * Checks how a list of arguments becomes a CommandLine, or a refusal with its reason. A local
 * helper wraps CommandLine::Parse, so tests that expect success can ignore the reason while the
 * table of mistakes compares it word for word. The cases cover a full line, an empty one, repeated
 * named parameters, help, and malformed values.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// CommandLine::Parse wants a string to write the reason into, so a local one stands in when the
// caller passes no pointer.
std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error = nullptr) {
    std::string reason;
    std::optional<CommandLine> line = CommandLine::Parse(args, reason);
    if (error != nullptr) {
        *error = reason;
    }
    return line;
}

TEST(CommandLineTest, ReadsEveryOption) {
    // The switches without a value, --headless and --report, are followed directly by other
    // options. If either swallowed the next word, the frames or debugLog check below would fail.
    const std::optional<CommandLine> line =
        Parse({"--data-dir",          "/tmp/d",   "--window", "720x1280", "--headless", "--frames", "30",
               "--screenshot",        "s.png",    "--lang",   "fr_FR",    "--seed",     "7",        "--now",
               "2026-03-05 10:00:00", "--script", "x.txt",    "--report", "--log",      "debug",
               "--export-history",    "h.csv"});
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->dataDir, "/tmp/d");
    EXPECT_EQ(line->windowWidth, 720);
    EXPECT_EQ(line->windowHeight, 1280);
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->frames, 30);
    EXPECT_EQ(line->screenshot, "s.png");
    EXPECT_EQ(line->lang, "fr_FR");
    EXPECT_EQ(line->seed, 7u);
    EXPECT_EQ(line->now, "2026-03-05 10:00:00");
    EXPECT_EQ(line->script, "x.txt");
    EXPECT_TRUE(line->report);
    EXPECT_TRUE(line->debugLog);
    EXPECT_EQ(line->exportHistory, "h.csv");
    EXPECT_FALSE(line->help);

    const std::optional<CommandLine> none = Parse({});
    ASSERT_TRUE(none.has_value());
    // -1 means no frame count was given; a typed negative such as -3 is refused in the table of
    // mistakes.
    EXPECT_EQ(none->frames, -1);
    EXPECT_FALSE(none->seed.has_value());
    EXPECT_EQ(none->windowWidth, 0);
}

// Each --online-param sets one parameter of the pretend phone; the text keeps everything after the first
// "=", and a later one of the same name wins.
TEST(CommandLineTest, OnlineParametersAreNamedTexts) {
    const std::optional<CommandLine> line =
        Parse({"--online-param", "dev_ctrl={dev=1}", "--online-param", "in_app_ad_opts={ad_banner=1}",
               "--online-param", "notification_ctrl=", "--online-param", "dev_ctrl={dev=2}"});
    ASSERT_TRUE(line.has_value());
    // "notification_ctrl=" still makes an entry with an empty text, which differs from a parameter
    // that was not given.
    EXPECT_EQ(line->onlineParams,
              (std::map<std::string, std::string>{
                  {"dev_ctrl", "{dev=2}"}, {"in_app_ad_opts", "{ad_banner=1}"}, {"notification_ctrl", ""}}));
    EXPECT_TRUE(Parse({})->onlineParams.empty());
}

TEST(CommandLineTest, HelpStopsTheReadingAndWins) {
    // In the last list "lots" would be refused as a frame count, but -h comes before it, so it is
    // not judged.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--headless", "-h", "--frames", "lots"}}) {
        const std::optional<CommandLine> line = Parse(args);
        ASSERT_TRUE(line.has_value()) << args[0];
        EXPECT_TRUE(line->help);
    }
    EXPECT_NE(std::string(CommandLine::Usage()).find("--help"), std::string::npos);
}

TEST(CommandLineTest, RefusesMistakesWithTheReason) {
    // "99999999999" is all digits, so it is refused for its size, with the same reason as "x".
    // "0x1280" is a width of 0, not a hexadecimal number, and "={dev=1}" has its "=" but no name.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--frames", "lots"}, "--frames takes a whole number"},
        {{"--frames", "-3"}, "--frames takes a whole number"},
        {{"--seed", "x"}, "--seed takes a whole number"},
        {{"--seed", "99999999999"}, "--seed takes a whole number"},
        {{"--window", "720"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "0x1280"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "720x"}, "--window takes WIDTHxHEIGHT"},
        {{"--lang"}, "--lang needs a value"},
        {{"--log", "verbose"}, "--log takes the level debug"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--export-history"}, "--export-history needs a value"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"--online-param", "dev_ctrl"}, "--online-param takes NAME=TEXT"},
        {{"--online-param", "={dev=1}"}, "--online-param takes NAME=TEXT"},
        {{"--online-param"}, "--online-param needs a value"},
        {{"-x"}, "unknown option -x"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error).has_value()) << c.args[0];
        EXPECT_EQ(error, c.reason);
    }
}

} // namespace
