/*
 * Reads the headers of silent wav data, intact and damaged, then fetches such a file by URL as an
 * audio clip and plays it on the headless device, which records the path of what it played.
 */
#include "harness/headless_game.h"
#include "harness/test_files.h"
#include "platform/audio/wav_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

TEST(WavInfoTest, ReadsPcmHeadersAndRefusesTheRest) {
    const auto wav = harness::SilentWav(44100, 22050);
    const auto info = platform::WavInfo::Read(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    // 22050 samples at 44100 a second make half a second.
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);

    auto truncated = wav;
    truncated.resize(100);
    auto compressed = wav;
    // In a plain wav header the format tag starts at this byte, and 1 means PCM, so another value
    // has to be refused.
    compressed[20] = 3;
    const std::vector<std::uint8_t> empty;
    for (const auto& bytes : {truncated, compressed, empty}) {
        EXPECT_FALSE(platform::WavInfo::Read(bytes));
    }
}

TEST(AudioTest, FetchedClipsPlayOnTheHeadlessDevice) {
    harness::HeadlessGame game;
    game.Start();
    const std::string path = game.DataPath() + "/undo.wav";
    const auto wav = harness::SilentWav(44100, 4410);
    harness::WriteFile(path, wav);
    auto request = game.Engine().Fetch().Get("file://" + path, platform::WebRequest::Decode::audioClip);
    auto notSound =
        game.Engine().Fetch().Get("file://" + path + ".missing", platform::WebRequest::Decode::audioClip);
    game.Step();
    ASSERT_NE(request->GetAudioClip(), nullptr);
    // A missing file ends its request with an error within the same step.
    EXPECT_NE(notSound->Error(), "");
    game.Engine().GetBackend().Audio().Play(*request->GetAudioClip());
    EXPECT_EQ(game.Backend().RecordedAudio().Played(), std::vector<std::string>{path});
}

} // namespace
