/*
 * Runs a maze game from building the board to the last reward, and doubles as the maze editor.
 * MazeCreator turns a loaded or empty maze into wall segments, the board, the piece and the goal.
 * Its Lines point back into its own maze, while Controller keeps a separate copy. In play,
 * Controller drops unreadable levels, draws one at random and moves the spring anchor after the
 * pointer. When the piece enters the EndMaze trigger, FinishLab rewards it and starts a timed
 * routine that either draws the next level or ends the game. In editing mode Controller stops
 * early and MazeCreator takes the input.
 */
#include "minigames/maze/Controller.h"

#include <algorithm>
#include <cmath>

#include "core/art/AnimationNames.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Text.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Maze {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {
// Integer division on purpose: a width of 5 gives 2, so grid lines stay on whole world units.
// Every change between maze and world coordinates must use this same half, or walls, piece and
// pointer drift apart.
int Half(int n) { return n / 2; }
}  // namespace

// --- MazeCreator ----------------------------------------------------------------------------------------

Vec3 MazeCreator::PiecePosition(float x, float y) const {
    // In a 5 x 4 maze the point (4.5, 3.5) lands at (2.5, 1.5) in the world.
    return {x - float(Half(maze.width)), y - float(Half(maze.height)), 0};
}

void MazeCreator::Awake() {
    // The flag is shared by all Lines and read while they are built, so it has to be set before
    // any maze is created.
    Line::editing = editing;
    if (editorCanvas) editorCanvas->SetActive(editing);
    if (!editing) return;
    if (engine::Prefs::HasKey("previous_maze")) {
        filenameInput = engine::Prefs::GetString("previous_maze");
        if (CreateMaze()) return;
    }
    CreateEmptyMaze();
}

// The caller gets a copy; the built Lines keep pointing at the creator's own maze.
std::optional<Maze> MazeCreator::LoadMaze(const TextAsset& assetLevel) {
    assetLoaded = assetLevel;
    if (!CreateMaze()) return std::nullopt;
    return maze;
}

void MazeCreator::NewContainer(Vec3 at) {
    // Every segment is parented to this container, so replacing it is what clears the previous
    // maze.
    if (auto* old = mazeParent.get()) engine::Destroy(old);
    auto* container = engine::GameObject::Create("MazeParent", mazeAnchor);
    container->transform().SetLocalPosition(at);
    container->transform().SetLocalScale({1, 1, 1});
    mazeParent = container;
}

bool MazeCreator::CreateMaze() {
    // Loading comes before anything is touched: on failure the current maze and its objects stay
    // as they were.
    std::optional<Maze> loaded = editing ? Maze::Load(filenameInput) : Maze::Load(assetLoaded);
    if (!loaded) return false;
    // Assigned into the same member, so the address the Lines hold stays valid from one maze to
    // the next.
    maze = std::move(*loaded);
    NewContainer(parentPos);
    CreateMazeObjects(maze);
    return true;
}

void MazeCreator::CreateEmptyMaze() {
    // Starts with all walls closed; the author opens the way. At 5 x 4 the start is the centre of
    // cell (0, 0) and the end (4.5, 3.5) the centre of the opposite corner cell.
    maze = Maze(width, height);
    maze.startX = 0.5f;
    maze.startY = 0.5f;
    maze.endX = float(width) - 0.5f;
    maze.endY = float(height) - 0.5f;
    NewContainer({});
    CreateMazeObjects(maze);
}

void MazeCreator::CreateSegment(Maze& m, int x, int y, bool vertical) {
    auto* g = engine::Instantiate(lineTemplate, &mazeParent.get()->transform());
    if (!g) return;
    const float hw = float(Half(m.width)), hh = float(Half(m.height));
    if (vertical) {
        g->transform().SetLocalPosition({float(x) + distance / 2 - hw, float(y) + distance / 2 - hh, 0.0001f});
    } else {
        g->transform().SetLocalRotation(90);
        // The bar stands up from its pivot and the quarter turn lays it to the left, hence the
        // extra 1. With width 5, the edge of column 2 has its pivot at world x = 1 and covers 0 to
        // 1.
        g->transform().SetLocalPosition({float(x) + 1 - hw, float(y) - hh, 0.001f});
    }
    bool present = vertical ? m.GetVertical(x, y) : m.GetHorizontal(x, y);
    if (auto* line = g->GetComponent<Line>()) line->SetReferences(&m, x, y, vertical, present);
}

void MazeCreator::CreateMazeObjects(Maze& m) {
    if (!mazeParent) return;
    const int w = m.width, h = m.height;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            CreateSegment(m, x, y, false);
            CreateSegment(m, x, y, true);
            // Cells bring only their lower and left edges, so the closing grid line x = w is added
            // once per row here, and the top line y = h after each column. A 5 x 4 maze gets 25
            // horizontal and 24 vertical segments.
            if (x == 0) CreateSegment(m, w, y, true);
        }
        CreateSegment(m, x, h, false);
    }
    if (backgroundRenderer) {
        // The board under the maze, a little larger than its walls.
        const float margin = 0.35f;
        backgroundRenderer->sprite = engine::Sprites::Load("art/minigames/maze/board.svg", int((float(w) + 2 * margin) * 100),
                                                           int((float(h) + 2 * margin) * 100));
        // Halves are exact here but truncated for the walls, so a width of 5 shifts the board's
        // centre to x = 0.5, while a height of 4 leaves y at 0.
        backgroundRenderer->transform().SetPosition(
            {float(w) / 2 - float(Half(w)), float(h) / 2 - float(Half(h)), 0.01f});
    }
    if (player) player->transform().SetPosition(PiecePosition(m.startX, m.startY));
    if (end) end->transform().SetPosition(PiecePosition(m.endX, m.endY));
}

void MazeCreator::Load() {
    if (!CreateMaze()) return;
    // Controller works on its own copy, which would otherwise still describe the maze before this
    // load.
    if (auto* c = controller.get()) c->maze = maze;
}

void MazeCreator::Save() { maze.Save(filenameInput); }

void MazeCreator::Update() {
    if (!editing) return;
    // The file name is typed on the keyboard: letters, digits, Backspace.
    bool changed = false;
    // Relies on the Key values running from A to Z and straight on from Num0 to Num9. Letters are
    // always added in lower case.
    for (int k = int(engine::Key::A); k <= int(engine::Key::Num9); ++k) {
        if (!Input::GetKeyDown(engine::Key(k))) continue;
        filenameInput += k <= int(engine::Key::Z) ? char('a' + (k - int(engine::Key::A))) : char('0' + (k - int(engine::Key::Num0)));
        changed = true;
    }
    if (Input::GetKeyDown(engine::Key::Backspace) && !filenameInput.empty()) {
        filenameInput.pop_back();
        changed = true;
    }
    if (changed)
        if (auto* label = filenameLabel.get()) label->text = filenameInput;

    const Vec3 p = services::PointerWorldPosition();
    const float hw = float(Half(maze.width)), hh = float(Half(maze.height));
    if (Input::GetMouseButtonDown(1)) {
        maze.endX = p.x + hw;
        maze.endY = p.y + hh - 0.5f;
        if (end) end->transform().SetPosition(PiecePosition(maze.endX, maze.endY));
    }
    if (Input::GetMouseButtonDown(2)) {
        maze.startX = p.x + hw;
        maze.startY = p.y + hh - 0.5f;
        // Where play will put the piece.
        if (player) player->transform().SetPosition(PiecePosition(maze.startX, maze.startY));
    }
}

// --- Line -----------------------------------------------------------------------------------------------

void Line::SetReferences(Maze* maze_, int x_, int y_, bool vertical_, bool enabled) {
    maze = maze_;
    x = x_;
    y = y_;
    vertical = vertical_;
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (sr) {
        // In authoring mode an open edge stays faintly visible, so that it can be found and closed.
        sr->SetEnabled(enabled || editing);
        // The alpha also stores the edge's state: 1 is a wall, 0.2 an open edge, and UpdateMaze
        // tells them apart at 0.5. Keep both values on their sides of that threshold.
        sr->color.a = enabled ? 1.f : 0.2f;
    }
    // An open edge keeps its collider as a trigger, which lets the piece pass.
    if (auto* c = GetComponent<engine::Collider2D>()) c->SetTrigger(!enabled);
}

void Line::UpdateMaze() {
    if (!maze || !sr) return;
    const bool present = sr->color.a > 0.5f;
    if (vertical) maze->SetVertical(x, y, present);
    else maze->SetHorizontal(x, y, present);
}

void Line::OnMouseEnter() {
    if (!editing || !Input::GetMouseButton(0) || !sr) return;
    engine::Log::Info("Mouse over: (" + std::to_string(x) + " , " + std::to_string(y) + ") " +
                      (vertical ? "vertical" : "horizontal"));
    // Each entry with the left button held flips the edge, so dragging across it twice restores
    // it.
    const bool present = !(sr->color.a > 0.5f);
    sr->color.a = present ? 1.f : 0.2f;
    UpdateMaze();
}

// --- EndMaze --------------------------------------------------------------------------------------------

void EndMaze::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* c = controller.get()) c->FinishLab(other);
}

// --- Controller -----------------------------------------------------------------------------------------

void Controller::Awake() {
    MazeCreator::controller = this;
    EndMaze::controller = this;
    mazeIndexUsed.assign(size_t(std::max(0, iterations)), -1);
}

void Controller::OnDestroy() {
    // Cleared only if still ours, so a controller that registered later is not unhooked by the old
    // one going away.
    if (MazeCreator::controller.get() == this) MazeCreator::controller = nullptr;
    if (EndMaze::controller.get() == this) EndMaze::controller = nullptr;
}

Hand* Controller::LiveHand() const {
    Hand* h = hand.get();
    if (!h || h->IsMarkedForDestroy()) return nullptr;
    return h;
}

std::optional<Vec2> Controller::SpringOffset(Vec2 toPointer, float minDistance, float maxDistance) {
    const float length = std::sqrt(toPointer.x * toPointer.x + toPointer.y * toPointer.y);
    // Written as a negated comparison so that a NaN length is refused as well, before the division
    // below.
    if (!(length > 1e-6f)) return std::nullopt;
    // The inner max keeps the bounds in the order std::clamp requires. With limits 0.35 and 1.1, a
    // pull of (3, 4) has length 5 and becomes (0.66, 0.88).
    const float clamped = std::clamp(length, minDistance, std::max(minDistance, maxDistance));
    return Vec2{toPointer.x / length * clamped, toPointer.y / length * clamped};
}

void Controller::CheckLevels() {
    std::vector<TextAsset> good;
    for (auto& ta : levels) {
        std::string why;
        if (Maze::Parse(ta.text, why)) good.push_back(ta);
        else engine::Log::Error("Maze: skipping " + ta.name + ": " + why);
    }
    levels = std::move(good);
    // SelectLevel retries until it finds an unused index; with 2 mazes and 3 iterations the third
    // draw would never end.
    if (int(levels.size()) < iterations) {
        // The draw without repeats needs as many mazes as the game plays.
        engine::Log::Warning("Maze: " + std::to_string(levels.size()) + " mazes for " + std::to_string(iterations) +
                             " iterations; playing " + std::to_string(levels.size()));
        iterations = int(levels.size());
    }
    mazeIndexUsed.assign(size_t(std::max(0, iterations)), -1);
}

void Controller::Start2() {
    if (auto* m = Main::Instance()) m->Greetings();
    if (auto* cam = engine::Camera::main())
        if (cam->aspect() < 1.5f && cam->orthographicSize > 7.f)
            if (auto* g = moonpuff.get()) g->SetActive(false);
    if (mazeCreator && mazeCreator->editing) return;
    CheckLevels();
    if (iterations < 1) {
        engine::Log::Error("Maze: no mazes to play");
        return;
    }
    // Must precede the hint, which points at the piece's position in the chosen maze.
    SelectLevel();
    if (Hand* h = LiveHand())
        if (player) h->Click(player->transform().position());
}

void Controller::SelectLevel() {
    if (levels.empty() || conterMaze < 0 || conterMaze >= int(mazeIndexUsed.size()) || !mazeCreator) return;
    const auto used = mazeIndexUsed.begin();
    int index = 0;
    do {
        // Only the first conterMaze entries are real draws; the rest are still -1. With {4, -1,
        // -1} and conterMaze 1, just index 4 is refused.
        index = engine::Random::Range(0, int(levels.size()));
    } while (std::find(used, used + conterMaze, index) != used + conterMaze);
    mazeIndexUsed[size_t(conterMaze)] = index;
    if (auto m = mazeCreator->LoadMaze(levels[size_t(index)])) maze = *m;
    if (player) {
        if (auto* rb = player->GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({});
        // The anchor joins the piece at its new start; left behind, it would pull the piece
        // towards the previous spot.
        if (springTransform) springTransform->transform().SetPosition(player->transform().position());
    }
}

void Controller::Update2() {
    if (!player || (mazeCreator && mazeCreator->editing)) return;
    if (Input::GetMouseButtonDown(0)) {
        if (auto* spring = player->GetComponent<engine::SpringJoint2D>()) spring->SetEnabled(true);
        if (Hand* h = LiveHand()) {
            engine::Destroy(&h->gameObject());
            hand = nullptr;
        }
    }
    // The anchor rests while the piece is hidden between mazes.
    if (Input::GetMouseButton(0) && springTransform && player->activeInHierarchy()) {
        const Vec3 pointer = services::PointerWorldPosition();
        const Vec3 piece = player->transform().position();
        if (auto offset = SpringOffset({pointer.x - piece.x, pointer.y - piece.y}, minSpringDistance, maxSpringDistance))
            springTransform->transform().SetPosition({piece.x + offset->x, piece.y + offset->y, 0});
    }
    if (Input::GetDevKey(engine::Key::Space) && finishPos) player->transform().SetPosition(finishPos->transform().position());
}

void Controller::FinishLab(engine::Collider2D& other) {
    // The goal reports every collider that enters it, so anything but the active piece is turned
    // away here. Hiding the piece below also keeps one maze from being counted twice.
    if (Line::editing || !player || &other.gameObject() != player || !player->activeInHierarchy() || gameFinished) return;
    kit::PlayOnce(anim.get(), AnimationNames::Ok);
    auto* m = Main::Instance();
    if (m) m->Yeah();
    Answer(true);
    services::StarsExplosion(42, player->transform().position(), true);
    if (m) m->OnAnswerGoodLevel(this, starsReward);
    player->SetActive(false);
    if (springTransform)
        if (auto* rb = springTransform->GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({});
    // Raised before the bar and the routines use it: it is both the number of finished mazes and
    // the next free slot in mazeIndexUsed. With 3 iterations the bar goes to 1/3, 2/3 and 1, and
    // the third finish ends the game.
    ++conterMaze;
    if (auto* bar = progressBar.get()) bar->SetAmount(float(conterMaze) / float(std::max(1, iterations)));
    if (conterMaze < iterations) StartRoutine(NextMaze());
    else StartRoutine(Finish());
}

engine::Routine Controller::NextMaze() {
    co_await engine::WaitRealtime{2.5f};
    if (player) player->SetActive(true);
    SelectLevel();
}

engine::Routine Controller::Finish() {
    co_await engine::WaitRealtime{1.f};
    End(true);
}

void Controller::Restart2() { services::TransitionLoad("Maze", 0.33f); }

}  // namespace Maze
