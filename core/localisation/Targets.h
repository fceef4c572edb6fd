#pragma once
// What the auto-translated components write into: the UI toolkit's Text label or Image on the same
// object, or any component that offers TextTarget / SpriteTarget (tests hang small fakes).
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#if __has_include("engine/ui/Text.h")
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#define MOONPUFFS_HAS_UI 1
#endif

namespace localisation {

class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void SetLabelText(const std::string& text) = 0;
};

class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void SetLabelSprite(const engine::SpritePtr& sprite) = 0;
};

/// The first component of the object that is a T, or null.
template <class T>
T* FindTarget(const engine::GameObject& go) {
    for (auto& c : go.components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

}  // namespace localisation

namespace localisation {

/// The first entry of list for the language code, or null: the first match wins.
template <class Entry>
const Entry* FirstFor(const std::vector<Entry>& list, const std::string& code) {
    for (const Entry& e : list)
        if (e.Language == code) return &e;
    return nullptr;
}

}  // namespace localisation

namespace localisation {

/// Writes the text into the object's label; false when it has none.
inline bool SetText(const engine::GameObject& go, const std::string& text) {
    if (auto* t = FindTarget<TextTarget>(go)) { t->SetLabelText(text); return true; }
#ifdef MOONPUFFS_HAS_UI
    if (auto* t = go.GetComponent<engine::Text>()) { t->text = text; return true; }
#endif
    return false;
}

/// Puts the sprite on the object's image; false when it has none.
inline bool SetSprite(const engine::GameObject& go, const engine::SpritePtr& sprite) {
    if (auto* t = FindTarget<SpriteTarget>(go)) { t->SetLabelSprite(sprite); return true; }
#ifdef MOONPUFFS_HAS_UI
    if (auto* t = go.GetComponent<engine::Image>()) { t->sprite = sprite; return true; }
#endif
    return false;
}

}  // namespace localisation
