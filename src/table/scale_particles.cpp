/*
 * Awake converts each particle system's start size to the reference scale, and UpdateScale
 * converts it back for the root's present scale.
 */
#include "table/scale_particles.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/ui_root.h"

namespace {
float RootScale(const platform::UiRoot* root) {
    const float s = root != nullptr ? root->Object()->LocalScale().x : 1.0f;
    // Falls back to 1 without a root or with a scale of zero or less, because Awake divides by the
    // result.
    return s > 0 ? s : 1.0f;
}
} // namespace

void ScaleParticles::Awake() {
    uiRoot = platform::UiRoot::Find(Scene());
    const float s = RootScale(uiRoot);
    initialSizes.clear();
    for (const platform::ParticleSystem* system :
         Object()->GetComponentsInChildren<platform::ParticleSystem>(true)) {
        // With a root scale of 0.003125, twice the reference, a start size of 2 is stored as 1;
        // UpdateScale at that same scale gives 2 again.
        initialSizes.push_back(system->startSize * scaleRoot / s);
    }
}

void ScaleParticles::UpdateScale() {
    const float s = RootScale(uiRoot);
    const auto systems = Object()->GetComponentsInChildren<platform::ParticleSystem>(true);
    // Sizes are matched by position, so the systems must come in the same order as in Awake; those
    // beyond the stored sizes stay unchanged.
    for (size_t i = 0; i < systems.size() && i < initialSizes.size(); ++i) {
        systems[i]->startSize = s / scaleRoot * initialSizes[i];
    }
}
