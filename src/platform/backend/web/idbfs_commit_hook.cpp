#include "platform/backend/web/idbfs_commit_hook.h"

#include <emscripten/emscripten.h>

namespace {

// One sync at a time: a commit during a sync asks for one more after it. Module.storeSyncs counts the
// finished ones, for the browser test that reloads the page once its moves are stored.
EM_JS(void, SyncStoreToIndexedDb, (), {
    if (Module.storeSyncing) {
        Module.storeSyncAgain = true;
        return;
    }
    Module.storeSyncing = true;
    FS.syncfs(false, function done(error) {
        if (error) {
            console.warn("the game could not be stored in IndexedDB: " + error);
        }
        if (Module.storeSyncAgain) {
            Module.storeSyncAgain = false;
            FS.syncfs(false, done);
            return;
        }
        Module.storeSyncing = false;
        Module.storeSyncs = (Module.storeSyncs || 0) + 1;
    });
});

} // namespace

namespace platform {

void IdbfsCommitHook::Committed() {
    SyncStoreToIndexedDb();
}

} // namespace platform
