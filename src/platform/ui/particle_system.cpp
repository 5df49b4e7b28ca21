/*
 * Throws out bursts of small sprites that fly apart, slow down, change size and fade. Play creates
 * the sprites as children of this object, and Update moves and ages them until their lifetime
 * ends. Place derives size and alpha from a particle's age, both at birth and after each step.
 * Calling Play again adds to the particles still in flight.
 */
#include "platform/ui/particle_system.h"

#include "platform/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/ui/sprite.h"

#include <cmath>
#include <numbers>

namespace platform {

void ParticleSystem::Play() {
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The distribution needs its lower bound first, so a maxSpeed below minSpeed gives the single
    // speed minSpeed.
    std::uniform_real_distribution<float> speed(minSpeed, maxSpeed < minSpeed ? minSpeed : maxSpeed);
    for (int i = 0; i < burstCount; ++i) {
        SceneObject* object = Object()->CreateChild("Particle");
        auto* sprite = object->AddComponent<Sprite>();
        sprite->SetSpriteName(spriteName);
        sprite->SetColor(color);
        Particle particle;
        particle.sprite = sprite;
        const float a = angle(random_);
        const float v = speed(random_);
        particle.vx = std::cos(a) * v;
        particle.vy = std::sin(a) * v;
        Place(particle);
        particles_.push_back(particle);
    }
}

void ParticleSystem::Stop() {
    for (Particle& particle : particles_) {
        if (Sprite* sprite = particle.sprite.Get()) {
            Scene().Destroy(sprite->Object());
        }
    }
    particles_.clear();
}

void ParticleSystem::Place(Particle& particle) const {
    Sprite* sprite = particle.sprite.Get();
    if (sprite == nullptr) {
        return;
    }
    const float life = lifetime > 0 ? particle.age / lifetime : 1.0f;
    // The size is in window pixels, so it is divided by the scale the object is drawn at.
    const float scale = Object()->WorldScale().x;
    // With startSize 20, endSizeFactor 0.5 and half the life gone this is 15 pixels, which at a
    // scale of 2 makes a sprite of 7.5 units.
    const float pixels = startSize * (1.0f + (endSizeFactor - 1.0f) * life);
    const float size = scale > 0 ? pixels / scale : pixels;
    sprite->SetSize(size, size);
    sprite->SetAlpha(color.a * (1.0f - life));
}

void ParticleSystem::Update() {
    if (particles_.empty()) {
        return;
    }
    // The particles move every frame; the engine would sleep through frames that only fade them.
    if (Engine::Exists()) {
        Engine::Current().RequestFrame();
    }
    const float dt = Time::DeltaTime();
    // Damping is the share of speed left after one second, whatever the frame rate: at 0.25, two
    // steps of half a second keep 0.5 each, together 0.25.
    const float keep = std::pow(damping, dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        Sprite* sprite = particle.sprite.Get();
        particle.age += dt;
        if (sprite == nullptr || particle.age >= lifetime) {
            if (sprite != nullptr) {
                Scene().Destroy(sprite->Object());
            }
            // The next particle moves into slot i, so i must not advance here.
            particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        particle.vx *= keep;
        particle.vy *= keep;
        const Vec3 at = sprite->Object()->LocalPosition();
        sprite->Object()->SetLocalPosition({at.x + particle.vx * dt, at.y + particle.vy * dt, at.z});
        Place(particle);
        ++i;
    }
}

} // namespace platform
