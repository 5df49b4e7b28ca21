#include "platform/backend/sdl/sdl_audio_device.h"
#include "platform/backend/sdl/sdl_voice_mixer.h"

#include "harness/test_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// The desktop's sound: the mixing of voices, and WAV clips played through SDL's real audio output.
namespace {

using platform::SdlAudioDevice;
using platform::SdlVoiceMixer;
using Samples = std::vector<std::int16_t>;

Samples Mixed(SdlVoiceMixer& mixer, std::size_t count) {
    Samples out(count, 12345);
    mixer.Mix(out);
    return out;
}

TEST(SdlVoiceMixerTest, SumsTheVoicesAtTheirVolumesAndClipsTheSum) {
    struct Case {
        const char* what;
        std::vector<std::pair<Samples, float>> voices;
        Samples expected;
    };
    const std::vector<Case> cases = {
        {"full volume passes the samples through, then silence", {{{100, -200, 32767}, 1.0f}},
         {100, -200, 32767, 0, 0}},
        {"half volume halves them", {{{100, -200, 32766}, 0.5f}}, {50, -100, 16383, 0, 0}},
        {"a volume out of range is held to 0..1", {{{100, 100}, 2.0f}, {{100, 100}, -1.0f}}, {100, 100, 0, 0, 0}},
        {"two voices add, each to its own length", {{{100, 100, 100}, 1.0f}, {{-30, 7}, 1.0f}},
         {70, 107, 100, 0, 0}},
        {"a sum past the 16-bit range is clipped, not wrapped",
         {{{30000, -30000}, 1.0f}, {{30000, -30000}, 1.0f}}, {32767, -32768, 0, 0, 0}},
        // Clipped once at the end: a third voice brings the sum back inside the range.
        {"the sum is clipped once, not voice by voice",
         {{{30000}, 1.0f}, {{30000}, 1.0f}, {{-30000}, 1.0f}}, {30000, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SdlVoiceMixer mixer(16);
        for (const auto& [samples, volume] : c.voices) {
            mixer.Start(samples, volume);
        }
        EXPECT_EQ(Mixed(mixer, 5), c.expected) << c.what;
        EXPECT_EQ(mixer.Playing(), 0) << c.what;
    }
}

TEST(SdlVoiceMixerTest, AVoiceGoesOnInTheNextBuffer) {
    // Longer than the mixer's inner piece of 512 samples and than one buffer.
    Samples ramp(1500);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<std::int16_t>(i);
    }
    SdlVoiceMixer mixer(2);
    mixer.Start(ramp, 1.0f);
    Samples heard = Mixed(mixer, 1000);
    EXPECT_EQ(mixer.Playing(), 1);
    const Samples rest = Mixed(mixer, 1000);
    heard.insert(heard.end(), rest.begin(), rest.begin() + 500);
    EXPECT_EQ(heard, ramp);
    EXPECT_TRUE(std::all_of(rest.begin() + 500, rest.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(SdlVoiceMixerTest, WhenEveryVoiceIsBusyTheOneStartedFirstIsCut) {
    const Samples longClip(100, 1);
    const Samples loud(100, 1000);
    SdlVoiceMixer mixer(3);
    EXPECT_EQ(mixer.Start(longClip, 1.0f), 0);
    EXPECT_EQ(mixer.Start(longClip, 1.0f), 1);
    EXPECT_EQ(mixer.Start(longClip, 1.0f), 2);
    // The first voice is cut and starts the new clip from its beginning.
    EXPECT_EQ(mixer.Start(loud, 1.0f), 0);
    EXPECT_EQ(Mixed(mixer, 1).front(), 1002);
    // Then the oldest is the second voice, not the restarted first.
    EXPECT_EQ(mixer.Start(loud, 1.0f), 1);
    EXPECT_EQ(Mixed(mixer, 1).front(), 2001);
    mixer.HaltAll();
    EXPECT_EQ(mixer.Playing(), 0);
    EXPECT_EQ(Mixed(mixer, 3), Samples(3, 0));
}

// A mono WAV file of `count` samples of one value.
std::vector<std::uint8_t> ToneWav(int sampleRate, std::uint32_t count, std::int16_t value) {
    auto wav = harness::SilentWav(sampleRate, count);
    for (std::uint32_t i = 0; i < count; ++i) {
        wav[44 + 2 * i] = static_cast<std::uint8_t>(value & 0xFF);
        wav[44 + 2 * i + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
    return wav;
}

// Points SDL's audio at one driver while it lives: the disk driver is a real output that writes the
// device's samples to a file.
class AudioDriver {
public:
    explicit AudioDriver(const std::string& driver, const std::string& file = "") {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            oldDriver_ = old;
        }
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        if (!file.empty()) {
            setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        }
    }
    ~AudioDriver() {
        if (oldDriver_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
        }
        unsetenv("SDL_DISKAUDIOFILE");
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::string oldDriver_;
};

Samples ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Samples samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))).string();
}

// Plays a mono tone of 0.1 s at the given rate (the device's when 0) and volume on the disk driver, and
// returns every sample the device was given.
Samples PlayedOnDisk(int clipRate, float volume, int& deviceChannels) {
    const std::string output = TempPath("sdl-audio-out.raw");
    std::filesystem::remove(output);
    {
        AudioDriver disk("disk", output);
        SdlAudioDevice device;
        if (!device.Open()) {
            ADD_FAILURE() << "the disk driver opened no device";
            return {};
        }
        EXPECT_TRUE(device.Available());
        deviceChannels = device.Channels();
        const int rate = clipRate > 0 ? clipRate : device.SampleRate();
        const auto clip = device.Load(ToneWav(rate, static_cast<std::uint32_t>(rate / 10), 1000), "tone.wav");
        if (clip == nullptr) {
            ADD_FAILURE() << "the tone did not load";
            return {};
        }
        EXPECT_DOUBLE_EQ(clip->Seconds(), 0.1);
        device.Play(*clip, volume);
        // The disk driver takes samples at the pace of a real device.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        device.Close();
        EXPECT_FALSE(device.Available());
        // Closed, the device plays nothing and the clip stays usable.
        device.Play(*clip, 1.0f);
    }
    Samples written = ReadSamples(output);
    std::filesystem::remove(output);
    return written;
}

TEST(SdlAudioDeviceTest, AClipReachesTheDeviceAtItsVolume) {
    int channels = 0;
    const Samples written = PlayedOnDisk(0, 0.5f, channels);
    // Every channel of every frame of that tenth of a second, at half the tone, in one piece; silence around.
    // (SDL's channel conversion goes through floating point, which may round the last frames 1 lower.)
    const auto atHalf = [](std::int16_t s) { return s == 500 || s == 499; };
    const auto first = std::find_if(written.begin(), written.end(), atHalf);
    ASSERT_NE(first, written.end());
    const auto end = std::find_if_not(first, written.end(), atHalf);
    EXPECT_EQ(end - first, 4410 * channels);
    EXPECT_GT(std::count(first, end, std::int16_t{500}), 4400 * channels);
    EXPECT_TRUE(std::all_of(written.begin(), first, [](std::int16_t s) { return s == 0; }));
    EXPECT_TRUE(std::all_of(end, written.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(SdlAudioDeviceTest, AClipAtAnotherRateIsConvertedToTheDevicesRate) {
    int channels = 0;
    const Samples written = PlayedOnDisk(22050, 1.0f, channels);
    // Half the device's rate: twice as many frames reach it, at the tone's level but for the resampler's
    // small ripple at the edges.
    const auto heard = std::count_if(written.begin(), written.end(), [](std::int16_t s) { return s != 0; });
    EXPECT_NEAR(static_cast<double>(heard), 4410.0 * channels, 8.0 * channels);
    const auto level = std::count_if(written.begin(), written.end(), [](std::int16_t s) { return s >= 990 && s <= 1010; });
    EXPECT_GE(level, heard - 32 * channels);
}

TEST(SdlAudioDeviceTest, WithoutADeviceClipsLoadAndPlayNothing) {
    // A machine whose audio cannot start: the first load tries to open the output, once.
    AudioDriver none("no-such-driver");
    SdlAudioDevice device;
    const auto clip = device.Load(ToneWav(44100, 441, 1000), "tone.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(device.Available());
    EXPECT_EQ(clip->BackendData(), nullptr);
    EXPECT_DOUBLE_EQ(clip->Seconds(), 0.01);
    device.Play(*clip);
    EXPECT_FALSE(device.Open());
    std::vector<std::uint8_t> notWav(64, 7);
    EXPECT_EQ(device.Load(notWav, "noise.wav"), nullptr);
}

TEST(SdlAudioDeviceTest, TheFirstLoadOpensTheOutput) {
    const std::string output = TempPath("sdl-audio-first-load.raw");
    AudioDriver disk("disk", output);
    SdlAudioDevice device;
    EXPECT_FALSE(device.Available());
    const auto clip = device.Load(ToneWav(44100, 441, 1000), "tone.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(device.Available());
    EXPECT_NE(clip->BackendData(), nullptr);
    device.Close();
    std::filesystem::remove(output);
}

TEST(SdlAudioDeviceTest, ADamagedWavIsRefusedOnAnOpenDevice) {
    const std::string output = TempPath("sdl-audio-damaged.raw");
    AudioDriver disk("disk", output);
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open());
    auto wav = ToneWav(44100, 441, 1000);
    // A header that names more channels than any device has.
    wav[22] = 200;
    EXPECT_EQ(device.Load(wav, "damaged.wav"), nullptr);
    device.Close();
    std::filesystem::remove(output);
}

} // namespace
