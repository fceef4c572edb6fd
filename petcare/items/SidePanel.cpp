/*
 * Builds a side panel from its definition and refills its list as tabs change. BuildSidePanel lays
 * the tabs, the marker and a scroll list over the column that Column makes, then creates the item
 * buttons once. The returned pointers are what the owner later passes to ShowItems, which reuses
 * those same buttons for another set of pictures.
 */
#include "SidePanel.h"

#include <algorithm>

#include "SelectableItems.h"
#include "engine/object/GameObject.h"
#include "shell/fitting/Backgrounds.h"

namespace {

engine::RectTransform* Column(engine::Transform* canvas, const SidePanelDef& def) {
    auto* panel = engine::ui::CreateRect("Panel", canvas, {380, 750}, {});
    // Against the screen's left edge, its backing from the top of the screen to the bottom.
    panel->SetAnchors({0, 0.5f}, {0, 0.5f});
    panel->SetAnchoredPosition({190, 0});
    auto* c = canvas->gameObject().GetComponent<engine::Canvas>();
    // The art keeps its proportions inside any rectangle, so it is stretched by the scale.
    const float stretch = std::max(1.f, c ? fitting::CanvasSize(*c).y / 750.f : 1.f);
    auto* backing = engine::ui::CreateImage("PanelBacking", &panel->transform(), {380, 750}, {}, def.backing);
    // Only the height is stretched, and only the backing, so tabs and buttons keep their shape. A
    // canvas 1500 high gives 2; one below 750 stays at 1.
    backing->transform().SetLocalScale({1, stretch, 1});
    if (def.backingTakesPresses) backing->raycastTarget = true;
    return panel;
}

}  // namespace

SidePanel BuildSidePanel(engine::Transform* canvas, const SidePanelDef& def) {
    SidePanel out;
    auto* panel = Column(canvas, def);
    // Positions count from the panel's middle: -190 is its left edge, so the tab column is centred
    // 70 in from it.
    out.tabs = engine::ui::CreateRect("Tabs", &panel->transform(), {120, 750}, {-190 + 70, 0});
    std::vector<std::string> names;
    for (size_t i = 0; i < def.tabIcons.size(); ++i) names.push_back("Tab" + std::to_string(i));
    kit::Tabs(&out.tabs->transform(), {.names = names, .icons = def.tabIcons, .top = 210, .step = 210, .onTab = def.onTab});
    auto* marker = kit::Image("Connector", &panel->transform(), {.art = def.connector, .size = {30, 46}, .position = {-190 + 140, 210}});
    out.connector = marker->rectTransform();

    kit::ScrollListDef list = def.list;
    list.position = {-190 + 249, 0};
    out.items = kit::ScrollList("ItemView", &panel->transform(), list);
    for (int i = 0; i < def.items; ++i) {
        SelectableItems* item = CreateItemButton("Item" + std::to_string(i), &out.items->transform(), list.cell, {}, i);
        engine::Button* button = item->click ? item->click : item->gameObject().GetComponent<engine::Button>();
        if (auto* img = button->gameObject().GetComponent<engine::Image>()) img->preserveAspect = true;
        // The handler and the index are captured by value, because the button outlives this loop
        // and may outlive `def`.
        if (def.onItem) button->onClick.Add([onItem = def.onItem, i] { onItem(i); });
    }
    return out;
}

// Child order is picture order: child i gets pictures[i], and children past the last picture are
// hidden.
void ShowItems(engine::RectTransform& items, const std::vector<engine::SpritePtr>& pictures, float height) {
    size_t i = 0;
    for (engine::Transform* child : items.transform().children()) {
        const bool shown = i < pictures.size();
        child->gameObject().SetActive(shown);
        if (shown)
            if (auto* img = child->gameObject().GetComponent<engine::Image>()) img->sprite = pictures[i];
        ++i;
    }
    items.SetSizeDelta({items.sizeDelta().x, height});
    if (auto* scroll = items.gameObject().GetComponentInParent<engine::ScrollRect>()) {
        // A fling still running would carry the new tab's list away from its top, so it is stopped
        // first; 1 is the top.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.f);
    }
}
