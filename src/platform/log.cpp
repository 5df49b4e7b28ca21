#include "platform/log.h"

#include <cstdio>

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
} // namespace

void Log::Write(Level level, std::string_view text) {
    if (level < MinimumLevel()) {
        return;
    }
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    static constexpr const char* kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(Level level) {
    MinimumLevel() = level;
}

} // namespace platform
