#include "engine/json/Json.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {

namespace {

/// Follows the parse through the text's structure to tell where it failed: the key or index path
/// of the value being read, as in "data[3].StageCount". Builds nothing.
class PathFinder {
public:
    using Json = nlohmann::ordered_json;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool string(Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        _levels.push_back({false, 0, {}});
        return true;
    }
    bool key(Json::string_t& key) {
        _levels.back().key = key;
        return true;
    }
    bool end_object() { return End(); }
    bool start_array(std::size_t) {
        _levels.push_back({true, 0, {}});
        return true;
    }
    bool end_array() { return End(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    std::string Path() const {
        std::string path;
        for (const Level& level : _levels) {
            if (level.isArray) path += "[" + std::to_string(level.index) + "]";
            else path += (path.empty() ? "" : ".") + level.key;
        }
        return path;
    }

private:
    struct Level {
        bool isArray;
        std::size_t index;  // elements read so far
        std::string key;    // the member being read
    };

    bool Value() {
        if (!_levels.empty() && _levels.back().isArray) ++_levels.back().index;
        return true;
    }
    bool End() {
        _levels.pop_back();
        return Value();
    }

    std::vector<Level> _levels;
};

// How deep arrays and objects nest in the text, counted outside strings; stops early past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

JsonValue Json::Parse(std::string_view text) {
    // Copying, writing and reading a value recurse once per level: a text nested past any real
    // record's depth could exhaust the stack.
    if (NestingDepth(text, kMaxDepth) > kMaxDepth)
        throw JsonError("the text nests arrays and objects deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Any failure of the parser (a number too large to hold among them) is ours, with the
        // place it stopped at.
        PathFinder finder;
        try {
            JsonValue::sax_parse(text.begin(), text.end(), &finder);
        } catch (const nlohmann::json::exception&) {
        }
        const std::string path = finder.Path();
        throw JsonError(std::string(e.what()) + (path.empty() ? "" : " at '" + path + "'"), path);
    }
}

std::string Json::Dump(const JsonValue& value, JsonFormatting formatting) {
    const int indent = formatting == JsonFormatting::Indented ? 2 : -1;
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
