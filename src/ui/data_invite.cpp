/*
 * Turns the invite notice off and saves that, when settings exist.
 */
#include "ui/data_invite.h"

#include "settings/game_setting.h"

void DataInvite::DidInvite() {
    if (GameSetting* settings = GameSetting::Instance()) {
        settings->inviteNotice = INVITE_NOTICE_OFF;
        settings->Save();
    }
}
