#pragma once
// The jigsaw: one picture, its pieces waiting in random order in a scrolling tray; the child drags
// each piece sideways out of the tray onto the board. A piece dropped on its own place shows there
// and pays stars; anywhere else it goes back to the tray. The picture is never cut: each piece is a
// mask over a full copy of it, once on the board and once on the dragged copy.
#include <memory>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class ScrollRect;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace Puzzle {

class Controller;
class DraggingPiece;

/// The board: the picture seen through the placed pieces' masks, the tray, the hint.
class Puzzle : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    engine::SpriteRenderer* imageHolder = nullptr;
    engine::SpriteRenderer* draggingImageHolder = nullptr;
    engine::SpriteRenderer* hintImage = nullptr;
    /// The board masks, by piece id.
    std::vector<engine::GameObject*> pieces;
    /// The tray items, by piece id (gone once placed).
    std::vector<engine::Ref<engine::GameObject>> menuItems;
    engine::Ref<engine::ScrollRect> scroll;
    engine::ParticleSystem* ps = nullptr;
    int remainingPieces = 0;
    bool hintEnabled = false;

    void ShowPiece(int id);
    void HidePieces();
    /// The tray item shown (opaque) or left as an empty gap (transparent).
    void MenuItemActive(int id, bool b);
    void ScrollEnabled(bool b);
    void ToggleHint();
    void Exit();

    void Start() override;

private:
    engine::Routine SetUp();
};

/// The dragged copy of the picture; one of its masks shows the piece under the finger.
class DraggingPiece : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> pieces;
    void ActivatePiece(int id);
    void HidePieces();
    /// Where mask `id` sits from this object's origin.
    engine::Vec3 GetOffset(int id) const;
};

/// A piece's place on the board: it tells the game when the pointer is over it.
class PieceDetection : public engine::Behaviour {
public:
    static inline engine::Ref<Puzzle> puzzle;
    static inline engine::Ref<Controller> controller;
    int id = 0;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

/// A piece in the tray: it copies its pixels from the picture, and tells a sideways drag (the piece
/// comes out) from an upright one (the tray scrolls) on its fourth frame.
class PiecesMenuItem : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    /// The piece rectangle's offset in the picture, in pixels from its left and bottom edges.
    int left = 0, bottom = 0;
    int id = 0;
    int width = 0, height = 0;
    engine::SpritePtr spr;
    std::shared_ptr<engine::Texture> tex;
    /// The outline (the item's own image); its first child's image shows the pixels.
    engine::Image* img = nullptr;
    engine::Vec2 pointerDownPos;
    bool draging = false;
    int dragStep = -1;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& e) override;

private:
    engine::Routine SetUp();
};

/// A picture of the menu: touched, it becomes the game's picture and its highlight lights up.
class ImageMenuItem : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    /// The highlight (this object's image); the picture is its first child's image.
    engine::Image* highlight = nullptr;
    engine::Image* picture = nullptr;
    void OnPointerDown(const engine::PointerEventData& e) override;
};

class Controller : public Level {
public:
    Puzzle* puzzle = nullptr;
    engine::GameObject* menuObject = nullptr;
    std::vector<engine::SpritePtr> puzzleImages;
    engine::SpritePtr puzzleImage;
    /// The menu pictures' highlights.
    std::vector<engine::Image*> imageMenuImages;
    engine::AudioClipPtr puzzlePieceSound;
    engine::GameObject* confetis = nullptr;
    DraggingPiece* draggingPiece = nullptr;
    bool isDragging = false;
    int pieceDragging = -1;
    int lastPieceOver = -1;
    engine::Vec3 actualOffset;
    int difficulty = 2;
    int previousId = 0;

    /// Starts dragging piece `id`; refused while another drag runs or once the pointer is up.
    void StartDraggingPiece(int id);
    void EndDraggingPiece(int id);
    void MouseOverPlace(int id) { lastPieceOver = id; }
    void MenuActive(bool b);
    void Play();
    void Exit();
    void SelectPuzzleSize(float value);
    void SelectPuzzleImage(const engine::SpritePtr& image);

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Update2() override;
    void Restart2() override;

private:
    void DragStep();
    void CheckEndGame();
    engine::Routine EndAfter(float seconds);
};

void BuildScene(const activity::Definition&);

}  // namespace Puzzle
