#include "harness/headless_game.h"
#include "settings/game_setting.h"
#include "ui/sound_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// A tenth of a second of silence, enough to be a real WAV file.
void WriteWav(const std::string& path) {
    std::vector<std::uint8_t> b(44 + 8820, 0);
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    std::memcpy(&b[0], "RIFF", 4);
    put32(4, static_cast<std::uint32_t>(b.size() - 8));
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put32(16, 16);
    b[20] = 1;
    b[22] = 1;
    put32(24, 44100);
    put32(28, 88200);
    b[32] = 2;
    b[34] = 16;
    std::memcpy(&b[36], "data", 4);
    put32(40, 8820);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        assets = game.DataPath() + "-assets";
        std::filesystem::create_directories(assets + "/Sound");
        for (const char* name : {"place_card-wav", "undo"}) {
            WriteWav(assets + "/Sound/" + name + ".wav");
        }
        game.SetStreamingAssets(assets);
        game.Start();
    }
    void TearDown() override { std::filesystem::remove_all(assets); }
    const std::vector<std::string>& Played() { return game.Backend().RecordedAudio().Played(); }

    harness::HeadlessGame game;
    std::string assets;
};

TEST_F(SoundManagerTest, TwelveNamesInOrder) {
    const auto& names = SoundManager::Instance()->audioFileList;
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "Achievement");
    EXPECT_EQ(names[9], "place_card-wav");
    EXPECT_EQ(names.back(), "victory-wav");
}

TEST_F(SoundManagerTest, SoundsOverlapAndFollowTheSetting) {
    SoundManager& sounds = *SoundManager::Instance();
    sounds.PlaySound("place_card-wav");
    sounds.PlaySound("undo");
    game.Step(2);
    ASSERT_EQ(Played().size(), 2u) << "both sounds of one frame play";
    sounds.PlaySound("undo");
    EXPECT_EQ(Played().size(), 3u) << "a loaded sound plays at once";

    GameSetting::Instance()->sound = 0;
    sounds.PlaySound("undo");
    sounds.PlaySound("new_deal-wav");
    game.Step(2);
    EXPECT_EQ(Played().size(), 3u);
    GameSetting::Instance()->sound = 1;
    sounds.PlaySound("undo");
    EXPECT_EQ(Played().size(), 4u);
}

TEST_F(SoundManagerTest, AMissingFilePlaysNothing) {
    SoundManager::Instance()->PlaySound("victory-wav");
    game.Step(3);
    EXPECT_TRUE(Played().empty());
}

} // namespace
