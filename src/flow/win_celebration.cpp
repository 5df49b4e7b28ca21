#include "flow/win_celebration.h"

#include "flow/game_control.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "table/card_base.h"
#include "table/card_site.h"
#include "table/move_rule.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {

// In the cards' UI units, per second. The cards do not turn as they fly: a turned card costs the software
// renderer a rotation of its whole picture every frame, five times the frame work of a flat one.
constexpr float kGravity = -2600;
constexpr float kMinSideSpeed = 480;
constexpr float kMaxSideSpeed = 900;
constexpr float kMinRiseSpeed = 150;
constexpr float kMaxRiseSpeed = 700;
// The share of its falling speed a card keeps when it bounces.
constexpr float kBounce = 0.72f;
// Above every resting card and the focus frames.
constexpr int kFlightDepth = 1200;
// A fixed seed: every celebration flies the same way, and the game's shared random sequence (which deals
// the next game) is left alone.
constexpr std::uint32_t kSeed = 20261225;

float Between(std::minstd_rand& random, float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>(0, 1)(random);
}

} // namespace

void WinCelebration::Play(Callback<> done) {
    Finish();
    done_ = std::move(done);
    flights_.clear();
    if (control != nullptr && !control->deck.empty()) {
        // Round by round from the tops of the four piles: the kings first, the aces last.
        std::vector<std::vector<CardBase*>> piles;
        size_t tallest = 0;
        for (CardSite* site : MoveRule::Instance().GetCardSites()) {
            piles.push_back(site->cardStack);
            tallest = std::max(tallest, site->cardStack.size());
        }
        for (size_t round = 0; round < tallest; ++round) {
            for (const std::vector<CardBase*>& pile : piles) {
                if (round < pile.size()) {
                    Flight flight;
                    flight.card = pile[pile.size() - 1 - round];
                    flights_.push_back(flight);
                }
            }
        }
    }
    if (flights_.empty()) {
        Finish();
        return;
    }
    std::minstd_rand random(kSeed);
    const float step = kLaunchSeconds / static_cast<float>(flights_.size());
    for (size_t i = 0; i < flights_.size(); ++i) {
        Flight& flight = flights_[i];
        platform::SceneObject* object = flight.card->Object();
        flight.home = object->LocalPosition();
        flight.homeDepth = flight.card->GetDepth();
        flight.at = flight.home;
        const float side = random() % 2 == 0 ? -1.0f : 1.0f;
        flight.velocity = {side * Between(random, kMinSideSpeed, kMaxSideSpeed),
                           Between(random, kMinRiseSpeed, kMaxRiseSpeed)};
        flight.launchAt = step * static_cast<float>(i);
    }
    playing_ = true;
    elapsed_ = 0;
    startFrame_ = platform::Time::FrameCount();
    if (uiTapCatcher != nullptr) {
        uiTapCatcher->SetActive(true);
    }
    platform::Engine::Current().RequestFrame();
}

void WinCelebration::Skip() {
    if (playing_) {
        Finish();
    }
}

void WinCelebration::Stop() {
    done_ = nullptr;
    Finish();
}

void WinCelebration::Update() {
    if (!playing_) {
        return;
    }
    // A key skips it (Back reaches it through the screens); not the key of the frame it began in.
    if (platform::Time::FrameCount() != startFrame_) {
        for (const platform::Key key : platform::Engine::Current().GetInput().Keys()) {
            if (key != platform::Key::back) {
                Finish();
                return;
            }
        }
    }
    const float dt = platform::Time::DeltaTime();
    elapsed_ += dt;
    // It lasts its whole time even when the last card left early, so that what follows comes on time.
    Advance(dt);
    if (elapsed_ >= kSeconds) {
        Finish();
        return;
    }
    platform::Engine::Current().RequestFrame();
}

void WinCelebration::Advance(float dt) {
    const platform::SceneObject* space = flights_.front().card->Object()->Parent();
    const platform::ScreenSize size = platform::Engine::Current().GetBackend().Size();
    const float halfWidth = static_cast<float>(size.width) / 2;
    const float halfHeight = static_cast<float>(size.height) / 2;
    // The window's edges in the cards' space.
    const platform::Vec3 low = space != nullptr ? space->InverseTransformPoint({-halfWidth, -halfHeight})
                                                : platform::Vec3{-halfWidth, -halfHeight};
    const platform::Vec3 high = space != nullptr ? space->InverseTransformPoint({halfWidth, halfHeight})
                                                 : platform::Vec3{halfWidth, halfHeight};
    for (size_t i = 0; i < flights_.size(); ++i) {
        Flight& flight = flights_[i];
        if (flight.gone) {
            continue;
        }
        if (elapsed_ < flight.launchAt) {
            continue;
        }
        if (!flight.launched) {
            flight.launched = true;
            flight.card->SetDepth(kFlightDepth + static_cast<int>(i));
        }
        const float halfCardWidth = static_cast<float>(flight.card->Width()) / 2;
        const float halfCardHeight = static_cast<float>(flight.card->Height()) / 2;
        flight.velocity.y += kGravity * dt;
        flight.at.x += flight.velocity.x * dt;
        flight.at.y += flight.velocity.y * dt;
        if (flight.at.y - halfCardHeight < low.y && flight.velocity.y < 0) {
            flight.at.y = low.y + halfCardHeight;
            flight.velocity.y = -flight.velocity.y * kBounce;
        }
        platform::SceneObject* object = flight.card->Object();
        object->SetLocalPosition(flight.at);
        flight.gone = flight.at.x + halfCardWidth < low.x || flight.at.x - halfCardWidth > high.x;
    }
}

void WinCelebration::Finish() {
    const bool wasPlaying = playing_;
    playing_ = false;
    for (Flight& flight : flights_) {
        if (flight.launched) {
            platform::SceneObject* object = flight.card->Object();
            object->SetLocalPosition(flight.home);
            flight.card->SetDepth(flight.homeDepth);
        }
    }
    flights_.clear();
    if (uiTapCatcher != nullptr && uiTapCatcher->ActiveSelf()) {
        uiTapCatcher->SetActive(false);
    }
    if (wasPlaying || done_) {
        Callback<> done = std::move(done_);
        done_ = nullptr;
        if (done) {
            done();
        }
    }
}
