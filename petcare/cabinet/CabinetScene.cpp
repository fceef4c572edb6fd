/*
 * Builds a shop scene as a tree of objects under one root, working from back to front: dim layer,
 * cupboard, page mask, pages with their items, then arrows, basket and close button. Sprite and
 * Part make the pieces, and sorting orders count up from the definition's base order so the layers
 * stack. The references the controller needs later (pages, basket, close collider) are stored on
 * it along the way. Nothing is kept here once the call returns.
 */
#include "petcare/cabinet/CabinetScene.h"

#include "core/main/Services.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/consumables/NumberSprite.h"
#include "shell/fitting/Backgrounds.h"

namespace Cabinet {
namespace {

using engine::GameObject;
using engine::Vec3;

// Sizes are in pixels at 100 to the unit, so 130 by 130 art matches a 1.3 by 1.3 collider. The
// renderer is returned so callers can tint or mask it.
engine::SpriteRenderer* Sprite(GameObject* g, const std::string& art, int w, int h, int order) {
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprites::Load(art, w, h);
    sr->sortingOrder = order;
    return sr;
}

GameObject* Part(const std::string& name, engine::Transform* parent, Vec3 at) {
    auto* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    return g;
}

// Seven places a page: four on the top shelf, three below.
constexpr Vec3 kPlaces[] = {{-2.55f, 0.95f, 0}, {-0.85f, 0.95f, 0}, {0.85f, 0.95f, 0}, {2.55f, 0.95f, 0},
                            {-1.7f, -1.35f, 0}, {0.f, -1.35f, 0},  {1.7f, -1.35f, 0}};

// Eases in and out between 0 and 1: 0.25 gives about 0.156, 0.5 gives 0.5 and 1 gives 1. The input
// is not clamped, so callers keep it in that range.
float SmoothStep(float x) { return x * x * (3 - 2 * x); }

}  // namespace

void BuildCabinet(const CabinetDef& def) {
    services::EnsureRoot();
    const int o = def.sortingOrder;
    auto* root = GameObject::Create(def.name);
    auto* cc = root->AddComponent<CabinetController>();
    cc->scID = def.scID;
    cc->consumableGame = def.consumableGame;
    cc->spacing = 14.f;
    cc->magicNumber = 1.2f;
    cc->buyItem = services::LoadClip("Sounds/buy_item");
    cc->curve = SmoothStep;
    cc->accelerationCurve = [](float x) { return x * x; };

    // The room stays in sight, dimmed; the dim also takes every tap meant for it, and swipes.
    auto* dim = Part("Swipe", &root->transform(), {});
    Sprite(dim, "art/petcare/cabinet/dim.svg", 1334, 750, o)->color = {1, 1, 1, 0.55f};
    dim->AddComponent<engine::BoxCollider2D>()->SetSize({13.34f, 7.5f});
    dim->AddComponent<CabinetsDrag>();
    dim->AddComponent<::Background>();  // over the whole screen, its collider with it

    auto* cupboard = Part("Cupboard", &root->transform(), {0, -0.1f, 0});
    Sprite(cupboard, def.cupboardArt, 1000, 640, o + 1);
    auto* window = Part("PageWindow", &root->transform(), {0, -0.2f, 0});
    auto* mask = window->AddComponent<engine::SpriteMask>();
    mask->sprite = engine::Sprites::Load("art/petcare/cabinet/page_window.svg", 880, 540);
    // The range takes in the page layers, from the shelves at o + 2 to the digits at o + 7. The
    // buttons and the basket at o + 20 fall inside it too but stay whole, as they don't ask for
    // mask interaction.
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = o + 1;
    mask->frontSortingOrder = o + 40;

    // Neighbours start 14 units away, well beyond the 8.8 unit window, so they are hidden until a
    // flip. Index 2 and up share the left place, so the layout suits at most three pages.
    for (size_t p = 0; p < def.pages.size(); ++p) {
        // Pages stand at -spacing, 0 and +spacing; the first is in view.
        const float x = p == 0 ? 0.f : (p == 1 ? cc->spacing : -cc->spacing);
        auto* page = Part("Page" + std::to_string(p), &root->transform(), {x, 0, 0});
        cc->cabinets.push_back(&page->transform());
        if (!def.pageArt.empty()) {
            auto* back = Part("Shelves", &page->transform(), {0, -0.2f, 0});
            Sprite(back, def.pageArt, 880, 540, o + 2)->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        }
        const auto& ids = def.pages[p];
        // Ids past the seventh have no place and are not built.
        for (size_t k = 0; k < ids.size() && k < std::size(kPlaces); ++k) {
            const int id = ids[k];
            auto* item = Part("Item" + std::to_string(id), &page->transform(), kPlaces[k]);
            auto* sr = Sprite(item, def.itemArt ? def.itemArt(id) : "", 130, 130, o + 5);
            sr->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
            item->AddComponent<engine::BoxCollider2D>()->SetSize({1.3f, 1.3f});
            auto* buy = item->AddComponent<ConsumableItem>();
            buy->itemID = id;
            buy->price = 100;
            auto* adBadge = Part("AdBadge", &item->transform(), {0.5f, 0.5f, 0});
            buy->ad = Sprite(adBadge, "art/petcare/cabinet/ad_badge.svg", 56, 56, o + 6);
            // The badge and the price tag start hidden and wait to be switched on.
            adBadge->SetActive(false);
            auto* tag = Part("PriceTag", &item->transform(), {0, -0.88f, 0});
            Sprite(tag, "art/petcare/cabinet/price_tag.svg", 150, 56, o + 6)->maskInteraction =
                engine::MaskInteraction::VisibleInsideMask;
            // The digits fill the pale field right of the tag's star (x -0.24 to 0.62).
            auto* label = Part("Label", &tag->transform(), {0.19f, 0.f, 0});
            auto* digits = label->AddComponent<Consumable::NumberSprite>();
            digits->height = 0.32f;
            digits->maxWidth = 0.84f;
            digits->sortingOrder = o + 7;
            digits->masked = true;
            tag->SetActive(false);
        }
    }

    auto arrow = [&](const char* name, bool right) {
        // Mirrored about the centre: the inner edge of the circle is at 5.75 - 0.62 = 5.13, just
        // outside the cupboard's half width of 5.
        auto* g = Part(name, &root->transform(), {right ? 5.75f : -5.75f, -0.2f, 0});
        Sprite(g, right ? "art/ui/btn_arrow_right.svg" : "art/ui/btn_arrow_left.svg", 128, 128, o + 20);
        g->AddComponent<engine::CircleCollider2D>()->SetRadius(0.62f);
        g->AddComponent<CabinetArrows>()->isRight = right;
    };
    arrow("CabinetLeft", false);
    arrow("CabinetRight", true);

    auto* basket = Part("Basket", &root->transform(), {5.3f, -2.7f, 0});
    Sprite(basket, "art/petcare/cabinet/basket.svg", 220, 170, o + 20);
    auto* anim = basket->AddComponent<engine::Animator>();
    anim->LoadController("cabinet_basket");
    cc->basket = basket;

    // Under the star counter, which stands in the top right corner of every screen shape.
    auto* closeButton = Part("CloseShop", &root->transform(), {5.75f, 1.75f, 0});
    closeButton->tag = "Finish";
    Sprite(closeButton, "art/ui/btn_close.svg", 112, 112, o + 20);
    auto* box = closeButton->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.1f, 1.1f});
    cc->closeShop = box;
    // Runs last, so the room's hook finds the tag, picture and collider already in place.
    if (def.dressClose) def.dressClose(closeButton);
}

}  // namespace Cabinet
