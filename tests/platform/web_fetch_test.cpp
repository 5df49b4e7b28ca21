/*
 * Checks that file requests finish on a later frame, that failures arrive as error text, and how
 * file URLs map to paths.
 */
#include "harness/headless_game.h"
#include "platform/resources/web_fetch.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(WebFetchTest, CompletesOnALaterFrame) {
    harness::HeadlessGame game;
    game.Start();
    // The space goes into the URL unescaped and must still be found.
    const std::string path = game.DataPath() + "/deal table.txt";
    std::ofstream(path) << "line one\nline two\n";

    auto request = game.Engine().Fetch().Get("file://" + path);
    auto missing = game.Engine().Fetch().Get("file://" + game.DataPath() + "/none");
    auto web = game.Engine().Fetch().Get("http://example.com/x");
    // Even a local file is not done within Get itself; callers have to wait a frame.
    EXPECT_FALSE(request->IsDone());
    game.Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "line one\nline two\n");
    EXPECT_NE(missing->Error(), "");
    EXPECT_NE(web->Error(), "");
}

TEST(WebFetchTest, UrlsBecomePaths) {
    EXPECT_EQ(platform::WebFetch::PathOfUrl("file:///a/b%20c.png"), "/a/b c.png");
    // A percent sign without two hex digits after it is kept as it stands.
    EXPECT_EQ(platform::WebFetch::PathOfUrl("file:///a/100%"), "/a/100%");
    EXPECT_EQ(platform::WebFetch::PathOfUrl("file://relative"), std::nullopt);
    EXPECT_EQ(platform::WebFetch::PathOfUrl("/a/b"), std::nullopt);
}

} // namespace
