// The scene "TakeCare": the puppy's corner of a cosy room, the puppy on its blanket in the middle, the
// bowl on its left and the toys on its right; on the right edge the column of items and the four tabs;
// the way home in the top left corner.
#include <array>
#include <utility>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "petcare/bath/MoonpuffBath.h"
#include "petcare/items/SelectableItems.h"
#include "petcare/takecare/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"

namespace TakeCare {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

const std::string kArt = "art/petcare/takecare/";
// ItemPanel makes this many buttons and each Numbered set asks for this many pictures, so a tab
// with more items needs a higher value here as well as the art.
constexpr int kItems = 6;  // the longest tab

/// The tabs, top to bottom, a row per States.
struct TabRow {
    // Becomes the name of the tab's button object.
    const char* name;
    const char* icon;
    // Size of one item cell in this tab, which ItemPanel copies to the controller; the tab buttons
    // have their own size in Tabs.
    Vec2 cell;
};
// The row order must match States: ItemPanel indexes the rows by it, and Tabs passes a row's index
// to ChangeState. The heights fit the 576 high column with its gaps of 8: six cells of 88 take 528
// + 40 = 568, five toys of 100 take 500 + 32 = 532.
constexpr std::array<TabRow, 4> kTabs{{{"TabBol", "tab_bowl", {136, 88}},
                                       {"TabFood", "tab_food", {136, 88}},
                                       {"TabToys", "tab_toys", {136, 100}},
                                       {"TabManta", "tab_blanket", {136, 88}}}};

/// The Toys tab, a row per Toy.
constexpr std::array<const char*, 5> kToys{"toy_rope", "toy_basketball", "toy_football", "toy_frog", "toy_horse"};


engine::SpritePtr Art(const std::string& name, int w, int h) { return engine::Sprites::Load(kArt + name + ".svg", w, h); }

// The number falls between stem and suffix: "food" with "_medium" hands on a stem ending in
// "food_" and the ending "_medium.svg". The suffix therefore carries its own underscore, and the
// stem must not.
Sprites Numbered(const std::string& stem, int w, int h, const std::string& suffix = "") {
    return kit::Numbered(kArt + stem + "_", kItems, w, h, 1, suffix + ".svg");
}

/// A picture standing in the room.
engine::SpriteRenderer* Picture(const std::string& name, Vec3 at, int order, engine::SpritePtr sprite = nullptr) {
    // The sprite may be left out, as for the toy picture, which has nothing to show until a toy is
    // chosen.
    return kit::AddSprite(*kit::Part(name, nullptr, at), std::move(sprite), order);
}

// Makes a toy's rig with its press area, and leaves showing the toy to the controller.
engine::SkeletonAnimation* Toy(const std::string& name, const std::string& rig, Vec3 at, Vec2 box, int order) {
    auto* g = kit::Part(name, nullptr, at);
    auto* a = g->AddComponent<engine::SkeletonAnimation>(kArt + rig + "/skeleton.json");
    a->sortingOrder = order;
    // The box is lifted by half its height so that it stands on the toy's origin: the ball's 1.3
    // gives an offset of 0.65, covering 0 to 1.3 above the floor point.
    kit::AddBody(*g, {.shape = kit::BodyDef::Shape::Box, .size = box, .offset = {0, box.y * 0.5f}, .trigger = true})
        ->SetEnabled(false);  // on once the toy is in the room
    return a;
}

/// A one-shot burst of particles from the shared sheet (4 x 2 frames) or a picture of its own.
engine::ParticleSystem* Burst(const std::string& name, Vec3 at, int count, engine::SpritePtr sprite, int frame = -1) {
    // Nothing comes out until the system is played: it does not start by itself, and with a rate
    // of 0 the burst is the only source. World space lets particles already in the air keep their
    // course if the emitter moves.
    engine::ParticleSettings s{.duration = 0.5f, .looping = false, .playOnAwake = false, .startLifetime = {0.6f, 1.0f},
                               .startSpeed = {1.5f, 3.f}, .startSize = {0.3f, 0.5f}, .startRotation = {0.f, 360.f},
                               .gravityModifier = 0.3f, .simulationSpace = engine::ParticleSpace::World,
                               .rateOverTime = 0, .bursts = {{0.f, count}}, .shape = engine::ParticleShape::Circle,
                               .radius = 0.3f};
    // A frame of 0 or more cuts the sprite as a sheet; the default -1 shows the whole picture.
    if (frame >= 0) {
        s.textureSheetEnabled = true;
        s.tilesX = 4;
        s.tilesY = 2;
        // Frames are chosen by a fraction of the sheet's 8. The margins of 0.2 keep the random
        // pick inside one frame: frame 3 covers 0.375 to 0.5, and the range becomes 0.4 to 0.475.
        s.startFrame = {(float(frame) + 0.2f) / 8.f, (float(frame) + 0.8f) / 8.f};
    }
    // No sheet: the picture is the one given, or soft dots.
    return kit::Particles(name, nullptr, {.settings = s, .order = 30, .sheet = "", .sprite = std::move(sprite)}, at);
}

/// The puppy, its mouth (the feeding target) and its reaction to a tap.
void Puppy(Controller& c) {
    // The mouth is an object of its own, not a child of the puppy, so moving the puppy means
    // moving this point too, and the crumbs in Effects, which use the same spot.
    auto* mouth = kit::Part("Mouth", nullptr, kit::InWorld(520, 478));
    // Cookie recognises the mouth by this tag, so the two must stay the same.
    mouth->tag = "Player";
    kit::AddBody(*mouth, {.shape = kit::BodyDef::Shape::Box, .size = {1.1f, 0.8f}, .trigger = true});
    c.mouth = mouth;

    auto* puppy = kit::Part("Puppy", nullptr, kit::InWorld(520, 690));
    puppy->transform().SetLocalScale({0.8f, 0.8f, 1});
    c.anim = puppy->AddComponent<engine::SkeletonAnimation>("art/characters/puppy/skeleton.json", "NS_idle");
    c.anim->sortingOrder = 5;
    kit::AddBody(*puppy, {.shape = kit::BodyDef::Shape::Box, .size = {3.0f, 3.4f}, .offset = {0, 2.3f}, .trigger = true});
    // The tap reaction is the bath's component, which has to be given the rig it plays on.
    puppy->AddComponent<Bath::MoonpuffBath>()->anim = c.anim;
}

/// The bowl, the food in it (pressed to take a piece) and the piece on its way to the mouth.
void Bowl(Controller& c) {
    c.bolSprites = Numbered("bowl", 220, 120);
    // Sorting orders in the room run blanket 1, toy picture 2, bowl 3, food 4, puppy 5, ball 6,
    // bursts 30 and dragged piece 40, so the food lies over the bowl and the piece passes in front
    // of everything else.
    auto* bowl = Picture("Bowl", kit::InWorld(250, 660), 3, c.bolSprites[0]);
    c.bolPosition = &bowl->gameObject();
    c.foodSprites = Numbered("food", 170, 80);
    // The lower levels share the size and numbering of the full set, so one foodIndex finds the
    // same food at each level and the picture keeps its place when they are swapped.
    c.foodSpritesMedium = Numbered("food", 170, 80, "_medium");
    c.foodSpritesLow = Numbered("food", 170, 80, "_low");
    c.cookieSprites = Numbered("piece", 64, 64);
    c.food = Picture("Food", kit::InWorld(250, 618), 4, c.foodSprites[0]);
    // The box is set a little below the food's centre, towards the bowl, which gives the child a
    // larger area to press.
    kit::AddBody(c.food->gameObject(), {.shape = kit::BodyDef::Shape::Box, .size = {2.2f, 1.4f}, .offset = {0, -0.3f}});
    c.food->gameObject().AddComponent<PuppyFood>();

    c.dragging = Picture("Piece", {0, 0, 0}, 40, c.cookieSprites[0]);
    auto& piece = c.dragging->gameObject();
    // Piece and mouth are both triggers; the piece, being the one that moves, carries the
    // rigidbody, and Cookie is told when they meet or part.
    kit::AddBody(piece, {.shape = kit::BodyDef::Shape::Circle, .radius = 0.28f, .trigger = true, .rigidbody = true});
    piece.AddComponent<Cookie>();
    // Hidden until a press on the food takes a piece.
    piece.SetActive(false);
}

/// Toys: the ball in front, the rope, the frog and the horse take turns at one spot.
void Toys(Controller& c) {
    // One ball rig serves both basketball and football; isBasket keeps its default here and
    // depends on the toy chosen later.
    c.balls = Toy("Ball", "ball", kit::InWorld(690, 690), {1.3f, 1.3f}, 6);
    c.balls->gameObject().AddComponent<BallInteract>()->anim = c.balls;
    c.ropee = Toy("Rope", "rope", kit::InWorld(885, 690), {2.3f, 1.4f}, 4);
    auto* tennis = c.ropee->gameObject().AddComponent<TennisInteract>();
    tennis->anim = c.ropee;
    tennis->isRope = true;
    c.frog = Toy("Frog", "frog", kit::InWorld(885, 690), {1.8f, 1.7f}, 4);
    c.frog->gameObject().AddComponent<ToyInteract>()->anim = c.frog;
    c.horse = Toy("Horse", "horse", kit::InWorld(885, 690), {2.1f, 2.1f}, 4);
    c.horse->gameObject().AddComponent<ToyInteract>()->anim = c.horse;
}

// Has to run before Effects, because Bowl loads the cookieSprites from which the pour and the
// crumbs take their first picture.
void Room(Controller& c) {
    kit::Backdrop(kArt + "room.svg");

    // The blanket under the puppy; 0 and 5 are drawn upright and lie down turned.
    c.mantaSprites = Numbered("blanket", 460, 170);
    // Loaded at 170 x 460 in place of the flat 460 x 170, which would distort an upright drawing.
    c.mantaSprites[0] = Art("blanket_0", 170, 460);
    c.mantaSprites[5] = Art("blanket_5", 170, 460);
    c.manta = Picture("Blanket", kit::InWorld(520, 660), 1, c.mantaSprites[0]);
    // The room opens with blanket 0, one of the upright pair, so it starts turned: 170 x 460 then
    // covers 460 x 170 like the others.
    c.manta->transform().SetLocalRotation(90);
    c.toys = Picture("ToyPicture", kit::InWorld(885, 640), 2);

    Puppy(c);
    Bowl(c);
    Toys(c);
}

// Each effect starts from the values in Burst and changes only what differs, through the reference
// that settings() returns.
void Effects(Controller& c) {
    auto sheet = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
    // Pieces pour from above into the bowl.
    c.foodPart = Burst("FoodPour", kit::InWorld(250, 470), 14, c.cookieSprites[0]);
    auto& pour = c.foodPart->settings();
    pour.shape = engine::ParticleShape::Box;
    pour.boxSize = {0.9f, 0.1f};
    pour.startSpeed = {0.2f, 0.6f};
    pour.gravityModifier = 0.25f;
    pour.startLifetime = {0.55f, 0.7f};
    // Replaces the single burst of 14 with three of 5, so 15 pieces fall in a stream. The last
    // burst, at 0.3, must stay within the duration of 0.5; with lives of up to 0.7 the pour is
    // over after about a second.
    pour.bursts = {{0.f, 5}, {0.15f, 5}, {0.3f, 5}};
    pour.duration = 0.5f;

    // Crumbs of the food being eaten.
    c.eatParticles = Burst("Crumbs", kit::InWorld(520, 478), 12, c.cookieSprites[0]);
    c.eatParticles->settings().startSize = {0.12f, 0.22f};

    c.magic = Burst("Magic", kit::InWorld(520, 640), 26, sheet, kit::kSparkle);
    c.magic->settings().shape = engine::ParticleShape::Box;
    c.magic->settings().boxSize = {4.f, 1.2f};
    // Negative gravity makes the sparkles drift upwards.
    c.magic->settings().gravityModifier = -0.05f;
    c.magic->settings().startColor = engine::MinMaxColor(engine::Color::Hex(0xf4da40), engine::Color::Hex(0xff7fb6));
    auto* hearts = Burst("Hearts", {0, 0, 0}, 10, sheet, kit::kHeart);
    // The local position is set after parenting, so the hearts sit 0.5 above the centre of the
    // sparkles wherever those are.
    hearts->transform().SetParent(&c.magic->transform(), false);
    hearts->transform().SetLocalPosition({0, 0.5f, 0});

    // Little balls that bounce on the floor: every bounce is heard.
    c.basketballBouncing = Burst("BounceBalls", kit::InWorld(690, 560), 8, Art("mini_ball", 48, 48));
    auto& b = c.basketballBouncing->settings();
    // The balls live much longer than other bursts, which leaves time for several bounces.
    b.startLifetime = {2.4f, 2.8f};
    b.startSpeed = {3.f, 5.f};
    b.startSize = {0.3f, 0.42f};
    b.gravityModifier = 1.f;
    b.collisionEnabled = true;
    // Only the height matters, so x is 0. The floor lies slightly below the ball's own standing
    // point at 690.
    b.collisionFloor = kit::InWorld(0, 705).y;
    b.bounce = 0.65f;
    b.shape = engine::ParticleShape::Cone;
    b.coneAngle = 35;
    c.basketballBouncing->gameObject().AddComponent<BounceSound>()->particles = c.basketballBouncing;

    c.football = Burst("Confetti", kit::InWorld(690, 560), 30, sheet, kit::kPaper);
    auto& f = c.football->settings();
    // Widens the single frame set by Burst to the whole sheet, so each scrap gets a random
    // picture. The frame passed above still matters, since it switches the sheet on. The range
    // stops at 0.99 because 0.99 x 8 = 7.92 stays in the last frame.
    f.startFrame = {0.f, 0.99f};
    f.startColor = engine::MinMaxColor(engine::Color::Hex(0xff7fb6), engine::Color::Hex(0x9bcbeb));
    f.startLifetime = {1.f, 1.6f};
    f.startSpeed = {3.f, 5.5f};
    f.shape = engine::ParticleShape::Cone;
    f.coneAngle = 40;
}

void Tabs(Controller& c, engine::Transform* canvas) {
    auto* frame = ui::CreateRect("TabPanel", canvas, {130, 470}, kit::OnCanvas(1268, 430));
    // The marker first, so that it is drawn behind the tab it marks.
    auto* marker = kit::Image("Connector", &frame->transform(), {.art = kArt + "connector.svg", .size = {150, 112}, .position = {-14, 0}});
    c.connector = marker->rectTransform();
    // Holds nothing but the tab buttons, so that child i is tab i; the marker is therefore its
    // sibling and not its child.
    c.staticPanel = ui::CreateRect("Tabs", &frame->transform(), {130, 470}, {});
    // The rows are centred on the panel: from 171 in steps of 114 they lie at 171, 57, -57 and
    // -171. A fifth tab would need new values.
    kit::TabsDef tabs{.size = {100, 100}, .top = 171, .step = 114};
    for (const TabRow& row : kTabs) {
        tabs.names.push_back(row.name);
        tabs.icons.push_back(kArt + row.icon + ".svg");
    }
    // The callbacks hold a Ref, not the bare pointer, so a press that comes after the controller
    // is gone does nothing.
    engine::Ref<Controller> ref(&c);
    tabs.onTab = [ref](int i) {
        if (auto* cc = ref.get()) cc->ChangeState(i);
    };
    kit::Tabs(&c.staticPanel->transform(), tabs);
    kit::BackButton("Return", canvas, {.size = {112, 112}, .inset = {78, -78}, .onPress = [ref] {
                        if (auto* cc = ref.get()) cc->FakeBack();
                    }});
}

void ItemPanel(Controller& c, engine::Transform* canvas) {
    auto* panel = ui::CreateImage("ItemPanel", canvas, {170, 612}, kit::OnCanvas(1120, 438), kArt + "panel_items.svg");
    auto* items = ui::CreateRect("Items", &panel->transform(), {140, 576}, {});
    // Anchor and pivot are both at the top centre, so the column hangs from 16 below the panel's
    // top edge and a short tab leaves its space at the bottom.
    items->SetAnchors({0.5f, 1}, {0.5f, 1});
    items->SetPivot({0.5f, 1});
    items->SetAnchoredPosition({0, -16});
    auto* grid = items->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->spacing = {0, 8};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = {0.5f, 1};
    c.dynamicParent = items;
    // The grid gets no cell size here; the controller keeps one for each tab, as all tabs share
    // these buttons.
    c.bolCellSize = kTabs[size_t(States::Bol)].cell;
    c.foodCellSize = kTabs[size_t(States::Food)].cell;
    c.toysCellSize = kTabs[size_t(States::Toys)].cell;
    c.mantaCellSize = kTabs[size_t(States::Manta)].cell;
    for (int i = 0; i < kItems; ++i) {
        auto* b = CreateItemButton("Item" + std::to_string(i), &items->transform(), {136, 96}, {}, i);
        // Pictures and cells differ in shape, so without this they would be stretched: a 460 x 170
        // blanket in a 136 x 88 cell is drawn about 136 x 50.
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->preserveAspect = true;
        engine::Ref<Controller> ref(&c);
        // The button passes only its row; which item that means depends on the tab open at the
        // time.
        b->click->onClick.Add([ref, i] {
            if (auto* cc = ref.get()) cc->ChangeItem(i);
        });
    }
}

void Sounds(Controller& c) {
    using Clip = engine::AudioClipPtr Controller::*;
    // Pairs each controller field with its file name, so a new effect needs just one more row. Two
    // files, "magic" and "ball_kick", each serve two fields.
    const std::pair<Clip, const char*> effects[] = {
        {&Controller::eatSFX, "eat_munch"},       {&Controller::bolSFX, "bowl_clink"},
        {&Controller::foodSFX, "food_pour"},      {&Controller::toySFX, "toy_squeak"},
        {&Controller::ballSFX, "ball_kick"},      {&Controller::mantaSFX, "blanket_swish"},
        {&Controller::magicSFX, "magic"},         {&Controller::magicTennisBalls, "magic"},
        {&Controller::rope, "rope"},              {&Controller::stars, "stars_burst"},
        {&Controller::goal, "goal_cheer"},        {&Controller::supporters, "crowd_supporters"},
        {&Controller::footshoot, "ball_kick"},
    };
    for (auto [clip, name] : effects) c.*clip = services::LoadClip(std::string("Sounds/") + name);
    c.bouncing = {services::LoadClip("Sounds/ball_bounce"), services::LoadClip("Sounds/ball_bounce_low")};
    c.yummy = {services::LoadClip("Sounds/voice_yummy_1"), services::LoadClip("Sounds/voice_aww_1")};
    c.yummyTime = 3.f;
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    // The room's backdrop comes after the root: the room is built in that order.
    auto [root, c] = kit::Open<Controller>(def, {});
    Room(*c);
    Effects(*c);
    // Filled in the order of kToys, which must match the enum: the frog is 3 in both, and a
    // button's row is used as the toy's id.
    for (const char* toy : kToys) c->toysSprites.push_back(Art(toy, 120, 96));
    Sounds(*c);

    engine::Canvas* canvas = ui::CreateCanvas("TakeCareCanvas", 10, &root->transform());
    // The item panel comes before the tabs because later elements are drawn on top, and the marker
    // reaches over the panel's right edge.
    ItemPanel(*c, &canvas->transform());
    Tabs(*c, &canvas->transform());

    c->hand = kit::CanvasHintHand(&root->transform());
}

}  // namespace TakeCare
