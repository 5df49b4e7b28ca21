/*
 * Implements the bridge interface with default-constructed results, so code written against it
 * runs off Android and reads null from its calls.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/android/android_bridge.h"

namespace platform {

// The desktop's bridge: not Android, every call does nothing and answers null, posted actions never run.
class NullAndroidBridge : public AndroidBridge {
public:
    bool IsAndroid() const override { return false; }
    JavaValue CallStatic(const std::string&, const std::string&, std::vector<JavaValue>) override {
        // An empty initialiser picks the variant's first alternative, std::monostate, which stands
        // for null.
        return {};
    }
    JavaValue GetStaticField(const std::string&, const std::string&) override { return {}; }
    JavaValue Call(const JavaObject&, const std::string&, std::vector<JavaValue>) override { return {}; }
    JavaValue GetField(const JavaObject&, const std::string&) override { return {}; }
    JavaObject NewObject(const std::string&, std::vector<JavaValue>) override { return {}; }
    // The handler is dropped here, and the caller gets the null reference, id 0.
    JavaObject CreateProxy(const std::string&, ProxyHandler) override { return {}; }
    void RunOnUiThread(std::function<void()>) override {}
};

} // namespace platform
