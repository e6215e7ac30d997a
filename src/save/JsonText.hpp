#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "save/RecordJson.hpp"

namespace delve {

// Appends `text` as a JSON string the way OrderedJson's compact dump with the replace handler
// writes it: quotes, backslashes and control characters escaped, everything else as it
// stands, and text that is not UTF-8 with replacement characters.
void appendJsonString(std::string& out, std::string_view text);
// Appends an integer as a JSON number.
void appendJsonInteger(std::string& out, std::int64_t value);
void appendJsonInteger(std::string& out, std::uint64_t value);
// Appends a floating-point number as OrderedJson's dump writes it (null when not finite).
void appendJsonNumber(std::string& out, double value);

// The text that opens each field of a record, from `{"first":` to `,"last":`, made the first
// time a field is met: a list of records escapes its field names once, not for every entry.
class FieldKeys {
  public:
    // The opening of field `index`, called `name`.
    const std::string& at(std::size_t index, const char* name);

  private:
    struct Key {
        const char* name;
        std::string text;
    };
    std::vector<Key> keys_;
};

template <class T>
void appendJson(std::string& out, const T& value);

// Appends the JSON object of the record `record`, its field openings taken from `keys`.
template <FieldRecord T>
void appendRecord(std::string& out, const T& record, FieldKeys& keys) {
    std::size_t index = 0;
    visitFields(record, [&](const char* name, const auto& field) {
        out += keys.at(index++, name);
        appendJson(out, field);
    });
    out += index == 0 ? "{}" : "}";
}

namespace json_text_detail {

// Whether a list entry of type T is a record, held directly or through an owned pointer.
template <class T>
struct HoldsRecord : std::bool_constant<FieldRecord<T>> {};
template <class T>
struct HoldsRecord<std::unique_ptr<T>> : std::bool_constant<FieldRecord<T>> {};
template <class T>
struct HoldsRecord<std::shared_ptr<T>> : std::bool_constant<FieldRecord<T>> {};

}  // namespace json_text_detail

// Appends the JSON text of `value`, byte for byte what the compact dump of toJson(value) gives,
// without building the tree: a save turns hundreds of items into text on the frame.
template <class T>
void appendJson(std::string& out, const T& value) {
    using namespace record_json_detail;
    if constexpr (std::is_enum_v<T>) {
        appendJson(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::signed_integral<T>) {
        appendJsonInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::unsigned_integral<T>) {
        appendJsonInteger(out, static_cast<std::uint64_t>(value));
    } else if constexpr (std::same_as<T, std::string>) {
        appendJsonString(out, value);
    } else if constexpr (std::floating_point<T>) {
        appendJsonNumber(out, static_cast<double>(value));
    } else if constexpr (IsOptional<T>::value || IsOwningPtr<T>::value) {
        if (value)
            appendJson(out, *value);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        out += '[';
        bool first = true;
        [[maybe_unused]] FieldKeys keys;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            if constexpr (json_text_detail::HoldsRecord<Element>::value && FieldRecord<Element>) {
                appendRecord(out, element, keys);
            } else if constexpr (json_text_detail::HoldsRecord<Element>::value) {
                if (element)
                    appendRecord(out, *element, keys);
                else
                    out += "null";
            } else {
                appendJson(out, element);
            }
        }
        out += ']';
    } else {
        static_assert(FieldRecord<T>, "appendJson needs a visitFields overload for this type");
        FieldKeys keys;
        appendRecord(out, value, keys);
    }
}

}  // namespace delve
