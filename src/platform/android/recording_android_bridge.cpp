/*
 * Writes each call down and then lets the inherited pretend side answer it. Calls and field reads
 * pass through Record, which stores the entry before asking Answer, so calls made by a handler are
 * listed after the one that caused them. Constructions and proxies go to the base class first,
 * because their entry holds the object it makes.
 */
#include "platform/android/recording_android_bridge.h"

#include <algorithm>
#include <utility>

namespace platform {

JavaValue RecordingAndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                             std::vector<JavaValue> args) {
    RecordedCall call;
    call.kind = RecordedCall::Kind::staticCall;
    call.className = className;
    call.name = method;
    call.args = std::move(args);
    return Record(std::move(call));
}

JavaValue RecordingAndroidBridge::GetStaticField(const std::string& className, const std::string& field) {
    RecordedCall call;
    call.kind = RecordedCall::Kind::staticField;
    call.className = className;
    call.name = field;
    return Record(std::move(call));
}

JavaValue RecordingAndroidBridge::Call(const JavaObject& object, const std::string& method,
                                       std::vector<JavaValue> args) {
    // The initialiser is positional and must follow the field order of RecordedCall: kind, class,
    // receiver, name, arguments.
    return Record({RecordedCall::Kind::call, object.className, object, method, std::move(args)});
}

JavaValue RecordingAndroidBridge::GetField(const JavaObject& object, const std::string& field) {
    return Record({RecordedCall::Kind::field, object.className, object, field, {}});
}

JavaObject RecordingAndroidBridge::NewObject(const std::string& className, std::vector<JavaValue> args) {
    // The base class takes no notice of the arguments, so it gets an empty list and the real ones
    // are moved into the entry.
    const JavaObject made = PretendAndroidBridge::NewObject(className, {});
    calls_.push_back({RecordedCall::Kind::newObject, className, made, {}, std::move(args)});
    return made;
}

JavaObject RecordingAndroidBridge::CreateProxy(const std::string& interfaceName, ProxyHandler onCall) {
    const JavaObject made = PretendAndroidBridge::CreateProxy(interfaceName, std::move(onCall));
    calls_.push_back({RecordedCall::Kind::proxy, interfaceName, made, {}, {}});
    return made;
}

void RecordingAndroidBridge::RunOnUiThread(std::function<void()> action) {
    RecordedCall call;
    call.kind = RecordedCall::Kind::uiThread;
    // The post is recorded before its action runs: an action that makes one static call leaves
    // uiThread first and staticCall second.
    calls_.push_back(std::move(call));
    PretendAndroidBridge::RunOnUiThread(std::move(action));
}

std::size_t RecordingAndroidBridge::CountCalls(const std::string& method) const {
    // Constructions, proxies and posts carry no name, so they do not add to a method's count.
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const RecordedCall& c) { return c.name == method; }));
}

JavaValue RecordingAndroidBridge::Record(RecordedCall call) {
    calls_.push_back(std::move(call));
    // Copies: the answer may make calls of its own, which grow the list.
    const std::string name = calls_.back().name;
    const std::vector<JavaValue> args = calls_.back().args;
    return Answer(name, args);
}

} // namespace platform
