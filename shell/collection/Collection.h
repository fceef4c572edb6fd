#pragma once
// The world collection over the hub: the 30 collection items of the world on screen, two screens of
// them, each tinted by its state in the profile (black still locked, yellow for stars, blue for an
// advert, white collected). A tap on an item collects it.
#include <vector>

#include "core/profile/ItemState.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Collection {

constexpr int kItemsPerWorld = 30;

/// The tint an item shows for its state.
engine::Color TintOf(ItemState state);

class Controller : public engine::Behaviour {
public:
    /// The background image.
    engine::Ref<engine::Image> bg;
    /// One background per world: Wild, Hair, Sweet.
    std::vector<engine::SpritePtr> backgrounds;
    /// Its children are the item pictures (images), kItemsPerWorld of them over two screens.
    engine::Ref<engine::Transform> parentObj;
    /// The item pictures of every world, in the profile's order (Wild 0-29, Hair 30-59, Sweet 60-89).
    std::vector<engine::SpritePtr> pictures;
    /// Where parentObj rests to show its second screen.
    float secondScreenX = -1334.f;

    /// Collects item id of the world shown (saved at once); the tints stay until the overlay reopens.
    void UnblockCollective(int id);
    /// Slides to the first screen (isLeft) or the second.
    void MoveCollection(bool isLeft);
    void Close();

    void Start() override;

private:
    engine::Routine Slide(float targetX);
    engine::RoutineHandle slide_;
};

}  // namespace Collection

/// Registers the scene "Cards".
void RegisterCards();
