#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace delve {

// JSON with keys kept in insertion order, so records come out in their declared field order.
using OrderedJson = nlohmann::ordered_json;

// Thrown by fromJson when a value does not have the shape of what it should fill; the
// message names the field path ("[3].Num: expected an integer").
class RecordShapeError : public std::runtime_error {
  public:
    // An error at `path` (empty for the value itself) with the problem found there.
    RecordShapeError(std::string path, const std::string& problem)
        : std::runtime_error((path.empty() ? "value" : path) + ": " + problem),
          path_(std::move(path)),
          problem_(problem) {}

    // The same problem seen from the enclosing field or index `where`.
    RecordShapeError within(const std::string& where) const {
        bool joins = !path_.empty() && !path_.starts_with("[");
        return RecordShapeError(where + (joins ? "." : "") + path_, problem_);
    }

  private:
    std::string path_;
    std::string problem_;
};

// A plain record whose fields are listed by a visitFields overload (see records/).
template <class T>
concept FieldRecord = requires(T& r) {
    visitFields(r, [](const char*, auto&) {});
};

namespace record_json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOwningPtr : std::false_type {};
template <class T>
struct IsOwningPtr<std::unique_ptr<T>> : std::true_type {
    static std::unique_ptr<T> make() { return std::make_unique<T>(); }
};
template <class T>
struct IsOwningPtr<std::shared_ptr<T>> : std::true_type {
    static std::shared_ptr<T> make() { return std::make_shared<T>(); }
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

inline RecordShapeError shapeError(const std::string& problem) {
    return {"", problem};
}

template <std::integral T>
T integerFrom(const OrderedJson& j) {
    if (!j.is_number_integer()) throw shapeError("expected an integer");
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            throw shapeError("integer out of range");
        return static_cast<T>(v);
    }
    auto v = j.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (v > 0 &&
         static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
        throw shapeError("integer out of range");
    return static_cast<T>(v);
}

}  // namespace record_json_detail

// Turns a value into JSON: integers, bools, floats, strings (an absent optional string as
// null), enumerations as their numeric value, vectors as arrays, records as objects of their
// fields in declared order, and owned pointers as what they point to.
template <class T>
OrderedJson toJson(const T& value) {
    using namespace record_json_detail;
    if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::integral<T> || std::same_as<T, std::string>) {
        return OrderedJson(value);
    } else if constexpr (std::floating_point<T>) {
        return OrderedJson(static_cast<double>(value));
    } else if constexpr (IsOptional<T>::value || IsOwningPtr<T>::value) {
        return value ? toJson(*value) : OrderedJson(nullptr);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson array = OrderedJson::array();
        for (const auto& element : value)
            array.push_back(toJson(element));
        return array;
    } else {
        static_assert(FieldRecord<T>, "toJson needs a visitFields overload for this type");
        OrderedJson object = OrderedJson::object();
        visitFields(value,
                    [&](const char* name, const auto& field) { object[name] = toJson(field); });
        return object;
    }
}

// Fills `out` from JSON written by toJson. A record keeps the current value of every field
// whose key is absent, so older files load with defaults for newer fields; unknown keys are
// ignored. Throws RecordShapeError when a value has the wrong type or does not fit.
template <class T>
void fromJson(const OrderedJson& j, T& out) {
    using namespace record_json_detail;
    if constexpr (std::same_as<T, bool>) {
        if (!j.is_boolean()) throw shapeError("expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(integerFrom<std::underlying_type_t<T>>(j));
    } else if constexpr (std::integral<T>) {
        out = integerFrom<T>(j);
    } else if constexpr (std::floating_point<T>) {
        if (!j.is_number()) throw shapeError("expected a number");
        double v = j.get<double>();
        if (v > static_cast<double>(std::numeric_limits<T>::max()) ||
            v < static_cast<double>(std::numeric_limits<T>::lowest()))
            throw shapeError("number out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::same_as<T, std::string>) {
        // A missing string is written as null; it reads back as the empty string.
        if (j.is_null()) {
            out.clear();
        } else {
            if (!j.is_string()) throw shapeError("expected a string");
            out = j.get<std::string>();
        }
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            fromJson(j, inner);
            out = std::move(inner);
        }
    } else if constexpr (IsOwningPtr<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            auto fresh = IsOwningPtr<T>::make();
            fromJson(j, *fresh);
            out = std::move(fresh);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw shapeError("expected an array");
        T list;
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            try {
                fromJson(j[i], element);
            } catch (const RecordShapeError& e) {
                throw e.within("[" + std::to_string(i) + "]");
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else {
        static_assert(FieldRecord<T>, "fromJson needs a visitFields overload for this type");
        if (!j.is_object()) throw shapeError("expected an object");
        visitFields(out, [&](const char* name, auto& field) {
            auto it = j.find(name);
            if (it == j.end()) return;
            try {
                fromJson(*it, field);
            } catch (const RecordShapeError& e) {
                throw e.within(name);
            }
        });
    }
}

// Builds a value from JSON, starting from `start` so that absent record fields keep its values.
template <class T>
T fromJsonOver(const OrderedJson& j, T start) {
    fromJson(j, start);
    return start;
}

}  // namespace delve
