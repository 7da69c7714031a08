/*
 * Converts one named value, held as text, double or 64-bit integer, into the suite's parameter
 * object or into log text.
 */
#include "Project/Scripts/Analytics/Parameter_Firebase.h"

#include "engine/outside/Journal.h"

namespace Vorn::Analytics {

Outside::AnalyticsParameter Parameter_Firebase::Parameter() const {
    return std::visit([this](const auto& v) { return Outside::AnalyticsParameter(Name, v); }, Value);
}

void Parameter_Firebase::WriteProperties(std::string name, Variant value) {
    Name = std::move(name);
    Value = std::move(value);
}

std::string Parameter_Firebase::ValueText() const {
    if (const auto* text = std::get_if<std::string>(&Value)) return *text;
    if (const auto* number = std::get_if<double>(&Value)) return Outside::NumberText(*number);
    // Text and double have returned above, so the integer is what remains; 42 gives "42".
    return std::to_string(std::get<std::int64_t>(Value));
}

}  // namespace Vorn::Analytics
