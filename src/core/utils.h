#pragma once

#include "platform/tasks/frame_task.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/ui_texture.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The game's shared helpers: one random generator for all of its randomness, shuffling, clock seconds,
// time formatting, localisation fallback, online-parameter parsing and small file operations.
class Utils {
public:
    // The next value in [0, max) of the shared generator; 0 when max is not positive.
    static int GetRandomInt(int max);
    // A uniform number in [0, 1] of the shared generator.
    static double GetRandomUnit();
    // Seeds the shared generator, so replays and tests repeat every random choice.
    static void SeedRandom(std::uint32_t seed);
    // Shuffles in place from the end (Fisher-Yates), drawing one number per item but the first.
    template <class T> static void Shuffle(std::vector<T>& list);

    // Whole seconds from 1970-01-01 00:00 UTC to now on the game's wall clock.
    static int GetUnixTime();
    // 1970-01-01 00:00 UTC plus unixTime milliseconds, as a UTC date-time.
    static platform::DateTime FromUnixTime(std::int64_t unixTime);
    // Seconds as minutes and seconds, "MM:SS"; minutes are not capped (6000 gives "100:00").
    static std::string FormatTime(int time);

    // The current language's text for key, or the key itself when there is none.
    static std::string GetLocalizationValue(const std::string& key);
    // Reads online-parameter text "{key=value}{key=value}" into a dictionary; malformed groups are skipped.
    static std::map<std::string, std::string> ParseUmengParam(const std::string& umengStr);
    // The integer that text spells (surrounding white space and a sign allowed), else defVal.
    static int ParserInt(const std::string& text, int defVal);
    // The integer that text spells, as ParserInt reads it; nullopt for anything else.
    static std::optional<int> TryParseInt(const std::string& text);
    // MD5 of the UTF-8 bytes as 32 lowercase hex digits.
    static std::string Md5Sum(const std::string& strToEncrypt);

    // The persistent data folder.
    static std::string GetDataPath();
    static void CreateFolder(const std::string& path);
    // Writes all bytes, creating the folder part of the path (up to the last "/") first.
    static void CreateFile(const std::string& filePath, std::span<const std::uint8_t> content);
    static bool isFileExists(const std::string& path);
    static void DeleteFile(const std::string& fileName);

    // Frame task: loads a picture from a local file (a "file:///" prefix is added when missing) and puts it
    // on the texture widget; a failed load, or a widget gone meanwhile, leaves things unchanged.
    static platform::FrameTask SetTexture(platform::UiTexture* uiImage, std::string textureLocalUrl);

    // Whether an installed Android application has that package name; false off Android.
    static bool IsPackageInstalled(const std::string& packageName);
    // Kept for callers of the old analytics hook; does nothing.
    static void UmengOnEvnet(const std::string& eventKey, const std::string& eventValue);

private:
    static std::mt19937& Generator();
};

template <class T> void Utils::Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = GetRandomInt(n);
        --n;
        using std::swap;
        swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}
