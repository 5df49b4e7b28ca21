#pragma once

#include <string>
#include <vector>

namespace soundgen {

/// The game's twelve sound effects, each built from the synthesiser's parts.
class SoundLibrary {
public:
    /// The sound names, which are also the file names without ".wav".
    static const std::vector<std::string>& Names();
    /// Synthesises the named sound as mono samples at Synth::kRate; empty for an unknown name.
    static std::vector<float> Make(const std::string& name);
};

} // namespace soundgen
