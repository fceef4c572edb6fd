/*
 * Ties a particle simulation to a scene object: it seeds the simulation, steps it in LateUpdate
 * and hands it to the painter. Two matrices join simulation and scene, one placing the emitter in
 * simulation space for emission and one placing simulation space in the world for drawing. Play,
 * Stop and Clear act on this object first and then, if asked, on the systems below it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

namespace engine {

ParticleSystem::ParticleSystem() = default;

Affine ParticleSystem::SimulationToWorld() const {
    switch (sim_.settings.simulationSpace) {
        case ParticleSpace::Local: return transform().LocalToWorld();
        case ParticleSpace::Custom:
            if (Transform* t = customSimulationSpace.get()) return t->LocalToWorld();
            return {};
        case ParticleSpace::World: break;
    }
    return {};
}

// Must match SimulationToWorld case by case: the product of the two is the object's own
// local-to-world matrix in each space, so new particles appear at the object. Without a custom
// transform both fall back to world space.
Affine ParticleSystem::EmitterInSimulation() const {
    switch (sim_.settings.simulationSpace) {
        case ParticleSpace::Local: return {};
        case ParticleSpace::Custom:
            if (Transform* t = customSimulationSpace.get()) return t->WorldToLocal() * transform().LocalToWorld();
            return transform().LocalToWorld();
        case ParticleSpace::World: break;
    }
    return transform().LocalToWorld();
}

void ParticleSystem::Play(bool withChildren) {
    if (!seeded_) {
        // Each system its own sequence, the same on every run.
        sim_.Seed(GetInstanceID() * 0x9e3779b97f4a7c15ull);
        seeded_ = true;
    }
    sim_.Play();
    // Each child's search already reaches its whole subtree, so the calls pass false; passing true
    // would visit deeper systems several times.
    if (withChildren)
        for (Transform* c : transform().children())
            for (ParticleSystem* ps : c->gameObject().GetComponentsInChildren<ParticleSystem>(true)) ps->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    sim_.Stop(clear);
    if (withChildren)
        for (Transform* c : transform().children())
            for (ParticleSystem* ps : c->gameObject().GetComponentsInChildren<ParticleSystem>(true)) ps->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    sim_.Clear();
    if (withChildren)
        for (Transform* c : transform().children())
            for (ParticleSystem* ps : c->gameObject().GetComponentsInChildren<ParticleSystem>(true)) ps->Clear(false);
}

void ParticleSystem::Emit(int n) {
    // Emit may come before the first Play, so it seeds in the same way.
    if (!seeded_) {
        sim_.Seed(GetInstanceID() * 0x9e3779b97f4a7c15ull);
        seeded_ = true;
    }
    if (n > 0) sim_.Emit(n, EmitterInSimulation());
}

void ParticleSystem::Simulate(float dt) {
    // A long step in one go would emit its whole share at the end, in a clump at the emitter; short
    // steps spread it as frame-by-frame play does. Beyond a few seconds the rest is dropped.
    constexpr float kStep = 1.f / 30.f;
    // 300 steps of 1/30 s make 10 s. A dt of 0.05 takes two steps, about 0.033 and 0.017.
    constexpr int kMaxSteps = 300;
    Affine emitter = EmitterInSimulation();
    for (int i = 0; i < kMaxSteps && dt > 0; ++i) {
        float step = std::min(dt, kStep);
        sim_.Step(step, emitter);
        dt -= step;
    }
}

void ParticleSystem::OnEnable() {
    if (sim_.settings.playOnAwake) Play(false);
}

void ParticleSystem::LateUpdate() {
    // Being alive includes live particles after a Stop, so they go on ageing until they expire.
    if (sim_.IsAlive()) Simulate(Time::deltaTime());
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (sim_.particles().empty()) return;
    ctx.painter().DrawParticles(sim_, sprite.get(), SimulationToWorld());
}

}  // namespace engine
