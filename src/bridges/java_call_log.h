#pragma once

#include "platform/android/java_value.h"

#include <string>
#include <vector>

// One debug line per call meant for the Android side, so a developer can watch them (--log debug): who
// calls, the class (or object) and method, the boxed arguments, and a note (why it was skipped, or that it
// was posted to the UI thread).
class JavaCallLog {
public:
    static void Write(const char* who, const std::string& target, const std::string& method,
                      const std::vector<platform::JavaValue>& args, const char* note);
    // A boxed value as the line shows it: null, true, 48, "main", com.example.Thing#7.
    static std::string Describe(const platform::JavaValue& value);
};
