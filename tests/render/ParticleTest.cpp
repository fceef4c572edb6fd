// The particle simulation: emission, play/stop/clear, lifetime colours, sheet frames and spaces.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ParticleSim.h"

using namespace engine;

namespace {
const Affine kIdentity{};
}

TEST(ParticleSim, PlayingARunningSystemDoesNotRestartIt) {
    ParticleSim ps;
    ps.settings.rateOverTime = 0;
    ps.settings.duration = 2;
    ps.settings.looping = false;
    ps.settings.bursts = {{0.f, 5}};
    ps.settings.startLifetime = 10;
    ps.Play();
    ps.Step(0.5f, kIdentity);
    EXPECT_EQ(ps.particleCount(), 5);
    ps.Play();  // already running: the burst at 0 must not fire again and the clock must not reset
    ps.Step(0.5f, kIdentity);
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_FLOAT_EQ(ps.time(), 1.f);
    ps.Step(1.5f, kIdentity);  // past the duration: emission ends, particles stay
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_EQ(ps.particleCount(), 5);
}

TEST(ParticleSim, EmitStopAndClear) {
    ParticleSim ps;
    ps.settings.rateOverTime = 0;
    ps.settings.startLifetime = 1;
    ps.settings.maxParticles = 30;
    ps.Emit(50, kIdentity);  // emitting while stopped works, up to the cap
    EXPECT_EQ(ps.particleCount(), 30);
    EXPECT_FALSE(ps.isPlaying());
    ps.Step(0.5f, kIdentity);
    EXPECT_EQ(ps.particleCount(), 30);
    ps.Step(0.6f, kIdentity);  // older than their lifetime
    EXPECT_EQ(ps.particleCount(), 0);

    ps.settings.rateOverTime = 10;
    ps.Play();
    for (int i = 0; i < 4; ++i) ps.Step(0.25f, kIdentity);  // 2.5 a step: 2, 3, 2, 3
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Stop();  // stops emitting, the live ones finish
    ps.Step(0.25f, kIdentity);
    EXPECT_EQ(ps.particleCount(), 8);  // the first two reached their lifetime
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSim, ColourOverLifetimeMultipliesTheStartColour) {
    ParticleSim ps;
    ps.settings.startColor = Color(1, 0.5f, 1, 1);
    ps.settings.startLifetime = 2;
    ps.settings.colorOverLifetimeEnabled = true;
    ps.settings.colorOverLifetime = Gradient::TwoColors(Color(1, 1, 1, 1), Color(0, 1, 1, 0));
    ps.Emit(1, kIdentity);
    Color c0 = ps.ColorOf(ps.particles()[0]);
    EXPECT_FLOAT_EQ(c0.r, 1.f);
    EXPECT_FLOAT_EQ(c0.g, 0.5f);
    ps.Step(1.f, kIdentity);
    Color half = ps.ColorOf(ps.particles()[0]);
    EXPECT_NEAR(half.r, 0.5f, 1e-5);
    EXPECT_NEAR(half.a, 0.5f, 1e-5);
}

TEST(ParticleSim, SheetStartFrameIsAFractionOfTheFrames) {
    struct Case { float fraction; int frame; };
    for (Case c : {Case{0.f, 0}, Case{0.2f, 1}, Case{0.4f, 2}, Case{0.99f, 4}, Case{1.f, 4}}) {
        ParticleSim ps;
        ps.settings.textureSheetEnabled = true;
        ps.settings.tilesX = 5;
        ps.settings.tilesY = 1;
        ps.settings.startFrame = c.fraction;
        ps.Emit(1, kIdentity);
        EXPECT_EQ(ps.FrameOf(ps.particles()[0]), c.frame) << c.fraction;
    }
    // A random range stays inside it.
    ParticleSim ps;
    ps.settings.textureSheetEnabled = true;
    ps.settings.tilesX = 5;
    ps.settings.startFrame = MinMax(0.4f, 0.8f);
    ps.Emit(200, kIdentity);
    for (auto& p : ps.particles()) {
        EXPECT_GE(ps.FrameOf(p), 2);
        EXPECT_LE(ps.FrameOf(p), 4);
    }
}

TEST(ParticleSim, ParticlesStartAtTheEmitterInSimulationSpace) {
    ParticleSim ps;
    ps.settings.shape = ParticleShape::Point;
    ps.settings.startSpeed = 0;
    Affine emitter = Affine::TRS({3, -2}, 0, {1, 1});
    ps.Emit(3, emitter);
    for (auto& p : ps.particles()) EXPECT_EQ(p.position, Vec2(3, -2));
    // Moving the emitter later does not move particles already emitted.
    ps.Step(0.1f, Affine::TRS({10, 10}, 0, {1, 1}));
    for (auto& p : ps.particles()) EXPECT_EQ(p.position, Vec2(3, -2));
}

TEST(ParticleSim, FallingParticlesBounceOffTheFloorAndAreCounted) {
    ParticleSim ps;
    ps.settings.rateOverTime = 0;
    ps.settings.startLifetime = 10;
    ps.settings.startSpeed = 0;
    ps.settings.shape = ParticleShape::Point;
    ps.settings.gravityModifier = 1;
    ps.settings.collisionEnabled = true;
    ps.settings.collisionFloor = -1;
    ps.settings.bounce = 0.5f;
    ps.Emit(3, kIdentity);
    float lowest = 0;
    for (int i = 0; i < 200; ++i) {
        ps.Step(0.01f, kIdentity);
        for (const Particle& p : ps.particles()) lowest = std::min(lowest, p.position.y);
    }
    EXPECT_FLOAT_EQ(lowest, -1.f);  // never through the floor
    EXPECT_GE(ps.collisions(), 6);   // each of the three came back down at least once more
    // Without the module they fall through and nothing is counted.
    ParticleSim free = ps;
    free.settings.collisionEnabled = false;
    free.Step(1.f, kIdentity);
    EXPECT_LT(free.particles().front().position.y, -1.f);
}
