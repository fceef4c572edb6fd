/*
 * Overwrites its own Text from the label at each LateUpdate, so direct edits to the copied fields
 * do not last.
 */
#include "rewards/jackpot/LabelShadow.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

using namespace engine;

void LabelShadow::LateUpdate() {
    auto* shadow = GetComponent<Text>();
    Text* l = label.get();
    if (!shadow || !l) return;
    shadow->SetEnabled(l->enabled());
    shadow->text = l->text;
    shadow->fontSize = l->fontSize;
    shadow->bold = l->bold;
    // The alphas multiply: a shade of 0.8 under a label at 0.5 draws at 0.4.
    shadow->color = shade.WithAlpha(shade.a * l->color.a);
    Vec3 p = l->transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z});
}
