/*
 * Builds the debug line of a Java call: Write joins caller, target, method and arguments, and
 * leaves the text of each argument to Describe, which picks a form by the type the value holds.
 */
#include "bridges/java_call_log.h"

#include "platform/log.h"

#include <sstream>
#include <type_traits>
#include <variant>

std::string JavaCallLog::Describe(const platform::JavaValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + v + "\"";
            } else if constexpr (std::is_same_v<T, platform::JavaObject>) {
                // An empty class name is shown like a missing value, whatever the id.
                return v.className.empty() ? std::string("null") : v.className + "#" + std::to_string(v.id);
            } else {
                // What is left must be streamable; a new alternative without operator<< needs its
                // own branch above.
                std::ostringstream out;
                out << v;
                return out.str();
            }
        },
        value);
}

void JavaCallLog::Write(const char* who, const std::string& target, const std::string& method,
                        const std::vector<platform::JavaValue>& args, const char* note) {
    // Checked first so that no text is built while debug logging is off.
    if (!platform::Log::Enabled(platform::Log::Level::debug)) {
        return;
    }
    std::string line = who + target + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        line += (i == 0 ? "" : ", ") + Describe(args[i]);
    }
    platform::Log::Debug(line + ")" + note);
}
