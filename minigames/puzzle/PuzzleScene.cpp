// The scene "Puzzle": the salon backdrop, the board on the left (its places drawn faintly, the
// picture showing through the placed pieces), the hint button, and on the right the scrolling tray of
// pieces. Each piece exists four times: a board mask, a mask on the dragged copy, a place that feels
// the pointer, and a tray item.
#include <array>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"
#include "minigames/puzzle/Controller.h"
#include "shell/kit/SceneKit.h"

namespace Puzzle {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// The cut: 3 x 3 cells of 160 px in a 480 px picture; outlines reach 32 px past their cell for the tabs.
constexpr int kN = 3, kCell = 160, kTab = 32, kPicture = kN * kCell, kOutline = kCell + 2 * kTab;
constexpr Vec3 kBoard{-1.85f, -0.3f, 0};
constexpr int kBoardOrder = 10, kDraggedOrder = 30;
constexpr std::array<const char*, 3> kPictures{"picture_rainbow", "picture_house", "picture_sea"};

/// A piece of the cut, by id (row-major from the top left).
struct Piece {
    int left, bottom;  ///< its outline's lower left corner in the picture, in pixels
    Vec3 offset;       ///< its centre from the picture's centre, in world units
};
constexpr std::array<Piece, kN * kN> kPieces = [] {
    std::array<Piece, kN * kN> pieces{};
    for (int id = 0; id < kN * kN; ++id) {
        const int column = id % kN, row = id / kN;
        pieces[size_t(id)] = {column * kCell - kTab, (kN - 1 - row) * kCell - kTab,
                              {float(column * kCell + kCell / 2 - kPicture / 2) / 100.f,
                               float(kPicture / 2 - row * kCell - kCell / 2) / 100.f, 0}};
    }
    return pieces;
}();

std::string Art(const std::string& name) { return "art/minigames/puzzle/" + name + ".svg"; }
std::string OutlineArt(int id) { return Art("piece_" + std::to_string(id / kN) + "_" + std::to_string(id % kN)); }

GameObject* AddMask(const std::string& name, Transform* parent, int id, int order) {
    auto* g = kit::Part(name, parent, kPieces[size_t(id)].offset);
    auto* mask = g->AddComponent<engine::SpriteMask>();
    mask->sprite = engine::Sprites::Load(OutlineArt(id), kOutline, kOutline);
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = order - 1;
    mask->frontSortingOrder = order;
    // Off until its piece is placed (the board) or dragged (the dragged copy).
    mask->SetEnabled(false);
    return g;
}

engine::SpriteRenderer* MaskedPicture(const std::string& name, Transform* parent, int order) {
    auto* picture = kit::Sprite(name, parent, {.order = order});
    picture->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    return picture;
}

Puzzle* Board(Controller& c) {
    auto* boardObject = GameObject::Create("Board");
    boardObject->transform().SetPosition(kBoard);
    auto* puzzle = boardObject->AddComponent<Puzzle>();
    c.puzzle = puzzle;
    PieceDetection::puzzle = puzzle;
    Transform* board = &boardObject->transform();
    kit::Sprite("BoardFrame", board, {.art = Art("board"), .w = kPicture + 2 * kTab, .h = kPicture + 2 * kTab});
    puzzle->hintImage = kit::Sprite("HintPicture", board, {.order = 1});
    puzzle->hintImage->color.a = 0;
    puzzle->imageHolder = MaskedPicture("Picture", board, kBoardOrder);
    for (int id = 0; id < kN * kN; ++id) {
        puzzle->pieces.push_back(AddMask("Place" + std::to_string(id), board, id, kBoardOrder));
        auto* area = kit::Part("Area" + std::to_string(id), board, kPieces[size_t(id)].offset);
        kit::AddBody(*area, {.shape = kit::BodyDef::Shape::Box, .size = {kCell / 100.f, kCell / 100.f}, .trigger = true});
        area->AddComponent<PieceDetection>()->id = id;
    }
    return puzzle;
}

/// The dragged copy: the picture and one mask per piece, moved together under the finger.
void DraggedCopy(Puzzle& puzzle) {
    auto* dragObject = GameObject::Create("Dragging");
    dragObject->transform().SetPosition(kBoard);
    auto* dragging = dragObject->AddComponent<DraggingPiece>();
    puzzle.draggingImageHolder = MaskedPicture("DraggedPicture", &dragObject->transform(), kDraggedOrder);
    for (int id = 0; id < kN * kN; ++id)
        dragging->pieces.push_back(AddMask("Drag" + std::to_string(id), &dragObject->transform(), id, kDraggedOrder));
}

engine::ParticleSystem* Burst() {
    engine::ParticleSettings s = kit::ParticleDef::BurstSettings();
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {2.f, 5.f};
    s.startSize = {0.15f, 0.35f};
    s.drag = 2.f;
    return kit::Particles("PieceBurst", nullptr, {.settings = s, .order = 40, .sprite = engine::Sprites::Load("art/ui/star_plain.svg", 64, 64)});
}

engine::RectTransform* TrayGrid(engine::Image* viewport) {
    auto* content = ui::CreateRect("Content", &viewport->transform(), {300, 486}, {0, 0}, {0.5f, 1.f});
    content->SetPivot({0.5f, 1.f});
    auto* grid = content->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {145, 145};
    grid->spacing = {8, 8};
    grid->paddingTop = 6;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = {0.5f, 1.f};
    grid->fitContent = true;
    auto* scroll = viewport->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport->rectTransform();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    return content;
}

GameObject* TrayItem(int id, Transform* content) {
    auto* item = ui::CreateImage("Piece" + std::to_string(id), content, {140, 140}, {});
    item->sprite = engine::Sprites::Load(OutlineArt(id), kOutline, kOutline);
    kit::Image("Pixels", &item->transform(), {.size = {140, 140}});
    auto* m = item->gameObject().AddComponent<PiecesMenuItem>();
    m->id = id;
    m->img = item;
    m->left = kPieces[size_t(id)].left;
    m->bottom = kPieces[size_t(id)].bottom;
    return &item->gameObject();
}

/// A plain two-column grid in a vertical scroll view. Its top stays below the star counter (the
/// canvas's top right corner), whatever the screen's shape.
void Tray(Puzzle& puzzle) {
    engine::Canvas* canvas = ui::CreateCanvas("TrayCanvas", 2);
    auto* ct = &canvas->transform();
    kit::Image("Tray", ct, {.art = Art("tray"), .size = {340, 574}, .position = {393, -68}});
    auto* title = ui::CreateText("TrayTitle", ct, {290, 46}, {393, 186}, "Pieces", 34);
    title->bestFit = true;
    title->minSize = 20;
    title->maxSize = 34;
    title->wrap = false;
    kit::Translate(*title, "puzzle.pieces");
    auto* viewport = ui::CreateImage("Viewport", ct, {310, 486}, {393, -96}, "", engine::Color(1, 1, 1, 0.01f));
    viewport->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* content = TrayGrid(viewport);
    puzzle.scroll = viewport->gameObject().GetComponent<engine::ScrollRect>();
    for (int id = 0; id < kN * kN; ++id) puzzle.menuItems.push_back(TrayItem(id, &content->transform()));
    engine::Ref<Puzzle> board(&puzzle);
    kit::Button("Hint", ct, {.art = Art("btn_hint"), .size = {110, 110}, .position = {150, 215}, .onPress = [board] {
        if (auto* p = board.get()) p->ToggleHint();
    }, .click = false});
}

/// The picture and size menu: kept for the controls that open it, hidden in play.
void Menu(Controller& c) {
    engine::Canvas* menu = ui::CreateCanvas("PuzzleMenu", 6);
    kit::Label("MenuTitle", &menu->transform(), {.key = "puzzle.pick_picture", .size = {600, 60}, .position = {0, 250}, .fontSize = 40});
    for (size_t i = 0; i < c.puzzleImages.size(); ++i) {
        auto* highlight = ui::CreateImage("MenuPicture" + std::to_string(i), &menu->transform(), {300, 300},
                                          {-360.f + 360.f * float(i), 0}, "", engine::Color::Hex(0xf1c400));
        highlight->color.a = 0;
        auto* picture = kit::Image("Picture", &highlight->transform(), {.size = {270, 270}});
        picture->sprite = c.puzzleImages[i];
        auto* item = highlight->gameObject().AddComponent<ImageMenuItem>();
        item->highlight = highlight;
        item->picture = picture;
        c.imageMenuImages.push_back(highlight);
    }
    c.menuObject = &menu->gameObject();
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    auto [root, controller] = kit::Open<Controller>(def, {.backdrop = "art/worlds/salon.svg"});
    controller->starsReward = 5;
    controller->winReward = 50;
    controller->puzzlePieceSound = services::LoadClip("Sounds/puzzle_piece");
    for (const char* p : kPictures) controller->puzzleImages.push_back(engine::Sprites::Load(Art(p), kPicture, kPicture));

    Puzzle* puzzle = Board(*controller);
    DraggedCopy(*puzzle);
    puzzle->ps = Burst();
    Tray(*puzzle);
    Menu(*controller);
    controller->confetis = GameObject::Create("Confetti");
}

}  // namespace Puzzle
