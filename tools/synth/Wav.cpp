/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it out in one
 * go. Numbers are split into bytes by hand, lowest first, as WAVE wants them whatever the
 * machine's own byte order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace Synth {

namespace {

void PutU16(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}

// Takes exactly four characters, leaving out the terminating zero.
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Buffer& samples) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.Frames()) * kBytesPerSample * kChannels;
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The size of all that follows this field: the 44 header bytes less the first 8, plus the
    // data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, kChannels);
    PutU32(out, Buffer::kRate);
    PutU32(out, Buffer::kRate * kChannels * kBytesPerSample);
    PutU16(out, kChannels * kBytesPerSample);
    PutU16(out, 8 * kBytesPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples.Samples()) {
        // Clamping comes first because a louder sample would not fit 16 bits; -1 becomes -32767,
        // not -32768.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(v));
    }

    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        if (!stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size())))
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (!ec) return true;
    // The result is false whether or not this removal succeeds.
    std::filesystem::remove(part, ec);
    return false;
}

}  // namespace Synth
