// Writes every clip of the game as a WAVE file into the folder given: the build runs it, so the
// sounds come from this source and nowhere else.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Clips.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorn_synth FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "vorn_synth: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    for (const Synth::Clip& clip : Synth::MakeClips()) {
        const std::filesystem::path file = folder / (clip.name + ".wav");
        if (!Synth::WriteWav(file, clip.samples)) {
            std::fprintf(stderr, "vorn_synth: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
