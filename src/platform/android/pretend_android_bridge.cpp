/*
 * Looks up calls and field reads by name alone in one table of handlers, and keeps proxies in a
 * second table keyed by object id. Class and receiver are ignored, so a method and a field of the
 * same name share one answer. Fixed answers are stored as handlers too, which gives Answer a
 * single path for both kinds.
 */
#include "platform/android/pretend_android_bridge.h"

#include <utility>

namespace platform {

JavaValue PretendAndroidBridge::CallStatic(const std::string& /*className*/, const std::string& method,
                                           std::vector<JavaValue> args) {
    return Answer(method, args);
}

JavaValue PretendAndroidBridge::GetStaticField(const std::string& /*className*/, const std::string& field) {
    return Answer(field, {});
}

JavaValue PretendAndroidBridge::Call(const JavaObject& /*object*/, const std::string& method,
                                     std::vector<JavaValue> args) {
    return Answer(method, args);
}

JavaValue PretendAndroidBridge::GetField(const JavaObject& /*object*/, const std::string& field) {
    return Answer(field, {});
}

JavaObject PretendAndroidBridge::NewObject(const std::string& className, std::vector<JavaValue> /*args*/) {
    // Ids count up from 1000 and are shared with CreateProxy, which keeps them clear of the null
    // reference's 0: a first object gets 1000, a proxy made next 1001.
    return JavaObject{nextObjectId_++, className};
}

JavaObject PretendAndroidBridge::CreateProxy(const std::string& interfaceName, ProxyHandler onCall) {
    const JavaObject made{nextObjectId_++, interfaceName};
    proxies_[made.id] = std::move(onCall);
    return made;
}

JavaValue PretendAndroidBridge::CallProxy(const JavaObject& proxy, const std::string& method,
                                          std::vector<JavaValue> args) {
    auto it = proxies_.find(proxy.id);
    // An empty handler counts as no proxy, because calling an empty std::function would throw.
    if (it == proxies_.end() || !it->second) {
        return {};
    }
    const ProxyHandler handler = it->second;
    return handler(method, args);
}

void PretendAndroidBridge::RunOnUiThread(std::function<void()> action) {
    if (action) {
        action();
    }
}

void PretendAndroidBridge::SetAnswer(const std::string& name, JavaValue value) {
    // The closure owns the value and returns a copy, so one answer serves repeated calls.
    handlers_[name] = [value = std::move(value)](const std::vector<JavaValue>&) { return value; };
}

void PretendAndroidBridge::SetHandler(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

JavaValue PretendAndroidBridge::Answer(const std::string& name, const std::vector<JavaValue>& args) const {
    auto it = handlers_.find(name);
    if (it == handlers_.end() || !it->second) {
        return {};
    }
    // A copy, so a handler may script new answers, or make calls of its own, while it runs.
    const Handler handler = it->second;
    return handler(args);
}

} // namespace platform
