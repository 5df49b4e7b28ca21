#pragma once

#include "flow/options_host.h"
#include "platform/scene/scene_object.h"

#include <cstdio>
#include <string>

// What the backdrop and card-back choosers do alike with their tiles. Both tile kinds carry a lockType with
// the same three values and a TextureName().
namespace chooser_tiles {

// A tap on a locked tile opens the prompt that unlocks it instead of choosing it; answers whether it did.
template <class Item> bool OpenUnlockPrompt(const Item& item, OptionsHost* host, bool cardBack) {
    if (item.lockType == Item::LOCK_TYPE::invite_lock) {
        if (host != nullptr) {
            host->ShowInvite2Unlock(cardBack);
        }
        return true;
    }
    if (item.lockType == Item::LOCK_TYPE::rate_lock) {
        if (host != nullptr) {
            host->ShowRate2Unlock();
        }
        return true;
    }
    return false;
}

// The selection frame moves onto the tile, which becomes the current one.
template <class Item> void Select(platform::SceneObject* frame, Item*& current, Item* item) {
    if (frame == nullptr || item == nullptr) {
        return;
    }
    frame->SetActive(true);
    current = item;
    frame->SetLocalPosition(item->Object()->LocalPosition());
}

// A tile's object name: its number in two digits.
inline std::string TileName(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Whether the tile is the one already chosen.
template <class Item> bool IsCurrent(const Item* current, const Item& item) {
    return current != nullptr && current->TextureName() == item.TextureName();
}

} // namespace chooser_tiles
