#pragma once

#include "core/callback.h"
#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

#include <cstdint>
#include <vector>

namespace platform {
class SceneObject;
}
class CardBase;
class GameControl;

// The cards leave the foundations when a game is won, before the win screen: one after another from the
// tops of the four piles, each is thrown sideways, falls, bounces on the window's bottom edge and leaves
// it. It lasts kSeconds at most, and a tap or a key ends it at once. The win is recorded before it starts;
// it only moves the card objects (the piles keep their cards) and puts them back as they were when it ends,
// so the table the win screen hides is the one the game ended with. It asks for frames only while it plays.
class WinCelebration : public platform::Component {
public:
    // The controller whose cards fly; filled when the scene is built.
    GameControl* control = nullptr;
    // A collider over the whole window, shown while it plays, whose press ends it; filled when the scene
    // is built.
    platform::SceneObject* uiTapCatcher = nullptr;

    // The longest it plays, and the time over which the cards set off.
    static constexpr float kSeconds = 2.0f;
    static constexpr float kLaunchSeconds = 1.1f;

    // Starts with the cards on the foundations; done runs when it ends (at once without cards to throw).
    void Play(Callback<> done);
    // Ends it now: the cards go back, then done runs. Nothing when it is not playing.
    void Skip();
    // Ends it without done: the cards go back for a table that is laid anew meanwhile (a script, a test).
    void Stop();
    bool Playing() const { return playing_; }
    // Seconds since it started.
    float Elapsed() const { return elapsed_; }

protected:
    void Update() override;

private:
    struct Flight {
        CardBase* card = nullptr;
        platform::Vec3 home;
        int homeDepth = 0;
        platform::Vec3 at;
        platform::Vec3 velocity;
        float launchAt = 0;
        bool launched = false;
        bool gone = false;
    };
    // Moves the flights on by dt seconds; a card that left the window stays where it left.
    void Advance(float dt);
    void Finish();

    std::vector<Flight> flights_;
    Callback<> done_;
    bool playing_ = false;
    float elapsed_ = 0;
    std::int64_t startFrame_ = 0;
};
