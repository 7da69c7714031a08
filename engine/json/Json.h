#pragma once

// nlohmann-json is part of this header's contract: records are converted by templates over
// their own field lists, and free-form maps (analytics parameters) are plain JsonValues.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/json/JsonField.h"

namespace Engine {

/// Objects keep their keys in insertion order, so records are written in field order.
using JsonValue = nlohmann::ordered_json;

enum class JsonFormatting { None, Indented };

/// A malformed text, a value of the wrong kind or a missing required key. Every failure of the
/// JSON library (a number too large to hold among them) reaches callers as one of these.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message, std::string path = {})
        : std::runtime_error(message), _path(std::move(path)) {}
    /// Where in the text it failed, as keys and indexes ("data[3].StageCount"); empty when not known.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

struct JsonReadOptions {
    /// A JSON null leaves the member at its current value instead of being read.
    bool isNullIgnored = false;
    /// When set, each error is handed here and reading goes on with the next member (the
    /// failing member keeps its value); when empty, the first error throws JsonError.
    std::function<void(const std::string& message)> onError = nullptr;
};

/// JSON text to and from records, with the key names each record declares (see JsonField.h).
/// Supported values: bool, integers, floating point, std::string, enumerations (numbers),
/// std::optional (null when empty), std::vector, std::map / std::unordered_map (text keys,
/// enumeration names, or integer keys as decimal text), JsonValue, and JsonRecord types.
class Json {
public:
    // text
    /// Deepest nesting of arrays and objects Parse accepts.
    static constexpr int kMaxDepth = 512;

    /// Throws JsonError with the parser's message and the path it stopped at for text that is not
    /// JSON or holds a number no double can hold, and for text nested deeper than kMaxDepth.
    static JsonValue Parse(std::string_view text);
    /// Compact ({"a":1}) or indented by two spaces; invalid UTF-8 is replaced, never thrown.
    static std::string Dump(const JsonValue& value, JsonFormatting formatting = JsonFormatting::None);

    // records
    template <class T>
    static std::string Serialize(const T& value, JsonFormatting formatting = JsonFormatting::None) {
        return Dump(ToValue(value), formatting);
    }

    /// A default-constructed T filled from the text. With `options.onError` set, a text that is
    /// not JSON is reported and the default T is returned.
    template <class T>
    static T Deserialize(std::string_view text, const JsonReadOptions& options = {}) {
        T result{};
        Populate(text, result, options);
        return result;
    }

    /// Reads the text's keys into an existing value; keys it lacks keep their values.
    template <class T>
    static void Populate(std::string_view text, T& target, const JsonReadOptions& options = {}) {
        JsonValue parsed;
        try {
            parsed = Parse(text);
        } catch (const JsonError& e) {
            if (!options.onError) throw;
            options.onError(e.what());
            return;
        }
        FromValue(parsed, target, options);
    }

    template <class T>
    static JsonValue ToValue(const T& value) {
        JsonValue out;
        Write(out, value);
        return out;
    }

    template <class T>
    static void FromValue(const JsonValue& in, T& target, const JsonReadOptions& options = {}) {
        Reader reader{options};
        reader.Guarded("", [&] { reader.Read(in, target, ""); });
    }

    /// The name an enumeration declares for `value`, or its number as text.
    template <class E>
    static std::string EnumKey(E value) {
        if constexpr (JsonNamedEnum<E>) {
            for (const auto& [v, name] : JsonEnumNames(E{}))
                if (v == value) return name;
        }
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V, class C, class A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};
    template <class K, class V, class H, class E, class A>
    struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

    static std::string JoinPath(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string KindName(const JsonValue& v) { return v.type_name(); }
    [[noreturn]] static void Mismatch(const JsonValue& in, const char* expected, const std::string& path) {
        throw JsonError("Cannot read " + KindName(in) + " as " + expected + " at '" + path + "'");
    }

    // Floats are written through their shortest text so 0.1f stays 0.1 instead of 0.10000000149.
    static double WidenFloat(float f) {
        if (!std::isfinite(f)) return static_cast<double>(f);
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
        (void)ec;
        return std::strtod(std::string(buf, end).c_str(), nullptr);
    }

    template <class K>
    static std::string MapKey(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<K>) {
            return EnumKey(key);
        } else {
            static_assert(std::is_integral_v<K>, "map keys must be text, enumerations or integers");
            return std::to_string(key);
        }
    }

    template <class T>
    static void Write(JsonValue& out, const T& value) {
        if constexpr (std::is_same_v<T, JsonValue>) {
            out = value;
        } else if constexpr (std::is_same_v<T, bool>) {
            out = value;
        } else if constexpr (std::is_same_v<T, float>) {
            out = WidenFloat(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            out = value;
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out = value;
        } else if constexpr (IsOptional<T>::value) {
            if (value) Write(out, *value);
            else out = nullptr;
        } else if constexpr (IsVector<T>::value) {
            out = JsonValue::array();
            for (const auto& item : value) {
                JsonValue element;
                Write(element, item);
                out.push_back(std::move(element));
            }
        } else if constexpr (IsMap<T>::value) {
            out = JsonValue::object();
            for (const auto& [key, item] : value) Write(out[MapKey(key)], item);
        } else if constexpr (JsonRecord<T>) {
            out = JsonValue::object();
            std::apply([&](const auto&... field) { (WriteField(out, value, field), ...); }, T::JsonFields());
        } else {
            static_assert(sizeof(T) == 0, "type has no JSON form: declare JsonFields()");
        }
    }

    template <class T, class Owner, class V>
    static void WriteField(JsonValue& out, const T& value, const JsonMember<Owner, V>& field) {
        Write(out[field.key], value.*(field.member));
    }
    template <class T, class Owner, class G>
    static void WriteField(JsonValue& out, const T& value, const JsonWriteOnly<Owner, G>& field) {
        Write(out[field.key], std::invoke(field.get, value));
    }

    struct Reader {
        const JsonReadOptions& options;

        // Runs one member's read; errors go to the handler (member untouched) or propagate.
        template <class F>
        void Guarded(const std::string& path, F&& read) {
            try {
                read();
            } catch (const JsonError& e) {
                if (!options.onError) throw;
                options.onError(e.what());
            } catch (const std::exception& e) {
                JsonError wrapped(std::string(e.what()) + " at '" + path + "'");
                if (!options.onError) throw wrapped;
                options.onError(wrapped.what());
            }
        }

        template <class K>
        K ReadKey(const std::string& text, const std::string& path) {
            if constexpr (std::is_same_v<K, std::string>) {
                return text;
            } else if constexpr (std::is_enum_v<K>) {
                if constexpr (JsonNamedEnum<K>) {
                    for (const auto& [v, name] : JsonEnumNames(K{}))
                        if (text == name) return v;
                }
                using U = std::underlying_type_t<K>;
                return static_cast<K>(ReadIntegerText<U>(text, path));
            } else {
                return ReadIntegerText<K>(text, path);
            }
        }

        template <class I>
        I ReadIntegerText(const std::string& text, const std::string& path) {
            I result{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
            if (ec != std::errc() || end != text.data() + text.size())
                throw JsonError("Cannot read key '" + text + "' at '" + path + "'");
            return result;
        }

        template <class I>
        I ReadInteger(const JsonValue& in, const std::string& path) {
            if (in.is_number_integer()) {
                if (in.is_number_unsigned()) {
                    auto u = in.get<std::uint64_t>();
                    if (u <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(u);
                } else {
                    auto s = in.get<std::int64_t>();
                    if (std::in_range<I>(s)) return static_cast<I>(s);
                }
                throw JsonError("Value " + in.dump() + " is out of range at '" + path + "'");
            }
            // Whole numbers written with a fraction part (3.0) are accepted, as writers of
            // other languages produce them.
            if (in.is_number_float()) {
                const double d = in.get<double>();
                if (std::trunc(d) == d) {
                    if (auto whole = Numbers::TryTruncate<I>(d)) return *whole;
                    throw JsonError("Value " + in.dump() + " is out of range at '" + path + "'");
                }
            }
            Mismatch(in, "an integer", path);
        }

        template <class T>
        void Read(const JsonValue& in, T& target, const std::string& path) {
            if constexpr (std::is_same_v<T, JsonValue>) {
                target = in;
            } else if constexpr (IsOptional<T>::value) {
                if (in.is_null()) {
                    target.reset();
                    return;
                }
                typename T::value_type value = target ? *target : typename T::value_type{};
                Read(in, value, path);
                target = std::move(value);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!in.is_boolean()) Mismatch(in, "a boolean", path);
                target = in.get<bool>();
            } else if constexpr (std::is_integral_v<T>) {
                target = ReadInteger<T>(in, path);
            } else if constexpr (std::is_floating_point_v<T>) {
                if (!in.is_number()) Mismatch(in, "a number", path);
                target = static_cast<T>(in.get<double>());
            } else if constexpr (std::is_enum_v<T>) {
                if (in.is_string()) {
                    target = ReadKey<T>(in.get<std::string>(), path);
                    return;
                }
                target = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in, path));
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!in.is_string()) Mismatch(in, "a text", path);
                target = in.get<std::string>();
            } else if constexpr (IsVector<T>::value) {
                if (!in.is_array()) Mismatch(in, "an array", path);
                T result;
                result.reserve(in.size());
                for (std::size_t i = 0; i < in.size(); ++i) {
                    typename T::value_type item{};
                    Read(in[i], item, path + "[" + std::to_string(i) + "]");
                    result.push_back(std::move(item));
                }
                target = std::move(result);
            } else if constexpr (IsMap<T>::value) {
                if (!in.is_object()) Mismatch(in, "an object", path);
                T result;
                for (auto it = in.begin(); it != in.end(); ++it) {
                    const std::string itemPath = JoinPath(path, it.key());
                    auto key = ReadKey<typename T::key_type>(it.key(), itemPath);
                    typename T::mapped_type item{};
                    Read(it.value(), item, itemPath);
                    result[std::move(key)] = std::move(item);
                }
                target = std::move(result);
            } else if constexpr (JsonRecord<T>) {
                if (!in.is_object()) Mismatch(in, "an object", path);
                std::apply([&](const auto&... field) { (ReadField(in, target, field, path), ...); }, T::JsonFields());
            } else {
                static_assert(sizeof(T) == 0, "type has no JSON form: declare JsonFields()");
            }
        }

        template <class T, class Owner, class V>
        void ReadField(const JsonValue& in, T& target, const JsonMember<Owner, V>& field, const std::string& path) {
            const std::string fieldPath = JoinPath(path, field.key);
            Guarded(fieldPath, [&] {
                auto it = in.find(field.key);
                if (it == in.end()) {
                    if (field.isRequired)
                        throw JsonError("Required key '" + std::string(field.key) + "' not found at '" + fieldPath +
                                        "'");
                    return;
                }
                if (it->is_null() && options.isNullIgnored) return;
                // Read into a copy so a failing member keeps its former value.
                V value = target.*(field.member);
                Read(*it, value, fieldPath);
                target.*(field.member) = std::move(value);
            });
        }
        template <class T, class Owner, class G>
        void ReadField(const JsonValue&, T&, const JsonWriteOnly<Owner, G>&, const std::string&) {}
    };
};

}  // namespace Engine
