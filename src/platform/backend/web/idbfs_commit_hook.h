#pragma once

#include "platform/storage/commit_hook.h"

namespace platform {

// Keeps the browser's copy of the persistent data folder (an IndexedDB database behind the IDBFS mount) in
// step with the preferences store: each commit that reached the file starts a sync, so a tab closed right
// after a move loses nothing. Syncs asked for while one runs are folded into one more.
class IdbfsCommitHook : public CommitHook {
public:
    // The folder the page mounted on IndexedDB before the game started.
    static constexpr const char* kMountPoint = "/persistent";

    bool AllowWrite() override { return true; }
    void Committed() override;
};

} // namespace platform
