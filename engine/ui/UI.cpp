/*
 * Builds ready-made UI objects in code: each helper creates a GameObject, gives it a
 * RectTransform, adds its component and returns that component. Images and texts start from
 * CreateRect, and a button is an image with a Button added to the same object.
 */
#include "engine/ui/UI.h"

namespace engine::ui {

Canvas* CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    RectTransform::Of(*g);
    Canvas* c = g->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->UpdateLayout();
    return c;
}

RectTransform* CreateRect(const std::string& name, Transform* parent, Vec2 size, Vec2 position, Vec2 anchor) {
    GameObject* g = GameObject::Create(name, parent);
    RectTransform* rt = RectTransform::Of(*g);
    rt->SetAnchors(anchor, anchor);
    // The anchor doubles as the pivot, so position is the gap between matching points: with anchor
    // (0, 1), a position of (10, -10) insets the top left corner by 10 each way.
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* CreateImage(const std::string& name, Transform* parent, Vec2 size, Vec2 position, const std::string& artPath,
                   Color color) {
    RectTransform* rt = CreateRect(name, parent, size, position);
    Image* img = rt->gameObject().AddComponent<Image>();
    img->color = color;
    // Loaded after the rectangle has its size, because LoadSprite uses the drawn size. An empty
    // path leaves a flat rectangle of the colour.
    if (!artPath.empty()) img->LoadSprite(artPath);
    return img;
}

Text* CreateText(const std::string& name, Transform* parent, Vec2 size, Vec2 position, const std::string& text,
                 int fontSize, TextAnchor alignment) {
    RectTransform* rt = CreateRect(name, parent, size, position);
    Text* t = rt->gameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = alignment;
    return t;
}

Button* CreateButton(const std::string& name, Transform* parent, Vec2 size, Vec2 position, const std::string& artPath,
                     Color color) {
    Image* img = CreateImage(name, parent, size, position, artPath, color);
    return img->gameObject().AddComponent<Button>();
}

}  // namespace engine::ui
