#pragma once
// The salons' side panel: against the screen's left edge, the tabs in a column, the marker beside the
// chosen tab and a scrolling column of priced item buttons ("Item0", "Item1"...).
#include <functional>
#include <string>
#include <vector>

#include "shell/kit/SceneKit.h"

struct SidePanelDef {
    std::vector<std::string> tabIcons;  ///< top to bottom; the tabs are "Tab0", "Tab1"...
    std::string backing, connector;     ///< art of the panel and of the tab marker
    /// The backing takes presses itself, so that the panel is never the floor of the room behind.
    bool backingTakesPresses = false;
    kit::ScrollListDef list;
    int items = 0;  ///< buttons made: the longest tab's count
    std::function<void(int)> onTab, onItem;
};

struct SidePanel {
    engine::RectTransform* tabs = nullptr;
    engine::RectTransform* connector = nullptr;
    engine::RectTransform* items = nullptr;  ///< the list's content: its children are the buttons
};

SidePanel BuildSidePanel(engine::Transform* canvas, const SidePanelDef& def);

/// Shows one item button of the list per picture (the rest hidden), gives the list `height` and takes
/// it back to its top, as a tab opens.
void ShowItems(engine::RectTransform& items, const std::vector<engine::SpritePtr>& pictures, float height);
