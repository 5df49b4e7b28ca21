/*
 * Each play request checks the sound setting, then either plays a kept clip at once or starts a
 * frame task that fetches the file, waits frame by frame, keeps the clip and plays it. The clip
 * map links the two paths.
 */
#include "settings/sound_manager.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "settings/game_setting.h"

void SoundManager::Awake() {
    audioFileList = {"Achievement",
                     "card_error-wav",
                     "cardbacksite-wav",
                     "draw_card1-wav",
                     "draw_card3-wav",
                     "main_menu_slide_in-wav",
                     "main_menu_slide_out-wav",
                     "new_deal-wav",
                     "new_record",
                     "place_card-wav",
                     "undo",
                     "victory-wav"};
}

void SoundManager::PlaySound(const std::string& audioFileName) {
    // The setting is read at every call, so switching sound off silences the very next sound.
    const GameSetting& setting = GameSetting::Instance();
    if (setting.sound == 0) {
        return;
    }
    if (auto it = cachedAudios_.find(audioFileName); it != cachedAudios_.end()) {
        platform::Engine::Current().GetBackend().Audio().Play(*it->second);
        return;
    }
    StartTask(LoadAndPlay(audioFileName));
}

// The name is taken by value because the task outlives the caller's string across its waits.
platform::FrameTask SoundManager::LoadAndPlay(std::string name) {
    platform::Engine& engine = platform::Engine::Current();
    const std::string url = "file://" + engine.Options().streamingAssetsPath + "/Sound/" + name + ".wav";
    auto request = engine.Fetch().Get(url, platform::WebRequest::Decode::audioClip);
    while (!request->IsDone()) {
        co_await platform::NextFrame();
    }
    auto clip = request->GetAudioClip();
    if (!clip) {
        // A failed load leaves the map untouched, so the next request for this name fetches again.
        platform::Log::Warning("sound " + name + " could not be loaded: " + request->Error());
        co_return;
    }
    // Stored only after loading; a request arriving earlier starts its own fetch.
    cachedAudios_[name] = clip;
    engine.GetBackend().Audio().Play(*clip);
}
