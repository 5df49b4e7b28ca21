#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/android/android_bridge.h"
#include "platform/android/java_object.h"
#include "platform/android/java_value.h"

namespace platform {

// A pretend Android side: it answers as a phone would, from the answers set for methods and fields by name,
// and does nothing else; nothing leaves the process. Constructions and proxies give fresh objects, posted
// actions run at once. A desktop developer plays against it to watch how the game reacts to what a phone
// would answer; the recording bridge of the tests builds on it.
class PretendAndroidBridge : public AndroidBridge {
public:
    // Computes the answer of a method or field from the call's arguments (none for fields).
    using Handler = std::function<JavaValue(const std::vector<JavaValue>&)>;

    bool IsAndroid() const override { return true; }
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         std::vector<JavaValue> args) override;
    JavaValue GetStaticField(const std::string& className, const std::string& field) override;
    JavaValue Call(const JavaObject& object, const std::string& method, std::vector<JavaValue> args) override;
    JavaValue GetField(const JavaObject& object, const std::string& field) override;
    // A fresh object of that class.
    JavaObject NewObject(const std::string& className, std::vector<JavaValue> args) override;
    // A fresh object standing for the proxy; CallProxy plays the Java side's calls.
    JavaObject CreateProxy(const std::string& interfaceName, ProxyHandler onCall) override;
    // Calls `method` of the proxy `proxy` as the Java side would; null when there is no such proxy.
    JavaValue CallProxy(const JavaObject& proxy, const std::string& method, std::vector<JavaValue> args = {});
    // Runs `action` at once, so its calls are seen right after the post.
    void RunOnUiThread(std::function<void()> action) override;

    // Makes every later call of the method or field `name`, of any class or object, answer `value`.
    void SetAnswer(const std::string& name, JavaValue value);
    // Makes every later call of the method or field `name` answer what `handler` computes; replaces
    // SetAnswer.
    void SetHandler(const std::string& name, Handler handler);

protected:
    // The answer set for `name`, null when none is.
    JavaValue Answer(const std::string& name, const std::vector<JavaValue>& args) const;

private:
    std::unordered_map<std::string, Handler> handlers_;
    std::unordered_map<std::int64_t, ProxyHandler> proxies_;
    std::int64_t nextObjectId_ = 1000;
};

} // namespace platform
