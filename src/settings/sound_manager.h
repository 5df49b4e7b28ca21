#pragma once

#include "core/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/tasks/frame_task.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Plays the game's short sound effects by name from the WAV files under Sound/ in the installed data
// folder, silent while the sound setting is off. A sound is fetched the first time it is asked for and kept,
// so later plays start at once; overlapping sounds share the audio device's pool of sources.
class SoundManager : public Singleton<SoundManager> {
public:
    // The twelve sound names, in their fixed order.
    std::vector<std::string> audioFileList;

    // Plays the named sound once, now or (the first time) as soon as its file has loaded.
    void PlaySound(const std::string& audioFileName);

protected:
    void Awake() override;

private:
    platform::FrameTask LoadAndPlay(std::string name);

    std::map<std::string, std::shared_ptr<platform::AudioClip>> cachedAudios_;
};
