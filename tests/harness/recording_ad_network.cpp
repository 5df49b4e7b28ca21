/*
 * Appends each ad call with the game time at that moment and counts calls by exact name, 0 for an
 * unseen one.
 */
#include "harness/recording_ad_network.h"

#include "platform/time/time.h"

#include <algorithm>

namespace harness {

void RecordingAdNetwork::Record(const std::string& name) {
    calls_.push_back({name, platform::Time::GameTime()});
}

int RecordingAdNetwork::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& call) { return call.name == name; }));
}

} // namespace harness
