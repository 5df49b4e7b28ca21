/*
 * Static helpers for random draws, clock and number text, localised text, parameter parsing, small
 * file operations, texture loading and an Android package lookup. Apart from one shared random
 * generator they keep no state here. Those that use the engine check that it exists and fall back
 * when it does not, except SetTexture, which expects a running one. The helpers that write, create
 * or delete files report a failure only in the log.
 */
#include "core/utils.h"

#include "core/md5.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/static_state.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {
// The engine's Android player class, whose static field holds the running activity.
constexpr const char* kPlayerClass = "org.solitaire.engine.GamePlayer";
constexpr const char* kPackageManagerClass = "android.content.pm.PackageManager";

// Two digits at least, as the shown clock always had; a minus sign goes in front of the digits.
std::string TwoDigits(int value) {
    char text[16];
    // The sign is split off because %02d counts it in the width: -5 would come out as -5 and not
    // as -05.
    std::snprintf(text, sizeof text, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
    return text;
}
} // namespace

// One generator serves both kinds of draw, so a repeatable sequence depends on the order of calls.
// GetRandomInt takes one value or, after a rejection, more; GetRandomUnit takes two.
std::mt19937& Utils::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    // A new engine draws a fresh sequence, as a new start of the app would; SeedRandom after it repeats one.
    static const bool registered = [] {
        platform::StaticState::Register([] { generator.seed(std::random_device{}()); });
        return true;
    }();
    (void)registered;
    return generator;
}

// The draws are written out rather than taken from the library's distributions, whose algorithms each C++
// library chooses for itself: a seed deals the same cards in every build (the browser's library too). They
// are the desktop library's algorithms (g++ 12 over mt19937), so the desktop's seeded deals did not change.
int Utils::GetRandomInt(int max) {
    if (max <= 0) {
        // Returns without drawing, so the sequence does not move on.
        return 0;
    }
    // A 32-bit draw times the range; the high half is the number, the low half rejects the few draws that
    // would favour small numbers.
    std::mt19937& generator = Generator();
    const auto range = static_cast<std::uint32_t>(max);
    // With a range of 10, a draw of 3000000000 gives 30000000000. Its high half is 6, the result,
    // and its low half is 4230196224, far above the rejection zone.
    std::uint64_t product = std::uint64_t{generator()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // Unsigned wrap makes 0u - range equal 2^32 - range, so the remainder is 2^32 mod range.
        // For 10 that is 6, and draws with a low half of 0 to 5 are repeated. The threshold is
        // always below range, so the division is needed only when low is too.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{generator()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}

double Utils::GetRandomUnit() {
    // Two 32-bit draws make the 53 bits of a double in [0, 1), scaled to [0, 1].
    std::mt19937& generator = Generator();
    constexpr double kTwoTo32 = 4294967296.0;
    // Drawn in two statements, since within one expression the order of the calls would be
    // unspecified and a seed could give different results.
    const double first = static_cast<double>(generator());
    const double second = static_cast<double>(generator());
    double unit = (first + second * kTwoTo32) / (kTwoTo32 * kTwoTo32);
    // The sum can round up to 2^64 as a double, which makes the quotient exactly 1.0; it is pulled
    // back to the largest double below 1.
    if (unit >= 1.0) {
        unit = std::nextafter(1.0, 0.0);
    }
    // The factor is the next double after 1, just enough to make the largest unit round to 1.0.
    return unit * std::nextafter(1.0, 2.0);
}

void Utils::SeedRandom(std::uint32_t seed) {
    Generator().seed(seed);
}

int Utils::GetUnixTime() {
    if (platform::Engine::Exists()) {
        return static_cast<int>(platform::Engine::Current().Clock().UnixSeconds());
    }
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

platform::DateTime Utils::FromUnixTime(std::int64_t unixTime) {
    return platform::WallClock::ToUtc(unixTime);
}

std::string Utils::FormatTime(int time) {
    // Minutes are not folded into hours: 3725 gives 62:05.
    return TwoDigits(time / 60) + ":" + TwoDigits(time % 60);
}

std::string Utils::GetLocalizationValue(const std::string& key) {
    if (!platform::Engine::Exists()) {
        return key;
    }
    std::string text = platform::Engine::Current().GetLocalization().Get(key);
    // An empty text gives way to the key, so the result is blank only for an empty key.
    return text.empty() ? key : text;
}

// Reads groups of the form {key=value} and ignores text between them. Each pass erases at least
// one brace, so the loop ends. For "{a=1}x{b}{c=3}" the result holds a as 1 and c as 3; {b} has no
// equals sign and is skipped.
std::map<std::string, std::string> Utils::ParseUmengParam(const std::string& umengStr) {
    std::map<std::string, std::string> result;
    std::string rest = umengStr;
    while (true) {
        const size_t open = rest.find('{');
        const size_t close = rest.find('}');
        if (open == std::string::npos || close == std::string::npos) {
            break;
        }
        if (close < open) {
            // A stray "}" before any group: drop it and read on.
            rest.erase(0, close + 1);
            continue;
        }
        const std::string group = rest.substr(open + 1, close - open - 1);
        rest.erase(open, close - open + 1);
        const size_t equals = group.find('=');
        // Exactly one equals sign is required: {a=b=c} is skipped, while {a=} stores an empty
        // value.
        if (equals == std::string::npos || group.find('=', equals + 1) != std::string::npos) {
            continue;
        }
        // A key given twice: the later group wins.
        result[group.substr(0, equals)] = group.substr(equals + 1);
    }
    return result;
}

int Utils::ParserInt(const std::string& text, int defVal) {
    return TryParseInt(text).value_or(defVal);
}

// Accepts a whole decimal int with optional sign and surrounding white space: " +42 " gives 42,
// while "12a", "1 2", an empty text and a number too large for an int give nothing.
std::optional<int> Utils::TryParseInt(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    // from_chars does not take a leading plus, so it is skipped here. The minus check then keeps
    // "+-5" from being read as -5.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && text[begin] == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // ptr must reach the end, because from_chars stops without an error at the first character
    // that does not fit.
    if (ec != std::errc() || ptr != last || first == last) {
        return std::nullopt;
    }
    return value;
}

std::string Utils::Md5Sum(const std::string& strToEncrypt) {
    return Md5::HexDigest(strToEncrypt);
}

std::string Utils::GetDataPath() {
    return platform::Engine::Exists() ? platform::Engine::Current().Options().dataPath : std::string();
}

void Utils::CreateFolder(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Creates missing parents too. The error_code overloads keep a failure from throwing; the
        // caller is not told and must check if it matters.
        std::filesystem::create_directories(path, ec);
        if (ec) {
            platform::Log::Warning("cannot create folder " + path + ": " + ec.message());
        }
    }
}

void Utils::CreateFile(const std::string& filePath, std::span<const std::uint8_t> content) {
    // Only a forward slash separates folders. A bare file name, or a file directly under the root,
    // needs no folder made.
    const size_t slash = filePath.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        CreateFolder(filePath.substr(0, slash));
    }
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // A failed open leaves the stream in a failed state, so this one test covers opening as well
    // as the write.
    if (!out) {
        platform::Log::Warning("cannot write " + filePath);
    }
}

bool Utils::isFileExists(const std::string& path) {
    std::error_code ec;
    // False for a folder, and also when the path cannot be examined.
    return std::filesystem::is_regular_file(path, ec);
}

void Utils::DeleteFile(const std::string& fileName) {
    std::error_code ec;
    // A missing file or a folder is passed over without a log line.
    if (std::filesystem::is_regular_file(fileName, ec)) {
        std::filesystem::remove(fileName, ec);
        if (ec) {
            platform::Log::Warning("cannot delete " + fileName + ": " + ec.message());
        }
    }
}

// A coroutine that spans frames, so the URL is taken by value and stays in its frame. The raw
// pointer goes into a handle at once because the texture widget may be destroyed during the wait.
platform::FrameTask Utils::SetTexture(platform::UiTexture* uiImage, std::string textureLocalUrl) {
    platform::Handle<platform::UiTexture> target(uiImage);
    if (textureLocalUrl.find("file:///") == std::string::npos) {
        textureLocalUrl = "file:///" + textureLocalUrl;
    }
    auto request =
        platform::Engine::Current().Fetch().Get(textureLocalUrl, platform::WebRequest::Decode::texture);
    while (!request->IsDone()) {
        co_await platform::NextFrame();
    }
    // The handle is tested again after the wait. If the load failed or the target is gone, nothing
    // is set and nothing is logged.
    if (request->Error().empty() && request->GetTexture() && target) {
        target->SetMainTexture(request->GetTexture());
    }
}

// Walks from the running activity to its package manager and then through the list of installed
// applications, comparing package names exactly. Each bridge call yields a variant, and a result
// of another type than expected ends the search. False therefore also means that the question
// could not be answered, as on a platform other than Android.
bool Utils::IsPackageInstalled(const std::string& packageName) {
    if (!platform::Engine::Exists()) {
        return false;
    }
    platform::AndroidBridge& bridge = platform::Engine::Current().Android();
    if (!bridge.IsAndroid()) {
        return false;
    }
    auto asObject = [](const platform::JavaValue& value) -> std::optional<platform::JavaObject> {
        if (const auto* object = std::get_if<platform::JavaObject>(&value)) {
            return *object;
        }
        return std::nullopt;
    };
    const auto activity = asObject(bridge.GetStaticField(kPlayerClass, "currentActivity"));
    if (!activity) {
        return false;
    }
    const auto packageManager = asObject(bridge.Call(*activity, "getPackageManager", {}));
    if (!packageManager) {
        return false;
    }
    const platform::JavaValue flag = bridge.GetStaticField(kPackageManagerClass, "GET_META_DATA");
    const auto list = asObject(bridge.Call(*packageManager, "getInstalledApplications", {flag}));
    if (!list) {
        return false;
    }
    const platform::JavaValue sizeValue = bridge.Call(*list, "size", {});
    const int* size = std::get_if<int>(&sizeValue);
    // A size that is not an int leaves the pointer null, and the loop does not run.
    for (int i = 0; size != nullptr && i < *size; ++i) {
        const auto info = asObject(bridge.Call(*list, "get", {platform::JavaValue(i)}));
        if (!info) {
            // One unreadable entry does not end the search.
            continue;
        }
        const platform::JavaValue name = bridge.GetField(*info, "packageName");
        if (const auto* text = std::get_if<std::string>(&name); text != nullptr && *text == packageName) {
            return true;
        }
    }
    return false;
}

void Utils::UmengOnEvnet(const std::string& /*eventKey*/, const std::string& /*eventValue*/) {}
