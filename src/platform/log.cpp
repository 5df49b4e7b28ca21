#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
Log::Level& MinimumLevel() {
    static Log::Level level = Log::Level::info;
    return level;
}
// Pictures decode on a worker thread and may warn while the main thread logs; a sink that logs itself
// must not deadlock.
std::recursive_mutex& Lock() {
    static std::recursive_mutex mutex;
    return mutex;
}
} // namespace

void Log::Write(Level level, std::string_view text) {
    std::lock_guard lock(Lock());
    if (level < MinimumLevel()) {
        return;
    }
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    static constexpr const char* kTags[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(Lock());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(Level level) {
    std::lock_guard lock(Lock());
    MinimumLevel() = level;
}

bool Log::Enabled(Level level) {
    std::lock_guard lock(Lock());
    return level >= MinimumLevel();
}

} // namespace platform
