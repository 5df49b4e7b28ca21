#pragma once

#include <memory>

namespace platform {

// Base of everything a checked handle may point to: its token dies with it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    // A token that expires the moment this object is destroyed.
    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

// A reference that may outlive its target; Get() answers nullptr once the target is gone.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), token_(target ? target->LifeToken() : std::weak_ptr<const void>()) {}

    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

} // namespace platform
