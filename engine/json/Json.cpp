#include "engine/json/Json.h"

namespace Engine {

JsonValue Json::Parse(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw JsonError(e.what());
    }
}

std::string Json::Dump(const JsonValue& value, JsonFormatting formatting) {
    const int indent = formatting == JsonFormatting::Indented ? 2 : -1;
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
