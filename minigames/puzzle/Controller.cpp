/*
 * Runs the jigsaw from the choice of picture to the last piece. A tray item watches a press for a
 * few frames; if it goes sideways, the controller switches on one mask of the dragged copy and
 * moves it with the pointer. Board places report the pointer through lastPieceOver, and on release
 * that id is compared with the dragged one: a match shows the board mask and removes the tray
 * item, anything else brings the item back. Piece ids index the board masks, tray items and
 * dragged masks alike, so these lists must keep the same order.
 */
#include "minigames/puzzle/Controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace Puzzle {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {
// %g drops trailing zeros, so 2.0 is logged as "2", where std::to_string would give "2.000000".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// Switches the mask component and not the object, so a hidden piece keeps a usable position for
// offsets and particles. A null object or one without a mask is skipped.
void SetMask(engine::GameObject* g, bool on) {
    if (g)
        if (auto* m = g->GetComponent<engine::SpriteMask>()) m->SetEnabled(on);
}
}  // namespace

// --- Puzzle ---------------------------------------------------------------------------------------------

void Puzzle::Start() { StartRoutine(SetUp()); }

// The wait of one frame gives Controller::Start2 time to choose puzzleImage before it is copied to
// the three holders.
engine::Routine Puzzle::SetUp() {
    co_await engine::NextFrame{};
    if (auto* c = controller.get()) {
        for (auto* sr : {imageHolder, draggingImageHolder, hintImage})
            if (sr) sr->sprite = c->puzzleImage;
    }
    HidePieces();
    remainingPieces = int(menuItems.size());
}

void Puzzle::HidePieces() {
    for (auto* g : pieces) SetMask(g, false);
}

// An id outside the list, such as -1, does nothing. Tray items are counted in SetUp and the count
// falls only here, so CheckEndGame relies on this call.
void Puzzle::ShowPiece(int id) {
    if (id < 0 || id >= int(pieces.size())) return;
    SetMask(pieces[size_t(id)], true);
    if (id < int(menuItems.size())) {
        // Counted once: the item is gone after its first placement.
        if (auto* item = menuItems[size_t(id)].get(); item && !item->IsMarkedForDestroy()) {
            engine::Destroy(item);
            --remainingPieces;
            engine::Log::Info("Remaining pieces: " + std::to_string(remainingPieces));
        }
    }
    if (ps) {
        ps->transform().SetPosition(pieces[size_t(id)]->transform().position());
        ps->Emit(42);
    }
}

void Puzzle::MenuItemActive(int id, bool b) {
    if (id < 0 || id >= int(menuItems.size())) return;
    auto* item = menuItems[size_t(id)].get();
    if (!item) return;
    // Only the alpha changes. The item stays active and keeps its place in the tray, so a wrong
    // drop can bring it back where it was.
    for (auto* image : item->GetComponentsInChildren<engine::Image>(true)) image->color.a = b ? 1.f : 0.f;
}

void Puzzle::ScrollEnabled(bool b) {
    if (auto* s = scroll.get()) {
        s->vertical = b;
        // Without this the tray could go on gliding from an earlier flick while a piece is being
        // dragged.
        if (!b) s->StopMovement();
    }
}

void Puzzle::ToggleHint() {
    hintEnabled = !hintEnabled;
    if (hintImage) hintImage->color.a = hintEnabled ? 0.25f : 0.f;
}

void Puzzle::Exit() {
    if (auto* c = controller.get()) c->Exit();
}

// --- DraggingPiece --------------------------------------------------------------------------------------

void DraggingPiece::ActivatePiece(int id) {
    // Leaves one mask on at most: id 3 switches mask 3 on and every other one off, and an id
    // outside the list switches them all off.
    for (size_t i = 0; i < pieces.size(); ++i) SetMask(pieces[i], int(i) == id);
}

void DraggingPiece::HidePieces() {
    for (auto* g : pieces) SetMask(g, false);
}

Vec3 DraggingPiece::GetOffset(int id) const {
    if (id < 0 || id >= int(pieces.size())) return {};
    return pieces[size_t(id)]->transform().position() - transform().position();
}

// --- PieceDetection -------------------------------------------------------------------------------------

void PieceDetection::OnMouseEnter() {
    if (auto* c = controller.get()) c->MouseOverPlace(id);
}

void PieceDetection::OnMouseExit() {
    // A finger lifting off the place has not left it: the drop still lands here.
    if (Input::GetMouseButtonUp(0)) return;
    // The next place may report its enter before this one reports its exit. Going from 3 to 4,
    // lastPieceOver is then already 4, and clearing it here would lose the new place.
    if (auto* c = controller.get(); c && c->lastPieceOver == id) c->MouseOverPlace(-1);
}

// --- PiecesMenuItem -------------------------------------------------------------------------------------

void PiecesMenuItem::Start() { StartRoutine(SetUp()); }

engine::Routine PiecesMenuItem::SetUp() {
    co_await engine::NextFrame{};
    Controller* c = controller.get();
    // Without an outline or a picture the item keeps its plain look and its place in the order.
    if (!img || !img->sprite || !c || !c->puzzleImage || !c->puzzleImage->texture) co_return;
    const engine::Sprite& outline = *img->sprite;
    width = int(outline.rect.w);
    height = int(outline.rect.h);
    const engine::Sprite& picture = *c->puzzleImage;
    // `bottom` counts from the picture's lower edge; texture rows run down from the top.
    const int x0 = left + int(outline.rect.x) + int(picture.rect.x);
    // With a picture 600 high at row 0, bottom = 100, height = 150 and no outline offset, y0 = 600
    // - 100 - 150 = 350. The piece covers rows 350 to 499, which leaves 100 rows under it.
    const int y0 = int(picture.rect.y) + int(picture.rect.h) - bottom - height + int(outline.rect.y);
    auto block = picture.texture->GetPixels(x0, y0, width, height);
    // Cut to the outline, so that the tray shows the piece's own shape.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto& p = block[size_t(x + y * width)];
            // An edge pixel has alpha above 128 and a colour sum under 300: (60, 40, 50) gives 150
            // and is copied. Other pixels keep the picture's colour with their alpha scaled by the
            // outline's, so they vanish where the outline is empty.
            const engine::Color32 o = outline.GetPixel(x, y);
            // The outline's own dark edge stays, so that the piece reads as a piece.
            if (o.a > 128 && int(o.r) + int(o.g) + int(o.b) < 300) p = o;
            else p.a = uint8_t(int(p.a) * int(o.a) / 255);
        }
    tex = engine::Texture::Create(width, height);
    tex->SetPixels(0, 0, width, height, block);
    tex->Apply();
    spr = engine::Sprite::Create(tex, {0.5f, 0.5f});
    if (transform().childCount() > 0)
        if (auto* child = transform().GetChild(0)->gameObject().GetComponent<engine::Image>()) child->sprite = spr;
    // Each item moves itself to a random place among its siblings, which shuffles the tray.
    // Lookups go by id through menuItems and not by sibling order, so they still hold.
    transform().SetSiblingIndex(engine::Random::Range(0, transform().parent() ? transform().parent()->childCount() : 1));
}

void PiecesMenuItem::OnPointerDown(const engine::PointerEventData&) {
    pointerDownPos = Input::pointerPosition();
    dragStep = 0;
    draging = true;
}

void PiecesMenuItem::Update() {
    if (!draging) return;
    // A quick flick lifted before the decision decides nothing.
    if (!Input::GetMouseButton(0)) {
        draging = false;
        dragStep = -1;
        return;
    }
    // The press sets the count to 0, so the decision falls on the fourth Update with the button
    // still down, and only once.
    if (++dragStep != 4) return;
    const Vec2 p = Input::pointerPosition();
    const float dx = std::fabs(p.x - pointerDownPos.x), dy = std::fabs(p.y - pointerDownPos.y);
    engine::Log::Info("X: " + Number(dx) + ", Y: " + Number(dy));
    draging = false;
    dragStep = -1;
    // A move of 10 across and 6 up takes the piece out; 6 across and 10 up leaves the gesture to
    // the tray. A tie counts as sideways, so a finger held still also takes the piece.
    if (dy <= dx) {
        if (auto* c = controller.get()) c->StartDraggingPiece(id);
    } else {
        engine::Log::Info("up");
    }
}

// --- ImageMenuItem --------------------------------------------------------------------------------------

void ImageMenuItem::OnPointerDown(const engine::PointerEventData&) {
    Controller* c = controller.get();
    if (!c || !picture) return;
    c->SelectPuzzleImage(picture->sprite);
    // Must follow SelectPuzzleImage, which puts out all the menu's highlights, this one included
    // if it is listed.
    if (highlight) highlight->color.a = 1;
}

// --- Controller -----------------------------------------------------------------------------------------

void Controller::Awake() {
    PieceDetection::controller = this;
    PiecesMenuItem::controller = this;
    Puzzle::controller = this;
    ImageMenuItem::controller = this;
    if (menuObject) menuObject->SetActive(false);
}

// Clears only the references that still point here, so a controller that has already taken over in
// its own Awake is not cut off.
void Controller::OnDestroy() {
    if (Puzzle::controller.get() == this) Puzzle::controller = nullptr;
    if (PiecesMenuItem::controller.get() == this) PiecesMenuItem::controller = nullptr;
    if (PieceDetection::controller.get() == this) PieceDetection::controller = nullptr;
    if (ImageMenuItem::controller.get() == this) ImageMenuItem::controller = nullptr;
}

void Controller::Start2() {
    if (confetis) confetis->SetActive(false);
    if (!puzzleImages.empty()) puzzleImage = puzzleImages[size_t(engine::Random::Range(0, int(puzzleImages.size())))];
    Play();
}

void Controller::Play() {
    MenuActive(false);
    services::StopType(services::SoundType::Narration);
    // The dragged copy's picture hangs under the object that carries DraggingPiece. If that
    // component is not found, StartDraggingPiece refuses every drag.
    if (puzzle && puzzle->draggingImageHolder && puzzle->draggingImageHolder->transform().parent())
        draggingPiece = puzzle->draggingImageHolder->transform().parent()->gameObject().GetComponent<DraggingPiece>();
}

void Controller::MenuActive(bool b) {
    if (menuObject) menuObject->SetActive(b);
}

void Controller::Exit() { ManagerScenes::LoadScene(engine::SceneManager::GetActiveScene().name()); }

void Controller::SelectPuzzleSize(float value) {
    engine::Log::Info("Select puzzle size: " + Number(value));
    difficulty = int(std::lround(value));
    // A value that rounds to the same size stays silent: going from 2.6 to 3.2 gives 3 both times,
    // so the sound plays once.
    if (difficulty != previousId) services::PlayEffect(puzzlePieceSound);
    previousId = difficulty;
}

void Controller::SelectPuzzleImage(const engine::SpritePtr& image) {
    for (auto* h : imageMenuImages)
        if (h) h->color.a = 0;
    puzzleImage = image;
    services::PlayEffect(puzzlePieceSound);
}

void Controller::StartDraggingPiece(int id) {
    if (isDragging || !Input::GetMouseButton(0) || !draggingPiece || !puzzle) {
        // One piece at a time, and only under a finger that is still down.
        engine::Log::Info("Controller: drag not started -- " + std::to_string(id));
        return;
    }
    engine::Log::Info("Controller: Start moving piece -- " + std::to_string(id));
    services::PlayEffect(puzzlePieceSound);
    draggingPiece->ActivatePiece(id);
    pieceDragging = id;
    actualOffset = draggingPiece->GetOffset(id);
    isDragging = true;
    puzzle->ScrollEnabled(false);
    puzzle->MenuItemActive(id, false);
    // Moves the copy under the pointer at once, so that it does not show at its old position until
    // the next update.
    DragStep();
}

void Controller::Update2() {
    if (isDragging) DragStep();
}

void Controller::DragStep() {
    const Vec3 p = services::PointerWorldPosition();
    // The whole copy is shifted so that the chosen mask, not the copy's origin, lies under the
    // pointer. With the mask 2 to the right of the origin and the pointer at x = 5, the copy goes
    // to 3.
    draggingPiece->transform().SetPosition({p.x - actualOffset.x, p.y - actualOffset.y, 0});
    if (!Input::GetMouseButton(0)) EndDraggingPiece(pieceDragging);
}

void Controller::EndDraggingPiece(int id) {
    engine::Log::Info("Placing " + std::to_string(id) + " into " + std::to_string(lastPieceOver));
    isDragging = false;
    if (draggingPiece) draggingPiece->HidePieces();
    if (puzzle) puzzle->ScrollEnabled(true);
    auto* m = Main::Instance();
    // lastPieceOver is -1 when the pointer is over no place, which matches no piece, so a drop
    // beside the board counts as wrong.
    if (lastPieceOver == id) {
        engine::Log::Info("Controller: CORRECT placement -- " + std::to_string(id));
        if (m) services::PlayEffect(m->goodAnswer);
        if (puzzle) puzzle->ShowPiece(id);
        // Comes after ShowPiece, which lowers the count it tests. The end itself waits a second,
        // so the last piece's stars are still handed out before End runs.
        CheckEndGame();
        if (m) m->OnAnswerGoodLevel(this, starsReward);
    } else {
        engine::Log::Info("Controller: INCORRECT placement -- " + std::to_string(id));
        if (m) m->OnAnswerWrongLevel(this);
        if (puzzle) puzzle->MenuItemActive(id, true);
    }
}

void Controller::CheckEndGame() {
    if (!puzzle || puzzle->remainingPieces != 0) return;
    engine::Log::Info("WIN!");
    StartRoutine(EndAfter(1.f));
}

engine::Routine Controller::EndAfter(float seconds) {
    co_await engine::WaitRealtime{seconds};
    End(true);
}

void Controller::Restart2() { services::TransitionLoad("Puzzle", 0.33f); }

}  // namespace Puzzle
