/*
 * Runs a foundation, where all cards lie on one spot and each accepted card must continue the
 * suit. Cards come in by two routes: DropCard for a dragged run, with the effect at once, and
 * SmartMove for a flight, with the effect in the landing callback. Both end in
 * PlayOnSiteAnimation, which starts a timed task for particles and sound. Undo uses the base route
 * and so plays no effect.
 */
#include "table/card_site.h"

#include "platform/ui/particle_system.h"
#include "settings/sound_manager.h"
#include "table/move_card_ctrl.h"
#include "table/scale_particles.h"

#include <algorithm>

void CardSite::Init(TableHost* tableHost, int index) {
    CardSlot::Init(tableHost, index);
    type = "CardSite_" + std::to_string(index);
}

bool CardSite::CanDropCard(CardBase* card) {
    const CardBase* top = GetTopCard();
    if (top == nullptr) {
        return card->rank == 1;
    }
    // On a 4 only the 5 of the same suit fits; on a 13 nothing does, as the ranks end there.
    return card->rank == top->rank + 1 && card->suit == top->suit;
}

std::vector<platform::Vec3> CardSite::GetEmptyPosition(int num) {
    return std::vector<platform::Vec3>(static_cast<size_t>(std::max(num, 0)), GetPosition());
}

void CardSite::Refresh() {
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* card = cardStack[i];
        card->SetPosition(GetPosition());
        card->state = CardBase::State::ide;
        card->SetDepth(baseDepth + static_cast<int>(i));
        card->HideShadows();
    }
    if (CardBase* top = GetTopCard()) {
        top->Flip(true, false);
        top->clickable = true;
    }
}

void CardSite::DropCard(const std::vector<CardBase*>& cardList) {
    CardSlot::DropCard(cardList);
    if (!cardList.empty()) {
        PlayOnSiteAnimation(static_cast<int>(cardList.front()->suit));
    }
}

void CardSite::SmartMove(const std::vector<CardBase*>& cards, CardSlot* /*source*/) {
    const int suit = cards.empty() ? 0 : static_cast<int>(cards.front()->suit);
    // The suit is captured by value because the callback can run after this call and its arguments
    // are gone.
    moveCtrl->SmartMove(cards, [this, suit](MoveCardCtrl::State) {
        needRefresh = true;
        PlayOnSiteAnimation(suit);
    });
    // The cards join the pile before they land, so CanDropCard already judges the next card
    // against the one in flight.
    AddCards(cards);
}

void CardSite::PlayOnSiteAnimation(int suit) {
    if (sp != nullptr) {
        sp->UpdateScale();
    }
    StartTask(OnSiteAnimation(suit));
}

platform::FrameTask CardSite::OnSiteAnimation(int suit) {
    // A suit without an effect, or one outside the list, skips the particles but still gets the
    // sound below.
    if (suit >= 0 && static_cast<size_t>(suit) < particleList.size() &&
        particleList[static_cast<size_t>(suit)]) {
        platform::SceneObject* effect = particleList[static_cast<size_t>(suit)];
        effect->SetActive(true);
        if (auto* system = effect->GetComponentInChildren<platform::ParticleSystem>()) {
            system->Play();
        }
    }
    co_await platform::WaitSeconds(0.2);
    SoundManager::Instance().PlaySound("cardbacksite-wav");
    co_await platform::WaitSeconds(0.6);
}
