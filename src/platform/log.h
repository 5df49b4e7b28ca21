#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The engine's log: one line per call, to stderr unless a test installs a sink.
class Log {
public:
    enum class Level { debug, info, warning, error };

    // Receives every line; tests install one to assert on expected trouble.
    using Sink = std::function<void(Level, std::string_view)>;

    // Detail a developer may want to watch (--log debug); dropped unless the minimum level is debug.
    static void Debug(std::string_view text) { Write(Level::debug, text); }
    static void Info(std::string_view text) { Write(Level::info, text); }
    static void Warning(std::string_view text) { Write(Level::warning, text); }
    static void Error(std::string_view text) { Write(Level::error, text); }
    static void Write(Level level, std::string_view text);

    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (tests keep stderr quiet with warning).
    static void SetMinimumLevel(Level level);
    // Whether a line of this level would be written; lets callers skip building a line nobody reads.
    static bool Enabled(Level level);
};

} // namespace platform
