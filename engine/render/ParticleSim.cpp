/*
 * Simulates one effect's particles on the CPU: Play and Stop set the emission state, Step ages and
 * moves what is alive and then emits, and EmitOne draws a new particle's start values from the
 * settings. Step carries the cycle clock, the next burst's index and the unspent fraction of a
 * particle from call to call, while Play resets them. ColorOf, SizeOf and FrameOf work out the
 * look from age and settings when asked, so nothing derived is stored.
 */
#include "engine/render/ParticleSim.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ParticleSim::Rand01() {
    // Xorshift generator: a zero state would stay zero for good, which is why Seed replaces 0. The
    // top 24 bits divided by 2^24 fit a float exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return float(rng_ >> 40) / float(1ull << 24);
}

void ParticleSim::Play() {
    if (playing_ && emitting_) return;
    if (!playing_) {
        time_ = 0;
        emitAccumulator_ = 0;
        nextBurst_ = 0;
    }
    playing_ = emitting_ = true;
}

void ParticleSim::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSim::Emit(int n, const Affine& emitter) {
    for (int i = 0; i < n; ++i) EmitOne(emitter);
}

void ParticleSim::EmitOne(const Affine& emitter) {
    if (int(particles_.size()) >= std::max(0, settings.maxParticles)) return;
    const ParticleSettings& s = settings;
    Vec2 local{0, 0}, dir{0, 1};
    switch (s.shape) {
        case ParticleShape::Point: {
            float a = Rand01() * 2 * kPi;
            dir = {std::cos(a), std::sin(a)};
            break;
        }
        case ParticleShape::Circle: {
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives
            // half the radius, which encloses a quarter of the area. Without it they would crowd
            // the centre.
            float a = Rand01() * 2 * kPi, r = s.radius * std::sqrt(Rand01());
            dir = {std::cos(a), std::sin(a)};
            local = dir * r;
            break;
        }
        case ParticleShape::Cone: {
            float a = (Rand01() * 2 - 1) * s.coneAngle * kDeg2Rad;
            dir = {-std::sin(a), std::cos(a)};
            local = {(Rand01() * 2 - 1) * s.radius, 0};
            break;
        }
        case ParticleShape::Box: {
            local = {(Rand01() - 0.5f) * s.boxSize.x, (Rand01() - 0.5f) * s.boxSize.y};
            dir = {0, 1};
            break;
        }
    }
    Particle p;
    p.position = emitter.Apply(local);
    // Normalizing after the transform keeps the emitter's scale out of the speed.
    p.velocity = emitter.ApplyVector(dir).Normalized() * s.startSpeed.Lerp(Rand01());
    // The floor keeps the later divisions of age by lifetime finite.
    p.lifetime = std::max(0.001f, s.startLifetime.Lerp(Rand01()));
    p.size = s.startSize.Lerp(Rand01());
    p.rotation = s.startRotation.Lerp(Rand01());
    p.angularVelocity = s.angularVelocity.Lerp(Rand01());
    p.startColor = Color::Lerp(s.startColor.min, s.startColor.max, Rand01());
    p.startFrame = std::clamp(s.startFrame.Lerp(Rand01()), 0.f, 1.f);
    particles_.push_back(p);
}

void ParticleSim::Step(float dt, const Affine& emitter) {
    if (dt < 0) dt = 0;
    // Age and move what is alive.
    float g = settings.gravityModifier * 9.81f;
    // With drag 2 and a step of 0.1 s, 0.8 of the velocity remains. The clamp at 0 stops a long
    // step from reversing the motion.
    float keep = settings.drag > 0 ? std::max(0.f, 1.f - settings.drag * dt) : 1.f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= g * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        // The test for downward velocity leaves a particle already rising from below the floor
        // alone, so it isn't turned back down.
        if (settings.collisionEnabled && p.position.y < settings.collisionFloor && p.velocity.y < 0) {
            p.position.y = settings.collisionFloor;
            p.velocity.y = -p.velocity.y * settings.bounce;
            ++collisions_;
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    float duration = std::max(0.001f, settings.duration);
    float t0 = time_, t1 = time_ + dt;
    // Bursts whose time falls in (t0, t1], over as many cycles as the step spans.
    while (true) {
        float cycleEnd = std::min(t1, duration);
        // Expects bursts in ascending time, as the scan stops at the first one beyond cycleEnd.
        // The index moves past each burst handled, so one lying exactly on a step boundary fires
        // once.
        for (; nextBurst_ < settings.bursts.size(); ++nextBurst_) {
            const auto& b = settings.bursts[nextBurst_];
            if (b.time > cycleEnd) break;
            if (b.time >= t0 || (t0 == 0 && b.time == 0)) Emit(b.count, emitter);
        }
        if (t1 < duration) break;
        if (!settings.looping) {
            emitting_ = false;
            break;
        }
        // Wraps into the next cycle: with duration 5, time 4.9 and dt 0.2, bursts up to 5 fire
        // first, then those from 0 to about 0.1, where the clock ends up.
        t0 = 0;
        t1 -= duration;
        nextBurst_ = 0;
        // A step ending exactly on the cycle's end leaves the bursts at time 0 to the next step.
        if (t1 <= 0) break;
    }
    time_ = emitting_ ? t1 : duration;
    emitAccumulator_ += settings.rateOverTime * dt;
    // Whole particles are emitted and the fraction is kept: a rate of 10 at 30 steps a second adds
    // a third each step, so about one particle in three steps.
    int n = int(emitAccumulator_);
    emitAccumulator_ -= float(n);
    if (emitting_ || n > 0) Emit(n, emitter);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSim::ColorOf(const Particle& p) const {
    Color c = p.startColor;
    if (settings.colorOverLifetimeEnabled) c = c * settings.colorOverLifetime.Evaluate(p.age / p.lifetime);
    return c;
}

float ParticleSim::SizeOf(const Particle& p) const {
    if (!settings.sizeOverLifetimeEnabled) return p.size;
    return p.size * math::LerpUnclamped(settings.sizeStart, settings.sizeEnd, std::clamp(p.age / p.lifetime, 0.f, 1.f));
}

int ParticleSim::FrameOf(const Particle& p) const {
    if (!settings.textureSheetEnabled) return 0;
    int count = std::max(1, settings.tilesX) * std::max(1, settings.tilesY);
    float f = p.startFrame;
    if (settings.frameOverLifetime) f += settings.cycles * std::clamp(p.age / p.lifetime, 0.f, 1.f);
    f -= std::floor(f);
    // The wrap above turns 1 into 0, so a fixed start frame of 1 is put back. On a 4 x 2 sheet it
    // gives 8, clamped to the last frame, 7.
    if (p.startFrame >= 1.f && !settings.frameOverLifetime) f = 1.f;
    return std::clamp(int(f * float(count)), 0, count - 1);
}

}  // namespace engine
