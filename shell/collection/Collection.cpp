/*
 * Fills the collection overlay from the profile and carries out its taps. Start reads the world
 * from MenuControler and gives the strip's children their pictures and tints; a tap on an item
 * then changes only the profile, while the arrows slide the strip. Item numbers on screen start at
 * 0 within a world, so Offset turns them into the profile's numbering. Start hides the drop-down
 * and Close brings it back.
 */
#include "shell/collection/Collection.h"

#include <algorithm>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/dropdown/Desplegable.h"
#include "shell/hub/MenuControler.h"

namespace Collection {

namespace {

const char* WorldName(MoonpuffWorld w) {
    switch (w) {
        case MoonpuffWorld::Wild: return "Wild";
        case MoonpuffWorld::Hair: return "Hair";
        case MoonpuffWorld::Sweet: return "Sweet";
        default: return "None";
    }
}

// Hair item 4 is profile item 30 + 4 = 34. Wild and None share offset 0.
int Offset(MoonpuffWorld w) {
    switch (w) {
        case MoonpuffWorld::Hair: return kItemsPerWorld;
        case MoonpuffWorld::Sweet: return 2 * kItemsPerWorld;
        default: return 0;
    }
}

}  // namespace

engine::Color TintOf(ItemState state) {
    switch (state) {
        case ItemState::Blocked: return engine::Color(0, 0, 0, 1);
        case ItemState::GoldBlocked: return engine::Color(1, 0.92f, 0.016f, 1);
        case ItemState::ADBlocked: return engine::Color(0, 0, 1, 1);
        default: return engine::Color::White();
    }
}

void Controller::Start() {
    if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode::INVISIBLE);
    const MoonpuffWorld world = MenuControler::moonpuffWorld;
    engine::Log::Info(WorldName(world));
    // With no world chosen, the strip and background keep what the scene built.
    if (world == MoonpuffWorld::None) return;
    const int offset = Offset(world);
    if (auto* parent = parentObj.get())
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* img = parent->GetChild(i)->gameObject().GetComponent<engine::Image>();
            if (!img) continue;
            const size_t index = size_t(i + offset);
            // A missing picture leaves the old sprite, but the tint is set all the same.
            if (index < pictures.size() && pictures[index]) img->sprite = pictures[index];
            img->color = TintOf(ManagerUser::GetItemState(i + offset));
        }
    const size_t w = size_t(world);
    // The world's enum value doubles as the index, so backgrounds must follow the enum's order.
    if (auto* image = bg.get(); image && w < backgrounds.size() && backgrounds[w]) image->sprite = backgrounds[w];
}

void Controller::UnblockCollective(int id) {
    if (Main* m = Main::Instance()) m->OnClickSound();
    const MoonpuffWorld world = MenuControler::moonpuffWorld;
    const int index = id + (world == MoonpuffWorld::Hair || world == MoonpuffWorld::Sweet ? Offset(world) : 0);
    const ItemState state = ManagerUser::GetItemState(index);
    if (state == ItemState::Blocked || state == ItemState::GoldBlocked || state == ItemState::ADBlocked)
        ManagerUser::ChangeItemState(ItemState::Unblocked, index);
}

void Controller::MoveCollection(bool isLeft) {
    if (Main* m = Main::Instance()) m->OnClickSound();
    // Two slides running together would both write the strip's position. The new one starts
    // wherever the old one stopped.
    StopRoutine(slide_);
    slide_ = StartRoutine(Slide(isLeft ? 0.f : secondScreenX));
}

engine::Routine Controller::Slide(float targetX) {
    auto* parent = parentObj.get();
    auto* rect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    const float startX = rect->anchoredPosition().x;
    float t = 0;
    while (t < 0.5f) {
        // The way takes half a second: at t = 0.25, k is 0.5 and a slide from 0 to -1334 stands at
        // -667.
        const float k = std::min(1.f, 2 * t);
        rect->SetAnchoredPosition({startX + (targetX - startX) * k, rect->anchoredPosition().y});
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop can end before k reaches 1, so the exact target is set here.
    rect->SetAnchoredPosition({targetX, rect->anchoredPosition().y});
}

void Controller::Close() {
    if (Main* m = Main::Instance()) m->OnClickSound();
    MenuControler::canMove = true;
    if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode::OPTIONS);
    // A second tap before the destruction takes effect must not destroy the object twice.
    if (!gameObject().IsMarkedForDestroy()) engine::Destroy(&gameObject());
}

}  // namespace Collection
