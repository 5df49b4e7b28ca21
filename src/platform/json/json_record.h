#pragma once

#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Declares the JSON members of a record, in the order they are written, once:
//     PLATFORM_JSON_RECORD(CardData, suit, rank, flip)
// Use it right after the struct, in the struct's own namespace. Fields may be integers, bool, floating
// point, std::string, other records or std::vector of any of these.
#define PLATFORM_JSON_RECORD(Type, ...)                                                                      \
    [[maybe_unused]] constexpr auto PlatformJsonFields(const Type*) {                                        \
        return std::make_tuple(                                                                              \
            PLATFORM_JSON_DETAIL_FOR_EACH(PLATFORM_JSON_DETAIL_FIELD, Type, __VA_ARGS__));                   \
    }

#define PLATFORM_JSON_DETAIL_FIELD(Type, name) ::platform::json_detail::MakeField(#name, &Type::name)

// Applies macro(Type, field) to each field, comma separated; the rescans cover records of up to 80 fields.
#define PLATFORM_JSON_DETAIL_FOR_EACH(macro, Type, ...)                                                      \
    __VA_OPT__(PLATFORM_JSON_DETAIL_EXPAND(PLATFORM_JSON_DETAIL_FOR_EACH_STEP(macro, Type, __VA_ARGS__)))
#define PLATFORM_JSON_DETAIL_FOR_EACH_STEP(macro, Type, first, ...)                                          \
    macro(Type, first) __VA_OPT__(                                                                           \
        , PLATFORM_JSON_DETAIL_FOR_EACH_AGAIN PLATFORM_JSON_DETAIL_PARENS(macro, Type, __VA_ARGS__))
#define PLATFORM_JSON_DETAIL_FOR_EACH_AGAIN() PLATFORM_JSON_DETAIL_FOR_EACH_STEP
#define PLATFORM_JSON_DETAIL_PARENS ()
#define PLATFORM_JSON_DETAIL_EXPAND(...)                                                                     \
    PLATFORM_JSON_DETAIL_EXPAND3(PLATFORM_JSON_DETAIL_EXPAND3(                                               \
        PLATFORM_JSON_DETAIL_EXPAND3(PLATFORM_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define PLATFORM_JSON_DETAIL_EXPAND3(...)                                                                    \
    PLATFORM_JSON_DETAIL_EXPAND2(PLATFORM_JSON_DETAIL_EXPAND2(                                               \
        PLATFORM_JSON_DETAIL_EXPAND2(PLATFORM_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define PLATFORM_JSON_DETAIL_EXPAND2(...)                                                                    \
    PLATFORM_JSON_DETAIL_EXPAND1(PLATFORM_JSON_DETAIL_EXPAND1(                                               \
        PLATFORM_JSON_DETAIL_EXPAND1(PLATFORM_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define PLATFORM_JSON_DETAIL_EXPAND1(...) __VA_ARGS__

namespace platform {

namespace json_detail {

using Json = nlohmann::ordered_json;

// One declared member: its JSON name and where it lives in the record.
template <class Owner, class Member> struct Field {
    const char* name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> MakeField(const char* name, Member Owner::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    PlatformJsonFields(static_cast<const T*>(nullptr));
};

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

template <class T> constexpr bool kUnsupported = false;

template <class T> void Write(Json& out, const T& value) {
    if constexpr (Record<T>) {
        out = Json::object();
        std::apply([&](const auto&... field) { (Write(out[field.name], value.*field.member), ...); },
                   PlatformJsonFields(static_cast<const T*>(nullptr)));
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) {
            Write(out.emplace_back(), element);
        }
    } else if constexpr (std::same_as<T, bool> || std::integral<T> || std::floating_point<T> ||
                         std::same_as<T, std::string>) {
        out = value;
    } else {
        static_assert(kUnsupported<T>,
                      "no JSON form: a record needs PLATFORM_JSON_RECORD in its own namespace");
    }
}

// Fills value from in when in has the matching JSON type and returns true; otherwise leaves value as
// it was (its default) and returns false.
template <class T> bool Read(const Json& in, T& value) {
    if constexpr (Record<T>) {
        if (!in.is_object()) {
            return false;
        }
        std::apply(
            [&](const auto&... field) {
                auto readMember = [&](const auto& f) {
                    if (const auto found = in.find(f.name); found != in.end()) {
                        Read(*found, value.*f.member);
                    }
                };
                (readMember(field), ...);
            },
            PlatformJsonFields(static_cast<const T*>(nullptr)));
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) {
            return false;
        }
        value.clear();
        value.reserve(in.size());
        for (const auto& item : in) {
            typename T::value_type element{};
            Read(item, element);
            value.push_back(std::move(element));
        }
        return true;
    } else if constexpr (std::same_as<T, bool>) {
        if (!in.is_boolean()) {
            return false;
        }
        value = in.template get<bool>();
        return true;
    } else if constexpr (std::integral<T>) {
        // A number that does not fit the field is as wrong as a string would be.
        if (in.is_number_unsigned()) {
            const auto number = in.template get<std::uint64_t>();
            if (!std::in_range<T>(number)) {
                return false;
            }
            value = static_cast<T>(number);
            return true;
        }
        if (in.is_number_integer()) {
            const auto number = in.template get<std::int64_t>();
            if (!std::in_range<T>(number)) {
                return false;
            }
            value = static_cast<T>(number);
            return true;
        }
        return false;
    } else if constexpr (std::floating_point<T>) {
        if (!in.is_number()) {
            return false;
        }
        value = in.template get<T>();
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!in.is_string()) {
            return false;
        }
        value = in.template get<std::string>();
        return true;
    } else {
        static_assert(kUnsupported<T>,
                      "no JSON form: a record needs PLATFORM_JSON_RECORD in its own namespace");
    }
}

} // namespace json_detail

// Compact JSON text for value, members in their declared order. Strings that are not valid UTF-8
// have the bad bytes replaced rather than failing.
template <class T> std::string ToJson(const T& value) {
    json_detail::Json out;
    json_detail::Write(out, value);
    return out.dump(-1, ' ', false, json_detail::Json::error_handler_t::replace);
}

// The value read from text; missing or mistyped members keep their defaults and extra ones are ignored.
// Empty (with one warning) when text is not JSON or its top level is not the expected object or array.
template <class T> std::optional<T> FromJson(std::string_view text) {
    json_detail::Json in = json_detail::Json::parse(text, nullptr, false);
    if (in.is_discarded()) {
        Log::Warning("JSON record: text is not valid JSON");
        return std::nullopt;
    }
    T value{};
    if (!json_detail::Read(in, value)) {
        Log::Warning(std::string("JSON record: top level is a ") + in.type_name() + " of the wrong kind");
        return std::nullopt;
    }
    return value;
}

} // namespace platform
