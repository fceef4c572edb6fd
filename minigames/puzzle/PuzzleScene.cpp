// The scene "Puzzle": the salon backdrop, the board on the left (its places drawn faintly, the
// picture showing through the placed pieces), the hint button, and on the right the scrolling tray of
// pieces. Each piece exists four times: a board mask, a mask on the dragged copy, a place that feels
// the pointer, and a tray item.
#include <string>

#include "core/activity/Activity.h"
#include "core/localisation/AutotranslatedText.h"
#include "core/localisation/Labels.h"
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
#include "shell/fitting/Backgrounds.h"

namespace Puzzle {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// The cut: 3 x 3 cells of 160 px in a 480 px picture; outlines reach 32 px past their cell for the tabs.
constexpr int kN = 3, kCell = 160, kTab = 32, kPicture = kN * kCell, kOutline = kCell + 2 * kTab;
constexpr Vec3 kBoard{-1.85f, -0.3f, 0};
constexpr int kBoardOrder = 10, kDraggedOrder = 30;
const char* const kPictures[] = {"picture_rainbow", "picture_house", "picture_sea"};

std::string Art(const std::string& name) { return "art/minigames/puzzle/" + name + ".svg"; }
std::string OutlineArt(int id) { return Art("piece_" + std::to_string(id / kN) + "_" + std::to_string(id % kN)); }
/// A piece's centre from the picture's centre, in world units.
Vec3 PieceOffset(int id) {
    return {float((id % kN) * kCell + kCell / 2 - kPicture / 2) / 100.f, float(kPicture / 2 - (id / kN) * kCell - kCell / 2) / 100.f, 0};
}

engine::SpriteRenderer* AddSprite(GameObject* g, engine::SpritePtr sprite, int order) {
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

GameObject* AddMask(const std::string& name, engine::Transform* parent, int id, int order) {
    auto* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(PieceOffset(id));
    auto* mask = g->AddComponent<engine::SpriteMask>();
    mask->sprite = engine::Sprites::Load(OutlineArt(id), kOutline, kOutline);
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = order - 1;
    mask->frontSortingOrder = order;
    // Off until its piece is placed (the board) or dragged (the dragged copy).
    mask->SetEnabled(false);
    return g;
}

void Label(engine::Text* text, const std::string& key) {
    text->gameObject().AddComponent<AutotranslatedText>(Labels::Translations(key));
}

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background");
    AddSprite(background, engine::Sprites::Load("art/worlds/salon.svg", 1334, 750), -100);
    background->AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("Puzzle");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Puzzle", *controller);
    controller->starsReward = 5;
    controller->winReward = 50;
    controller->puzzlePieceSound = services::LoadClip("Sounds/puzzle_piece");
    for (const char* p : kPictures) controller->puzzleImages.push_back(engine::Sprites::Load(Art(p), kPicture, kPicture));

    auto* boardObject = GameObject::Create("Board");
    boardObject->transform().SetPosition(kBoard);
    auto* puzzle = boardObject->AddComponent<Puzzle>();
    controller->puzzle = puzzle;
    PieceDetection::puzzle = puzzle;
    AddSprite(GameObject::Create("BoardFrame", &boardObject->transform()),
              engine::Sprites::Load(Art("board"), kPicture + 2 * kTab, kPicture + 2 * kTab), 0);
    puzzle->hintImage = AddSprite(GameObject::Create("HintPicture", &boardObject->transform()), nullptr, 1);
    puzzle->hintImage->color.a = 0;
    puzzle->imageHolder = AddSprite(GameObject::Create("Picture", &boardObject->transform()), nullptr, kBoardOrder);
    puzzle->imageHolder->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    for (int id = 0; id < kN * kN; ++id) {
        puzzle->pieces.push_back(AddMask("Place" + std::to_string(id), &boardObject->transform(), id, kBoardOrder));
        auto* area = GameObject::Create("Area" + std::to_string(id), &boardObject->transform());
        area->transform().SetLocalPosition(PieceOffset(id));
        auto* box = area->AddComponent<engine::BoxCollider2D>();
        box->SetSize({kCell / 100.f, kCell / 100.f});
        box->SetTrigger(true);
        area->AddComponent<PieceDetection>()->id = id;
    }

    // The dragged copy: the picture and one mask per piece, moved together under the finger.
    auto* dragObject = GameObject::Create("Dragging");
    dragObject->transform().SetPosition(kBoard);
    auto* dragging = dragObject->AddComponent<DraggingPiece>();
    puzzle->draggingImageHolder = AddSprite(GameObject::Create("DraggedPicture", &dragObject->transform()), nullptr, kDraggedOrder);
    puzzle->draggingImageHolder->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    for (int id = 0; id < kN * kN; ++id)
        dragging->pieces.push_back(AddMask("Drag" + std::to_string(id), &dragObject->transform(), id, kDraggedOrder));

    auto* burst = GameObject::Create("PieceBurst");
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->sprite = engine::Sprites::Load("art/ui/star_plain.svg", 64, 64);
    ps->settings().looping = false;
    ps->settings().playOnAwake = false;
    ps->settings().rateOverTime = 0;
    ps->settings().startLifetime = {0.4f, 0.8f};
    ps->settings().startSpeed = {2.f, 5.f};
    ps->settings().startSize = {0.15f, 0.35f};
    ps->settings().drag = 2.f;
    ps->sortingOrder = 40;
    puzzle->ps = ps;

    // The tray: a plain two-column grid in a vertical scroll view. Its top stays below the star
    // counter (the canvas's top right corner), whatever the screen's shape.
    engine::Canvas* canvas = ui::CreateCanvas("TrayCanvas", 2);
    auto* ct = &canvas->transform();
    ui::CreateImage("Tray", ct, {340, 574}, {393, -68}, Art("tray"))->raycastTarget = false;
    auto* title = ui::CreateText("TrayTitle", ct, {290, 46}, {393, 186}, "Pieces", 34);
    title->bestFit = true;
    title->minSize = 20;
    title->maxSize = 34;
    title->wrap = false;
    Label(title, "puzzle.pieces");
    auto* viewport = ui::CreateImage("Viewport", ct, {310, 486}, {393, -96}, "", engine::Color(1, 1, 1, 0.01f));
    viewport->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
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
    puzzle->scroll = scroll;
    for (int id = 0; id < kN * kN; ++id) {
        auto* item = ui::CreateImage("Piece" + std::to_string(id), &content->transform(), {140, 140}, {});
        item->sprite = engine::Sprites::Load(OutlineArt(id), kOutline, kOutline);
        auto* pixels = ui::CreateImage("Pixels", &item->transform(), {140, 140}, {});
        pixels->raycastTarget = false;
        auto* m = item->gameObject().AddComponent<PiecesMenuItem>();
        m->id = id;
        m->img = item;
        m->left = (id % kN) * kCell - kTab;
        m->bottom = (kN - 1 - id / kN) * kCell - kTab;
        puzzle->menuItems.push_back(&item->gameObject());
    }
    engine::Ref<Puzzle> board(puzzle);
    auto* hint = ui::CreateButton("Hint", ct, {110, 110}, {150, 215}, Art("btn_hint"));
    hint->onClick.Add([board] {
        if (auto* p = board.get()) p->ToggleHint();
    });

    // The picture and size menu: kept for the controls that open it, hidden in play.
    engine::Canvas* menu = ui::CreateCanvas("PuzzleMenu", 6);
    Label(ui::CreateText("MenuTitle", &menu->transform(), {600, 60}, {0, 250}, "Pick a picture", 40), "puzzle.pick_picture");
    for (size_t i = 0; i < controller->puzzleImages.size(); ++i) {
        auto* highlight = ui::CreateImage("MenuPicture" + std::to_string(i), &menu->transform(), {300, 300},
                                          {-360.f + 360.f * float(i), 0}, "", engine::Color::Hex(0xf1c400));
        highlight->color.a = 0;
        auto* picture = ui::CreateImage("Picture", &highlight->transform(), {270, 270}, {});
        picture->sprite = controller->puzzleImages[i];
        picture->raycastTarget = false;
        auto* item = highlight->gameObject().AddComponent<ImageMenuItem>();
        item->highlight = highlight;
        item->picture = picture;
        controller->imageMenuImages.push_back(highlight);
    }
    controller->menuObject = &menu->gameObject();

    auto* confetti = GameObject::Create("Confetti");
    controller->confetis = confetti;
}

}  // namespace Puzzle
