#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// A sound by name and length. Loaded from the resources; the model never decodes samples, an
/// audio device decodes its file.
struct AudioClip {
    /// Used for files whose length cannot be read from their header (anything but WAV).
    static constexpr float kUnknownLengthSeconds = 1.0f;

    std::string name;
    float length = kUnknownLengthSeconds;
    /// The file it was loaded from (empty for a clip made in code); an audio device plays it.
    std::filesystem::path file;

    /// The clip of resource "Audio/" + name, or null when there is no such file.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
