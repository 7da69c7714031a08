/*
 * Converts property values between kinds and keeps named values in a plain vector, so entry order
 * is insertion order. Set, Find and Remove scan it linearly, and Set keeps the keys unique. Both
 * ToJson methods use one conversion helper, so a value reads the same alone or inside an object.
 */
#include "engine/outside/Properties.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Outside {
namespace {

nlohmann::ordered_json ToJsonValue(const PropertyValue& v) {
    if (v.IsBool()) return v.AsBool();
    if (v.IsInteger()) return v.AsInteger();
    if (v.IsDouble()) return v.AsDouble();
    if (v.IsString()) return v.AsString();
    return nullptr;
}

}  // namespace

std::int64_t PropertyValue::AsInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. The double must fit the 64-bit range.
    if (IsDouble()) return static_cast<std::int64_t>(std::get<double>(_value));
    if (IsBool()) return std::get<bool>(_value) ? 1 : 0;
    return 0;
}

double PropertyValue::AsDouble() const {
    if (IsDouble()) return std::get<double>(_value);
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(_value));
    if (IsBool()) return std::get<bool>(_value) ? 1.0 : 0.0;
    return 0.0;
}

std::string PropertyValue::AsString() const {
    if (IsString()) return std::get<std::string>(_value);
    return ToJson();
}

std::string PropertyValue::ToJson() const {
    // Indent -1 keeps the text on one line. The replace handler turns invalid UTF-8 into U+FFFD,
    // where the default one would throw.
    return ToJsonValue(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Properties::Properties(std::initializer_list<Entry> entries) {
    // Going through Set collapses duplicate keys: a=1, b=2, a=3 ends as a=3, b=2.
    for (const Entry& e : entries) Set(e.first, e.second);
}

void Properties::Set(std::string key, PropertyValue value) {
    for (Entry& e : _entries) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into the vector, so a later Set of a new key or a Remove can leave it
// dangling.
const PropertyValue* Properties::Find(std::string_view key) const {
    for (const Entry& e : _entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

bool Properties::Remove(std::string_view key) {
    return std::erase_if(_entries, [key](const Entry& e) { return e.first == key; }) > 0;
}

std::string Properties::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const Entry& e : _entries) j[e.first] = ToJsonValue(e.second);
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Outside
