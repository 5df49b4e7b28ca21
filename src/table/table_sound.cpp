/*
 * Logs each requested sound name and appends it to one shared list, kept until it is cleared.
 */
#include "table/table_sound.h"

#include "platform/log.h"
#include "platform/static_state.h"

namespace {
std::vector<std::string>& PlayedList() {
    static std::vector<std::string>* played = [] {
        auto* list = new std::vector<std::string>();
        // The list is never deleted, so the pointer captured here stays valid; clearing empties it
        // in place.
        platform::StaticState::Register([list] { list->clear(); });
        return list;
    }();
    return *played;
}
} // namespace

void TableSound::Play(const std::string& name) {
    platform::Log::Info("[TableSound] " + name);
    PlayedList().push_back(name);
}

const std::vector<std::string>& TableSound::Played() {
    return PlayedList();
}

void TableSound::Clear() {
    PlayedList().clear();
}
