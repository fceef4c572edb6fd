/*
 * Builds the object tree of one shelf from a ShelfDef and hands back its list. BuildShelf fills in
 * the list's separation, empty picture and item prefab first, because Slots instantiates from them
 * straight away. Horizontal places are counted from slot 0 at the root's x = 0 in steps of the
 * separation, so the window, arrows, wrap triggers and edge detectors stay in line when it
 * changes. Functions set in the def replace the default item, arrow, edge and list components.
 * Arrows, detectors and count badges are left inactive here.
 */
#include "petcare/consumables/Shelf.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/ConsumablesList.h"
#include "petcare/consumables/NumberSprite.h"
#include "shell/kit/SceneKit.h"

namespace Consumable {
namespace {

using engine::GameObject;
using Shape = kit::BodyDef::Shape;

constexpr int kItemPx = 111;        // raster size of an item picture
constexpr float kItemPpu = 150.f;   // so that it is 0.74 units, 1.11 at the shelf's scale of 1.5

/// An item picture at the shelf's scale, drawn only inside the window.
engine::SpriteRenderer* ItemSprite(GameObject& g, const std::string& art, int px, int order) {
    auto* sr =
        kit::AddSprite(g, {.art = art, .w = px, .h = px, .order = order, .options = {.pixelsPerUnit = kItemPpu}});
    // Objects of the ring waiting left and right of the window would show beside the board without
    // the mask.
    sr->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    return sr;
}

GameObject* Box(const char* name, engine::Transform* parent, engine::Vec3 at, engine::Vec2 size, const char* tag) {
    auto* g = GameObject::Create(name, parent);
    g->tag = tag;
    g->transform().SetLocalPosition(at);
    kit::AddBody(*g, {.shape = Shape::Box, .size = size, .trigger = true});
    return g;
}

/// One item object: the draggable body, its picture with the shelf animations, and the count badge.
engine::Prefab ItemTemplate(const ShelfDef& def) {
    // The def is captured by copy, so the prefab can still build ring clones after the caller's
    // ShelfDef is gone.
    return {[def](engine::Transform* parent) {
        auto* g = GameObject::Create("Consumable", parent);
        g->tag = "Dragable";
        g->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        kit::AddBody(*g, {.shape = Shape::Box, .size = {0.62f, 0.62f}, .trigger = true});
        g->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // Whatever addItem does, it must leave a Consumable on the object, because Slots
        // instantiates the prefab as that component and uses it at once.
        if (def.addItem) def.addItem(g);
        else g->AddComponent<Consumable>();
        auto* pic = GameObject::Create("Picture", &g->transform());
        ItemSprite(*pic, def.emptyArt, kItemPx, def.sortingOrder);
        pic->AddComponent<engine::Animator>()->LoadController("consumable_item");
        auto* badge = kit::Part("Badge", &g->transform(), {0.27f, -0.24f, 0});
        // 36 pixels at 150 a unit make 0.24 units, or 0.36 under the item's scale of 1.5.
        ItemSprite(*badge, "art/petcare/consumables/badge.svg", 36, def.sortingOrder + 1);
        auto* label = GameObject::Create("Count", &badge->transform())->AddComponent<NumberSprite>();
        label->height = 0.17f;
        label->sortingOrder = def.sortingOrder + 2;
        label->masked = true;
        badge->SetActive(false);
        return g;
    }};
}

// The board behind the window, and the window itself as the mask that hides the ring's ends.
void Window(engine::Transform* root, const ShelfDef& def) {
    // The middle of slots 0 to 3 lies at 1.5 separations. At 100 pixels a unit the mask is four
    // separations wide and ends at -0.5 and 3.5, where the edge detectors stand; the board adds
    // 0.7 units on each side.
    const float sep = def.separation;
    kit::Sprite("Board", root,
                {.art = def.boardArt, .w = int(sep * 400.f + 140.f), .h = 170, .order = def.sortingOrder - 2},
                {1.5f * sep, -0.05f, 0});
    kit::AddMask(*kit::Part("Window", root, {1.5f * sep, 0.02f, 0}),
                 {.art = "art/petcare/consumables/shelf_window.svg", .w = int(sep * 400.f), .h = 150});
}

void Slots(engine::Transform* root, ConsumablesList* list) {
    for (int k = 0; k < ConsumablesList::kSlots; ++k) {
        auto* slot = engine::Instantiate<Consumable>(list->itemTemplate, root);
        slot->gameObject().name = "Slot" + std::to_string(k);
        slot->transform().SetLocalPosition({list->separation * float(k), 0, 0});
        // Read after the move, so that each slot remembers its own place and not the prefab's.
        slot->initialPos = slot->transform().localPosition();
        slot->SetPicture(list->empty);
        slot->cc = list;
        list->consumablesObj.push_back(slot);
    }
}

GameObject* Arrow(engine::Transform* root, const ShelfDef& def, const char* name, bool right) {
    const float sep = def.separation;
    // The centre lies 0.72 beyond the window's edge: with a separation of 1.2, at 4.92 on the
    // right and -1.32 on the left.
    auto* g = kit::Part(name, root, {right ? 3.5f * sep + 0.72f : -0.5f * sep - 0.72f, 0, 0});
    kit::AddSprite(*g, {.art = right ? "art/ui/btn_arrow_right.svg" : "art/ui/btn_arrow_left.svg", .w = 84, .h = 84,
                        .order = def.sortingOrder + 4});
    kit::AddBody(*g, {.shape = Shape::Circle, .radius = 0.42f});
    if (def.addArrow) def.addArrow(g, right);
    else g->AddComponent<MoveListArrows>()->isRight = right;
    g->SetActive(false);
    return g;
}

GameObject* Detector(engine::Transform* root, const ShelfDef& def, const char* name, float x, bool in) {
    // An addDetector function has to return the component it added, since _in is written through
    // the result.
    auto* g = Box(name, root, {x, 0, 0}, {0.06f, 0.5f}, "Untagged");
    (def.addDetector ? def.addDetector(g) : g->AddComponent<DetectorTable>())->_in = in;
    g->SetActive(false);
    return g;
}

}  // namespace

std::string ItemArt(int id) { return "art/petcare/consumables/item_" + std::to_string(id) + ".svg"; }

ConsumablesList* BuildShelf(const ShelfDef& def, engine::Transform* parent) {
    const float sep = def.separation;
    auto* root = kit::Part("Shelf", parent, def.position);
    auto* list = def.addList ? def.addList(root) : root->AddComponent<ConsumablesList>();
    list->separation = sep;
    list->isBath = def.isBath;
    list->empty = engine::Sprites::Load(def.emptyArt, kItemPx, kItemPx, {.pixelsPerUnit = kItemPpu});
    list->itemTemplate = ItemTemplate(def);
    // The array index is the item id: with the default prefix, id 3 loads item_3.svg.
    for (int id = 0; id < kItemCount; ++id)
        list->consumableSprites[size_t(id)] = engine::Sprites::Load(def.itemArt + std::to_string(id) + ".svg", kItemPx,
                                                                    kItemPx, {.pixelsPerUnit = kItemPpu});

    Window(&root->transform(), def);
    Slots(&root->transform(), list);
    list->leftArrow = Arrow(&root->transform(), def, "ShelfLeft", false);
    list->rightArrow = Arrow(&root->transform(), def, "ShelfRight", true);
    // The right trigger stands on the first place past the window, the left one a place beyond the
    // object waiting at -separation: 4.8 and -2.4 for a separation of 1.2.
    list->internalCol =
        &Box("InternalNail", &root->transform(), {sep * 4.f, 0, 0}, {0.1f, 0.5f}, "InternalNail")->transform();
    Box("ExternalNail", &root->transform(), {-2.f * sep, 0, 0}, {0.1f, 0.5f}, "ExternalNail");
    list->leftAnimCol = Detector(&root->transform(), def, "EdgeLeft", -0.5f * sep, false);
    list->rightAnimCol = Detector(&root->transform(), def, "EdgeRight", 3.5f * sep, true);
    return list;
}

}  // namespace Consumable
