#pragma once
// The behaviour on each item button of a priced panel: it shows the item's lock (a price tag, or the
// advert badge) for the tab on show, and takes the payment when the child presses it.
//
// Children, relied on by position: 0 the price tag (its child 1 the price label), 1 the advert badge.
// CreateItemButton builds a button in that shape.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Image;
class Button;
class Transform;
}  // namespace engine
struct JsonItems;

/// How a button's price reads: 0 free, above 0 stars, below 0 an advert.
enum class ButtState { Unlocked = 0, GoldBlocked = 1, AdBlocked = 2 };

class SelectableItems : public engine::Behaviour {
public:
    /// The button's position in its tab, from 0.
    int currIndex = 0;
    /// The advert badge's picture.
    engine::Image* ad = nullptr;
    /// The button itself.
    engine::Button* click = nullptr;

    /// Shows this button's lock for tab `state` of `json`.
    void SetItems(int state, const JsonItems& json);
    /// The child pressed this button: true when the item may be used now (free, or paid just now).
    /// The price is read from `items`, never from what the button last showed; a payment takes the
    /// whole price at once, sets the entry to 0 and saves `items` as `name`.
    bool PickItems(int state, JsonItems& items, const std::string& name);

    int coins() const { return coins_; }
    ButtState state() const { return coins_ == 0 ? ButtState::Unlocked : coins_ > 0 ? ButtState::GoldBlocked : ButtState::AdBlocked; }
    /// The price tag (child 0) and advert badge (child 1), when the button has them.
    engine::GameObject* priceTag() const;
    engine::GameObject* adBadge() const;

    void Awake() override;

private:
    void ShowPrice(int32_t price);
    int32_t coins_ = 0;
};

/// An item button of `size` at `position` under `parent`, in the child layout SelectableItems reads:
/// the picture fills the button, the price tag sits on its lower edge, the advert badge on its corner.
SelectableItems* CreateItemButton(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                  engine::Vec2 position, int index);
