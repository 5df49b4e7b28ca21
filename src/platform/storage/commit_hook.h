#pragma once

namespace platform {

// Decides whether the preferences store may write, and hears each write that reached the file. The game
// runs without one (every write allowed); tests install one to stand for a full or read-only disk, or to
// copy the file after each commit as a kill right after that write would leave it.
class CommitHook {
public:
    virtual ~CommitHook() = default;
    // Asked before the store opens its file for writing and before each commit; false refuses, as a disk
    // that cannot be written would.
    virtual bool AllowWrite() = 0;
    // Told after a commit has reached the file.
    virtual void Committed() = 0;
};

} // namespace platform
