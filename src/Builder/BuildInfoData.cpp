/*
 * Converts a build record between its text form and the fields of BuildInfoData. Load cuts the
 * text into lines, insists on the header, then splits each later line at its first colon and
 * stores the trimmed value under the key it matches. ToString writes the same keys back, so its
 * output can be loaded again.
 */
#include "Builder/BuildInfoData.h"

#include <vector>

namespace Builder {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the caller's buffer, so the result is valid only as long as that buffer is;
// text of nothing but white space becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Lines end at "\n", "\r" or "\r\n"; a final line break does not start another line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

// Case and surrounding white space are ignored, so " TRUE" is true, but "1" or an empty value
// throws.
bool ParseFlag(std::string_view text) {
    std::string lower(Trim(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace

BuildInfoData::BuildInfoData(std::string_view text) { Load(text); }

void BuildInfoData::Load(std::string_view text) {
    auto lines = SplitLines(text);
    // The header is compared untrimmed, so even a trailing space makes the record invalid.
    if (lines.empty() || lines.front() != "[BuildInfo]") throw std::invalid_argument("Not a BuildInfo");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Only the first colon separates, so "BuildDate: 10:30" keeps "10:30" as its value.
        std::size_t colon = line.find(':');
        if (line.empty() || colon == std::string_view::npos) continue;
        // The key is not trimmed and must match exactly; unknown keys are skipped. A repeated key
        // overwrites the earlier value, and a field without a line keeps what it held before the
        // call.
        std::string_view key = line.substr(0, colon);
        std::string value(Trim(line.substr(colon + 1)));
        if (key == "AppVersion") AppVersion = value;
        else if (key == "BuildNumber") BuildNumber = value;
        else if (key == "BuildDate") BuildDate = value;
        else if (key == "CompanyName") CompanyName = value;
        else if (key == "ProductName") ProductName = value;
        else if (key == "iPhoneBundleIdentifier") iPhoneBundleIdentifier = value;
        else if (key == "IsRetail") IsRetail = ParseFlag(value);
        else if (key == "IsUnityDevelopment") IsUnityDevelopment = ParseFlag(value);
    }
}

std::string BuildInfoData::ToString() const {
    // An unset field is written as an empty value, so after reloading it is set to an empty string
    // rather than unset.
    auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };
    std::string out = "[BuildInfo]\n";
    out += "AppVersion: " + text(AppVersion) + "\n";
    out += "BuildNumber: " + text(BuildNumber) + "\n";
    out += "BuildDate: " + text(BuildDate) + "\n";
    out += std::string("IsRetail: ") + FlagText(IsRetail) + "\n";
    out += std::string("IsUnityDevelopment: ") + FlagText(IsUnityDevelopment) + "\n";
    out += "CompanyName: " + text(CompanyName) + "\n";
    out += "ProductName: " + text(ProductName) + "\n";
    out += "iPhoneBundleIdentifier: " + text(iPhoneBundleIdentifier) + "\n";
    return out;
}

}  // namespace Builder
