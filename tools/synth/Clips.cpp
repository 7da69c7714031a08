/*
 * Builds the game's two music loops and ten sound effects from synthesised voices. Small
 * instrument functions fill in a Voice, which callers adjust and render into a buffer at a given
 * time. Songs count time in beats and use a wrapping buffer, while effects count in seconds and go
 * through OneShot, which levels and fades them. Gains are therefore only relative within a clip,
 * as normalising sets the final level. Noise seeds are fixed numbers, so repeated runs can give
 * equal samples.
 */
#include "Clips.h"

#include <array>
#include <functional>

#include "Voice.h"

namespace Synth {

namespace {

// Music sits under the effects; the click and the charge layer are quieter still, since they
// sound often or over the music.
constexpr float kMusicPeak = 0.5f;
constexpr float kEffectPeak = 0.7f;
constexpr float kSoftPeak = 0.5f;
// The end of a one-shot fades this long, so a cut tail never clicks.
constexpr double kTailFade = 0.01;

struct Note {
    double beat;
    double midi;
    double beats;
};

/// A loop of `bars` bars of 4/4 at `bpm`.
struct Song {
    double bpm;
    int bars;
    Buffer out;

    // Four beats a bar: 8 bars at 120 give 8 × 4 × 60 / 120 = 16 s, and at 96 give 20 s. The
    // buffer wraps, so notes and echoes that outlast the final bar land on the first one.
    Song(double beatsPerMinute, int barCount)
        : bpm(beatsPerMinute), bars(barCount), out(barCount * 4 * 60.0 / beatsPerMinute, true) {}
    double Seconds(double beats) const { return beats * 60.0 / bpm; }
    // Adds to what is already there, so the order in which parts are played does not shape the
    // mix.
    void Play(double beat, const Voice& v) { Render(out, Seconds(beat), v); }
};

// ---- instruments ----

Voice Kick(float gain) {
    Voice v;
    v.hz = 150.0;
    v.toHz = 45.0;
    v.glide = 0.07;
    v.attack = 0.001;
    v.decay = 0.12;
    v.gain = gain;
    return v;
}

/// Filtered noise that falls away from a quick start: the base of hits, taps and air.
Voice Noise(std::uint32_t seed, FilterMode filter, double cutoff, double decay, float gain) {
    // The seed picks the noise, so layers and repeated hits pass different ones. The 1 ms attack
    // is a default that several effects shorten or lengthen afterwards.
    Voice v;
    v.wave = Wave::Noise;
    v.seed = seed;
    v.filter = filter;
    v.cutoff = cutoff;
    v.attack = 0.001;
    v.decay = decay;
    v.gain = gain;
    return v;
}

Voice Clap(std::uint32_t seed) {
    // Starts from the shared noise voice and narrows it around 1400 Hz; the raised resonance gives
    // the hit its body.
    Voice v = Noise(seed, FilterMode::BandPass, 1400.0, 0.07, 0.3f);
    v.resonance = 1.2;
    return v;
}

Voice Hat(std::uint32_t seed) { return Noise(seed, FilterMode::HighPass, 7000.0, 0.025, 0.1f); }

Voice Bell(double midi, float gain, double decay) {
    Voice v;
    v.hz = NoteHz(midi);
    v.attack = 0.002;
    v.decay = decay;
    v.gain = gain;
    // The third value of each entry scales with the bell's decay: at 0.5 s they are 0.3, 0.175 and
    // 0.1. Higher overtones thus die first, and the 4.16 one, not being a whole multiple, adds the
    // metallic edge.
    v.partials = {{2.0, 0.35f, decay * 0.6}, {3.0, 0.15f, decay * 0.35}, {4.16, 0.08f, decay * 0.2}};
    return v;
}

Voice Pluck(double midi, float gain, double decay) {
    Voice v;
    v.wave = Wave::Triangle;
    v.hz = NoteHz(midi);
    v.attack = 0.003;
    v.decay = decay;
    v.gain = gain;
    v.filter = FilterMode::LowPass;
    v.cutoff = 5000.0;
    v.toCutoff = 1500.0;
    // The filter closes over the same time as the note decays, so a short pluck darkens as quickly
    // as it fades.
    v.sweep = decay;
    return v;
}

/// A note held for `seconds`, with a soft start and a short release.
Voice Held(Wave wave, double midi, double seconds, float gain) {
    Voice v;
    v.wave = wave;
    v.hz = NoteHz(midi);
    // These envelope values are a starting point. The pad, for instance, replaces the attack with
    // 0.4 s and the release with 0.8 s.
    v.attack = 0.01;
    v.decay = 0.3;
    v.sustain = 0.6;
    v.length = seconds;
    v.release = 0.08;
    v.gain = gain;
    return v;
}

// Draws, then levels, then fades. The buffer does not wrap, so whatever a voice would sound past
// `seconds` is dropped, and the fade over the last 441 frames takes that cut down to zero. Fading
// last also means the level set before it is not raised again.
Buffer OneShot(double seconds, const std::function<void(Buffer&)>& draw, float peak = kEffectPeak) {
    Buffer out(seconds);
    draw(out);
    out.Normalise(peak);
    out.FadeOut(kTailFade);
    return out;
}

// ---- music ----

// The run: bright and quick, C - Am - F - G twice at 120 beats a minute, 16 s.
Buffer PlaySong() {
    Song song(120.0, 8);
    constexpr std::array<std::array<double, 3>, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    // One octave below the first note of each chord: 60 - 12 = 48 for C, 57 - 12 = 45 for Am, and
    // so on. Keep the two tables in step when changing a chord.
    constexpr std::array<double, 4> roots{48, 45, 41, 43};
    const std::vector<Note> lead{
        {0, 76, 1},    {1, 79, 0.5},    {1.5, 76, 0.5},  {2, 74, 1},    {3, 72, 1},   // C
        {4, 72, 0.5},  {4.5, 74, 0.5},  {5, 76, 1},      {6, 69, 1.5},                // Am
        {8, 77, 1},    {9, 76, 0.5},    {9.5, 74, 0.5},  {10, 72, 1},   {11, 69, 1},  // F
        {12, 71, 1},   {13, 74, 1},     {14, 79, 2},                                  // G
        {16, 76, 1},   {17, 79, 0.5},   {17.5, 76, 0.5}, {18, 74, 1},   {19, 72, 1},  // C
        {20, 72, 0.5}, {20.5, 74, 0.5}, {21, 76, 1},     {22, 81, 1.5},               // Am
        {24, 77, 1},   {25, 76, 0.5},   {25.5, 74, 0.5}, {26, 72, 1},   {27, 69, 1},  // F
        {28, 79, 1},   {29, 77, 0.5},   {29.5, 76, 0.5}, {30, 74, 2},                 // G
    };
    // Each bar uses ten seeds, two for claps and eight for hats, so the song runs from 11 to 90.
    // No two hits share the same noise, yet every run repeats the same sequence.
    std::uint32_t seed = 11;
    for (int bar = 0; bar < song.bars; ++bar) {
        const double b = bar * 4.0;
        // Four chords cover eight bars, so bar 5 takes entry 1, Am, again.
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        const double root = roots[static_cast<std::size_t>(bar % 4)];
        song.Play(b, Kick(0.9f));
        song.Play(b + 2.0, Kick(0.9f));
        // An extra, softer kick closes bars 3 and 7. The second falls at beat 31.5, or 15.75 s,
        // and leads back into the loop's start.
        if (bar % 4 == 3) song.Play(b + 3.5, Kick(0.6f));
        song.Play(b + 1.0, Clap(seed++));
        song.Play(b + 3.0, Clap(seed++));
        for (int e = 0; e < 8; ++e) song.Play(b + e * 0.5, Hat(seed++));
        for (double off : {0.5, 1.5, 2.5, 3.5})
            for (double midi : chord) {
                // Three voices sound together on each off-beat, twelve in a bar, so each has a
                // small gain. Each is held for 0.3 beats, 0.15 s at this tempo, and leaves the
                // beat free for kick and clap.
                Voice stab = Held(Wave::Square, midi, song.Seconds(0.3), 0.07f);
                stab.pulseWidth = 0.35;
                stab.detuneCents = 6.0;
                stab.filter = FilterMode::LowPass;
                stab.cutoff = 2200.0;
                stab.toCutoff = 900.0;
                stab.sweep = 0.12;
                song.Play(b + off, stab);
            }
        // Pairs of beat within the bar and semitones above the root: 12 is the octave and 7 the
        // fifth. Over C, with root 48, the bar plays 48, 48, 60, 48, 48, 55.
        const std::array<std::pair<double, double>, 6> bass{{{0, 0}, {1, 0}, {1.5, 12}, {2, 0}, {3, 0}, {3.5, 7}}};
        for (const auto& [at, step] : bass) {
            // Held for 0.4 beats, less than the half beat between the closest notes, so repeated
            // roots stay separate.
            Voice v = Held(Wave::Triangle, root + step, song.Seconds(0.4), 0.45f);
            v.filter = FilterMode::LowPass;
            v.cutoff = 900.0;
            song.Play(b + at, v);
        }
    }
    for (const Note& n : lead) {
        // Sounding for 85 per cent of its length leaves a small gap before the next note: a
        // one-beat note lasts 0.425 of its 0.5 s.
        Voice v = Held(Wave::Square, n.midi, song.Seconds(n.beats) * 0.85, 0.16f);
        v.filter = FilterMode::LowPass;
        v.cutoff = 2500.0;
        v.vibratoHz = 5.5;
        v.vibratoCents = 12.0;
        v.vibratoDelay = 0.15;
        song.Play(n.beat, v);
        // A dotted-eighth echo, softer and darker.
        v.gain *= 0.35f;
        // The same voice is altered and played again, so these changes must come after the first
        // Play.
        v.cutoff = 1400.0;
        // Three quarters of a beat is 0.375 s here. The last note's echo starts at beat 30.75 and
        // is held for 1.7 beats, to 32.45, so its end wraps into the first beat.
        song.Play(n.beat + 0.75, v);
    }
    // Only the level is set. A fade as in OneShot would leave a dip at the loop point each time
    // round.
    song.out.Normalise(kMusicPeak);
    return song.out;
}

// The menu: warm and unhurried, F - Dm - Bb - C twice at 96 beats a minute, 20 s.
Buffer VornThemeSong() {
    Song song(96.0, 8);
    constexpr std::array<std::array<double, 3>, 4> chords{{{53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55}}};
    const std::vector<Note> melody{
        {0, 69, 2},  {2, 72, 1},  {3, 69, 1},   // F
        {4, 74, 3},  {7, 72, 1},                // Dm
        {8, 70, 2},  {10, 74, 1}, {11, 77, 1},  // Bb
        {12, 76, 3},                            // C
        {16, 77, 2}, {18, 76, 1}, {19, 72, 1},  // F
        {20, 74, 2}, {22, 69, 2},               // Dm
        {24, 70, 1}, {25, 72, 1}, {26, 74, 2},  // Bb
        {28, 72, 2}, {30, 67, 1}, {31, 64, 1},  // C
    };
    // Indexes into the four tones of the bar, one every half beat: up to the top tone and back.
    // Entries must stay within 0 to 3.
    constexpr std::array<int, 8> arpeggio{0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < song.bars; ++bar) {
        const double b = bar * 4.0;
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        for (double midi : chord) {
            // Held for 2.3 s of a 2.5 s bar; the long release then blends into the next chord. In
            // the last bar it wraps into the first.
            Voice pad = Held(Wave::Saw, midi, song.Seconds(4.0) - 0.2, 0.08f);
            pad.detuneCents = 8.0;
            pad.attack = 0.4;
            pad.decay = 1.0;
            pad.sustain = 0.7;
            pad.release = 0.8;
            pad.filter = FilterMode::LowPass;
            pad.cutoff = 900.0;
            pad.resonance = 0.8;
            song.Play(b, pad);
        }
        // The chord an octave up, with its first note added two octaves up. F becomes 65, 69, 72,
        // 77, so the bar plays 65, 69, 72, 77, 72, 69, 72, 69.
        const std::array<double, 4> tones{chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
        for (std::size_t e = 0; e < arpeggio.size(); ++e)
            song.Play(b + static_cast<double>(e) * 0.5,
                      Bell(tones[static_cast<std::size_t>(arpeggio[e])], e == 0 ? 0.14f : 0.1f, 0.5));
        for (double at : {0.0, 2.0}) {
            // An octave below the chord's first note, twice a bar. Each is held for 1.8 of its 2
            // beats, 1.125 s at this tempo, so the two do not run together.
            Voice bass = Held(Wave::Sine, chord[0] - 12, song.Seconds(1.8), 0.4f);
            bass.partials = {{2.0, 0.3f, 0.4}};
            bass.decay = 0.6;
            bass.sustain = 0.5;
            song.Play(b + at, bass);
        }
        song.Play(b, Kick(0.5f));
        // The second kick comes half a beat late, on 2.5, and softer, which keeps the pulse loose.
        song.Play(b + 2.5, Kick(0.35f));
    }
    for (const Note& n : melody) {
        Voice v = Held(Wave::Triangle, n.midi, song.Seconds(n.beats) * 0.9, 0.26f);
        v.attack = 0.03;
        v.decay = 0.5;
        v.sustain = 0.7;
        v.release = 0.15;
        v.vibratoHz = 5.0;
        v.vibratoCents = 10.0;
        v.vibratoDelay = 0.25;
        song.Play(n.beat, v);
        // The echo keeps the voice's tone and only drops to 30 per cent, 0.26 to 0.078. The last
        // one starts at beat 31.75 and carries over the loop point.
        v.gain *= 0.3f;
        song.Play(n.beat + 0.75, v);
    }
    song.out.Normalise(kMusicPeak);
    return song.out;
}

// ---- effects ----

// A button: a short, soft tick that falls in pitch.
Buffer Click() {
    return OneShot(
        0.09,
        [](Buffer& out) {
            Voice tone;
            tone.hz = 1800.0;
            tone.toHz = 900.0;
            tone.glide = 0.02;
            tone.attack = 0.001;
            tone.decay = 0.012;
            Render(out, 0.0, tone);
            Voice tap = Noise(1, FilterMode::BandPass, 4000.0, 0.003, 0.15f);
            // Half the noise default, so the tap comes in ahead of the tone's 1 ms attack.
            tap.attack = 0.0005;
            Render(out, 0.0, tap);
        },
        kSoftPeak);
}

// The protector pushing an obstacle: a rubbery bump with a low thud.
Buffer Push() {
    return OneShot(0.3, [](Buffer& out) {
        Voice boing;
        boing.wave = Wave::Triangle;
        boing.hz = 180.0;
        boing.toHz = 260.0;
        // The pitch rises from 180 to 260 Hz as the thud below falls from 120 to 60; the opposite
        // movement makes the bump sound elastic.
        boing.glide = 0.05;
        boing.attack = 0.002;
        boing.decay = 0.05;
        boing.vibratoHz = 18.0;
        boing.vibratoCents = 40.0;
        Render(out, 0.0, boing);
        Voice thud = Kick(0.5f);
        // Reuses the kick's shape, lowered and cut to a third of its decay so that it stays under
        // the bump.
        thud.hz = 120.0;
        thud.toHz = 60.0;
        thud.decay = 0.04;
        Render(out, 0.0, thud);
        Voice knock = Noise(5, FilterMode::BandPass, 800.0, 0.01, 0.25f);
        Render(out, 0.0, knock);
    });
}

// The balloon bursting: a bright pop, a breath of air, the skin flapping down in pitch.
Buffer Pop() {
    return OneShot(0.9, [](Buffer& out) {
        Voice pop = Noise(21, FilterMode::BandPass, 2500.0, 0.012, 0.9f);
        pop.attack = 0.0005;
        pop.resonance = 1.5;
        Render(out, 0.0, pop);
        Voice air = Noise(22, FilterMode::HighPass, 3000.0, 0.07, 0.2f);
        air.attack = 0.002;
        air.toCutoff = 800.0;
        air.sweep = 0.2;
        // The layers start at 0, 5 and 20 ms, so the pop is heard before the air and the flap.
        Render(out, 0.005, air);
        Voice flap;
        flap.wave = Wave::Triangle;
        flap.hz = 700.0;
        flap.toHz = 150.0;
        flap.glide = 0.35;
        flap.attack = 0.01;
        flap.decay = 0.12;
        flap.sustain = 0.5;
        // Held to 0.32 s and released by about 0.38 s, well inside the clip, so the closing fade
        // does not cut it.
        flap.length = 0.3;
        flap.release = 0.06;
        flap.vibratoHz = 22.0;
        flap.vibratoCents = 60.0;
        flap.gain = 0.25f;
        Render(out, 0.02, flap);
    });
}

// The balloon's win: a bell arpeggio up to the octave and a sparkle over it.
Buffer Win() {
    return OneShot(1.5, [](Buffer& out) {
        const std::array<double, 4> notes{72, 76, 79, 84};
        // Notes start at 0, 0.09, 0.18 and 0.27 s. The last one, the octave, gets twice the decay
        // of the others so that the figure comes to rest on it.
        for (std::size_t i = 0; i < notes.size(); ++i)
            Render(out, 0.09 * static_cast<double>(i), Bell(notes[i], 0.3f, i + 1 == notes.size() ? 0.5 : 0.25));
        // Three higher bells, 0.07 s apart, begin after the last arpeggio note and grow softer as
        // they climb.
        Render(out, 0.4, Bell(88, 0.12f, 0.15));
        Render(out, 0.47, Bell(91, 0.1f, 0.15));
        Render(out, 0.54, Bell(96, 0.08f, 0.15));
    });
}

// A Challenge won: a quick rising triad into a held major chord.
Buffer Success() {
    return OneShot(1.8, [](Buffer& out) {
        const std::array<double, 3> lead{67, 72, 76};
        for (std::size_t i = 0; i < lead.size(); ++i) {
            Voice v = Held(Wave::Square, lead[i], 0.08, 0.2f);
            v.filter = FilterMode::LowPass;
            v.cutoff = 3000.0;
            // The three pick-up notes start at 0, 0.1 and 0.2 s, so the chord at 0.3 s falls on
            // the next step of the same rhythm.
            Render(out, 0.1 * static_cast<double>(i), v);
        }
        for (double midi : {72.0, 76.0, 79.0, 84.0}) {
            // Four notes sound at once, so each is quieter than a pick-up note: 0.12 against 0.2.
            Voice v = Held(Wave::Square, midi, 0.7, 0.12f);
            v.pulseWidth = 0.4;
            v.detuneCents = 5.0;
            v.filter = FilterMode::LowPass;
            v.cutoff = 3500.0;
            v.toCutoff = 1800.0;
            v.sweep = 0.7;
            v.vibratoHz = 5.5;
            v.vibratoCents = 10.0;
            v.vibratoDelay = 0.2;
            v.release = 0.35;
            Render(out, 0.3, v);
        }
        Render(out, 0.3, Bell(96, 0.1f, 0.4));
    });
}

// A run lost: a gentle falling "wah wah" that settles on its last note.
Buffer Fail() {
    return OneShot(1.7, [](Buffer& out) {
        const std::array<double, 4> notes{67, 66, 65, 64};
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const bool last = i + 1 == notes.size();
            // Notes start 0.26 s apart and hold for 0.2 s, which leaves a gap between them. The
            // last starts at 0.78 s, holds to 1.38 s and releases by about 1.58 s, inside the 1.7
            // s clip.
            Voice v = Held(Wave::Saw, notes[i], last ? 0.6 : 0.2, 0.3f);
            v.filter = FilterMode::LowPass;
            v.cutoff = 500.0;
            // The filter opens from 500 to 1600 Hz at the start of each note; that sweep makes the
            // "wah".
            v.toCutoff = 1600.0;
            v.sweep = 0.12;
            v.resonance = 1.4;
            if (last) {
                v.vibratoHz = 6.0;
                v.vibratoCents = 25.0;
                v.vibratoDelay = 0.1;
                v.release = 0.2;
            }
            Render(out, 0.26 * static_cast<double>(i), v);
        }
    });
}

// The charge firing: a rising whoosh with an engine tone under it.
Buffer Rocket() {
    return OneShot(1.3, [](Buffer& out) {
        Voice whoosh = Noise(31, FilterMode::BandPass, 300.0, 0.3, 0.6f);
        whoosh.attack = 0.05;
        // The band climbs from 300 to 4000 Hz over 0.6 s, slightly longer than the 0.55 s hold, so
        // it is still rising when the release begins.
        whoosh.toCutoff = 4000.0;
        whoosh.sweep = 0.6;
        whoosh.resonance = 1.2;
        whoosh.sustain = 0.8;
        whoosh.length = 0.55;
        whoosh.release = 0.1;
        Render(out, 0.0, whoosh);
        Voice engine = Held(Wave::Saw, 45, 0.5, 0.25f);
        // From note 45 to 69 is 24 semitones, so the engine climbs two octaves during its 0.5 s
        // hold.
        engine.toHz = NoteHz(69);
        engine.glide = 0.5;
        engine.attack = 0.03;
        engine.release = 0.1;
        engine.filter = FilterMode::LowPass;
        engine.cutoff = 600.0;
        engine.toCutoff = 2500.0;
        engine.sweep = 0.5;
        Render(out, 0.0, engine);
    });
}

// The 5 s charge, laid over the music: a soft arpeggio that climbs and a low rumble under it.
Buffer RocketTime() {
    return OneShot(
        5.0,
        [](Buffer& out) {
            constexpr std::array<double, 5> pentatonic{0, 2, 4, 7, 9};
            constexpr double kStep = 0.125;
            // Steps of 0.125 s below 4.8 s give i from 0 to 38: 39 plucks, the last at 4.75 s,
            // which leaves it room to die away before the end.
            for (int i = 0; i * kStep < 4.8; ++i) {
                const int climb = i / 5;
                // Runs of five notes climb in pairs: every second run is an octave up, and each
                // pair starts two semitones above the one before. Runs start on 72, 84, 74, 86 and
                // so on; the last pluck, i = 38, has climb 7 and gives 72 + 7 + 12 + 6 = 97.
                const double midi =
                    72 + pentatonic[static_cast<std::size_t>(i % 5)] + 12 * (climb % 2) + 2 * (climb / 2 % 4);
                Render(out, i * kStep, Pluck(midi, 0.12f, 0.08));
            }
            Voice rumble = Noise(41, FilterMode::LowPass, 200.0, 1.0, 0.5f);
            rumble.attack = 0.3;
            rumble.toCutoff = 500.0;
            rumble.sweep = 4.5;
            // Full sustain keeps the rumble from sinking while the filter opens across the same
            // 4.5 s, so it grows brighter towards the end.
            rumble.sustain = 1.0;
            rumble.length = 4.5;
            rumble.release = 0.08;
            Render(out, 0.0, rumble);
        },
        kSoftPeak);
}

// A countdown second: a wood-block tick.
Buffer Tick() {
    return OneShot(0.2, [](Buffer& out) {
        Voice block;
        block.hz = 1100.0;
        block.attack = 0.001;
        block.decay = 0.03;
        // An overtone at 2.7, not a whole multiple, with a very short decay makes the tone sound
        // like struck wood.
        block.partials = {{2.7, 0.4f, 0.01}};
        Render(out, 0.0, block);
        Voice knock = Noise(51, FilterMode::BandPass, 3000.0, 0.004, 0.2f);
        knock.attack = 0.0005;
        Render(out, 0.0, knock);
    });
}

// A league place gained: a quick sparkle up the major chord.
Buffer LeaguePlus() {
    return OneShot(1.0, [](Buffer& out) {
        // Notes start every 0.06 s and their decays grow from 0.2 to 0.4 s, so the higher ones
        // ring on over the lower.
        const std::array<double, 5> notes{79, 84, 88, 91, 96};
        for (std::size_t i = 0; i < notes.size(); ++i)
            Render(out, 0.06 * static_cast<double>(i), Bell(notes[i], 0.22f, 0.2 + 0.05 * static_cast<double>(i)));
        Voice shimmer = Noise(61, FilterMode::HighPass, 8000.0, 0.15, 0.05f);
        // A slow attack, 50 times the noise default, lets the shimmer swell behind the bells
        // instead of hitting with the first.
        shimmer.attack = 0.05;
        Render(out, 0.0, shimmer);
    });
}

}  // namespace

// Renders everything anew on each call, in the order below. The names are what clips are looked up
// by, so they stay as they are even where the function's name differs.
std::vector<Clip> MakeClips() {
    std::vector<Clip> clips;
    // The loop flag is passed by hand and not read from the buffer, so it has to agree with how
    // the clip is made: true for the Song buffers, false for what OneShot returns. Samples are
    // moved into the list, not copied again.
    auto add = [&](const char* name, bool loops, Buffer samples) {
        clips.push_back(Clip{name, loops, std::move(samples)});
    };
    add("PlaySong", true, PlaySong());
    add("VornThemeSong", true, VornThemeSong());
    add("sfx_Click", false, Click());
    add("sfx_defenden", false, Push());
    add("sfx_dead", false, Pop());
    add("sfx_vorn", false, Win());
    add("sfx_success", false, Success());
    add("sfx_fail", false, Fail());
    add("sfx_rocket", false, Rocket());
    add("sfx_rocket_time", false, RocketTime());
    add("sfx_ticktok", false, Tick());
    add("sfx_leagueplus", false, LeaguePlus());
    return clips;
}

}  // namespace Synth
