#pragma once

#include "core/singleton.h"

// Whether the player has invited friends, which unlocks the invite-locked items.
class DataInvite : public Singleton<DataInvite> {
public:
    // The invite lock's states: open for good, and locked.
    static constexpr int INVITE_NOTICE_OFF = 0;
    static constexpr int INVITE_NOTICE_1 = 1;

    // Whether the invite-locked items are still locked (the player has not invited yet).
    bool NeedShowInviteLock() const;
    // The player has invited: the invite lock opens for good.
    void DidInvite();
};
