/*
 * Fills the chooser with one tile for each numbered card-back sprite found and stores the player's
 * pick at once. Awake builds the tiles a single time; every OnShow then derives their locks and
 * badges again from the settings and the invite data, and starts a task that places the selection
 * frame one frame later. A tap has to pass the unlock prompt and the already-selected test before
 * anything is stored. Closing tells the host to apply the stored back.
 */
#include "ui/ui_card_back.h"

#include "flow/options_host.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/child_layout.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "settings/data_invite.h"
#include "settings/game_setting.h"
#include "ui/chooser_tiles.h"
#include "ui/ui_card_back_item.h"
#include "ui/ui_statistics.h"

#include <algorithm>
#include <cstdio>

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
} // namespace

void UICardBack::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    BuildItems();
    if (uiDoneBtn != nullptr) {
        uiDoneBtn->AddOnClick([this] { OnCloseBtn(); });
    }
}

void UICardBack::BuildItems() {
    sortedCardBack = {"Card-Back-BG-01", "Card-Back-BG-02", "Card-Back-BG-03", "Card-Back-BG-04",
                      "Card-Back-BG-27", "Card-Back-BG-28", "Card-Back-BG-29", "Card-Back-BG-30",
                      "Card-Back-BG-05", "Card-Back-BG-06", "Card-Back-BG-07", "Card-Back-BG-08",
                      "Card-Back-BG-09", "Card-Back-BG-26"};
    // While this list is empty, IsInLockList is false for every name and no tile takes the rating
    // lock.
    lockCardBack.clear();
    inviteCardBack = {"Card-Back-BG-26"};
    if (uiSelect != nullptr) {
        uiSelect->SetActive(false);
    }
    // Without a grid the tiles hang directly under the chooser's own object.
    platform::SceneObject* grid = uiGrid != nullptr ? uiGrid->Object() : Object();
    // The numbers run from 01 until the first one without a sprite, so backs must be numbered
    // without gaps. With 01 to 30 present, 30 tiles are made and the loop ends at 31; if 05 were
    // missing, only four would appear.
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Card-Back-BG-%02d", n);
        if (!platform::Sprite::HasSprite(name)) {
            break;
        }
        UICardBackItem* item = UICardBackItem::Create(grid);
        // A missing template would fail for every number alike, so the first failure ends the
        // loop.
        if (item == nullptr) {
            break;
        }
        item->SetTexture(name);
        item->SetLock(UICardBackItem::LOCK_TYPE::none);
        platform::EventListener::Get(item->Object())->onClick = [this, item] { OnItemClick(item); };
        itemList.push_back(item);
    }
    // Listed backs take their place in the list as index, and the rest follow in creation order.
    // "Card-Back-BG-27" gets 4 and "Card-Back-BG-05" gets 8, while the first unlisted back gets
    // 14, the size of the list.
    int next = static_cast<int>(sortedCardBack.size());
    for (UICardBackItem* item : itemList) {
        const auto it = std::find(sortedCardBack.begin(), sortedCardBack.end(), item->TextureName());
        const int i = it != sortedCardBack.end() ? static_cast<int>(it - sortedCardBack.begin()) : next++;
        // The index lives on only in the object's name, which OnShow sorts by.
        item->Object()->SetName(chooser_tiles::TileName(i));
    }
}

void UICardBack::Start() {
    if (uiGrid != nullptr) {
        // The tiles are placed before the scroll view resets, so it resets against the finished
        // layout.
        uiGrid->Reposition();
    }
    if (uiScrollView != nullptr) {
        uiScrollView->ResetPosition();
    }
}

bool UICardBack::IsInLockList(const std::string& textName) const {
    return Contains(lockCardBack, textName);
}

bool UICardBack::IsInInviteLockList(const std::string& textName) const {
    return Contains(inviteCardBack, textName);
}

// The rating list is asked first, so a back on both lists follows newCardbackNotice. A back on
// neither list never carries the badge.
bool UICardBack::IsShowNew(const std::string& textName) const {
    const GameSetting& settings = GameSetting::Instance();
    if (IsInLockList(textName)) {
        return settings.newCardbackNotice == 1;
    }
    if (IsInInviteLockList(textName)) {
        return settings.newInviteCardbackNotice == 1;
    }
    return false;
}

void UICardBack::OnShow() {
    if (ani != nullptr) {
        ani->Play(UIStatistics::kOpenClip);
    }
    // Each back is a picture of its own, decoded while it is drawn: all of them start now, in the order
    // shown, and go again when the chooser closes.
    std::vector<UICardBackItem*> shown = itemList;
    // A copy is sorted, so itemList keeps its creation order. Names compare as text, which is why
    // tile names have to sort as text in display order.
    std::sort(shown.begin(), shown.end(), [](const UICardBackItem* a, const UICardBackItem* b) {
        return a->Object()->Name() < b->Object()->Name();
    });
    for (const UICardBackItem* item : shown) {
        platform::Engine::Current().GetResources().PrefetchSprite(item->TextureName());
    }
    const GameSetting& settings = GameSetting::Instance();
    const DataInvite& invite = DataInvite::Instance();
    const bool rateLock = settings.rateNotice != 0;
    const bool inviteLock = invite.NeedShowInviteLock();
    for (UICardBackItem* item : itemList) {
        const std::string& name = item->TextureName();
        // A locked tile never shows the new badge, and the rating lock wins when both would apply.
        // Every tile is set on each pass, so a lock that has been lifted disappears on the next
        // one.
        if (rateLock && IsInLockList(name)) {
            item->SetLock(UICardBackItem::LOCK_TYPE::rate_lock);
            item->SetNew(false);
        } else if (inviteLock && IsInInviteLockList(name)) {
            item->SetLock(UICardBackItem::LOCK_TYPE::invite_lock);
            item->SetNew(false);
        } else {
            item->SetLock(UICardBackItem::LOCK_TYPE::none);
            item->SetNew(IsShowNew(name));
        }
    }
    StartTask(SelectLater());
}

platform::FrameTask UICardBack::SelectLater() {
    // The wait gives a grid that has just been opened a frame to lay out its tiles before
    // positions are read.
    co_await platform::NextFrame();
    if (uiSelectParent != nullptr && uiGrid != nullptr) {
        // The frame's parent is put on the grid's position so that the frame and the tiles share
        // the same local coordinates.
        uiSelectParent->SetLocalPosition(uiGrid->Object()->LocalPosition());
    }
    const GameSetting& settings = GameSetting::Instance();
    for (UICardBackItem* item : itemList) {
        // The stored name is compared after the wait, so a choice made in between counts. When no
        // tile matches, the selection is left as it was.
        if (item->TextureName() == settings.cardback) {
            SetSelect(item);
        }
    }
}

void UICardBack::RefreshCardBack() {
    OnShow();
}

void UICardBack::SetSelect(UICardBackItem* item) {
    chooser_tiles::Select(uiSelect, currentSelected, item);
}

void UICardBack::OnItemClick(UICardBackItem* item) {
    // The order matters: null is ruled out before the tile is dereferenced, and a tap that the
    // unlock prompt takes ends here without selecting or storing anything.
    if (item == nullptr || chooser_tiles::OpenUnlockPrompt(*item, host, true) ||
        chooser_tiles::IsCurrent(currentSelected, *item)) {
        return;
    }
    SetSelect(item);
    GameSetting& settings = GameSetting::Instance();
    const std::string& name = item->TextureName();
    // One flag serves a whole list, so choosing a single new back retires the badge of all backs
    // on that list. The flags must change before the loop below reads them through IsShowNew.
    if (settings.newCardbackNotice == 1 && IsInLockList(name)) {
        settings.newCardbackNotice = 0;
    }
    if (settings.newInviteCardbackNotice == 1 && IsInInviteLockList(name)) {
        settings.newInviteCardbackNotice = 0;
    }
    for (UICardBackItem* other : itemList) {
        // Locked tiles are skipped because OnShow has switched their badges off, and IsShowNew
        // does not look at locks.
        if (!other->Locked()) {
            other->SetNew(IsShowNew(other->TextureName()));
        }
    }
    settings.SetCardback(name);
}

void UICardBack::OnCloseBtn() {
    // The host is told before OnClose runs, and also when nothing was changed.
    if (host != nullptr) {
        host->ChangeCardBack();
    }
    OnClose();
}
