/*
 * Stores the invite lock in the saved game settings, where every value except INVITE_NOTICE_OFF
 * counts as locked.
 */
#include "settings/data_invite.h"

#include "settings/game_setting.h"

void DataInvite::DidInvite() {
    GameSetting& settings = GameSetting::Instance();
    settings.inviteNotice = INVITE_NOTICE_OFF;
    settings.Save();
}

bool DataInvite::NeedShowInviteLock() const {
    const GameSetting& settings = GameSetting::Instance();
    return settings.inviteNotice != INVITE_NOTICE_OFF;
}
