#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/AudioSource.h"
#include "tests/engine/core/RuntimeFixture.h"

/// A runtime with an empty play log, and clips written on demand into its assets.
class AudioFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::AudioSource::ClearPlayLog();
    }
    /// A mono 16-bit WAV of `seconds` of silence at 8000 Hz under the assets' Resources/Audio.
    void WriteWav(const std::string& name, double seconds) {
        auto dir = dataDir / "assets" / "Resources" / "Audio";
        std::filesystem::create_directories(dir);
        std::ofstream out(dir / (name + ".wav"), std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        auto bytes = static_cast<std::uint32_t>(seconds * 16000);
        out.write("RIFF", 4);
        u32(36 + bytes);
        out.write("WAVE", 4);
        out.write("fmt ", 4);
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        std::vector<char> silence(bytes, 0);
        out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    }
};
