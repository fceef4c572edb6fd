#pragma once
// A particle system on a scene object: the simulation (every module's settings in settings()) stepped
// once a frame after LateUpdate's game code, and drawn as textured quads, optionally from a sheet of
// frames. Particles live in the object's local space, in world space (they stay where they were
// emitted when the object moves) or in a custom transform's space (they move with it, e.g. a camera).
#include "engine/object/Object.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSim.h"
#include "engine/render/Sprite.h"

namespace engine {

class Transform;

class ParticleSystem : public Drawable {
public:
    ParticleSystem();

    /// The main, emission, shape, colour/size over lifetime and sheet modules.
    ParticleSettings& settings() { return sim_.settings; }
    const ParticleSettings& settings() const { return sim_.settings; }
    /// The particle picture or sheet (split in settings().tilesX x tilesY); none draws soft dots.
    SpritePtr sprite;
    /// The space of ParticleSpace::Custom; while it is gone the system simulates in world space.
    Ref<Transform> customSimulationSpace;

    /// Starts emitting; a system already playing keeps going (no restart). With children, also the
    /// particle systems below this object.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives unless clear is set.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    /// Emits n particles now at the object's place (also while stopped).
    void Emit(int n);
    /// Advances the simulation by dt seconds now, in short steps (the engine does it every frame with
    /// Time::deltaTime); at most 10 seconds are simulated per call.
    void Simulate(float dt);

    bool isPlaying() const { return sim_.isPlaying(); }
    bool isEmitting() const { return sim_.isEmitting(); }
    bool IsAlive() const { return sim_.IsAlive(); }
    int particleCount() const { return sim_.particleCount(); }
    /// Bounces off the collision floor so far (settings().collisionEnabled).
    long collisionCount() const { return sim_.collisions(); }
    const ParticleSim& simulation() const { return sim_; }
    /// The simulation space placed in the world.
    Affine SimulationToWorld() const;

    DrawSpace space() const override { return DrawSpace::World; }
    void Draw(RenderContext& ctx) override;
    std::optional<Rect> ScreenRect() const override { return std::nullopt; }
    bool WantsUpdate() const override { return true; }
    void OnEnable() override;
    void LateUpdate() override;

private:
    Affine EmitterInSimulation() const;
    ParticleSim sim_;
    bool seeded_ = false;
};

}  // namespace engine
