// The scene "Maze": the jungle seen through a camera moved left, so that the maze (built around the
// world's origin) stands right of the host; the piece on its spring, the goal, the progress bar and
// the hand. "MazeEditor" is the same scene in authoring mode.
#include <functional>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "minigames/maze/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Maze {
namespace {

using engine::GameObject;
using engine::Vec3;
using Shape = kit::BodyDef::Shape;

// The camera stands high and a little far, so that the largest maze (7 x 5) sits below the progress bar
// and the star counter on a 16:9 screen; a taller screen only adds room above it, a wider one at the sides.
constexpr Vec3 kCamera{-1.7f, 0.95f, -10};
constexpr float kCameraSize = 4.f;
constexpr int kWallW = 16, kWallH = 116;
const std::string kArt = "art/minigames/maze/";

GameObject* MakeWall(engine::Transform* parent) {
    auto* g = GameObject::Create("Line", parent);
    // A bar one cell long standing up from its pivot; its round caps overlap the neighbours'.
    kit::AddSprite(*g, {.art = kArt + "wall.svg", .w = kWallW, .h = kWallH, .order = 10,
                        .options = {.pivot = {0.5f, 8.f / float(kWallH)}}});
    kit::AddBody(*g, {.shape = Shape::Box, .size = {0.14f, 1.f}, .offset = {0, 0.5f}});
    g->AddComponent<Line>();
    return g;
}

// A button of the authoring panel with its word on it.
void EditorButton(const std::string& name, engine::Transform* panel, float y, std::function<void()> press) {
    auto* b = kit::Button(name, panel, {.art = "art/ui/plate.svg", .size = {220, 70}, .position = {0, y},
                                        .onPress = std::move(press), .click = false});
    engine::ui::CreateText(name + "Label", &b->transform(), {220, 70}, {}, name, 30);
}

GameObject* MakeEditor(MazeCreator* creator) {
    engine::Canvas* canvas = engine::ui::CreateCanvas("EditorCanvas", 8);
    auto* panel = engine::ui::CreateImage("EditorPanel", &canvas->transform(), {320, 420}, {-480, -10}, "", engine::Color::Hex(0xfff3dc));
    auto* t = &panel->transform();
    engine::ui::CreateText("Help", t, {280, 90}, {0, 140}, "type a name\nright click: end\nmiddle click: start", 22);
    creator->filenameLabel = engine::ui::CreateText("FileName", t, {280, 50}, {0, 60}, creator->filenameInput, 30);
    engine::Ref<MazeCreator> target(creator);
    EditorButton("Load", t, -30, [target] {
        if (auto* c = target.get()) c->Load();
    });
    EditorButton("Save", t, -120, [target] {
        if (auto* c = target.get()) c->Save();
    });
    return &canvas->gameObject();
}

// The camera, the jungle behind it and the host left of the maze.
engine::SkeletonAnimation* Surroundings() {
    auto* camObject = GameObject::Create("MainCamera");
    camObject->tag = "MainCamera";
    camObject->transform().SetPosition(kCamera);
    camObject->AddComponent<engine::Camera>()->orthographicSize = kCameraSize;
    kit::Backdrop("art/worlds/jungle.svg")->transform().SetPosition({kCamera.x, kCamera.y, 0});
    return kit::Host({.position = {kCamera.x - 4.3f, kCamera.y - 3.45f, 0}, .scale = 1.05f});
}

// The piece hangs on a spring from an anchor that follows the finger.
GameObject* Piece(GameObject* anchor) {
    auto* player = GameObject::Create("Player");
    player->tag = "Player";
    kit::AddSprite(*player, {.art = kArt + "piece.svg", .w = 64, .h = 64, .order = 20});
    kit::AddBody(*player, {.shape = Shape::Circle, .radius = 0.28f});
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetDrag(6);
    body->SetConstraints(engine::kFreezeRotation);
    auto* spring = player->AddComponent<engine::SpringJoint2D>();
    spring->SetConnectedBody(anchor->GetComponent<engine::Rigidbody2D>());
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(0);
    spring->SetFrequency(4);
    spring->SetDampingRatio(0.8f);
    // Until the first touch the piece rests where it starts.
    spring->SetEnabled(false);
    return player;
}

GameObject* Goal() {
    auto* end = GameObject::Create("End");
    end->tag = "Finish";
    kit::AddSprite(*end, {.art = kArt + "goal.svg", .w = 84, .h = 84, .order = 15});
    kit::AddBody(*end, {.shape = Shape::Circle, .radius = 0.22f, .trigger = true});
    end->AddComponent<EndMaze>();
    return end;
}

MazeCreator* Creator(bool editing, GameObject* player, GameObject* end) {
    auto* anchor = GameObject::Create("MazeAnchor");
    auto* board = kit::AddSprite(*GameObject::Create("MazeBoard"), {.order = -50});
    auto* creator = GameObject::Create("MazeCreator")->AddComponent<MazeCreator>();
    creator->editing = editing;
    creator->distance = 0;
    creator->lineTemplate.build = [](engine::Transform* parent) { return MakeWall(parent); };
    creator->mazeAnchor = &anchor->transform();
    creator->player = player;
    creator->end = end;
    creator->backgroundRenderer = board;
    creator->editorCanvas = MakeEditor(creator);
    return creator;
}

void Wire(Controller& c) {
    c.iterations = 3;
    c.starsReward = 10;
    c.winReward = 50;
    c.minSpringDistance = 0.35f;
    c.maxSpringDistance = 1.1f;
    for (const auto& name : engine::resources::ListText("Maze"))
        if (auto text = engine::resources::LoadText("Maze/" + name)) c.levels.push_back({name, *text});
}

void Build(const activity::Definition& def, bool editing) {
    services::EnsureRoot();
    engine::SkeletonAnimation* figure = Surroundings();
    auto* anchor = GameObject::Create("SpringAnchor");
    kit::AddBody(*anchor, {.rigidbody = true});
    GameObject* player = Piece(anchor);
    GameObject* end = Goal();
    GameObject* finishPos = GameObject::Create("FinishPos", &end->transform());
    MazeCreator* creator = Creator(editing, player, end);

    auto* root = GameObject::Create("Maze");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply(def, *controller);
    Wire(*controller);
    controller->player = player;
    controller->finishPos = finishPos;
    controller->springTransform = anchor;
    controller->mazeCreator = creator;
    controller->moonpuff = &figure->gameObject();
    controller->anim = figure;
    engine::Canvas* canvas = engine::ui::CreateCanvas("ProgressCanvas", 5);
    controller->progressBar = ProgressBarUI::Create(&canvas->transform(), {60, 320}, "Progress", "Fill");
    if (editing) controller->progressBar->gameObject().SetActive(false);

    Hand* hand = kit::HintHand();
    hand->moveCurve = Hand::EaseInOut;
    // The first gesture shows it at once; the authoring mode has none.
    if (!editing) {
        hand->gameObject().SetActive(true);
        controller->hand = hand;
    }
}

}  // namespace

void BuildScene(const activity::Definition& def) { Build(def, false); }
void BuildEditorScene(const activity::Definition& def) {
    // The authoring mode is the game's own scene: its music, instruction and name.
    const activity::Definition* game = activity::Find("Maze");
    Build(game ? *game : def, true);
}

}  // namespace Maze
