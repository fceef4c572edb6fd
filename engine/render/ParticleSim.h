#pragma once
// The particle simulation, apart from the scene objects: settings grouped as the modules a designer
// tunes (main, emission, shape, colour and size over lifetime, texture-sheet frames), and the state.
// Particles live in a simulation space; the caller passes the emitter's frame in that space each step
// (identity for local space, the emitter's world matrix for world space, and so on).
// Draws come from a private random source, so effects never shift the game's own random sequence.
#include <cstdint>
#include <vector>

#include "engine/render/Gradient.h"

namespace engine {

enum class ParticleSpace { Local, World, Custom };
enum class ParticleShape { Point, Circle, Cone, Box };

struct ParticleSettings {
    // main
    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;
    MinMax startLifetime{1.f};
    MinMax startSpeed{2.f};
    MinMax startSize{0.3f};
    MinMax startRotation{0.f};       ///< degrees
    MinMax angularVelocity{0.f};     ///< degrees per second
    MinMaxColor startColor{Color::White()};
    float gravityModifier = 0.f;     ///< multiples of 9.81 units/s^2 downwards
    float drag = 0.f;                ///< fraction of the speed lost per second
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    // emission
    float rateOverTime = 10.f;
    struct Burst { float time; int count; };
    std::vector<Burst> bursts;
    // shape (in the emitter's own space; directions point away from the centre, the cone along +y)
    ParticleShape shape = ParticleShape::Circle;
    float radius = 0.1f;
    float coneAngle = 25.f;          ///< half angle, degrees
    Vec2 boxSize{1.f, 1.f};
    // colour over lifetime
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    // size over lifetime: a multiplier blended from start to end
    bool sizeOverLifetimeEnabled = false;
    float sizeStart = 1.f, sizeEnd = 0.f;
    // texture-sheet frames
    bool textureSheetEnabled = false;
    int tilesX = 1, tilesY = 1;
    MinMax startFrame{0.f};          ///< 0..1 of the sheet, picked per particle
    bool frameOverLifetime = false;  ///< run through the sheet over each particle's life
    float cycles = 1.f;
    // collision: a floor line in simulation space that falling particles bounce off
    bool collisionEnabled = false;
    float collisionFloor = 0.f;      ///< y of the floor
    float bounce = 0.6f;             ///< fraction of the vertical speed a bounce keeps
};

struct Particle {
    Vec2 position, velocity;   ///< simulation space
    float age = 0, lifetime = 1;
    float size = 0.3f;
    float rotation = 0, angularVelocity = 0;
    Color startColor;
    float startFrame = 0;      ///< 0..1
};

class ParticleSim {
public:
    ParticleSettings settings;

    /// Starts emitting; a system already playing keeps its clock (no restart).
    void Play();
    /// Stops emitting; with clear the live particles go too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits n particles now (also while stopped), from the emitter placed at `emitter` in sim space.
    void Emit(int n, const Affine& emitter);
    /// Advances by dt seconds.
    void Step(float dt, const Affine& emitter);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Bounces off the floor since the simulation was made (the collision module).
    long collisions() const { return collisions_; }

    /// Colour, size and sheet frame of a particle at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    int FrameOf(const Particle& p) const;

    void Seed(uint64_t seed) { rng_ = seed ? seed : 0x9e3779b97f4a7c15ull; }

private:
    float Rand01();
    void EmitOne(const Affine& emitter);

    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false;
    float time_ = 0, emitAccumulator_ = 0;
    size_t nextBurst_ = 0;
    long collisions_ = 0;
    uint64_t rng_ = 0x2545f4914f6cdd1dull;
};

}  // namespace engine
