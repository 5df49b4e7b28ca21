#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/android/java_object.h"
#include "platform/android/java_value.h"
#include "platform/android/pretend_android_bridge.h"

namespace platform {

// A pretend Android side for tests: answers what the test scripted (SetAnswer, SetHandler) and records every
// call in order.
class RecordingAndroidBridge : public PretendAndroidBridge {
public:
    // One call that reached the bridge.
    struct RecordedCall {
        enum class Kind { staticCall, staticField, call, field, newObject, proxy, uiThread };

        Kind kind = Kind::staticCall;
        // The class called; for instance calls and fields the object's class.
        std::string className;
        // The receiver of instance calls and fields, the object made by a construction or a proxy; the null
        // reference otherwise.
        JavaObject object;
        // Method or field name; empty for a construction, a proxy and a UI-thread post.
        std::string name;
        std::vector<JavaValue> args;
    };

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         std::vector<JavaValue> args) override;
    JavaValue GetStaticField(const std::string& className, const std::string& field) override;
    JavaValue Call(const JavaObject& object, const std::string& method, std::vector<JavaValue> args) override;
    JavaValue GetField(const JavaObject& object, const std::string& field) override;
    // Records the construction and answers a fresh object of that class.
    JavaObject NewObject(const std::string& className, std::vector<JavaValue> args) override;
    // Records the proxy and answers a fresh object standing for it; CallProxy plays the Java side's calls.
    JavaObject CreateProxy(const std::string& interfaceName, ProxyHandler onCall) override;
    // Records the post, then runs `action` at once so tests see its calls right after.
    void RunOnUiThread(std::function<void()> action) override;

    // Every call so far, oldest first.
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    // Forgets the recorded calls; scripted answers stay.
    void ClearCalls() { calls_.clear(); }
    // How many recorded calls named `method` (method or field, of any class or object).
    std::size_t CountCalls(const std::string& method) const;

private:
    JavaValue Record(RecordedCall call);

    std::vector<RecordedCall> calls_;
};

} // namespace platform
