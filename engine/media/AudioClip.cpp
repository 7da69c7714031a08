#include "engine/media/AudioClip.h"

#include <cstdint>
#include <fstream>

#include "engine/core/Resources.h"

namespace Engine {

namespace {
std::uint32_t ReadU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// Seconds of a RIFF/WAVE file from its "fmt " byte rate and its "data" size; 0 when unreadable.
float WavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12)) return 0.0f;
    if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
        return 0.0f;
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::string id(reinterpret_cast<char*>(chunk), 4);
        std::uint32_t size = ReadU32(chunk + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0.0f;
            byteRate = ReadU32(fmt + 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.0f;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    // Built in place: a missing clip is asked for again at every use, and that must not allocate.
    static std::string wanted;
    wanted.assign("Audio/");
    wanted += name;
    auto path = Resources::FindFile(wanted);
    if (!path) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->file = *path;
    if (path->extension() == ".wav") {
        float seconds = WavSeconds(path->string());
        if (seconds > 0.0f) clip->length = seconds;
    }
    return clip;
}

}  // namespace Engine
