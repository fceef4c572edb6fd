#pragma once
// What the auto-translated components write into: a label's text or an image's sprite. The UI
// toolkit's Text and Image are reached through these, and tests hang small fakes on objects instead.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"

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
