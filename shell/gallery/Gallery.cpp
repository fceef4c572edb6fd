#include "shell/gallery/Gallery.h"

#include <cmath>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/PhysicsGallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace gallery {
namespace {

constexpr float kScreenW = 13.34f, kScreenH = 7.5f;  // world units seen by the main camera
const Color kPlum = Color::Hex(0x3b2a4a);

struct Entry {
    std::string name;
    GallerySection build;
};

std::vector<Entry>& Extra() {
    static std::vector<Entry> e;
    return e;
}

// ---- small helpers ---------------------------------------------------------------------------------

SpritePtr WhiteSquare() {
    static SpritePtr s = Sprite::Create(Texture::Create(4, 4, Color32(255, 255, 255, 255)), {0.5f, 0.5f}, 4.f);
    return s;  // 1 x 1 world unit
}

GameObject* Child(Transform* parent, const std::string& name, Vec2 at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition({at.x, at.y, 0});
    return g;
}

SpriteRenderer* Box(Transform* parent, const std::string& name, Vec2 at, Vec2 size, Color color, int order) {
    GameObject* g = Child(parent, name, at);
    g->transform().SetLocalScale({size.x, size.y, 1});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = WhiteSquare();
    r->color = color;
    r->sortingOrder = order;
    return r;
}

SpriteRenderer* Picture(Transform* parent, const std::string& name, const std::string& art, int px, Vec2 at, int order) {
    GameObject* g = Child(parent, name, at);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::Load(art, px, 0);
    r->sortingOrder = order;
    return r;
}

LineRenderer* Outline(Transform* parent, const std::string& name, Vec2 size, float width, Color color, int order) {
    GameObject* g = Child(parent, name, {0, 0});
    auto* l = g->AddComponent<LineRenderer>();
    l->useWorldSpace = false;
    l->loop = true;
    l->startWidth = l->endWidth = width;
    l->SetColors(color, color);
    float hx = size.x / 2, hy = size.y / 2;
    l->SetPositions({{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}});
    l->sortingOrder = order;
    return l;
}

// Turns its object at a steady rate.
class Spin : public Behaviour {
public:
    float degreesPerSecond = 45;
    void Update() override {
        transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * Time::deltaTime());
    }
};

// Moves its object round a circle about where it started.
class Orbit : public Behaviour {
public:
    float radius = 0.5f, turnsPerSecond = 0.5f;
    void Start() override { centre_ = transform().localPosition(); }
    void Update() override {
        float a = float(Time::time()) * turnsPerSecond * 2 * kPi;
        transform().SetLocalPosition(centre_ + Vec3{std::cos(a) * radius, std::sin(a) * radius, 0});
    }

private:
    Vec3 centre_;
};

// Emits a burst now and then.
class Bursts : public Behaviour {
public:
    int count = 25;
    float every = 1.f;
    void Start() override { system_ = GetComponent<ParticleSystem>(); }
    void Update() override {
        wait_ -= Time::deltaTime();
        if (wait_ > 0 || !system_) return;
        wait_ = every;
        system_->Emit(count);
    }

private:
    ParticleSystem* system_ = nullptr;
    float wait_ = 0;
};

// Shows what a camera rendered into its texture, read back every frame; the first read-back also goes
// through PNG and back into a second picture, so a broken codec shows at a glance.
class TextureMirror : public Behaviour {
public:
    Ref<Camera> camera;
    SpriteRenderer* live = nullptr;
    SpriteRenderer* throughPng = nullptr;
    void LateUpdate() override {
        Camera* cam = camera.get();
        if (!cam || !cam->targetTexture || !live) return;
        if (!pixels_) pixels_ = Texture::Create(cam->targetTexture->width(), cam->targetTexture->height());
        if (!cam->targetTexture->ReadPixels(*pixels_)) return;
        if (!live->sprite) live->sprite = Sprite::Create(pixels_, {0.5f, 0.5f}, float(pixels_->height()) / 1.3f);
        if (throughPng && !throughPng->sprite) {
            if (auto decoded = Texture::Decode(pixels_->EncodeToPNG()))
                throughPng->sprite = Sprite::Create(decoded, {0.5f, 0.5f}, float(decoded->height()) / 1.3f);
        }
    }

private:
    std::shared_ptr<Texture> pixels_;
};

// ---- the renderer's sections -----------------------------------------------------------------------

// Tint and alpha, mirroring, turning and scaling, and sorting order against creation order.
void SpritesSection(const GalleryCell& c) {
    Transform* t = c.root;
    Picture(t, "Star", "art/ui/star.svg", 96, {-1.0f, 0.9f}, 1);
    Picture(t, "StarTinted", "art/ui/star.svg", 96, {0.0f, 0.9f}, 1)->color = Color::Hex(0xe4002b);
    Picture(t, "StarFaded", "art/ui/star.svg", 96, {1.0f, 0.9f}, 1)->color = Color(1, 1, 1, 0.4f);
    Picture(t, "Hand", "art/ui/hand.svg", 90, {-1.0f, -0.3f}, 1);
    Picture(t, "HandFlipped", "art/ui/hand.svg", 90, {-0.2f, -0.3f}, 1)->flipX = true;
    auto* turned = Picture(t, "StarTurned", "art/ui/star.svg", 96, {0.9f, -0.2f}, 1);
    turned->transform().SetLocalScale({1.3f, 0.8f, 1});
    turned->gameObject().AddComponent<Spin>();
    // Created back to front, drawn front to back: the sorting order wins.
    Color fan[3] = {Color::Hex(0x40c1ac), Color::Hex(0xf4da40), Color::Hex(0xff7fb6)};
    for (int i = 0; i < 3; ++i) {
        auto* card = Picture(t, "Card" + std::to_string(i), "art/ui/card_back.svg", 70, {-0.6f + float(i) * 0.35f, -1.25f}, 10 - i);
        card->color = fan[i];
        card->transform().SetLocalRotation(15.f - 15.f * float(i));
    }
}

// Missing art draws the magenta checker instead of nothing.
void PlaceholderSection(const GalleryCell& c) {
    Picture(c.root, "MissingArt", "art/gallery/no_such_picture.svg", 160, {0, 0.35f}, 1);
    Picture(c.root, "StarBesideIt", "art/ui/star_plain.svg", 64, {0, -1.0f}, 1);
}

// A picture seen only inside a star mask, and a copy seen only outside it. Custom ranges keep the two
// masks to their own picture.
void MasksSection(const GalleryCell& c) {
    auto maskPair = [&](const std::string& name, float y, MaskInteraction how, int order) {
        auto* pic = Picture(c.root, name, "art/worlds/jungle.svg", 280, {0, y}, order);
        pic->maskInteraction = how;
        GameObject* m = Child(c.root, name + "Mask", {0.15f, y});
        m->AddComponent<Spin>()->degreesPerSecond = -30;
        auto* mask = m->AddComponent<SpriteMask>();
        mask->sprite = Sprites::Load("art/ui/star_plain.svg", 130, 0);
        mask->isCustomRangeActive = true;
        mask->backSortingOrder = order - 1;
        mask->frontSortingOrder = order;
    };
    maskPair("Inside", 0.8f, MaskInteraction::VisibleInsideMask, 5);
    maskPair("Outside", -0.85f, MaskInteraction::VisibleOutsideMask, 15);
}

// Gradients, tapering widths, a closed loop in local space that turns with its object.
void LinesSection(const GalleryCell& c) {
    GameObject* zig = Child(c.root, "ZigZag", {0, 0});
    auto* l = zig->AddComponent<LineRenderer>();
    l->useWorldSpace = false;
    l->startWidth = l->endWidth = 0.12f;
    l->colorGradient.colorKeys = {{Color::Hex(0xe4002b), 0}, {Color::Hex(0xf4da40), 0.5f}, {Color::Hex(0x407ec9), 1}};
    l->SetPositions({{-1.3f, 1.0f, 0}, {-0.65f, 1.4f, 0}, {0, 1.0f, 0}, {0.65f, 1.4f, 0}, {1.3f, 1.0f, 0}});

    GameObject* wave = Child(c.root, "Wave", {0, 0});
    auto* w = wave->AddComponent<LineRenderer>();
    w->useWorldSpace = false;
    w->startWidth = 0.3f;
    w->endWidth = 0.02f;
    w->SetColors(Color::Hex(0x046a38), Color::Hex(0x7fdc5a));  // opaque: overlapping joints would show
    std::vector<Vec3> pts;
    for (int i = 0; i <= 24; ++i) pts.push_back({-1.3f + float(i) * 2.6f / 24, 0.25f + 0.3f * std::sin(float(i) * 0.55f), 0});
    w->SetPositions(pts);

    GameObject* hex = Child(c.root, "Loop", {0, -0.95f});
    hex->AddComponent<Spin>()->degreesPerSecond = 40;
    auto* h = hex->AddComponent<LineRenderer>();
    h->useWorldSpace = false;
    h->loop = true;
    h->startWidth = h->endWidth = 0.1f;
    h->SetColors(Color::Hex(0xb79ce8), Color::Hex(0xff7fb6));
    std::vector<Vec3> ring;
    for (int i = 0; i < 6; ++i) ring.push_back({0.6f * std::cos(float(i) * kPi / 3), 0.6f * std::sin(float(i) * kPi / 3), 0});
    h->SetPositions(ring);
}

// A looping fountain from the particle sheet fading over its life, a world-space trail behind a
// moving emitter, and bursts from Emit.
void ParticlesSection(const GalleryCell& c) {
    SpritePtr sheet = Sprites::Load("art/ui/particles.svg", 256, 128);
    GameObject* fountain = Child(c.root, "Fountain", {-0.6f, -1.4f});
    auto* f = fountain->AddComponent<ParticleSystem>();
    f->sprite = sheet;
    ParticleSettings& s = f->settings();
    s.shape = ParticleShape::Cone;
    s.coneAngle = 12;
    s.startSpeed = MinMax(1.6f, 2.2f);
    s.startLifetime = 1.3f;
    s.startSize = MinMax(0.2f, 0.35f);
    s.gravityModifier = 0.1f;
    s.rateOverTime = 40;
    s.startColor = MinMaxColor(Color::Hex(0xff7fb6), Color::Hex(0xf4da40));
    s.colorOverLifetimeEnabled = true;
    s.colorOverLifetime = Gradient::TwoColors(Color::White(), Color(1, 1, 1, 0));
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    s.startFrame = MinMax(0.f, 0.99f);
    s.startRotation = MinMax(0.f, 360.f);
    f->Play();
    f->Simulate(1.2f);  // already flowing on the first frame

    GameObject* trail = Child(c.root, "Trail", {0.7f, 0.6f});
    auto* o = trail->AddComponent<Orbit>();
    o->radius = 0.5f;
    auto* tr = trail->AddComponent<ParticleSystem>();
    tr->settings().simulationSpace = ParticleSpace::World;
    tr->settings().startSpeed = 0.1f;
    tr->settings().startLifetime = 1.2f;
    tr->settings().rateOverTime = 40;
    tr->settings().startSize = 0.18f;
    tr->settings().startColor = Color::Hex(0x40c1ac);
    tr->settings().sizeOverLifetimeEnabled = true;

    GameObject* pop = Child(c.root, "Bursts", {0.8f, -0.9f});
    auto* b = pop->AddComponent<ParticleSystem>();
    b->sprite = Sprites::Load("art/ui/star_plain.svg", 64, 64);
    b->settings().playOnAwake = false;
    b->settings().shape = ParticleShape::Point;
    b->settings().startSpeed = MinMax(0.5f, 1.4f);
    b->settings().startLifetime = 1.0f;
    b->settings().startSize = 0.22f;
    b->settings().drag = 1.5f;
    b->settings().colorOverLifetimeEnabled = true;
    b->settings().colorOverLifetime = Gradient::TwoColors(Color::White(), Color(1, 1, 1, 0));
    pop->AddComponent<Bursts>()->every = 0.8f;
}

// A second camera renders a small scene far to the side into a texture; the texture is read back and
// shown (left), and the same pixels through PNG and back (right).
void RenderTextureSection(const GalleryCell& c) {
    GameObject* stage = GameObject::Create("TextureStage");
    stage->transform().SetPosition({100 + float(c.index) * 10, 0, 0});
    Box(&stage->transform(), "StageBack", {0, 0}, {2, 2}, Color::Hex(0xc8f4de), 0);
    auto* star = Picture(&stage->transform(), "StageStar", "art/ui/star.svg", 96, {0, 0}, 1);
    star->transform().SetLocalScale({1.4f, 1.4f, 1});
    star->gameObject().AddComponent<Spin>()->degreesPerSecond = 60;
    auto* ring = Outline(&stage->transform(), "StageFrame", {1.8f, 1.8f}, 0.08f, Color::Hex(0x0033a0), 2);
    (void)ring;

    GameObject* camObj = Child(&stage->transform(), "TextureCamera", {0, 0});
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 1;
    cam->backgroundColor = Color::Hex(0x041e42);
    cam->targetTexture = std::make_shared<RenderTexture>(192, 192);

    GameObject* shown = Child(c.root, "TextureShown", {-0.75f, 0.2f});
    auto* mirror = shown->AddComponent<TextureMirror>();
    mirror->camera = cam;
    mirror->live = shown->AddComponent<SpriteRenderer>();
    mirror->throughPng = Child(c.root, "TextureThroughPng", {0.75f, 0.2f})->AddComponent<SpriteRenderer>();
    Outline(c.root, "ShownFrame", {3.0f, 1.6f}, 0.04f, kPlum, 3)->transform().SetLocalPosition({0, 0.2f, 0});
}

// Screen and world points agree both ways: a world ring sits where the screen square was placed from
// the converted point, and a screen-space bar is drawn over a world sprite of higher order.
void ConversionSection(const GalleryCell& c) {
    Camera* cam = Camera::main();
    for (int i = 0; i < 3; ++i) {
        Vec2 local{-0.9f + 0.9f * float(i), 0.6f};
        Vec2 world = c.root->TransformPoint(local);
        auto* ring = Child(c.root, "WorldRing" + std::to_string(i), local)->AddComponent<LineRenderer>();
        ring->useWorldSpace = false;
        ring->loop = true;
        ring->startWidth = ring->endWidth = 0.06f;
        ring->SetColors(kPlum, kPlum);
        std::vector<Vec3> pts;
        for (int k = 0; k < 16; ++k) pts.push_back({0.28f * std::cos(float(k) * kPi / 8), 0.28f * std::sin(float(k) * kPi / 8), 0});
        ring->SetPositions(pts);
        if (!cam) continue;
        Vec3 screen = cam->WorldToScreenPoint({world.x, world.y, 0});
        // Screen points have their origin at the bottom left, reference pixels at the top left.
        auto* square = Child(c.root, "ScreenSquare" + std::to_string(i), local)->AddComponent<ColorRect>();
        square->rect = Rect(screen.x - 12, float(RenderContext::kReferenceHeight) - screen.y - 12, 24, 24);
        square->color = Color::Hex(0xed8b00);
        Vec3 back = cam->ScreenToWorldPoint(screen);
        Box(c.root, "BackToWorld" + std::to_string(i), c.root->InverseTransformPoint({back.x, back.y}), {0.34f, 0.34f},
            Color::Hex(0x041e42), 50);  // a dark rim round the square when both agree
    }
    Box(c.root, "WorldUnderBar", {0, -0.7f}, {2.4f, 0.8f}, Color::Hex(0x009639), 1000);
    if (cam) {
        Vec2 w = c.root->TransformPoint({0, -0.7f});
        Vec3 a = cam->WorldToScreenPoint({w.x, w.y, 0});
        auto* bar = Child(c.root, "ScreenBar", {0, -0.7f})->AddComponent<ColorRect>();
        bar->rect = Rect(a.x - 40, float(RenderContext::kReferenceHeight) - a.y - 60, 80, 120);
        bar->color = Color(0.89f, 0, 0.17f, 0.85f);
    }
}

// ---- layout ------------------------------------------------------------------------------------------

std::vector<Entry> Sections() {
    std::vector<Entry> all = {
        {"Sprites", SpritesSection},       {"Placeholder", PlaceholderSection},
        {"Masks", MasksSection},           {"Lines", LinesSection},
        {"Particles", ParticlesSection},   {"RenderTexture", RenderTextureSection},
        {"Conversions", ConversionSection},
        // Inset, so that the walls leave the cell's border showing.
        {"Physics", [](const GalleryCell& c) { BuildPhysicsSection(c.root, {c.size.x - 0.2f, c.size.y - 0.2f}); }},
    };
    for (auto& e : Extra()) all.push_back(e);
    return all;
}

// A pastel card for the cell and an outline; the section's name is written on it by Titles().
void Frame(const GalleryCell& cell) {
    static const Color pastels[] = {Color::Hex(0xffd1e6), Color::Hex(0xc8f4de), Color::Hex(0xe0d0ff),
                                    Color::Hex(0xfff3a8), Color::Hex(0xd6ecfa)};
    Vec2 inner{cell.size.x - 0.12f, cell.size.y - 0.12f};
    Box(cell.root, "Card", {0, 0}, inner, pastels[cell.index % 5], -100);
    Outline(cell.root, "Border", inner, 0.05f, kPlum, -99);
}

// One canvas over the grid with each section's name in the top-left corner of its cell.
void Titles(const std::vector<Entry>& sections, const std::vector<Rect>& cells) {
    Canvas* canvas = ui::CreateCanvas("GalleryTitles", 50);
    for (size_t i = 0; i < sections.size(); ++i) {
        const Rect& r = cells[i];
        // Canvas units have y up from the bottom left; the cell rectangles are top-left based.
        Vec2 topLeft{r.x + 14, float(RenderContext::kReferenceHeight) - r.y - 10};
        Text* t = ui::CreateText("Title" + sections[i].name, &canvas->transform(), {r.w - 28, 30},
                                     topLeft, sections[i].name, 22, TextAnchor::UpperLeft);
        t->rectTransform()->SetAnchors({0, 0}, {0, 0});
        t->rectTransform()->SetPivot({0, 1});
        t->rectTransform()->SetAnchoredPosition(topLeft);
        t->color = kPlum;
    }
}

void Build(Scene) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color::Hex(0x9bcbeb);

    std::vector<Entry> sections = Sections();
    int n = int(sections.size());
    // Sections are laid out for a cell of about 3.3 x 3.7 units; smaller cells shrink them. The grid
    // with the largest cells wins, the fewer columns on a tie.
    auto scaleFor = [n](int c) {
        const int r = (n + c - 1) / c;
        return std::min(kScreenW / float(c) / 3.335f, kScreenH / float(r) / 3.75f);
    };
    int cols = 4;
    for (int c = 5; c <= 6; ++c)
        if (scaleFor(c) > scaleFor(cols) + 1e-4f) cols = c;
    int rows = (n + cols - 1) / cols;
    float cw = kScreenW / float(cols), ch = kScreenH / float(rows);
    float scale = scaleFor(cols);
    std::vector<Rect> cells;
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Vec2 centre{-kScreenW / 2 + cw * (float(col) + 0.5f), kScreenH / 2 - ch * (float(row) + 0.5f)};
        GameObject* root = GameObject::Create(sections[size_t(i)].name);
        root->transform().SetPosition({centre.x, centre.y, 0});
        root->transform().SetLocalScale({scale, scale, 1});
        GalleryCell cell;
        cell.root = &root->transform();
        cell.size = {cw / scale, ch / scale};
        cell.index = i;
        float ppu = float(RenderContext::kReferenceHeight) / kScreenH;
        cell.screenRect = Rect((centre.x - cw / 2 + kScreenW / 2) * ppu, (kScreenH / 2 - centre.y - ch / 2) * ppu, cw * ppu, ch * ppu);
        Frame(cell);
        sections[size_t(i)].build(cell);
        cells.push_back(cell.screenRect);
    }
    Titles(sections, cells);
}

}  // namespace

void AddGallerySection(std::string name, GallerySection build) {
    // Registering the scenes again (a second game booted in one process) replaces a section, not repeats it.
    for (auto& section : Extra())
        if (section.name == name) {
            section.build = std::move(build);
            return;
        }
    Extra().push_back({std::move(name), std::move(build)});
}

void RegisterGallery() { SceneManager::Register("Gallery", Build); }

}  // namespace gallery
