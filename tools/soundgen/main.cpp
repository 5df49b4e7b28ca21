// soundgen OUTPUT_DIR: synthesises the game's sound effects into OUTPUT_DIR/<name>.wav.
#include "sound_library.h"
#include "synth.h"
#include "wav_file.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code ec;
    // With an error code passed in, a failure is reported through ec instead of an exception. A
    // folder that already exists is no error, so the tool can be run again over its own output.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s\n", folder.c_str());
        return 1;
    }
    for (const std::string& name : soundgen::SoundLibrary::Names()) {
        const std::vector<float> samples = soundgen::SoundLibrary::Make(name);
        // The first failed write ends the run. Files written before it stay in the folder.
        if (!soundgen::WavFile::Write(folder + "/" + name + ".wav", samples, soundgen::Synth::kRate)) {
            std::fprintf(stderr, "soundgen: cannot write %s.wav\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
