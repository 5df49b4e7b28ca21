/*
 * Polls the engine's input on every update for files dropped on the window, has the backdrop store
 * judge each one and reports the result. An accepted picture also refreshes the choosers that are
 * open.
 */
#include "ui/ui_picture_drop.h"

#include "core/utils.h"
#include "flow/options_host.h"
#include "platform/engine.h"
#include "settings/data_backdrop.h"
#include "ui/ui_backdrop.h"

void UIPictureDrop::Update() {
    // Copied first: a message box opened below must not change the list being walked.
    const std::vector<std::string> drops = platform::Engine::Current().GetInput().DroppedFiles();
    for (const std::string& path : drops) {
        OnFileDropped(path);
    }
}

void UIPictureDrop::OnFileDropped(const std::string& path) {
    DataBackdrop& backdrops = DataBackdrop::Instance();
    const bool added = backdrops.AddPlayerPicture(path) == DataBackdrop::AddResult::added;
    // Without a host the message is skipped, but the picture is still added.
    if (host != nullptr) {
        host->ShowMessageBox(Utils::GetLocalizationValue(added ? PICTURE_ADDED : PICTURE_REFUSED));
    }
    if (!added) {
        return;
    }
    for (UIBackdrop* chooser : choosers) {
        if (chooser != nullptr && chooser->IsShowing()) {
            chooser->RefreshBackdrop();
        }
    }
}
