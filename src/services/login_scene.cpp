#include "services/login_scene.h"

#include "bridges/dev_ad_controller.h"
#include "bridges/orvane_sdk.h"
#include "bridges/talking_game_stats.h"
#include "bridges/umeng_params.h"
#include "core/ntp_client.h"
#include "flow/solvable_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "settings/data_backdrop.h"
#include "settings/sound_manager.h"

void LoginScene::Start() {
    StartTask(Run());
}

platform::FrameTask LoginScene::Run() {
    // Loading the deal tables starts here; the table scene does not wait for it.
    SolvableData::Instance();
    co_await platform::NextFrame();
    SoundManager::Instance();
    co_await platform::NextFrame();
    DataBackdrop::Instance();
    co_await platform::NextFrame();
    NtpClient::Instance().StartSyncTime();
    co_await platform::NextFrame();
    TalkingGameStats::Instance();
    co_await platform::NextFrame();
    // The publisher's SDK starts before its online parameters are asked for; the switches are read once,
    // here.
    OrvaneSdk::Instance().Init();
    UmengParams::Instance();
    co_await platform::NextFrame();
    DevAdController::Instance();
    co_await platform::WaitSeconds(kSplashSeconds);
    if (!platform::Engine::Current().Scenes().LoadScene(nextScene)) {
        platform::Log::Error("[LoginScene] no scene named " + nextScene);
    }
}
