#pragma once

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/static_state.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

// Base of the game's managers: one live instance per class, found in the scene or created on first use,
// kept alive across scene loads. Use as `class GameSetting : public Singleton<GameSetting>`.
//
// The one rule for reaching a manager: while the game runs a manager always exists, so `Instance()` returns
// a reference and code uses it without checking. Asking for one that cannot exist (no engine, or its class
// already destroyed at shutdown) is a fault in the caller: it is logged and ends the program. Code that may
// run while the game shuts down asks `TryInstance()`, which answers nullptr then.
template <class T> class Singleton : public platform::Component {
public:
    // The live instance, created when none exists.
    static T& Instance();
    // The live instance, created when none exists; nullptr without an engine or once the application is
    // shutting down.
    static T* TryInstance();

    // True once any instance of T was destroyed: from then on Instance() creates nothing.
    static bool ApplicationIsQuitting() { return State().applicationIsQuitting; }

    ~Singleton() override { State().applicationIsQuitting = true; }

private:
    struct ClassState {
        platform::Handle<T> instance;
        bool applicationIsQuitting = false;
        std::mutex lock;
    };

    static ClassState& State();
    static std::string FullTypeName();
};

template <class T> typename Singleton<T>::ClassState& Singleton<T>::State() {
    static ClassState* state = [] {
        auto* created = new ClassState();
        platform::StaticState::Register([created] {
            created->instance = platform::Handle<T>();
            created->applicationIsQuitting = false;
        });
        return created;
    }();
    return *state;
}

template <class T> std::string Singleton<T>::FullTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

template <class T> T& Singleton<T>::Instance() {
    if (T* live = TryInstance()) {
        return *live;
    }
    platform::Log::Error("[Singleton] " + FullTypeName() +
                         (State().applicationIsQuitting ? " was asked for after it was destroyed"
                                                        : " was asked for with no engine running") +
                         "; code that may run then must use TryInstance()");
    std::abort();
}

template <class T> T* Singleton<T>::TryInstance() {
    ClassState& state = State();
    if (state.applicationIsQuitting) {
        return nullptr;
    }
    std::lock_guard guard(state.lock);
    if (T* live = state.instance.Get()) {
        return live;
    }
    if (!platform::Engine::Exists()) {
        return nullptr;
    }
    auto& scene = platform::Engine::Current().Scenes();
    state.instance = scene.FindObjectOfType<T>();
    if (scene.FindObjectsOfType<T>().size() > 1) {
        platform::Log::Error("[Singleton] more than one " + FullTypeName() + " in the scene");
        return state.instance.Get();
    }
    if (!state.instance) {
        platform::SceneObject* object = scene.CreateObject("(singleton) " + FullTypeName());
        state.instance = object->AddComponent<T>();
        scene.DontDestroyOnLoad(object);
    }
    return state.instance.Get();
}
