/*
 * Draws a pet inside its UI box, as an animated skeleton or, while an override picture is set, as
 * that still picture. Update advances the player by the frame's time, and DrawUI applies the
 * resulting pose just before drawing it.
 */
#include "shell/hub/PetGraphic.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace hub {

void PetGraphic::Awake() {
    Graphic::Awake();
    if (!dataPath.empty() && !player_.loaded()) player_.Load(dataPath, initialAnimation, true);
}

void PetGraphic::Update() {
    if (valid()) player_.Step(engine::Time::deltaTime());
}

void PetGraphic::PlayOnce(const std::string& name) {
    if (!valid()) return;
    // Both calls use track 0: the first replaces what plays there, the second queues the looping
    // initial animation behind it.
    player_.state().SetAnimation(0, name, false);
    player_.state().AddAnimation(0, initialAnimation, true, 0);
}

void PetGraphic::DrawUI(const engine::UiDrawContext& dc) {
    const engine::Color tint = drawColor();
    if (tint.a <= 0) return;
    const engine::Rect box = rectTransform()->rect();  // local, relative to the pivot, y up
    const engine::Affine model = transform().LocalToWorld();
    if (overrideTexture) {
        // The picture keeps its proportions, standing on the bottom edge of the box.
        const float tw = float(overrideTexture->width()), th = float(overrideTexture->height());
        // The smaller ratio lets the whole picture fit: 600 x 860 in a 360 x 430 box gives
        // min(0.6, 0.5) = 0.5, so 300 x 430 with 30 units free either side.
        const float k = std::min(box.w / std::max(tw, 1.f), box.h / std::max(th, 1.f));
        const engine::Rect r{box.x + (box.w - tw * k) * 0.5f, box.y, tw * k, th * k};
        if (SDL_Texture* tex = overrideTexture->Upload(dc.renderer))
            dc.DrawQuad(tex, model, r, engine::Rect{0, 0, 1, 1}, tint);
        return;
    }
    if (!valid()) return;
    player_.state().Apply(player_.skeleton());
    const engine::Affine fit = engine::FitFigure(player_.skeleton().data(), box);
    engine::Painter painter = dc.painter;
    engine::DrawSkeleton(painter, player_.skeleton(), model * fit, tint, player_.images());
}

}  // namespace hub
