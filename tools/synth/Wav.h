#pragma once

#include <filesystem>

#include "Buffer.h"

namespace Synth {

/// Writes `samples` as a mono 16-bit PCM WAVE file at Buffer::kRate, clamping to [-1, 1]. The file
/// is written beside its place and renamed there, so a reader never sees half of it. False when
/// it cannot be written.
bool WriteWav(const std::filesystem::path& file, const Buffer& samples);

}  // namespace Synth
