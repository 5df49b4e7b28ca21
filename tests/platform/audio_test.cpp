#include "harness/headless_game.h"
#include "platform/audio/wav_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

// A mono 16-bit PCM WAV of n samples.
std::vector<std::uint8_t> Wav(int sampleRate, std::uint32_t samples) {
    std::vector<std::uint8_t> b(44 + samples * 2, 0);
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto put16 = [&](size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    std::memcpy(&b[0], "RIFF", 4);
    put32(4, static_cast<std::uint32_t>(b.size() - 8));
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<std::uint32_t>(sampleRate));
    put32(28, static_cast<std::uint32_t>(sampleRate * 2));
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&b[36], "data", 4);
    put32(40, samples * 2);
    return b;
}

TEST(WavInfoTest, ReadsPcmHeadersAndRefusesTheRest) {
    const auto wav = Wav(44100, 22050);
    const auto info = platform::WavInfo::Read(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);

    auto truncated = wav;
    truncated.resize(100);
    auto compressed = wav;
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
    const auto wav = Wav(44100, 4410);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    auto request = game.Engine().Fetch().Get("file://" + path, platform::WebRequest::Decode::audioClip);
    auto notSound =
        game.Engine().Fetch().Get("file://" + path + ".missing", platform::WebRequest::Decode::audioClip);
    game.Step();
    ASSERT_NE(request->GetAudioClip(), nullptr);
    EXPECT_NE(notSound->Error(), "");
    game.Engine().GetBackend().Audio().Play(*request->GetAudioClip());
    EXPECT_EQ(game.Backend().RecordedAudio().Played(), std::vector<std::string>{path});
}

} // namespace
