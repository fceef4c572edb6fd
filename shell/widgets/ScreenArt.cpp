/*
 * Turns world positions into reference pixels and draws sprites, outlined text, jointed figures
 * and confetti through a painter built afresh for each draw. Every drawing and hit test goes
 * through the one matrix of WorldToPixels, so what is seen and what is tapped stay aligned. A
 * label and a figure keep state between frames: text is rasterised on the first draw after a
 * change, and a figure's queued animation takes over inside its draw. A figure must be loaded
 * before it shows anything, and its slots refer to bones by index. TapButton takes its area from a
 * SpriteView on the same object when it has no size of its own.
 */
#include "shell/widgets/ScreenArt.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/render/Svg.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"

namespace widgets {

using engine::Affine;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// The negative y scale turns y up into y down, and the offset moves the origin to the top left.
// World (1, 1) becomes pixel (667 + 100, 375 - 100) = (767, 275).
Affine WorldToPixels() {
    return {kPixelsPerUnit, 0, 0, -kPixelsPerUnit, engine::RenderContext::kReferenceWidth / 2.f,
            engine::RenderContext::kReferenceHeight / 2.f};
}

Vec2 WorldToScreen(Vec3 world) { return WorldToPixels().Apply(world.xy()); }

Vec3 ScreenToWorld(Vec2 screen) { return Vec3(WorldToPixels().Inverse().Apply(screen)); }

namespace {
engine::Painter PainterFor(engine::RenderContext& ctx) {
    engine::Painter p;
    p.renderer = ctx.renderer();
    p.worldToPixels = WorldToPixels();
    return p;
}

// An empty first rectangle gives way to the second, so a running union can start from a default
// Rect without pulling in the corner (0, 0). {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30,
// 15}.
Rect Union(const Rect& a, const Rect& b) {
    if (a.w <= 0 && a.h <= 0) return b;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A text field that may be missing or null.
std::string Str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// A value of the wrong type counts as missing: "3" in quotes gives the fallback.
float Num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
}  // namespace

// --- SpriteView ----------------------------------------------------------------------------------------

void SpriteView::Draw(engine::RenderContext& ctx) {
    if (!sprite || fillAmount <= 0.f) return;
    auto painter = PainterFor(ctx);
    if (fillAmount >= 1.f) {
        painter.DrawSprite(*sprite, transform().LocalToWorld(), color);
        return;
    }
    // A horizontal cut: the left part of the sprite, drawn where it would be drawn whole.
    engine::Sprite part = *sprite;
    // At least one pixel wide, so a tiny fill still shows and the division below never meets zero.
    part.rect.w = std::max(1.f, std::floor(sprite->rect.w * fillAmount));
    // The pivot is a fraction of the width, so it grows as the width shrinks. A 200 pixel sprite
    // at fill 0.25 becomes 50 wide, and its pivot 0.5 becomes 2.0, still 100 pixels from the left
    // edge.
    part.pivot = {sprite->pivot.x * sprite->rect.w / part.rect.w, sprite->pivot.y};
    painter.DrawSprite(part, transform().LocalToWorld(), color);
}

// The whole sprite counts, whatever fillAmount cuts away. Without a sprite the rectangle is
// centred on the object and follows its scale but not its rotation: 80 x 40 at scale 2 gives 160 x
// 80.
std::optional<Rect> SpriteView::ScreenRect() const {
    Affine m = WorldToPixels() * transform().LocalToWorld();
    if (sprite) return engine::PixelBounds(*sprite, m);
    if (hitSizePx.x <= 0 || hitSizePx.y <= 0) return std::nullopt;
    Vec2 c = m.Apply({0, 0});
    float sx = std::hypot(m.a, m.b) / kPixelsPerUnit, sy = std::hypot(m.c, m.d) / kPixelsPerUnit;
    return Rect{c.x - hitSizePx.x * sx / 2, c.y - hitSizePx.y * sy / 2, hitSizePx.x * sx, hitSizePx.y * sy};
}

// --- TextLabel -----------------------------------------------------------------------------------------

void TextLabel::SetText(const std::string& text) {
    // Height and colours are not compared here: they are read when the text is rasterised, so set
    // them before the first draw of a new text.
    if (text == text_ && sprite_) return;
    text_ = text;
    dirty_ = true;
}

void TextLabel::Draw(engine::RenderContext& ctx) {
    if (dirty_) {
        // Cleared before rasterising, so a text that fails to render is not tried again on each
        // frame.
        dirty_ = false;
        sprite_.reset();
        outline_.reset();
        if (!text_.empty()) {
            engine::text::TextSettings t;
            t.fontSize = int(heightPx);
            t.bold = true;
            t.richText = false;
            t.align = engine::text::HorizontalAlign::Center;
            t.color = fill;
            if (auto tex = engine::text::RenderText(text_, t)) sprite_ = engine::Sprite::Create(tex, {0.5f, 0.5f}, kPixelsPerUnit);
            t.color = outline;
            if (auto tex = engine::text::RenderText(text_, t)) outline_ = engine::Sprite::Create(tex, {0.5f, 0.5f}, kPixelsPerUnit);
        }
    }
    if (!sprite_) return;
    auto painter = PainterFor(ctx);
    Affine m = transform().LocalToWorld();
    if (outline_) {
        // A thick rounded outline: the text in plum, stamped around the letters.
        float r = std::max(2.f, heightPx * 0.08f) / kPixelsPerUnit;
        // Twelve stamps, 30 degrees apart. At 64 pixels of height the radius is 5.12 pixels, or
        // 0.0512 units. The offset stands left of the object's matrix, so the object's scale does
        // not widen it.
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * 6.2831853f / 12.f;
            painter.DrawSprite(*outline_, Affine::TRS({r * std::cos(a), r * std::sin(a)}, 0, {1, 1}) * m, Color::White());
        }
    }
    // Drawn last, to lie over the stamps. The tint is white because the colour is already in the
    // texture.
    painter.DrawSprite(*sprite_, m, Color::White());
}

// Empty until the first draw has made the sprite. The outline's overhang is not counted.
std::optional<Rect> TextLabel::ScreenRect() const {
    if (!sprite_) return std::nullopt;
    return engine::PixelBounds(*sprite_, WorldToPixels() * transform().LocalToWorld());
}

// --- RigFigure -----------------------------------------------------------------------------------------

bool RigFigure::Load(const std::string& skeletonPath) {
    // Emptied first, so that a failed load leaves no bones and Draw shows nothing.
    bones_.clear();
    slots_.clear();
    attachments_.clear();
    auto text = engine::resources::LoadText(skeletonPath);
    // Parsing without exceptions yields a discarded value for bad input, and the empty string
    // standing in for a missing file ends the same way.
    nlohmann::json j = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (!text || j.is_discarded() || !j.contains("bones")) {
        engine::Log::Error("Rig not found or unreadable: " + skeletonPath);
        return false;
    }
    width_ = Num(j, "width", 0.f);
    height_ = Num(j, "height", 0.f);
    // Searches just the bones read so far, so a parent must come before its children in the file.
    // A name not found gives -1, which makes the bone a root.
    auto boneIndex = [&](const std::string& n) {
        for (size_t i = 0; i < bones_.size(); ++i)
            if (bones_[i].name == n) return int(i);
        return -1;
    };
    for (auto& b : j["bones"]) {
        Bone bone;
        bone.name = Str(b, "name");
        bone.parent = boneIndex(Str(b, "parent"));
        bone.x = Num(b, "x", 0.f);
        bone.y = Num(b, "y", 0.f);
        bone.rotation = Num(b, "rotation", 0.f);
        bone.sx = Num(b, "scaleX", 1.f);
        bone.sy = Num(b, "scaleY", 1.f);
        bones_.push_back(bone);
    }
    if (j.contains("attachments"))
        for (auto& [name, a] : j["attachments"].items()) {
            Attachment at;
            at.name = name;
            at.image = Str(a, "image");
            at.x = Num(a, "x", 0.f);
            at.y = Num(a, "y", 0.f);
            at.w = Num(a, "width", 0.f);
            at.h = Num(a, "height", 0.f);
            if (a.contains("pivot") && a["pivot"].size() == 2) at.pivot = {a["pivot"][0].get<float>(), a["pivot"][1].get<float>()};
            attachments_.push_back(at);
        }
    // Read after the bones, because each slot's bone name is resolved to an index here. The order
    // in the file is the drawing order, later slots on top.
    if (j.contains("slots"))
        for (auto& s : j["slots"])
            slots_.push_back({Str(s, "name"), boneIndex(Str(s, "bone")), Str(s, "attachment")});
    return true;
}

// The track is ignored. Setting the name that is already playing still restarts its clock and
// drops the queued one.
void RigFigure::SetAnimation(int, const std::string& name, bool loop) {
    current_ = name;
    loop_ = loop;
    queued_.clear();
    startedAt_ = engine::Time::time();
}

// There is one place in the queue, so a later call replaces an earlier one. With nothing playing,
// the animation starts at once.
void RigFigure::AddAnimation(int, const std::string& name, bool loop, float) {
    if (current_.empty()) return SetAnimation(0, name, loop);
    queued_ = name;
    queuedLoop_ = loop;
}

// The name is not checked here. An empty or unknown attachment makes Draw skip the slot, which
// hides that part.
void RigFigure::SetAttachment(const std::string& slot, const std::string& attachment) {
    for (auto& s : slots_)
        if (s.name == slot) s.attachment = attachment;
}

// Takes seconds since the animation began and answers in rig pixels. The hop is the upper half of
// a sine, up to 40 pixels high about every 0.7 seconds. The tilt starts within 8 and fades, to
// about 1.1 at most after one second. Any other name breathes.
Affine RigFigure::Motion(double t) const {
    if (current_ == "ok" || current_ == "happy" || current_ == "NS_ok" || current_ == "NS_happy") {
        float hop = float(std::max(0.0, std::sin(t * 9.0))) * 40.f;
        return Affine::TRS({0, hop}, 0, {1, 1});
    }
    if (current_ == "wrong" || current_ == "NS_wrong") {
        float tilt = float(std::sin(t * 14.0) * std::exp(-t * 2.0)) * 8.f;
        return Affine::TRS({0, 0}, tilt, {1.03f, 0.97f});
    }
    // Idle: a slow breath.
    float breath = 1.f + 0.015f * float(std::sin(t * 2.5));
    // Width shrinks as height grows, so the figure keeps its area.
    return Affine::TRS({0, 0}, 0, {1.f / breath, breath});
}

void RigFigure::Draw(engine::RenderContext& ctx) {
    if (bones_.empty()) return;
    double t = engine::Time::time() - startedAt_;
    // A one-shot motion lasts a second, then the queued animation takes over.
    if (!loop_ && t > 1.0 && !queued_.empty()) {
        // Copied because SetAnimation takes the name by reference and clears queued_.
        std::string next = queued_;
        bool l = queuedLoop_;
        SetAnimation(0, next, l);
        t = 0;
    }
    std::vector<Affine> world(bones_.size());
    // One pass is enough: Load gives each bone a parent with a smaller index, so the parent's
    // matrix is ready.
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Bone& b = bones_[i];
        Affine local = Affine::TRS({b.x, b.y}, b.rotation, {b.sx, b.sy});
        world[i] = b.parent >= 0 ? world[size_t(b.parent)] * local : local;
    }
    // Rig units are pixels; the figure stands on its object's position.
    float s = scale / kPixelsPerUnit;
    // Read from right to left: the motion in rig pixels, then the scale to units, then the object.
    // At scale 1 a hop of 40 pixels lifts the figure 0.4 units.
    Affine base = transform().LocalToWorld() * Affine::TRS({0, 0}, 0, {s, s}) * Motion(t);
    auto painter = PainterFor(ctx);
    Rect bounds;
    for (const Slot& slot : slots_) {
        if (slot.bone < 0 || slot.attachment.empty()) continue;
        auto it = std::find_if(attachments_.begin(), attachments_.end(),
                               [&](const Attachment& a) { return a.name == slot.attachment; });
        if (it == attachments_.end() || it->image.empty()) continue;
        // Rasterised at its size on screen; pixels per unit = scale keeps its local size in rig pixels.
        auto sprite = engine::Sprites::Load(it->image, int(it->w * scale), int(it->h * scale), {it->pivot, scale});
        Affine toPixelsSprite = base * world[size_t(slot.bone)] * Affine::TRS({it->x, it->y}, 0, {1, 1});
        painter.DrawSprite(*sprite, toPixelsSprite, Color::White());
        bounds = Union(bounds, engine::PixelBounds(*sprite, WorldToPixels() * toPixelsSprite));
    }
    if (bounds.w > 0) engine::RecordDrawn(&gameObject(), bounds);
}

// The extent depends on the parts drawn, so Draw records it instead.
std::optional<Rect> RigFigure::ScreenRect() const { return std::nullopt; }

// --- TapButton -----------------------------------------------------------------------------------------

Rect TapButton::Area() const {
    // With no usable size and no rectangle from a SpriteView, the code falls through to sizePx as
    // it stands. A size of 100 x 60 at the world's origin covers x 617 to 717 and y 345 to 405;
    // the object's scale does not change it.
    if (sizePx.x <= 0 || sizePx.y <= 0)
        if (auto* v = gameObject().GetComponent<SpriteView>())
            if (auto r = v->ScreenRect()) return *r;
    Vec2 c = WorldToScreen(transform().position());
    return {c.x - sizePx.x / 2, c.y - sizePx.y / 2, sizePx.x, sizePx.y};
}

// Answers on the frame of the press, so sliding onto the button with the mouse held does nothing.
void TapButton::Update() {
    if (!interactable || !onClick || !engine::Input::GetMouseButtonDown(0)) return;
    if (Area().Contains(engine::Input::pointerPosition())) onClick();
}

// --- Confetti ------------------------------------------------------------------------------------------

Confetti::Confetti() {
    auto& s = sim.settings;
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 2.5f;
    s.rateOverTime = 90.f;
    s.bursts = {{0.f, 40}};
    s.startLifetime = {3.f, 4.5f};
    s.startSpeed = {0.2f, 3.5f};
    s.startSize = {0.22f, 0.4f};
    s.startRotation = {0.f, 360.f};
    s.angularVelocity = {-220.f, 220.f};
    s.startColor = {Color::White()};  // the sheet is already coloured
    s.gravityModifier = 0.05f;
    s.shape = engine::ParticleShape::Box;
    s.boxSize = {13.f, 0.2f};
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    s.startFrame = {0.f, 0.5f};
    // One run emits about 90 x 2.5 + 40 = 265 pieces, which stays below this limit.
    s.maxParticles = 400;
    sheet_ = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
}

void Confetti::Play() {
    sim.Stop(true);
    sim.Play();
}

// The simulation advances here, so it stands still while not drawn, and a second draw in one frame
// would step it twice.
void Confetti::Draw(engine::RenderContext& ctx) {
    Affine emitter = transform().LocalToWorld();
    sim.Step(engine::Time::deltaTime(), emitter);
    PainterFor(ctx).DrawParticles(sim, sheet_.get(), emitter);
}

}  // namespace widgets
