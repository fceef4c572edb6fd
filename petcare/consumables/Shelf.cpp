/*
 * Builds the whole shelf in code: list component, board, mask window, four slots, arrows, wrap
 * triggers and edge detectors. BuildShelf places everything in steps of the separation and hands
 * the parts to the ConsumablesList, which fills and moves them later. ItemTemplate makes both the
 * fixed slots and the objects the list adds afterwards, so all items share one structure. A
 * ShelfDef can supply its own list, item, arrow and detector components in place of the standard
 * ones.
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

namespace Consumable {
namespace {

using engine::GameObject;

constexpr int kItemPx = 111;        // raster size of an item picture
constexpr float kItemPpu = 150.f;   // so that it is 0.74 units, 1.11 at the shelf's scale of 1.5

// The width and height are raster pixels; the size in units is pixels divided by ppu. A 36 pixel
// badge at 150 is 0.24 units, or 0.36 at the item's scale of 1.5.
engine::SpriteRenderer* Sprite(GameObject* g, const std::string& art, int w, int h, int order, float ppu = 100.f) {
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprites::Load(art, w, h, {.pixelsPerUnit = ppu});
    sr->sortingOrder = order;
    return sr;
}

// A trigger reports contacts without pushing anything, so items pass through the nails and
// detectors.
GameObject* Box(const char* name, engine::Transform* parent, engine::Vec3 at, engine::Vec2 size, const char* tag) {
    auto* g = GameObject::Create(name, parent);
    g->tag = tag;
    g->transform().SetLocalPosition(at);
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    return g;
}

/// One item object: the draggable body, its picture with the shelf animations, and the count badge.
engine::Prefab ItemTemplate(const ShelfDef& def) {
    // The definition is captured by value, because the list keeps this template and calls it long
    // after the caller's ShelfDef may be gone.
    return {[def](engine::Transform* parent) {
        auto* g = GameObject::Create("Consumable", parent);
        g->tag = "Dragable";
        g->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        auto* box = g->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.62f, 0.62f});
        box->SetTrigger(true);
        // Kinematic, so the item is moved by code and dragging and does not fall or get pushed.
        g->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // A custom addItem must leave a Consumable on the object, since both BuildShelf and the
        // list instantiate the template as that type.
        if (def.addItem) def.addItem(g);
        else g->AddComponent<Consumable>();
        auto* pic = GameObject::Create("Picture", &g->transform());
        auto* sr = Sprite(pic, def.emptyArt, kItemPx, kItemPx, def.sortingOrder, kItemPpu);
        sr->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        auto* anim = pic->AddComponent<engine::Animator>();
        anim->LoadController("consumable_item");
        auto* badge = GameObject::Create("Badge", &g->transform());
        badge->transform().SetLocalPosition({0.27f, -0.24f, 0});
        Sprite(badge, "art/petcare/consumables/badge.svg", 36, 36, def.sortingOrder + 1, kItemPpu)->maskInteraction =
            engine::MaskInteraction::VisibleInsideMask;
        auto* count = GameObject::Create("Count", &badge->transform());
        auto* label = count->AddComponent<NumberSprite>();
        label->height = 0.17f;
        label->sortingOrder = def.sortingOrder + 2;
        label->masked = true;
        // Hidden at first, as a new item has a count of 0.
        badge->SetActive(false);
        return g;
    }};
}

}  // namespace

std::string ItemArt(int id) { return "art/petcare/consumables/item_" + std::to_string(id) + ".svg"; }

// The empty picture and the template must be set before the slots are made, because the slots use
// both. The shelf comes back with empty slots; the list's Start puts the stock on it.
ConsumablesList* BuildShelf(const ShelfDef& def, engine::Transform* parent) {
    const float sep = def.separation;
    auto* root = GameObject::Create("Shelf", parent);
    root->transform().SetLocalPosition(def.position);
    auto* list = def.addList ? def.addList(root) : root->AddComponent<ConsumablesList>();
    list->separation = sep;
    list->isBath = def.isBath;
    list->empty = engine::Sprites::Load(def.emptyArt, kItemPx, kItemPx, {.pixelsPerUnit = kItemPpu});
    list->itemTemplate = ItemTemplate(def);
    for (int id = 0; id < kItemCount; ++id)
        list->consumableSprites[size_t(id)] =
            engine::Sprites::Load(def.itemArt + std::to_string(id) + ".svg", kItemPx, kItemPx, {.pixelsPerUnit = kItemPpu});

    // The board behind the window, and the window itself as the mask that hides the ring's ends.
    auto* board = GameObject::Create("Board", &root->transform());
    // The middle between slot 0 and slot 3: at separation 1.2 the slots run from 0 to 3.6 and the
    // centre is 1.8.
    board->transform().SetLocalPosition({1.5f * sep, -0.05f, 0});
    // Four steps plus a margin: separation 1.2 gives 620 pixels, 6.2 units at the default scale.
    // Two orders below the items, so it stays behind them.
    Sprite(board, def.boardArt, int(sep * 400.f + 140.f), 170, def.sortingOrder - 2);
    auto* window = GameObject::Create("Window", &root->transform());
    window->transform().SetLocalPosition({1.5f * sep, 0.02f, 0});
    window->AddComponent<engine::SpriteMask>()->sprite =
        engine::Sprites::Load("art/petcare/consumables/shelf_window.svg", int(sep * 400.f), 150);

    for (int k = 0; k < ConsumablesList::kSlots; ++k) {
        auto* slot = engine::Instantiate<Consumable>(list->itemTemplate, &root->transform());
        slot->gameObject().name = "Slot" + std::to_string(k);
        slot->transform().SetLocalPosition({sep * float(k), 0, 0});
        slot->initialPos = slot->transform().localPosition();
        slot->SetPicture(list->empty);
        slot->cc = list;
        // Pushed in order of k, as MakeEmptySlot works out a slot's home place from its index in
        // this list.
        list->consumablesObj.push_back(slot);
    }

    auto arrow = [&](const char* name, bool right) {
        auto* g = GameObject::Create(name, &root->transform());
        // Each arrow stands 0.72 beyond the window edge: at separation 1.2, left at -1.32 and
        // right at 4.92.
        g->transform().SetLocalPosition({right ? 3.5f * sep + 0.72f : -0.5f * sep - 0.72f, 0, 0});
        Sprite(g, right ? "art/ui/btn_arrow_right.svg" : "art/ui/btn_arrow_left.svg", 84, 84, def.sortingOrder + 4);
        g->AddComponent<engine::CircleCollider2D>()->SetRadius(0.42f);
        if (def.addArrow) def.addArrow(g, right);
        else g->AddComponent<MoveListArrows>()->isRight = right;
        // Arrows start hidden; the list shows them once more than four objects are on the shelf.
        g->SetActive(false);
        return g;
    };
    list->leftArrow = arrow("ShelfLeft", false);
    list->rightArrow = arrow("ShelfRight", true);

    // Only a starting position, since ReOrder moves this trigger with the length of the ring. The
    // left one stays at -2 steps: the hidden object waits at -1.2, and one more step left brings
    // it to -2.4, where it meets the trigger.
    list->internalCol = &Box("InternalNail", &root->transform(), {sep * 4.f, 0, 0}, {0.1f, 0.5f}, "InternalNail")->transform();
    Box("ExternalNail", &root->transform(), {-2.f * sep, 0, 0}, {0.1f, 0.5f}, "ExternalNail");
    auto detector = [&](const char* name, float x, bool in) {
        auto* g = Box(name, &root->transform(), {x, 0, 0}, {0.06f, 0.5f}, "Untagged");
        (def.addDetector ? def.addDetector(g) : g->AddComponent<DetectorTable>())->_in = in;
        g->SetActive(false);
        return g;
    };
    // Each detector sits half a step outside an end slot, at -0.6 and 4.2 for separation 1.2, so
    // an object crosses it midway between its hidden and its visible place.
    list->leftAnimCol = detector("EdgeLeft", -0.5f * sep, false);
    list->rightAnimCol = detector("EdgeRight", 3.5f * sep, true);
    return list;
}

}  // namespace Consumable
