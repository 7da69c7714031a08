/*
 * Checks the synthesised clips as a set and one by one, then the wrapping buffer and the WAV
 * writer on small inputs. The clip tests share one rendering, kept by Clips(), and compare it with
 * the kExpected table and with measures such as RMS, mean and sounding length. The repeatability
 * test alone renders a second set. A clip added to or dropped from MakeClips needs the same change
 * in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Buffer.h"
#include "Clips.h"
#include "Voice.h"
#include "Wav.h"

namespace {

using Synth::Buffer;
using Synth::Clip;

// Rendered on first use and kept until the program ends, so pointers and references into the list
// stay valid across the tests.
const std::vector<Clip>& Clips() {
    static const std::vector<Clip> clips = Synth::MakeClips();
    return clips;
}

// Sums in double so that hundreds of thousands of small squares do not lose precision, and gives 0
// for an empty buffer rather than dividing by zero.
double Rms(const Buffer& b) {
    double sum = 0.0;
    for (float s : b.Samples()) sum += static_cast<double>(s) * s;
    return b.Frames() ? std::sqrt(sum / static_cast<double>(b.Frames())) : 0.0;
}

double Mean(const Buffer& b) {
    double sum = 0.0;
    for (float s : b.Samples()) sum += s;
    return b.Frames() ? sum / static_cast<double>(b.Frames()) : 0.0;
}

// Seconds until the last sample above -50 dB of the peak: how much of the clip sounds.
double SoundingSeconds(const Buffer& b) {
    // A factor of 0.003 is about -50.5 dB. For an all-zero buffer the floor is 0 and no sample
    // lies above it, so the result is 0.
    const float floor = b.Peak() * 0.003f;
    for (long i = b.Frames() - 1; i >= 0; --i)
        if (std::fabs(b[i]) > floor) return static_cast<double>(i + 1) / Buffer::kRate;
    return 0.0;
}

struct Expected {
    const char* name;
    bool loops;
    double seconds;
};

// Every clip the game asks for, with its length: a music loop is a whole number of bars.
const Expected kExpected[] = {
    {"PlaySong", true, 16.0},       // 8 bars at 120 beats a minute
    {"VornThemeSong", true, 20.0},  // 8 bars at 96
    {"sfx_Click", false, 0.09},     {"sfx_defenden", false, 0.3},    {"sfx_dead", false, 0.9},
    {"sfx_vorn", false, 1.5},       {"sfx_success", false, 1.8},     {"sfx_fail", false, 1.7},
    {"sfx_rocket", false, 1.3},     {"sfx_rocket_time", false, 5.0},  // the whole charge
    {"sfx_ticktok", false, 0.2},                                      // well inside the countdown's second
    {"sfx_leagueplus", false, 1.0},
};

TEST(Clips, EveryClipTheGameNamesIsMadeOnceUnderItsName) {
    std::vector<std::string> made;
    for (const Clip& clip : Clips()) made.push_back(clip.name);
    std::vector<std::string> wanted;
    for (const Expected& e : kExpected) wanted.push_back(e.name);
    // Sorting makes the order irrelevant but keeps duplicates, so a clip made twice fails here as
    // surely as a missing one.
    std::sort(made.begin(), made.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(made, wanted);
}

TEST(Clips, EachIsAudibleUnclippedAndAsLongAsItsUseNeeds) {
    std::map<std::string, const Clip*> byName;
    for (const Clip& clip : Clips()) byName[clip.name] = &clip;
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        // Must stop the test here, since operator[] on a missing name would insert a null pointer
        // that the next line dereferences.
        ASSERT_TRUE(byName.count(e.name));
        const Clip& clip = *byName[e.name];
        const Buffer& b = clip.samples;
        EXPECT_EQ(clip.loops, e.loops);
        // One frame of tolerance, because a length is rounded to whole frames.
        EXPECT_NEAR(b.Seconds(), e.seconds, 1.0 / Buffer::kRate);
        EXPECT_TRUE(std::all_of(b.Samples().begin(), b.Samples().end(), [](float s) { return std::isfinite(s); }));
        // Normalised with headroom: music under the effects, nothing that clips when they mix.
        EXPECT_LE(b.Peak(), 0.71f);
        // The lower limits follow the peaks the clips are normalised to: 0.5 for loops, and 0.7 or
        // 0.5 for one-shots. One-shots get more slack because their fade comes after normalising
        // and could lower a late peak.
        EXPECT_GE(b.Peak(), e.loops ? 0.49f : 0.45f);
        EXPECT_GT(Rms(b), e.loops ? 0.08 : 0.02) << "not silent, not a lone spike";
        EXPECT_LT(Rms(b), 0.35) << "not a wall of sound";
        EXPECT_LT(std::fabs(Mean(b)), 0.01) << "no offset that thumps when the clip starts";
        if (clip.loops) {
            // The end runs into the start without a jump (tails wrap over the loop point).
            EXPECT_LT(std::fabs(b[b.Frames() - 1] - b[0]), 0.05f * b.Peak());
        } else {
            EXPECT_LT(std::fabs(b[0]), 0.05f) << "starts without a click";
            EXPECT_LT(std::fabs(b[b.Frames() - 1]), 1e-3f) << "ends without a click";
            EXPECT_GT(SoundingSeconds(b), 0.5 * b.Seconds()) << "not padded with silence";
        }
    }
}

TEST(Clips, AreTheSameOnEveryRun) {
    const std::vector<Clip> again = Synth::MakeClips();
    // Sizes must match before the loop indexes both lists. The samples are then compared exactly,
    // without tolerance, so noise has to come from fixed seeds.
    ASSERT_EQ(again.size(), Clips().size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].samples.Samples(), Clips()[i].samples.Samples()) << again[i].name;
}

TEST(Buffer, AWrappingBufferCarriesWhatRunsPastItsEndToItsStart) {
    Buffer loop(0.01, true);
    Buffer once(0.01);
    Synth::Voice v;
    v.decay = 0.0005;  // shorter than the buffer: it wraps once
    // The buffer has 441 frames and the note starts 2 ms, about 88 frames, before the end. Frame
    // 20 is therefore reached only by a tail that has wrapped.
    const double late = loop.Seconds() - 0.002;
    Synth::Render(loop, late, v);
    Synth::Render(once, late, v);
    EXPECT_GT(std::fabs(loop[20]), 0.0f) << "the tail came round";
    EXPECT_EQ(once[20], 0.0f) << "a one-shot drops it";
    // Frame 431 lies before the end, where wrapping plays no part, so both buffers must hold the
    // same value.
    EXPECT_EQ(loop[loop.Frames() - 10], once[once.Frames() - 10]);
}

TEST(Wav, IsMono16BitPcmAtTheSynthRateWithClampedSamples) {
    // 0.001 s is 44.1 frames, rounded to 44, so the file should be 44 + 88 = 132 bytes.
    Buffer b(0.001);
    b.Samples()[0] = 2.0f;
    b.Samples()[1] = -2.0f;
    b.Samples()[2] = 0.5f;
    const auto file = std::filesystem::path(testing::TempDir()) / "vorn_synth_wav_test.wav";
    ASSERT_TRUE(Synth::WriteWav(file, b));
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    // Builds numbers from single bytes, low byte first, so the checks do not depend on the
    // machine's byte order.
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    auto s16 = [&](std::size_t at) { return static_cast<std::int16_t>(u16(at)); };
    // Ends the test if the size is wrong, before the checks below index into the bytes.
    ASSERT_EQ(bytes.size(), 44u + 2u * static_cast<std::size_t>(b.Frames()));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 132 - 8 = 124 here.
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1u) << "PCM";
    EXPECT_EQ(u16(22), 1u) << "mono";
    EXPECT_EQ(u32(24), static_cast<std::uint32_t>(Buffer::kRate));
    EXPECT_EQ(u32(28), static_cast<std::uint32_t>(Buffer::kRate) * 2u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(u32(40), 2u * static_cast<std::uint32_t>(b.Frames()));
    EXPECT_EQ(s16(44), 32767);
    // Clamping to -1 and scaling by 32767 gives -32767, so the range is symmetric and -32768 is
    // not used.
    EXPECT_EQ(s16(46), -32767);
    // 0.5 × 32767 is 16383.5, which rounds up to 16384; plain truncation would give 16383.
    EXPECT_EQ(s16(48), 16384);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

TEST(Wav, AFolderThatCannotBeWrittenIsAFailure) {
    EXPECT_FALSE(Synth::WriteWav("/nonexistent-folder/x.wav", Buffer(0.01)));
}

}  // namespace
