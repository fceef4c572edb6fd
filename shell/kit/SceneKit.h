#pragma once
// The scene kit: what activity scenes are made of, described by small definition structs and made by
// one factory each, so a builder reads as a list of parts and their numbers. Every factory adds in the
// order a hand-written builder would (object, then its components), so object numbering, and with it
// the particles' seeds, stays what the scene has always drawn.
//
//     auto [root, c] = kit::Open<Controller>(def, {.backdrop = "art/worlds/salon.svg"});
//     kit::Sprite("Board", &root->transform(), {.art = kArt + "board.svg", .w = 600, .h = 400, .order = 1});
#include <functional>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSim.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"

class Hand;
namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace kit {

/// The ink of text and outlines on the game's light panels.
inline constexpr engine::Color kInk = engine::Color::Hex(0x3b2a4a);
/// How many cards the collection holds.
inline constexpr int kCardCount = 86;
/// The cards' pictures, in the order their numbers are saved.
std::vector<std::string> CardArt();

/// A point of the 1334 x 750 reference screen (pixels, origin top left, as a layout is drawn) as a
/// position from the canvas's centre.
inline engine::Vec2 OnCanvas(float x, float y) { return {x - 667.f, 375.f - y}; }
/// The same point in world units (100 pixels each, the screen's centre at 0).
inline engine::Vec3 InWorld(float x, float y) { return {(x - 667.f) / 100.f, (375.f - y) / 100.f, 0}; }

/// A picture on an object.
struct SpriteDef {
    std::string art;  ///< resource path; empty: no picture yet (the controller sets it later)
    int w = 0, h = 0;  ///< pixels; 0 keeps the art's own size (one 0 keeps its aspect ratio)
    int order = 0;     ///< sortingOrder
    engine::SpriteOptions options{};
    int layer = 0;     ///< sortingLayer
};

engine::SpriteRenderer* AddSprite(engine::GameObject& g, const SpriteDef& def);
/// The same with a picture already loaded (a content table's row, a shared sheet).
engine::SpriteRenderer* AddSprite(engine::GameObject& g, engine::SpritePtr sprite, int order);
/// A new object under parent, at its local position, carrying the picture.
engine::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent, const SpriteDef& def,
                               engine::Vec3 at = {});
/// A new empty object under parent at its local position.
engine::GameObject* Part(const std::string& name, engine::Transform* parent, engine::Vec3 at = {});
/// Colours the object's own picture, or when it has none the first one among its active children
/// (a pressed button greys, a release whitens it again).
void Tint(engine::GameObject& g, engine::Color colour);

/// A mask that shows the pictures drawn VisibleInsideMask only inside its art.
struct MaskDef {
    std::string art;
    int w = 0, h = 0;
    /// Masks only sortingOrders in (back, front]; without a range it masks every order.
    bool range = false;
    int back = 0, front = 0;
};

engine::SpriteMask* AddMask(engine::GameObject& g, const MaskDef& def);

/// The particle sheet every activity shares: paper, dot, triangle, streamer, sparkle, star, heart,
/// bubble, left to right and top to bottom.
enum SheetFrame { kPaper, kDot, kTriangle, kStreamer, kSparkle, kStar, kHeart, kBubble };
/// startFrame of one frame of the sheet.
constexpr float FrameOf(SheetFrame f) { return float(f) / 8.f; }

/// A particle system. `settings` starts as the shared sheet's: world space, 4 x 2 frames, sizes
/// shrinking over a particle's life, not playing on awake.
struct ParticleDef {
    engine::ParticleSettings settings = SheetSettings();
    int order = 0;
    /// Empty draws soft dots.
    std::string sheet = "art/ui/particles.svg";
    int layer = 0;  ///< sortingLayer
    /// A picture of its own, used instead of `sheet` when set.
    engine::SpritePtr sprite;

    static engine::ParticleSettings SheetSettings();
    /// A burst that only Emit fills: not looping, not playing on awake, nothing over time; the rest
    /// as a new system has it.
    static engine::ParticleSettings BurstSettings();
};

engine::ParticleSystem* AddParticles(engine::GameObject& g, const ParticleDef& def);
engine::ParticleSystem* Particles(const std::string& name, engine::Transform* parent, const ParticleDef& def,
                                  engine::Vec3 at = {});

/// A body: an optional rigidbody and one collider.
struct BodyDef {
    enum class Shape { None, Box, Circle };
    Shape shape = Shape::None;
    engine::Vec2 size{1, 1};  ///< box, in world units
    float radius = 0.5f;      ///< circle
    engine::Vec2 offset{};
    bool trigger = false;
    /// Adds a rigidbody of this type first (a kinematic one takes part in triggers without falling).
    bool rigidbody = false;
    engine::RigidbodyType2D type = engine::RigidbodyType2D::Kinematic;
    bool freezeRotation = false;
    /// Keeps the size (box) or radius (circle) the collider takes from the object's picture.
    bool fitPicture = false;
};

/// The collider (null for Shape::None); the rigidbody, when asked for, is added before it.
engine::Collider2D* AddBody(engine::GameObject& g, const BodyDef& def);

/// A label whose text follows the child's language: `key` is its entry in the label table.
struct LabelDef {
    std::string key;
    engine::Vec2 size{300, 60};
    engine::Vec2 position{};
    int fontSize = 32;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};

engine::Text* Label(const std::string& name, engine::Transform* parent, const LabelDef& def);
/// Makes an existing text follow the child's language.
void Translate(engine::Text& text, const std::string& key);

/// A button on the canvas.
struct ButtonDef {
    std::string art;
    engine::Vec2 size{120, 120};
    engine::Vec2 position{};
    engine::Color color = engine::Color::White();
    /// Called on a press, after the click sound when `click` is set.
    std::function<void()> onPress;
    bool click = true;
};

engine::Button* Button(const std::string& name, engine::Transform* parent, const ButtonDef& def);

/// A picture on the canvas.
struct ImageDef {
    std::string art;  ///< resource path; empty: a flat colour
    engine::Vec2 size{100, 100};
    engine::Vec2 position{};
    engine::Color color = engine::Color::White();
    /// Off for decoration, so a press reaches what lies under the picture.
    bool raycast = false;
};

engine::Image* Image(const std::string& name, engine::Transform* parent, const ImageDef& def);

/// Bold text on a panel: it shrinks to fit (down to half its size) rather than spill over, and takes
/// no taps meant for the panel's buttons.
struct PanelTextDef {
    engine::Vec2 size{300, 60};
    engine::Vec2 position{};
    int fontSize = 32;
    engine::Color color = kInk;
    bool wrap = true;
};

engine::Text* PanelText(const std::string& name, engine::Transform* parent, const PanelTextDef& def);
/// The same on one line, for the panels laid out by size and position.
engine::Text* PanelText(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 position,
                        int fontSize, engine::Color color);
/// A decoration picture on a panel (it takes no taps meant for the panel's buttons).
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 position,
                       const std::string& art);

/// The menu click every button of the game makes.
void Click();

/// The one back control of every room: the orange arrow held in the top left corner, however wide
/// the screen is.
struct BackDef {
    engine::Vec2 size{96, 96};
    engine::Vec2 inset{60, -54};  ///< its centre from the canvas's top left corner
    std::string art = "art/ui/btn_back.svg";
    std::function<void()> onPress;
    bool click = false;
};

engine::Button* BackButton(const std::string& name, engine::Transform* canvas, const BackDef& def);

/// A column of tab buttons, the first at the top, each pressing `onTab` with its index.
struct TabsDef {
    std::vector<std::string> names;  ///< one per tab
    std::vector<std::string> icons;  ///< art of each tab
    engine::Vec2 size{112, 112};
    float top = 0;   ///< y of the first tab
    float step = 112;
    std::function<void(int)> onTab;
    bool click = false;
};

std::vector<engine::Button*> Tabs(engine::Transform* parent, const TabsDef& def);

/// A list that scrolls up and down inside a masked view: one column of cells from the top.
struct ScrollListDef {
    engine::Vec2 view{222, 702};
    engine::Vec2 position{};  ///< the view's, in its parent
    engine::Vec2 content{222, 700};
    engine::Vec2 cell{100, 100};
    engine::Vec2 spacing{};
    float paddingTop = 0, paddingBottom = 0;
};

/// The content the cells go into (its grid lays them out); the view is its parent.
engine::RectTransform* ScrollList(const std::string& name, engine::Transform* parent, const ScrollListDef& def);

/// The host pet, standing in the world.
struct HostDef {
    engine::Vec3 position{};
    float scale = 1;
    std::string animation = "idle";
    int order = 5;
    std::string name = "Puff";
    std::string skeleton = "art/characters/puff/skeleton.json";
};

engine::SkeletonAnimation* Host(const HostDef& def, engine::Transform* parent = nullptr);

/// The figure plays `animation` once, then idles again (a host's answer to a move). Null does nothing.
void PlayOnce(engine::SkeletonAnimation* figure, const std::string& animation);

/// The opening every activity scene shares.
struct Opening {
    /// Art of the backdrop that covers the screen, whatever its shape; empty: none.
    std::string backdrop;
    int backdropLayer = 0;
    /// Name of the root object that carries the controller; empty: the scene's name.
    std::string root;
    /// Wired before Awake: the root starts inactive and the builder activates it when done.
    bool inactive = false;
    std::string tag;
};

/// The backdrop on its own object, below everything (sortingOrder -100).
engine::SpriteRenderer* Backdrop(const std::string& art, int layer = 0);

template <class C>
struct Opened {
    engine::GameObject* root;
    C* controller;
};

/// The services' root (a scene opened straight from the command line needs it too), the backdrop,
/// the root object and its controller, filled from the activity's definition.
template <class C>
Opened<C> Open(const activity::Definition& def, const Opening& opening) {
    services::EnsureRoot();
    if (!opening.backdrop.empty()) Backdrop(opening.backdrop, opening.backdropLayer);
    auto* root = engine::GameObject::Create(opening.root.empty() ? def.scene : opening.root);
    if (!opening.tag.empty()) root->tag = opening.tag;
    if (opening.inactive) root->SetActive(false);
    auto* controller = root->AddComponent<C>();
    activity::Apply(def, *controller);
    return {root, controller};
}

/// The hint hand standing in the world, its fingertip on the point it shows; starts hidden.
Hand* HintHand(int order = 50, engine::Transform* parent = nullptr);
/// The hint hand on a canvas of its own ("HandCanvas", drawn at `order` over the room's UI): it points
/// with its fingertip and never takes the press meant for what lies under it; starts hidden.
Hand* CanvasHintHand(engine::Transform* parent, int order = 20);

/// Sprites numbered from 0: `stem` + "0.svg", "1.svg"... (or with the digits `width` wide, "00.svg").
std::vector<engine::SpritePtr> Numbered(const std::string& stem, int count, int w, int h, int width = 1,
                                        const std::string& suffix = ".svg");

}  // namespace kit
