#pragma once
// The card album: eleven pages of card spots that fill, in order, with the cards the child has won.
// Two arrows page through it, one page at a time; a card grows a little under the pointer.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

class CollectionArrows;

class EggCollection : public engine::Behaviour {
public:
    /// Card pictures (art paths), index = card number - 1.
    std::vector<std::string> cards;
    /// One spot per card, in card order, spread over the pages.
    std::vector<engine::Ref<engine::SpriteRenderer>> albumSpots;
    /// The album pages, moved together when paging.
    std::vector<engine::Ref<engine::Transform>> cabinets;
    /// Distance between two pages, in world units.
    float spacing = 13.34f;
    bool isMoving = false;
    engine::Ref<CollectionArrows> leftArrow, rightArrow;
    /// The page shown, 1 to the number of pages.
    int activeCollection = 1;
    /// Base sorting order of the spots.
    int layer = 10;
    /// Size a card picture is drawn at before the spot's scale, in pixels.
    int cardPixelsWide = 200, cardPixelsHigh = 260;
    float cardScale = 0.4f;
    /// Shown while the album is empty. Optional.
    engine::Ref<engine::GameObject> emptyHint;
    /// "3 / 11". Optional.
    engine::Ref<engine::Text> pageNumber;

    void FillCards();
    /// Next page.
    void LeftArrow();
    /// Previous page.
    void RightArrow();
    int PageCount() const { return int(cabinets.size()); }
    /// How many spots show a card.
    int FilledSpots() const { return filled_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MovePages(float by);
    engine::Routine MovePage(engine::Ref<engine::Transform> page, float distance);
    int filled_ = 0;
};

/// One paging arrow (a UI image): the right arrow goes to the next page, the left to the previous.
class CollectionArrows : public engine::Behaviour {
public:
    static inline engine::Ref<EggCollection> cc;
    bool isRight = false;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
};

/// A card spot: a card on it rises over its neighbours while the pointer is on it.
class CardPop : public engine::Behaviour {
public:
    static inline engine::Ref<EggCollection> cc;
    bool hasCard = false;

    void OnMouseEnter() override;
    void OnMouseExit() override;
};

/// Registers the scene "EggCollection".
void RegisterEggCollection();
