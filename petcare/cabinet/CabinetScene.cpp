/*
 * Assembles a cabinet from a CabinetDef: one root object carrying the controller, with the dimmed
 * backdrop, cupboard, pages, arrows, basket and close button as its children. BuildCabinet creates
 * the controller first, because the later steps read its spacing and store the pages, the basket
 * and the close button's collider in it. Drawing orders are offsets from the definition's
 * `sortingOrder`, rising from the backdrop (+ 0) through cupboard, shelves and items to the
 * controls (+ 20). A new part has to fit into that ladder, and into the mask's range if it slides
 * with a page.
 */
#include "petcare/cabinet/CabinetScene.h"

#include "core/main/Services.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/consumables/NumberSprite.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/kit/SceneKit.h"

namespace Cabinet {
namespace {

using engine::GameObject;
using engine::Vec3;
using Shape = kit::BodyDef::Shape;

constexpr const char* kArt = "art/petcare/cabinet/";
std::string Art(const std::string& name) { return kArt + name + ".svg"; }

// Seven places a page: four on the top shelf, three below.
constexpr Vec3 kPlaces[] = {{-2.55f, 0.95f, 0}, {-0.85f, 0.95f, 0}, {0.85f, 0.95f, 0}, {2.55f, 0.95f, 0},
                            {-1.7f, -1.35f, 0}, {0.f, -1.35f, 0},  {1.7f, -1.35f, 0}};

// Eases in and out: 0 and 1 stay put, 0.25 gives about 0.16 and 0.5 gives 0.5. Flight uses it for
// the shrinking and the dip of its first leg.
float SmoothStep(float x) { return x * x * (3 - 2 * x); }

CabinetController* Controller(GameObject* root, const CabinetDef& def) {
    auto* cc = root->AddComponent<CabinetController>();
    cc->scID = def.scID;
    cc->consumableGame = def.consumableGame;
    cc->spacing = 14.f;
    cc->magicNumber = 1.2f;
    cc->buyItem = services::LoadClip("Sounds/buy_item");
    cc->curve = SmoothStep;
    // Starts slowly and speeds up: halfway through the second leg the copy has covered a quarter
    // of its drop to the basket.
    cc->accelerationCurve = [](float x) { return x * x; };
    return cc;
}

// The room stays in sight, dimmed; the dim also takes every tap meant for it, and swipes.
void Dim(engine::Transform* root, int o) {
    auto* dim = kit::Part("Swipe", root);
    kit::AddSprite(*dim, {.art = Art("dim"), .w = 1334, .h = 750, .order = o})->color = {1, 1, 1, 0.55f};
    // The box is the picture's 1334 by 750 divided by 100; change the two together, or taps at the
    // edge reach the room.
    kit::AddBody(*dim, {.shape = Shape::Box, .size = {13.34f, 7.5f}});
    dim->AddComponent<CabinetsDrag>();
    // The leading colons pick the global Background, not Consumable::Background, which fades and
    // then destroys its object.
    dim->AddComponent<::Background>();  // over the whole screen, its collider with it
}

void Cupboard(engine::Transform* root, const CabinetDef& def, int o) {
    kit::Sprite("Cupboard", root, {.art = def.cupboardArt, .w = 1000, .h = 640, .order = o + 1}, {0, -0.1f, 0});
    // Pages wait 14 units to the side, and this window hides them until they slide in. The mask
    // works on orders o + 1 to o + 40, so masked sprites must be drawn within that range.
    kit::AddMask(*kit::Part("PageWindow", root, {0, -0.2f, 0}),
                 {.art = Art("page_window"), .w = 880, .h = 540, .range = true, .back = o + 1, .front = o + 40});
}

engine::SpriteRenderer* Masked(engine::SpriteRenderer* sr) {
    sr->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    return sr;
}

/// An item for sale: its picture, the badge of an item won by an ad, and the price tag.
void Item(engine::Transform* page, int id, Vec3 at, const CabinetDef& def, int o) {
    // The object's name is also the handle by which ShopVisit can find and tap an item.
    auto* item = kit::Part("Item" + std::to_string(id), page, at);
    Masked(kit::AddSprite(*item, {.art = def.itemArt ? def.itemArt(id) : "", .w = 130, .h = 130, .order = o + 5}));
    kit::AddBody(*item, {.shape = Shape::Box, .size = {1.3f, 1.3f}});
    auto* buy = item->AddComponent<ConsumableItem>();
    buy->itemID = id;
    buy->price = 100;
    // The badge must be created before the price tag, because ConsumableItem reaches them as child
    // 0 and child 1. Both begin hidden, and its ShowPrice switches between them.
    auto* adBadge = kit::Part("AdBadge", &item->transform(), {0.5f, 0.5f, 0});
    buy->ad = kit::AddSprite(*adBadge, {.art = Art("ad_badge"), .w = 56, .h = 56, .order = o + 6});
    adBadge->SetActive(false);
    auto* tag = kit::Part("PriceTag", &item->transform(), {0, -0.88f, 0});
    Masked(kit::AddSprite(*tag, {.art = Art("price_tag"), .w = 150, .h = 56, .order = o + 6}));
    // The digits fill the pale field right of the tag's star (x -0.24 to 0.62).
    auto* digits = kit::Part("Label", &tag->transform(), {0.19f, 0.f, 0})->AddComponent<Consumable::NumberSprite>();
    // The field is 0.86 wide with its middle at 0.19, where the label stands; a width limit of
    // 0.84 leaves 0.01 free at either end.
    digits->height = 0.32f;
    digits->maxWidth = 0.84f;
    digits->sortingOrder = o + 7;
    digits->masked = true;
    tag->SetActive(false);
}

void Pages(engine::Transform* root, CabinetController* cc, const CabinetDef& def, int o) {
    // There are places for three pages: the second stands to the right, the third to the left, and
    // a fourth would land on top of the third.
    for (size_t p = 0; p < def.pages.size(); ++p) {
        // Pages stand at -spacing, 0 and +spacing; the first is in view.
        const float x = p == 0 ? 0.f : (p == 1 ? cc->spacing : -cc->spacing);
        auto* page = kit::Part("Page" + std::to_string(p), root, {x, 0, 0});
        // The controller's Start hands this list to the pager, so the order here is the order of
        // the strip.
        cc->cabinets.push_back(&page->transform());
        if (!def.pageArt.empty())
            Masked(kit::Sprite("Shelves", &page->transform(), {.art = def.pageArt, .w = 880, .h = 540, .order = o + 2},
                               {0, -0.2f, 0}));
        const auto& ids = def.pages[p];
        // Ids beyond the seventh on a page are not built, since there is no place for them.
        for (size_t k = 0; k < ids.size() && k < std::size(kPlaces); ++k)
            Item(&page->transform(), ids[k], kPlaces[k], def, o);
    }
}

void Arrow(engine::Transform* root, const char* name, bool right, int o) {
    auto* g = kit::Part(name, root, {right ? 5.75f : -5.75f, -0.2f, 0});
    kit::AddSprite(*g, {.art = right ? "art/ui/btn_arrow_right.svg" : "art/ui/btn_arrow_left.svg", .w = 128, .h = 128,
                        .order = o + 20});
    kit::AddBody(*g, {.shape = Shape::Circle, .radius = 0.62f});
    g->AddComponent<CabinetArrows>()->isRight = right;
}

void Basket(engine::Transform* root, CabinetController* cc, int o) {
    auto* basket =
        kit::Sprite("Basket", root, {.art = Art("basket"), .w = 220, .h = 170, .order = o + 20}, {5.3f, -2.7f, 0});
    // Flight plays the state "basket" of this animator when a bought item arrives.
    basket->gameObject().AddComponent<engine::Animator>()->LoadController("cabinet_basket");
    cc->basket = &basket->gameObject();
}

// Under the star counter, which stands in the top right corner of every screen shape.
void CloseButton(engine::Transform* root, CabinetController* cc, const CabinetDef& def, int o) {
    auto* closeButton = kit::Part("CloseShop", root, {5.75f, 1.75f, 0});
    closeButton->tag = "Finish";
    kit::AddSprite(*closeButton, {.art = "art/ui/btn_close.svg", .w = 112, .h = 112, .order = o + 20});
    auto* box = closeButton->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.1f, 1.1f});
    // HoldCloseShop switches this collider off after a buy, so the button stays in sight but takes
    // no press.
    cc->closeShop = box;
    // Called last, so the room's behaviour finds the tag, picture and collider already on the
    // button.
    if (def.dressClose) def.dressClose(closeButton);
}

}  // namespace

std::vector<std::vector<int>> PagesOfSeven(int count) {
    std::vector<std::vector<int>> pages;
    for (int id = 0; id < count; ++id) {
        // Ids 0, 7, 14 and so on open a page, so 16 ids make pages of 7, 7 and 2. Id 0 always
        // opens one, which is why `back()` has a page to return; a count of 0 or less gives no
        // pages.
        if (id % int(std::size(kPlaces)) == 0) pages.emplace_back();
        pages.back().push_back(id);
    }
    return pages;
}

activity::Definition Hidden(std::string scene, std::function<void(const activity::Definition&)> build) {
    activity::Definition cabinet;
    cabinet.scene = std::move(scene);
    cabinet.world = MoonpuffWorld::None;
    cabinet.kind = activity::Kind::Care;
    cabinet.build = std::move(build);
    return cabinet;
}

void BuildCabinet(const CabinetDef& def) {
    services::EnsureRoot();
    const int o = def.sortingOrder;
    auto* root = GameObject::Create(def.name);
    auto* cc = Controller(root, def);
    Dim(&root->transform(), o);
    Cupboard(&root->transform(), def, o);
    Pages(&root->transform(), cc, def, o);
    Arrow(&root->transform(), "CabinetLeft", false, o);
    Arrow(&root->transform(), "CabinetRight", true, o);
    Basket(&root->transform(), cc, o);
    CloseButton(&root->transform(), cc, def, o);
}

}  // namespace Cabinet
