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
    return Record({RecordedCall::Kind::call, object.className, object, method, std::move(args)});
}

JavaValue RecordingAndroidBridge::GetField(const JavaObject& object, const std::string& field) {
    return Record({RecordedCall::Kind::field, object.className, object, field, {}});
}

JavaObject RecordingAndroidBridge::NewObject(const std::string& className, std::vector<JavaValue> args) {
    const JavaObject made{nextObjectId_++, className};
    calls_.push_back({RecordedCall::Kind::newObject, className, made, {}, std::move(args)});
    return made;
}

JavaObject RecordingAndroidBridge::CreateProxy(const std::string& interfaceName, ProxyHandler onCall) {
    const JavaObject made{nextObjectId_++, interfaceName};
    calls_.push_back({RecordedCall::Kind::proxy, interfaceName, made, {}, {}});
    proxies_[made.id] = std::move(onCall);
    return made;
}

JavaValue RecordingAndroidBridge::CallProxy(const JavaObject& proxy, const std::string& method,
                                            std::vector<JavaValue> args) {
    auto it = proxies_.find(proxy.id);
    if (it == proxies_.end() || !it->second) {
        return {};
    }
    const ProxyHandler handler = it->second;
    return handler(method, args);
}

void RecordingAndroidBridge::RunOnUiThread(std::function<void()> action) {
    RecordedCall call;
    call.kind = RecordedCall::Kind::uiThread;
    calls_.push_back(std::move(call));
    if (action) {
        action();
    }
}

std::size_t RecordingAndroidBridge::CountCalls(const std::string& method) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const RecordedCall& c) { return c.name == method; }));
}

void RecordingAndroidBridge::SetAnswer(const std::string& name, JavaValue value) {
    handlers_[name] = [value = std::move(value)](const std::vector<JavaValue>&) { return value; };
}

void RecordingAndroidBridge::SetHandler(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

JavaValue RecordingAndroidBridge::Record(RecordedCall call) {
    calls_.push_back(std::move(call));
    auto it = handlers_.find(calls_.back().name);
    if (it == handlers_.end() || !it->second) {
        return {};
    }
    // A copy, so a handler may script new answers, or make calls of its own, while it runs.
    const Handler handler = it->second;
    const std::vector<JavaValue> args = calls_.back().args;
    return handler(args);
}

} // namespace platform
