#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Outside {

/// One value of an analytics property or event parameter.
class PropertyValue {
public:
    PropertyValue() = default;
    PropertyValue(bool value) : _value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) PropertyValue(T value) : _value(static_cast<std::int64_t>(value)) {}
    template <std::floating_point T>
    PropertyValue(T value) : _value(static_cast<double>(value)) {}
    PropertyValue(const char* value) : _value(std::string(value)) {}
    PropertyValue(std::string value) : _value(std::move(value)) {}
    PropertyValue(std::string_view value) : _value(std::string(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsDouble() const { return std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsNumber() const { return IsInteger() || IsDouble(); }

    bool AsBool() const { return IsBool() && std::get<bool>(_value); }
    std::int64_t AsInteger() const;
    double AsDouble() const;
    /// The string itself; other kinds give their JSON text.
    std::string AsString() const;
    /// The value as JSON ("null", true, 3, 0.5, "text").
    std::string ToJson() const;

    bool operator==(const PropertyValue&) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> _value;
};

/// An ordered map of named values, as the analytics SDKs take them. Setting an
/// existing key replaces its value in place.
class Properties {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    Properties() = default;
    Properties(std::initializer_list<Entry> entries);

    void Set(std::string key, PropertyValue value);
    const PropertyValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// A JSON object in entry order.
    std::string ToJson() const;

    bool operator==(const Properties&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Outside
