#include "SelectableItems.h"

#include <memory>

#include "core/ads/ManagerAds.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/User.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/UI.h"
#include "shell/kit/SceneKit.h"
#include "JsonItems.h"

namespace {

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

engine::GameObject* ChildOf(const engine::GameObject& g, int index) {
    auto* t = g.transform().GetChild(index);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

engine::GameObject* SelectableItems::priceTag() const { return ChildOf(gameObject(), 0); }
engine::GameObject* SelectableItems::adBadge() const { return ChildOf(gameObject(), 1); }

void SelectableItems::Awake() {
    auto* m = Main::Instance();
    const User* user = m ? m->UserInfo : nullptr;
    if (!user || !user->Advertisment) {
        if (ad) ad->gameObject().SetActive(false);
        coins_ = 0;
        return;
    }
    if (coins_ < 0 && ad) {
        bool ready = ManagerAds::IsRewardedVideoReady();
        ad->color = ready ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1);
        if (click) click->interactable = ready;
    }
}

void SelectableItems::ShowPrice(int32_t price) {
    coins_ = price;
    auto* tag = priceTag();
    SetActive(tag, price > 0);
    if (price > 0 && tag)
        if (auto* label = tag->transform().GetChild(1)) services::SetLabelText(&label->gameObject(), std::to_string(price));
    // With adverts switched off an advert item shows no badge; its press still answers no.
    SetActive(adBadge(), price < 0 && Main::ads_enabled);
}

void SelectableItems::SetItems(int state, const JsonItems& json) {
    // A button past the end of its tab has nothing to sell: it shows as free.
    ShowPrice(json.Price(state, currIndex).value_or(0));
}

bool SelectableItems::PickItems(int state, JsonItems& items, const std::string& name) {
    const int32_t price = items.Price(state, currIndex).value_or(0);
    if (price == 0) {
        coins_ = 0;
        return true;
    }
    if (price < 0) {
        // The reward may come at any later time: it reaches the list only while this button stands.
        auto granted = std::make_shared<bool>(false);
        engine::Ref<SelectableItems> self(this);
        JsonItems* list = &items;
        ManagerAds::ShowRewardedVideo([self, list, state, name, granted] {
            auto* button = self.get();
            if (!button) return;
            SetActive(button->adBadge(), false);
            list->SetPrice(state, button->currIndex, 0);
            button->coins_ = 0;
            list->Save(name);
            *granted = true;
        });
        return *granted;
    }
    Main* m = Main::Instance();
    if (!m || !m->UserInfo || m->UserInfo->starsAmount < price) return false;
    // The stars and the list's entry reach the disk as one change.
    const int index = currIndex;
    Main::Purchase bought{.receive = [&items, state, index](User&) { items.SetPrice(state, index, 0); },
                          .files = [&items, name] { return std::vector{items.SaveWrite(name)}; }};
    if (!m->PayItem(price, bought)) return false;
    SetActive(priceTag(), false);
    coins_ = 0;
    return true;
}

SelectableItems* CreateItemButton(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                  engine::Vec2 position, int index) {
    namespace ui = engine::ui;
    auto* button = ui::CreateButton(name, parent, size, position);
    engine::GameObject& g = button->gameObject();
    auto* items = g.AddComponent<SelectableItems>();
    items->currIndex = index;
    items->click = button;

    // 0: the price tag on the lower edge, a star (child 0) and the number (child 1).
    const engine::Vec2 tagSize{std::min(size.x * 0.9f, 120.f), 44.f};
    auto* tag = kit::Image("Price", &g.transform(), {.art = "art/petcare/items/price_tag.svg", .size = tagSize, .position = {0, -size.y * 0.5f + 10.f}});
    // Held to the lower edge and the upper corner, whatever size the panel's grid gives the button.
    tag->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    tag->rectTransform()->SetAnchoredPosition({0, 14});
    kit::Image("Star", &tag->transform(), {.art = "art/ui/star.svg", .size = {34, 34}, .position = {-tagSize.x * 0.5f + 22.f, 1}});
    auto* label = ui::CreateText("Amount", &tag->transform(), {tagSize.x - 40.f, 40}, {16, 0}, "", 30);
    label->bold = true;
    // One line always: a long price is drawn smaller rather than broken over two lines or spilt.
    label->wrap = false;
    label->bestFit = true;
    label->minSize = 16;
    label->maxSize = 30;
    label->raycastTarget = false;
    label->color = engine::Color::Hex(0x3b2a4a);

    // 1: the advert badge on the upper right corner.
    items->ad = kit::Image("Ad", &g.transform(), {.art = "art/petcare/items/ad_badge.svg", .size = {52, 52},
                                                  .position = {size.x * 0.5f - 22.f, size.y * 0.5f - 22.f}});
    items->ad->rectTransform()->SetAnchors({1, 1}, {1, 1});
    items->ad->rectTransform()->SetAnchoredPosition({-20, -20});
    tag->gameObject().SetActive(false);
    items->ad->gameObject().SetActive(false);
    return items;
}
