#pragma once

#include "core/singleton.h"
#include "platform/engine.h"
#include "platform/json/json_record.h"

#include <optional>
#include <string>

// The preferences store as the game's records use it: strings under names, every write flushed at once
// (inside a Preferences::Transaction the flush waits for the group's commit).
class GameSaveData : public Singleton<GameSaveData> {
public:
    // The string under name, or "" when there is none.
    std::string Load(const std::string& name) const;
    // Stores data under name and flushes the store.
    void Save(const std::string& name, const std::string& data);
    // Whether the store holds the key.
    bool Exist(const std::string& name) const;

    // Stores text under name and flushes.
    void Save(const std::string& name, const char* data) { Save(name, std::string(data)); }
    // Stores the JSON text of data under name and flushes.
    template <class T> void Save(const std::string& name, const T& data) {
        Save(name, platform::ToJson(data));
    }
    // The record parsed from the JSON under name; nothing when the text is empty, absent or unreadable.
    template <class T> std::optional<T> Load(const std::string& name) const {
        const std::string text = Load(name);
        if (text.empty()) {
            return std::nullopt;
        }
        return platform::FromJson<T>(text);
    }
};
