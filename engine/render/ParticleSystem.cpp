#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/Texture.h"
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
    if (sim_.IsAlive()) Simulate(Time::deltaTime());
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (sim_.particles().empty()) return;
    if (DrawSoft(ctx)) return;
    ctx.painter().DrawParticles(sim_, sprite.get(), SimulationToWorld());
}

// On a software screen every particle is a sprite for our own rasteriser: SDL's textured triangles
// cost several times as much for the same quad. The quad is the one the painter lays out (the sheet's
// frame, centred on the particle, turned, sized), so the picture is the same.
bool ParticleSystem::DrawSoft(RenderContext& ctx) const {
    SDL_Renderer* r = ctx.renderer();
    if (!sprite || !sprite->texture || !r || !gfx::SoftAvailable(r)) return false;
    const std::shared_ptr<Texture>& tex = sprite->texture;
    const Rect base = sprite->rect;
    const ParticleSettings& s = sim_.settings;
    const bool sheetOn = s.textureSheetEnabled;
    const int nx = sheetOn ? std::max(1, s.tilesX) : 1, ny = sheetOn ? std::max(1, s.tilesY) : 1;
    // Frames must fall on whole texels; a sheet that does not divide evenly keeps the painter's path.
    const float fw = base.w / float(nx), fh = base.h / float(ny);
    if (base.x != std::floor(base.x) || base.y != std::floor(base.y) || fw != std::floor(fw) || fh != std::floor(fh) ||
        fw < 1 || fh < 1)
        return false;
    const float aspect = fw / fh;
    const Affine toPixels = ctx.worldToPixels * SimulationToWorld();
    bool any = false;
    for (const Particle& p : sim_.particles()) {
        const Color c = sim_.ColorOf(p);
        if (c.a <= 0) continue;
        const int f = sim_.FrameOf(p);
        const SDL_Rect src{int(base.x + fw * float(f % nx)), int(base.y + fh * float(f / nx)), int(fw), int(fh)};
        const float size = sim_.SizeOf(p), hx = size * aspect * 0.5f, hy = size * 0.5f;
        if (!(hx > 0) || !(hy > 0)) continue;
        const Rect texels{float(src.x), float(src.y), float(src.w), float(src.h)};
        const Affine m = toPixels * Affine::TRS(p.position, -p.rotation, {1, 1}) *
                         soft::TexelsToLocal(texels, {-hx, -hy, 2 * hx, 2 * hy});
        const Color32 q = Color32::From(c);
        // Refused at the first particle: the painter draws them all instead.
        if (gfx::SoftSprite(r, tex, src, m, SDL_Color{q.r, q.g, q.b, q.a})) any = true;
        else if (!any) return false;
    }
    return true;
}

}  // namespace engine
