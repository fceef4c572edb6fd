#include "engine/render/ScreenParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {

View ScreenParticleSystem::ScreenView() const {
    Camera* c = viewCamera.get();
    if (!c && throughMainCamera) c = Camera::main();
    View v;
    if (c) v = c->view();
    // The screen pass draws in screen pixels whatever the camera's own target is.
    v.width = RenderContext::ScreenWidth();
    v.height = RenderContext::ScreenHeight();
    return v;
}

void ScreenParticleSystem::Draw(RenderContext& ctx) {
    Affine saved = ctx.worldToPixels;
    ctx.worldToPixels = ScreenView().WorldToPixels();
    ParticleSystem::Draw(ctx);
    ctx.worldToPixels = saved;
}

}  // namespace engine
