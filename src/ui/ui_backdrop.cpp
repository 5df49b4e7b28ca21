/*
 * Fills the backdrop chooser over several frames and keeps its tiles in step with the player's
 * folder, the locks and the stored choice. Each showing starts DoOnShow, which makes the built-in
 * tiles once, then drops and adds the player's tiles, lays out the grid and ends in LockPass.
 * Tiles are matched by their texture name, which is also what the settings store. A click stores
 * the choice at once, while the host hears of it only when the chooser closes. Between frames
 * loading_ keeps a second run from working on the same list.
 */
#include "ui/ui_backdrop.h"

#include "flow/options_host.h"
#include "platform/engine.h"
#include "platform/render/reduced_picture.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/child_layout.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/scroll_view.h"
#include "settings/backdrop_tile.h"
#include "settings/data_backdrop.h"
#include "settings/data_invite.h"
#include "settings/game_setting.h"
#include "ui/chooser_tiles.h"
#include "ui/ui_backdrop_item.h"
#include "ui/ui_statistics.h"

#include <algorithm>
#include <cstdio>
#include <set>

void UIBackdrop::Awake() {
    // A second Awake must not add another click handler, or one press would close the chooser
    // twice.
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiDoneBtn != nullptr) {
        uiDoneBtn->AddOnClick([this] { OnCloseBtn(); });
    }
}

void UIBackdrop::OnShow() {
    if (ani != nullptr) {
        ani->Play(UIStatistics::kOpenClip);
    }
    StartTask(DoOnShow());
}

// Goes through the whole opening again, clip and folder reading included, because LockPass sits at
// the end of that task. During a load it leaves the pass to the running task.
void UIBackdrop::RefreshBackdrop() {
    OnShow();
}

UIBackdropItem* UIBackdrop::AddItem(std::shared_ptr<const platform::Texture> texture,
                                    const std::string& name) {
    platform::SceneObject* grid = uiGrid != nullptr ? uiGrid->Object() : Object();
    UIBackdropItem* item = UIBackdropItem::Create(grid, std::move(texture), name);
    if (item == nullptr) {
        return nullptr;
    }
    // The handler holds plain pointers to the chooser and the tile, so both must outlive any click
    // it can receive.
    platform::EventListener::Get(item->Object())->onClick = [this, item] { OnItemClick(item); };
    itemList.push_back(item);
    return item;
}

platform::FrameTask UIBackdrop::DoOnShow() {
    DataBackdrop& backdrops = DataBackdrop::Instance();
    // An opening while the last one still loads leaves it to that one, whose lock pass comes last.
    if (loading_) {
        co_return;
    }
    loading_ = true;
    platform::Engine& engine = platform::Engine::Current();
    if (!builtIn_) {
        builtIn_ = true;
        if (uiSelect != nullptr) {
            uiSelect->SetActive(false);
        }
        // Names missing from the sorted list are numbered after it: with a count of 12, the first
        // one gets i = 12 and the object name "13".
        int next = backdrops.GetSortedCount();
        platform::Resources& resources = engine.GetResources();
        for (const std::string& name : backdrops.resourcesBackdrop) {
            UIBackdropItem* item = AddItem(BuiltInTile(resources, name), name);
            if (item == nullptr) {
                continue;
            }
            int i = backdrops.IndexOfSortedList(name);
            if (i == -1) {
                i = next++;
            }
            item->Object()->SetName(chooser_tiles::TileName(i + 1));
        }
    }
    co_await platform::NextFrame();

    // The player's folder is read again at every opening, so a picture dropped onto the window or copied
    // into the folder meanwhile is offered at once; a tile whose file has gone leaves.
    backdrops.RefreshBGData();
    // What remains in shown after the loop below are the files that already have a tile, so only
    // new ones are fetched.
    const std::set<std::string> files(backdrops.dataPathBackdrop.begin(), backdrops.dataPathBackdrop.end());
    std::set<std::string> shown;
    for (auto it = itemList.begin(); it != itemList.end();) {
        UIBackdropItem* item = *it;
        if (backdrops.IsInResource(item->TextureName())) {
            ++it;
            continue;
        }
        if (files.count(item->TextureName()) == 0) {
            // The selection must be dropped before the tile is destroyed, or currentSelected would
            // point at a dead tile when the next click compares against it.
            if (currentSelected == item) {
                currentSelected = nullptr;
                if (uiSelect != nullptr) {
                    uiSelect->SetActive(false);
                }
            }
            item->Object()->SetActive(false);
            engine.Scenes().Destroy(item->Object());
            it = itemList.erase(it);
            continue;
        }
        shown.insert(item->TextureName());
        ++it;
    }
    for (const std::string& path : backdrops.dataPathBackdrop) {
        if (shown.count(path) != 0) {
            continue;
        }
        auto request = engine.Fetch().Get("file:///" + path, platform::WebRequest::Decode::texture);
        // Checked once per frame, so the game keeps running while the file loads; the files are
        // read one after another.
        while (!request->IsDone()) {
            co_await platform::NextFrame();
        }
        // A file that can't be read as a picture gets no tile. As it never enters itemList, it is
        // tried again at the next opening.
        if (!request->Error().empty() || !request->GetTexture()) {
            continue;
        }
        if (UIBackdropItem* item = AddItem(Thumbnail(request->GetTexture(), BackdropTile::kMaxSide), path)) {
            // Before every built-in tile ("01" on), in the folder's order among themselves.
            char name[24];
            // The fourth tile made is "00-000003", and "00" sorts before "01". The counter is not
            // reset between openings, so pictures added later get higher numbers than the tiles
            // already there.
            std::snprintf(name, sizeof name, "00-%06d", playerTiles_++);
            item->Object()->SetName(name);
        }
    }
    if (uiGrid != nullptr) {
        uiGrid->Reposition();
    }
    if (uiScrollView != nullptr) {
        uiScrollView->ResetPosition();
    }
    // LockPass copies a tile's position to the selection frame, so it has to come after the grid
    // is laid out.
    co_await platform::NextFrame();
    loading_ = false;
    LockPass();
}

void UIBackdrop::LockPass() {
    const DataInvite& invite = DataInvite::Instance();
    const DataBackdrop& backdrops = DataBackdrop::Instance();
    const bool inviteLock = invite.NeedShowInviteLock();
    for (UIBackdropItem* item : itemList) {
        // A locked tile never shows the new badge; once the invite lock is gone, the badge depends
        // on IsShowNew alone.
        if (inviteLock && backdrops.IsInInviteLockList(item->TextureName())) {
            item->SetLock(UIBackdropItem::LOCK_TYPE::invite_lock);
            item->SetNew(false);
        } else {
            item->SetLock(UIBackdropItem::LOCK_TYPE::none);
            item->SetNew(IsShowNew(item->TextureName()));
        }
    }
    // The frame is given a tile's local position, which counts from the grid, so uiSelectParent is
    // moved to where the grid is.
    if (uiSelectParent != nullptr && uiGrid != nullptr) {
        uiSelectParent->SetLocalPosition(uiGrid->Object()->LocalPosition());
    }
    const GameSetting& settings = GameSetting::Instance();
    for (UIBackdropItem* item : itemList) {
        if (item->TextureName() == settings.backdrop) {
            SetSelect(item);
        }
    }
}

bool UIBackdrop::IsShowNew(const std::string& textName) const {
    const DataBackdrop& backdrops = DataBackdrop::Instance();
    const GameSetting& settings = GameSetting::Instance();
    return backdrops.IsInInviteLockList(textName) && settings.newInviteCardbackNotice == 1;
}

void UIBackdrop::SetSelect(UIBackdropItem* item) {
    chooser_tiles::Select(uiSelect, currentSelected, item);
}

void UIBackdrop::OnItemClick(UIBackdropItem* item) {
    // The order matters: the null test guards the dereferences after it, and the lock is tested
    // before the selection, so a locked tile opens its prompt even when it is the current one.
    if (item == nullptr || chooser_tiles::OpenUnlockPrompt(*item, host, false) ||
        chooser_tiles::IsCurrent(currentSelected, *item)) {
        return;
    }
    SetSelect(item);
    GameSetting& settings = GameSetting::Instance();
    const DataBackdrop& backdrops = DataBackdrop::Instance();
    if (backdrops.IsInResource(item->TextureName())) {
        // Decoded while the chooser stays open, so the table has it at once when it closes.
        platform::Engine::Current().GetResources().PrefetchTexture(std::string(DataBackdrop::kResourceFolder) +
                                                                   "/" + item->TextureName());
    }
    if (settings.newInviteCardbackNotice == 1 && backdrops.IsInInviteLockList(item->TextureName())) {
        // Cleared before the loop, because IsShowNew reads this setting for each tile.
        settings.newInviteCardbackNotice = 0;
        // The badges of the other invite-unlocked tiles go with it.
        for (UIBackdropItem* other : itemList) {
            other->SetNew(IsShowNew(other->TextureName()));
        }
    }
    settings.SetBackdrop(item->TextureName());
}

void UIBackdrop::OnCloseBtn() {
    if (host != nullptr) {
        host->ChangeBackdrop();
    }
    OnClose();
}

std::shared_ptr<const platform::Texture> UIBackdrop::BuiltInTile(platform::Resources& resources,
                                                                  const std::string& name) {
    const std::string tile = std::string(BackdropTile::kFolder) + "/" + name;
    if (resources.HasTexture(tile)) {
        return resources.LoadTexture(tile);
    }
    // Art without tiles: the full picture (8 MB) is reduced here and not kept cached for the rest of the
    // run; the one the table shows holds its own.
    const std::string path = std::string(DataBackdrop::kResourceFolder) + "/" + name;
    auto texture = Thumbnail(resources.LoadTexture(path), BackdropTile::kMaxSide);
    // Thumbnail may have returned the very same picture if it was small enough; the shared pointer
    // in texture keeps it alive after the cache lets go.
    resources.ForgetTexture(path);
    return texture;
}

std::shared_ptr<const platform::Texture>
UIBackdrop::Thumbnail(std::shared_ptr<const platform::Texture> picture, int maxSide) {
    // Asking for the pixels of a released picture waits for its decode: not when it is small already.
    if (!picture || std::max(picture->Width(), picture->Height()) <= maxSide) {
        return picture;
    }
    platform::ReducedPicture small =
        platform::ReducedPicture::Of(picture->Pixels(), picture->Width(), picture->Height(), maxSide);
    // If the reduction yields no pixels, the tile shows the full-size picture instead of nothing.
    if (small.pixels.empty()) {
        return picture;
    }
    return std::make_shared<platform::Texture>(small.width, small.height, std::move(small.pixels),
                                               picture->Name());
}
