#include "services/login_scene.h"

#include "bridges/talking_game_stats.h"
#include "flow/solvable_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/sound_manager.h"

void LoginScene::Start() {
    StartTask(Run());
}

platform::FrameTask LoginScene::Run() {
    // Loading the deal tables starts here; the table scene does not wait for it.
    SolvableData::Instance();
    co_await platform::NextFrame();
    SoundManager::Instance();
    co_await platform::NextFrame();
    // The backdrop list, the reference time, the online parameters and the ad policy have no managers of
    // their own yet; their frames are kept so that the splash lasts as long as it will with them.
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    TalkingGameStats::Instance();
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    co_await platform::WaitSeconds(kSplashSeconds);
    if (!platform::Engine::Current().Scenes().LoadScene(nextScene)) {
        platform::Log::Error("[LoginScene] no scene named " + nextScene);
    }
}
