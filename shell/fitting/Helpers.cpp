/*
 * Scene behaviours that move, tint or animate the object they sit on, plus one that mirrors the
 * main camera into a texture. The scrolling piece does the most: it builds a copy of its picture
 * one offset behind itself, moves both by the same step, and each time a full offset has been
 * covered puts the leading one behind the other. Its speed scale and its moving switch are static,
 * so they act on all such pieces at once. The rest look up their components, cameras or singletons
 * when called and mostly do nothing when these are absent.
 */
#include "shell/fitting/Helpers.h"

#include <algorithm>
#include <cmath>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/Animator.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/dropdown/Desplegable.h"

using engine::Vec3;

namespace {
float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// A vector too short to have a direction gives zero instead of a division by almost nothing; (3,
// 4, 0) gives (0.6, 0.8, 0). Both users then stand still: a drift adds zero steps, and a scrolling
// piece gets an offset of length 0 and does not run.
Vec3 Normalised(Vec3 v) {
    float l = Length(v);
    return l > 1e-6f ? Vec3{v.x / l, v.y / l, v.z / l} : Vec3{};
}
}  // namespace

// --- AnchorPositionFixer -------------------------------------------------------------------------

void AnchorPositionFixer::Start() { engine::RectTransform::Of(gameObject())->SetAnchoredPosition(anchoredPosition); }

// Overwrites the field that Start applies, so a call made before Start keeps the rectangle where
// it is now.
engine::Vec2 AnchorPositionFixer::UpdatePosition() {
    anchoredPosition = engine::RectTransform::Of(gameObject())->anchoredPosition();
    return anchoredPosition;
}

// --- Parallax ------------------------------------------------------------------------------------

void Parallax::Start() {
    // A piece relative to this one may have run Init already, since start order between objects is
    // not fixed.
    if (!ready_) Init();
}

// Takes speed, spacing and size once: later changes to those fields have no effect, because Update
// works from speed_, offset_ and length_. Set them before Start, or before a piece relative to
// this one starts.
void Parallax::Init() {
    if (ready_) return;
    ready_ = true;  // first, so that two pieces relative to each other do not recurse
    // Set before the other piece is asked, so that in a cycle it reads this speed and not 0.
    speed_ = speed;
    if (type == Type::Relative) {
        Parallax* other = relativeTo.get();
        if (other && !other->ready_) other->Init();
        // The other's Init has finished by now, so factors multiply along a chain: a base speed of
        // 2 gives 2.4 at 1.2, and a third piece relative to that one gets 2.88. With no other
        // piece the factor applies to this piece's own speed.
        speed_ = (other ? other->speed_ : speed) * relativeSpeed;
    }
    direction = Normalised(direction);
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    auto* image = gameObject().GetComponent<engine::Image>();
    // Stays zero without a picture, leaving the spacing alone to set the offset.
    engine::Vec2 size{};
    Vec3 s = transform().localScale();
    if (renderer && renderer->sprite) {
        size = {renderer->sprite->size().x * s.x, renderer->sprite->size().y * s.y};
    } else if (image) {
        // On a canvas the world is screen pixels: the picture's drawn size.
        engine::Rect r = engine::RectTransform::Of(gameObject())->ReferenceBounds();
        size = {r.w, r.h};
    }
    // Distance from one piece to the next along the motion: a picture 10 wide with spacing 2,
    // moving right, gives (12, 0, 0) and a length of 12.
    offset_ = {direction.x * (spacing.x + size.x), direction.y * (spacing.y + size.y), 0};
    length_ = Length(offset_);

    // The copy carries only the picture: it moves with this piece and never scrolls on its own.
    auto* copy = engine::GameObject::Create(gameObject().name + "Copy", transform().parent());
    if (image) {
        auto* from = engine::RectTransform::Of(gameObject());
        auto* to = engine::RectTransform::Of(*copy);
        // A size delta is measured against the anchors, so they must match for the copy to come
        // out the same size.
        to->SetAnchors(from->anchorMin(), from->anchorMax());
        to->SetPivot(from->pivot());
        to->SetSizeDelta(from->sizeDelta());
        auto* pic = copy->AddComponent<engine::Image>();
        pic->sprite = image->sprite;
        pic->color = image->color;
        pic->raycastTarget = false;
    }
    copy->transform().SetLocalScale(s);
    // Behind in the sense of the motion: moving right, the copy starts on the left and fills the
    // gap this piece leaves.
    copy->transform().SetPosition(transform().position() - offset_);
    // Drawn with the original, not over what comes after it.
    copy->transform().SetSiblingIndex(transform().GetSiblingIndex() + 1);
    if (renderer) {
        auto* r = copy->AddComponent<engine::SpriteRenderer>();
        r->sprite = renderer->sprite;
        r->color = renderer->color;
        r->sortingLayer = renderer->sortingLayer;
        r->sortingOrder = renderer->sortingOrder;
    }
    copy_ = engine::Ref<engine::GameObject>(copy);
    timer_ = 0;
    selfAhead_ = true;
    // A speed of zero or less keeps the pair still and keeps Update from dividing by it; to scroll
    // the other way, turn the direction round.
    running_ = speed_ > 0 && length_ > 0;
    isMoving = true;
}

void Parallax::Update() {
    if (!running_ || !isMoving) return;
    // The scale goes into the time, so the step and the timer slow down or speed up together and
    // the swap still falls after one full length.
    const float dt = engine::Time::deltaTime() * speedScale;
    Vec3 step = direction * (dt * speed_);
    transform().SetPosition(transform().position() + step);
    engine::GameObject* copy = copy_.get();
    if (copy) copy->transform().SetPosition(copy->transform().position() + step);
    timer_ += dt;
    // With a length of 12 and a speed of 2 the swap comes after 6 scaled seconds, or 3 real ones
    // at a scale of 2.
    if (timer_ < length_ / speed_) return;
    timer_ = 0;
    if (!copy) return;
    // The piece ahead goes behind the other one.
    if (selfAhead_) transform().SetPosition(copy->transform().position() - offset_);
    else copy->transform().SetPosition(transform().position() - offset_);
    // The piece just moved is now the rear one, so the next swap takes the other.
    selfAhead_ = !selfAhead_;
}

// --- MaskAnimator --------------------------------------------------------------------------------

void MaskAnimator::Start() { mask_ = engine::Ref<engine::SpriteMask>(gameObject().GetComponent<engine::SpriteMask>()); }

// Call after Start, which finds the mask; before that the frames are timed but not shown.
void MaskAnimator::StartAnimation() { StartRoutine(Run()); }

// Reads the list, the duration and the loop flag afresh as it goes, so new sprites show from the
// next frame and clearing the flag ends the run after the current round. The last frame is held
// for its full duration before the root object is destroyed.
engine::Routine MaskAnimator::Run() {
    for (;;) {
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (auto* m = mask_.get()) m->sprite = sprites[i];
            co_await engine::WaitSeconds{frameDuration};
        }
        if (!loop) break;
        // With no frames a loop would never wait: one frame per empty round.
        if (sprites.empty() || frameDuration <= 0) co_await engine::NextFrame{};
    }
    if (selfDestroy)
        if (auto* r = rootObject.get()) engine::Destroy(r);
}

// --- ObjectMove, OnEnableAnimation -----------------------------------------------------------------

void ObjectMove::Start() { direction = Normalised(direction); }

void ObjectMove::Update() {
    transform().SetPosition(transform().position() + direction * (velocity * engine::Time::deltaTime()));
}

void OnEnableAnimation::OnEnable() {
    if (animationName.empty()) return;
    // The animator keeps one track: the layer is the scene's note of where the state belongs.
    if (auto* a = gameObject().GetComponent<engine::Animator>()) a->Play(animationName);
}

// --- Reposition, SpriteSimulatingUI, FollowMouse, click actions ----------------------------------------

void Reposition::RepositionBar() {
    Desplegable* d = Desplegable::Instance();
    engine::GameObject* back = d ? d->backButton.get() : nullptr;
    if (!back) return;  // no drop-down on this screen: stay where authored
    Vec3 p = transform().position();
    // Only x is taken, once per call; if the button moves later, RepositionBar has to be called
    // again.
    transform().SetPosition({back->transform().position().x, p.y, p.z});
}

void SpriteSimulatingUI::OnMouseDown() {
    if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) r->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    if (auto* main = Main::Instance()) services::PlayEffect(main->clickButtonMenu);
}

void SpriteSimulatingUI::OnMouseUp() {
    if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) r->color = engine::Color::White();
}

void FollowMouse::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;  // between screens there may be no camera
    engine::Vec2 m = engine::Input::mousePosition();
    Vec3 p = cam->ScreenToWorldPoint({m.x, m.y, 0});
    transform().SetPosition({p.x, p.y, 0});
}

void ActionOnClick::OnMouseDown() {
    // Looping over a copy keeps the iteration valid; handlers added or removed during a press
    // count from the next one.
    auto actions = function;  // a handler may change the list
    for (auto& f : actions)
        if (f) f();
}

void ActionOnClickUI::OnPointerClick(const engine::PointerEventData&) {
    if (function) function();
}

// --- ScreenEffectsCamera, ParticlesCameraConversion, DestroyMe -------------------------------------

void ScreenEffectsCamera::Awake() {
    // Camera and image share this one texture, whose size is fixed here from the screen as it is
    // at wake.
    texture_ = std::make_shared<engine::RenderTexture>(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
    if (auto* c = cam.get()) {
        c->SetEnabled(true);
        // A camera with a target texture is also passed over when the scene's camera fitting picks
        // one to fit.
        c->targetTexture = texture_;
    }
    if (auto* img = targetImage.get()) {
        img->renderTexture = texture_;
        img->color = engine::Color::White();
    }
}

void ScreenEffectsCamera::OnEnable() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Subscribe([this](engine::Scene, engine::LoadSceneMode) {
        OnSceneLoaded();
    });
}

// The handler captures this object, so it must not outlive the enabled period.
void ScreenEffectsCamera::OnDisable() { sceneLoaded_.Reset(); }

void ScreenEffectsCamera::OnSceneLoaded() {
    engine::Camera* main = engine::Camera::main();
    engine::Camera* own = cam.get();
    // Size is copied on scene loads only, whereas LateUpdate follows the position every frame.
    if (main && own && main != own) own->orthographicSize = main->orthographicSize;
}

// Runs after the frame's Update calls, so movement the main camera made there is already included.
// It moves this object rather than cam, and keeps its own depth.
void ScreenEffectsCamera::LateUpdate() {
    engine::Camera* main = engine::Camera::main();
    if (!main || main == cam.get()) return;  // nothing to follow this frame
    Vec3 m = main->transform().position(), p = transform().position();
    transform().SetPosition({m.x, m.y, p.z});
}

void ParticlesCameraConversion::Start() {
    engine::Camera* c = walletCam.get();
    if (!c) return;
    // Converts in place, once: with a camera filling a screen 1334 wide, x = 667 becomes 0.5.
    transform().SetPosition(c->ScreenToViewportPoint(transform().position()));
}

// The delay counts from Start, not from when the object was created.
void DestroyMe::Start() { engine::Destroy(&gameObject(), destroyTimer); }
