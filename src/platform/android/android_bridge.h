#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/android/java_object.h"
#include "platform/android/java_value.h"

namespace platform {

// The game's way into Android's Java side: classes and members are named by string, arguments boxed.
// Off Android a bridge answers null to everything, so callers need no platform checks of their own.
class AndroidBridge {
public:
    AndroidBridge() = default;
    AndroidBridge(const AndroidBridge&) = delete;
    AndroidBridge& operator=(const AndroidBridge&) = delete;
    virtual ~AndroidBridge() = default;

    // Whether calls reach a real (or pretend) Android side.
    virtual bool IsAndroid() const = 0;
    // Calls the static method `method` of `className`, e.g. "com.example.Agent", and returns its result.
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 std::vector<JavaValue> args) = 0;
    // Reads the static field `field` of `className`.
    virtual JavaValue GetStaticField(const std::string& className, const std::string& field) = 0;
    // Calls the instance method `method` on `object` and returns its result.
    virtual JavaValue Call(const JavaObject& object, const std::string& method,
                           std::vector<JavaValue> args) = 0;
    // Reads the instance field `field` of `object`.
    virtual JavaValue GetField(const JavaObject& object, const std::string& field) = 0;
    // Constructs a Java object of `className` with the constructor taking `args`; the null reference when
    // there is no such class.
    virtual JavaObject NewObject(const std::string& className, std::vector<JavaValue> args) = 0;
    // A Java object implementing the interface `interfaceName`: each call of one of its methods from the Java
    // side runs `onCall` with the method's name and arguments, on the game's main thread.
    using ProxyHandler =
        std::function<JavaValue(const std::string& method, const std::vector<JavaValue>& args)>;
    virtual JavaObject CreateProxy(const std::string& interfaceName, ProxyHandler onCall) = 0;
    // Posts `action` to Android's UI thread; returns at once, the action runs later in posting order.
    virtual void RunOnUiThread(std::function<void()> action) = 0;
};

} // namespace platform
