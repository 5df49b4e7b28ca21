/*
 * Checks the list of sound names and when PlaySound leads to playback. The fixture writes silent
 * files into a temporary assets folder, and the headless backend records what was played instead
 * of the test listening for it. A first request may need frames to load its file, so the tests
 * step the game before counting.
 */
#include "harness/headless_game.h"
#include "harness/test_files.h"
#include "settings/game_setting.h"
#include "settings/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        assets = game.DataPath() + "-assets";
        std::filesystem::create_directories(assets + "/Sound");
        // Just these two sounds get a file; the missing-file test relies on "victory-wav" having
        // none.
        for (const char* name : {"place_card-wav", "undo"}) {
            harness::WriteFile(assets + "/Sound/" + name + ".wav", harness::SilentWav(44100, 4410));
        }
        // The folder is filled and set before the start, so start-up already sees it.
        game.SetStreamingAssets(assets);
        game.Start();
    }
    void TearDown() override { std::filesystem::remove_all(assets); }
    const std::vector<std::string>& Played() { return game.Backend().RecordedAudio().Played(); }

    harness::HeadlessGame game;
    std::string assets;
};

TEST_F(SoundManagerTest, TwelveNamesInOrder) {
    const auto& names = SoundManager::Instance().audioFileList;
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "Achievement");
    EXPECT_EQ(names[9], "place_card-wav");
    EXPECT_EQ(names.back(), "victory-wav");
}

TEST_F(SoundManagerTest, SoundsOverlapAndFollowTheSetting) {
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlaySound("place_card-wav");
    sounds.PlaySound("undo");
    game.Step(2);
    ASSERT_EQ(Played().size(), 2u) << "both sounds of one frame play";
    sounds.PlaySound("undo");
    // No frame is run here, unlike after the first two requests.
    EXPECT_EQ(Played().size(), 3u) << "a loaded sound plays at once";

    GameSetting::Instance().sound = 0;
    sounds.PlaySound("undo");
    sounds.PlaySound("new_deal-wav");
    game.Step(2);
    EXPECT_EQ(Played().size(), 3u);
    // The count goes from 3 to 4, so the requests made while sound was off were dropped and not
    // saved up.
    GameSetting::Instance().sound = 1;
    sounds.PlaySound("undo");
    EXPECT_EQ(Played().size(), 4u);
}

TEST_F(SoundManagerTest, AMissingFilePlaysNothing) {
    SoundManager::Instance().PlaySound("victory-wav");
    game.Step(3);
    EXPECT_TRUE(Played().empty());
}

} // namespace
