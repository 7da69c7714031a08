#pragma once
// JSON text and deep copies of Expansion, through the engine's serializer (records declare
// their key names with JsonFields()).
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "Plugins/KQ/Runtime/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace KQ::Expansion {

/// Compact JSON text; members without a value are written as null.
template <class T>
std::string SerializeJson(const T& type) {
    return Engine::Json::Serialize(type);
}

/// The record in the UTF-8 text file at path. The file's text is logged as an error line; a JSON
/// null leaves a member at its default, and each parse error is logged and skipped, so the other
/// members are still read. Throws IOException when the file cannot be opened.
template <class T>
T DeserializeJson(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IOException("Could not open file '" + path + "'");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    Engine::Log::Error(text);
    Engine::JsonReadOptions options;
    options.isNullIgnored = true;
    options.onError = [](const std::string& message) { Engine::Log::Error(message); };
    return Engine::Json::Deserialize<T>(text, options);
}

/// A new T holding a copy of every member the serializer writes, sharing nothing with the source.
template <class T>
T DeepCopy(const T& DeepCopyObject) {
    return Engine::Json::Deserialize<T>(SerializeJson(DeepCopyObject));
}

}  // namespace KQ::Expansion
