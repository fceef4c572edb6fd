/*
 * Fills one gallery cell with three buttons that call into Main and a spinning star to tap.
 * AddStarsSection registers Build under "Stars"; Build works out positions from the cell's screen
 * rectangle and places the controls on a canvas of its own. StarRespawn is attached to that canvas
 * rather than to the star, so hiding the star leaves its Update running to bring the star back.
 */
#include "shell/gallery/StarsGallery.h"

#include <functional>
#include <string>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UI.h"
#include "rewards/jackpot/StarAnimation.h"
#include "shell/gallery/Gallery.h"

using namespace engine;

namespace gallery {
namespace {

// Brings the tap-me star back a moment after it has been collected.
class StarRespawn : public Behaviour {
public:
    Ref<GameObject> star;
    void Update() override {
        GameObject* s = star.get();
        // A missing star or a visible one resets the count, so only frames hidden in a row add up.
        if (!s || s->activeSelf()) {
            away_ = 0;
            return;
        }
        away_ += 1;
        // Counts frames, not seconds: the star returns on the 91st hidden frame, about 1.5 s at 60
        // frames a second.
        if (away_ > 90) s->SetActive(true);
    }

private:
    int away_ = 0;
};

Button* LabelButton(const std::string& name, Transform* parent, Vec2 at, const std::string& label,
                    std::function<void()> onClick) {
    Button* b = ui::CreateButton(name, parent, {200, 76}, at, "art/ui/btn_blank.svg");
    // Anchoring to the bottom left corner makes the position count from there, as Build's
    // coordinates do.
    RectTransform::Of(b->gameObject())->SetAnchors({0, 0}, {0, 0});
    RectTransform::Of(b->gameObject())->SetAnchoredPosition(at);
    Text* t = ui::CreateText(name + "Label", &b->transform(), {190, 70}, {}, label, 30);
    t->bold = true;
    t->color = Color::Hex(0x3b2a4a);
    t->raycastTarget = false;
    b->onClick.Add(std::move(onClick));
    return b;
}

void Build(const GalleryCell& c) {
    services::EnsureRoot();
    // Not under the cell root: its scale would shrink the screen-pixel layout towards the middle.
    Canvas* canvas = ui::CreateCanvas("StarsSection", 40);
    Transform* ct = &canvas->transform();
    // The cell in canvas units (y up from the bottom left).
    Rect r = c.screenRect;
    // Flips y from the top to the bottom edge: a cell with y 0 and height 375 has its bottom at
    // 375.
    float left = r.x, bottom = 750.f - (r.y + r.h);
    float cx = left + r.w / 2;

    LabelButton("CollectButton", ct, {cx - 0.25f * r.w, bottom + r.h * 0.28f}, "+30", [] {
        if (auto* m = Main::Instance()) {
            m->OnClickSound();
            m->Collect(30);
        }
    });
    LabelButton("PayButton", ct, {cx + 0.25f * r.w, bottom + r.h * 0.28f}, "-10", [] {
        if (auto* m = Main::Instance()) m->PayItem(10);
    });
    LabelButton("RowButton", ct, {cx - 0.25f * r.w, bottom + r.h * 0.62f}, "x12", [] {
        if (auto* m = Main::Instance()) {
            Vec2 p = Input::mousePosition();
            m->StarAmountAnimation(12, {p.x, p.y + 90, 0});
        }
    });

    Image* spin = ui::CreateImage("TapStar", ct, {110, 110}, {}, "art/ui/star.svg");
    RectTransform::Of(spin->gameObject())->SetAnchors({0, 0}, {0, 0});
    RectTransform::Of(spin->gameObject())->SetAnchoredPosition({cx + 0.25f * r.w, bottom + r.h * 0.62f});
    spin->gameObject().AddComponent<StarAnimation>()->speed = 120;
    canvas->gameObject().AddComponent<StarRespawn>()->star = &spin->gameObject();
}

}  // namespace

void AddStarsSection() { AddGallerySection("Stars", Build); }

}  // namespace gallery
