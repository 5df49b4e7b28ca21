/*
 * Keeps the listener lists behind the typed templates: a channel per name holds type-erased
 * functions that share one signature. Removal takes two steps: a listener is flagged first, and
 * Purge erases it only when no broadcast is running, so a listener may unsubscribe itself or
 * others while it is being called. A channel goes away with its last listener.
 */
#include "platform/messenger/message_hub.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/log.h"

namespace platform {

MessageHub::ListenerId MessageHub::RejectEmpty(const std::string& name) {
    Log::Error("MessageHub: empty listener for \"" + name + "\" ignored");
    return 0;
}

MessageHub::ListenerId MessageHub::Add(const std::string& name, std::type_index signature, std::any function,
                                       bool permanent) {
    // The first listener fixes the signature, and try_emplace leaves an existing channel
    // untouched. After an <int> listener for "Day", adding an <int, int> one returns 0, even if
    // the first is flagged but not yet purged.
    auto [it, inserted] = channels_.try_emplace(name, Channel{signature, {}});
    Channel& channel = it->second;
    if (!inserted && channel.signature != signature) {
        Log::Error("MessageHub: listener for \"" + name +
                   "\" has different argument types from the listeners already registered; ignored");
        return 0;
    }
    const ListenerId id = nextId_++;
    channel.listeners.push_back(Listener{id, permanent, false, std::move(function)});
    return id;
}

MessageHub::Channel* MessageHub::FindForBroadcast(const std::string& name, std::type_index signature) {
    auto it = channels_.find(name);
    // A name without listeners is an ordinary case, so nothing is logged.
    if (it == channels_.end()) {
        return nullptr;
    }
    if (it->second.signature != signature) {
        Log::Error("MessageHub: broadcast of \"" + name +
                   "\" has different argument types from its listeners; ignored");
        return nullptr;
    }
    return &it->second;
}

void MessageHub::RemoveListener(const std::string& name, ListenerId id) {
    auto it = channels_.find(name);
    if (it == channels_.end()) {
        return;
    }
    for (Listener& listener : it->second.listeners) {
        if (listener.id == id && !listener.removed) {
            MarkRemoved(listener);
            break;
        }
    }
    Purge();
}

void MessageHub::RemoveListener(ListenerId id) {
    for (auto& [name, channel] : channels_) {
        for (Listener& listener : channel.listeners) {
            if (listener.id == id && !listener.removed) {
                MarkRemoved(listener);
                // Purge may erase entries of the map these loops are walking, so the method has to
                // return straight after it.
                Purge();
                return;
            }
        }
    }
}

void MessageHub::Cleanup() {
    for (auto& [name, channel] : channels_) {
        for (Listener& listener : channel.listeners) {
            if (!listener.permanent) {
                // A broadcast in progress skips flagged listeners it has not reached yet.
                MarkRemoved(listener);
            }
        }
    }
    Purge();
}

void MessageHub::Clear() {
    for (auto& [name, channel] : channels_) {
        for (Listener& listener : channel.listeners) {
            MarkRemoved(listener);
        }
    }
    Purge();
}

std::size_t MessageHub::ListenerCount(const std::string& name) const {
    auto it = channels_.find(name);
    if (it == channels_.end()) {
        return 0;
    }
    const auto& listeners = it->second.listeners;
    // Flagged listeners stay in the list during a broadcast, so size() could count too many.
    return static_cast<std::size_t>(
        std::count_if(listeners.begin(), listeners.end(), [](const Listener& l) { return !l.removed; }));
}

void MessageHub::MarkRemoved(Listener& listener) {
    listener.removed = true;
    purgePending_ = true;
}

void MessageHub::EndBroadcast() {
    // With a broadcast inside another, the inner end takes the depth from 2 to 1 and Purge waits;
    // the outer end reaches 0 and erases.
    --broadcastDepth_;
    Purge();
}

// Erases what was marked removed once no broadcast is walking a list, and forgets names left without
// listeners so that they may be reused with another signature.
void MessageHub::Purge() {
    if (broadcastDepth_ > 0 || !purgePending_) {
        return;
    }
    purgePending_ = false;
    for (auto it = channels_.begin(); it != channels_.end();) {
        auto& listeners = it->second.listeners;
        std::erase_if(listeners, [](const Listener& l) { return l.removed; });
        it = listeners.empty() ? channels_.erase(it) : std::next(it);
    }
}

} // namespace platform
