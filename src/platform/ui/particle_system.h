#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace platform {

class Sprite;

// A simple sprite particle emitter: Play releases a burst of sprites from the object's origin that fly
// outwards, slow down, shrink and fade over their lifetime. Particles are child objects drawn in the
// object's panel. Sizes are window pixels, as effects keep their size on screen unless told otherwise.
class ParticleSystem : public Component {
public:
    // Sprite every particle shows.
    std::string spriteName = "Particle";
    // Particles released by one Play.
    int burstCount = 12;
    // Seconds a particle lives.
    float lifetime = 0.8f;
    // Start speed range, UI units per second.
    float minSpeed = 60;
    float maxSpeed = 180;
    // Size of a new particle in window pixels.
    float startSize = 24;
    // Size at the end of its life, as a share of the start size.
    float endSizeFactor = 0.3f;
    // Tint of the particles.
    Color color;
    // Slows the particles: the share of their speed kept after one second.
    float damping = 0.25f;

    // Releases a burst now; particles of an earlier burst fly on.
    void Play();
    // Removes every particle at once.
    void Stop();
    // Whether any particle is alive.
    bool IsPlaying() const { return !particles_.empty(); }
    // How many particles are alive.
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void Update() override;

private:
    struct Particle {
        Handle<Sprite> sprite;
        float vx = 0;
        float vy = 0;
        float age = 0;
    };

    void Place(Particle& particle) const;

    std::vector<Particle> particles_;
    std::minstd_rand random_{20240611u};
};

} // namespace platform
