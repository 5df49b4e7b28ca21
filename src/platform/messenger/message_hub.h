#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace platform {

// Publish/subscribe by message name: screens and the controller notify each other without knowing each
// other. Every listener of one name shares one signature of zero to two copyable arguments.
class MessageHub {
public:
    // Identifies one listener for removal; 0 is never handed out, so it can mean "not subscribed".
    using ListenerId = std::uint64_t;

    // Subscribes `listener` to `name` and returns its id, or 0 (and logs an error) when the signature differs
    // from the listeners already registered for `name`. Name Args explicitly when passing a lambda:
    // AddListener<int>("Name", [](int day) {...}). Permanent listeners survive Cleanup().
    template <class... Args>
    ListenerId AddListener(const std::string& name,
                           std::type_identity_t<std::function<void(Args...)>> listener,
                           bool permanent = false);

    // Unsubscribes the listener `id` from `name`; unknown ids are ignored. Safe during a broadcast.
    void RemoveListener(const std::string& name, ListenerId id);
    // Unsubscribes the listener `id` from whichever name it listens to; unknown ids are ignored.
    void RemoveListener(ListenerId id);

    // Calls every listener of `name` in the order they were added; logs an error and calls nobody when the
    // argument types differ from the listeners' signature. Listeners added meanwhile are not called.
    template <class... Args> void Broadcast(const std::string& name, Args... args);

    // Removes every listener not added as permanent; called when the scene changes.
    void Cleanup();
    // Removes every listener, permanent or not.
    void Clear();
    // Number of live listeners of `name`.
    std::size_t ListenerCount(const std::string& name) const;

private:
    struct Listener {
        ListenerId id = 0;
        bool permanent = false;
        // Set instead of erasing while a broadcast may still be walking the list.
        bool removed = false;
        std::any function;
    };
    struct Channel {
        std::type_index signature;
        // A deque, so listeners added during a broadcast do not move the one being called.
        std::deque<Listener> listeners;
    };

    // Keeps removals deferred for as long as any broadcast is running, even if a listener throws.
    class BroadcastScope {
    public:
        explicit BroadcastScope(MessageHub& hub) : hub_(hub) { ++hub_.broadcastDepth_; }
        BroadcastScope(const BroadcastScope&) = delete;
        BroadcastScope& operator=(const BroadcastScope&) = delete;
        ~BroadcastScope() { hub_.EndBroadcast(); }

    private:
        MessageHub& hub_;
    };

    template <class... Args> static void CheckSignature();

    ListenerId RejectEmpty(const std::string& name);
    ListenerId Add(const std::string& name, std::type_index signature, std::any function, bool permanent);
    Channel* FindForBroadcast(const std::string& name, std::type_index signature);
    void MarkRemoved(Listener& listener);
    void EndBroadcast();
    void Purge();

    std::unordered_map<std::string, Channel> channels_;
    ListenerId nextId_ = 1;
    int broadcastDepth_ = 0;
    bool purgePending_ = false;
};

template <class... Args> void MessageHub::CheckSignature() {
    static_assert(sizeof...(Args) <= 2, "message listeners take at most two arguments");
    static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                  "message arguments are plain values: no references, const or arrays");
    static_assert((std::is_copy_constructible_v<Args> && ...), "message arguments must be copyable");
}

template <class... Args>
MessageHub::ListenerId MessageHub::AddListener(const std::string& name,
                                               std::type_identity_t<std::function<void(Args...)>> listener,
                                               bool permanent) {
    CheckSignature<Args...>();
    if (!listener) {
        return RejectEmpty(name);
    }
    return Add(name, typeid(void(Args...)), std::any(std::move(listener)), permanent);
}

template <class... Args> void MessageHub::Broadcast(const std::string& name, Args... args) {
    CheckSignature<Args...>();
    Channel* channel = FindForBroadcast(name, typeid(void(Args...)));
    if (channel == nullptr) {
        return;
    }
    BroadcastScope scope(*this);
    // Only the listeners present now are called; removed ones stay in place until the broadcast ends.
    const std::size_t count = channel->listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        Listener& listener = channel->listeners[i];
        if (listener.removed) {
            continue;
        }
        const auto* function = std::any_cast<std::function<void(Args...)>>(&listener.function);
        if (function != nullptr) {
            (*function)(args...);
        }
    }
}

} // namespace platform
