#pragma once
// The UI toolkit in one include, and small builders for the shapes scene builders make most often.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// A screen-space canvas, placed over the screen at once.
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
/// An object with a UI rectangle of `size`, anchored (and pivoted) at `anchor` of its parent, at
/// `position` from there.
RectTransform* CreateRect(const std::string& name, Transform* parent, Vec2 size, Vec2 position = {},
                          Vec2 anchor = {0.5f, 0.5f});
/// An image of art (resource path; empty for a flat colour) on a new rectangle.
Image* CreateImage(const std::string& name, Transform* parent, Vec2 size, Vec2 position,
                   const std::string& artPath = "", Color color = Color::White());
/// A label on a new rectangle.
Text* CreateText(const std::string& name, Transform* parent, Vec2 size, Vec2 position, const std::string& text,
                 int fontSize = 32, TextAnchor alignment = TextAnchor::MiddleCenter);
/// An image with a button on it.
Button* CreateButton(const std::string& name, Transform* parent, Vec2 size, Vec2 position,
                     const std::string& artPath = "", Color color = Color::White());

}  // namespace engine::ui
