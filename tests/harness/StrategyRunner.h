/*
 * Turns the gestures a strategy asks for into a queue of small input events and delivers at most
 * one before each game frame. Run asks the strategy again only when the queue is empty, so
 * gestures queued together play out in order and never overlap. Positions are worked out when a
 * gesture is queued, not when it is delivered.
 */
#pragma once
// Runs an activity's autoplay strategy inside a test: the strategy's taps, drags and keys become
// frames of input through the harness, exactly as a finger would give them.
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "core/activity/Autoplay.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "harness/GameHarness.h"

namespace testing_support {

class StrategyRunner final : public activity::Player {
public:
    explicit StrategyRunner(GameHarness& game) : game_(game) {}

    /// Asks the strategy for input whenever the last has been delivered, a frame at a time, until
    /// `done` holds (true) or maxFrames pass (false).
    bool Run(activity::Strategy& s, const std::function<bool()>& done, int maxFrames) {
        for (frame_ = 0; frame_ < maxFrames; ++frame_) {
            if (done()) return true;
            if (queue_.empty()) s.Step(*this);
            // Checked again because the strategy may have queued nothing; the frame below still
            // runs, so the game moves on.
            if (!queue_.empty()) {
                // Taken off the queue before it runs, so the event doesn't depend on an element
                // still in the deque.
                auto f = std::move(queue_.front());
                queue_.pop_front();
                f();
            }
            game_.Step();
        }
        return done();
    }

    // Two entries, so the press and the release fall in different frames.
    void Tap(engine::Vec2 p) override {
        queue_.push_back([this, p] { game_.app().PointerDown(p); });
        queue_.push_back([this, p] { game_.app().PointerUp(p); });
    }
    bool Tap(const engine::GameObject* object) override {
        auto p = Where(object);
        if (p) Tap(*p);
        return p.has_value();
    }
    bool TapNamed(const std::string& name) override {
        auto p = engine::LocateOnScreen(name);
        if (p) Tap(*p);
        return p.has_value();
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames) override { Path({from, to}, frames); }
    // Each stretch between two points takes framesPerPoint moves: two points at 30 make 32 entries
    // with press and release. A single point becomes a tap, and no points queue nothing.
    void Path(const std::vector<engine::Vec2>& points, int framesPerPoint) override {
        if (points.empty()) return;
        queue_.push_back([this, p = points[0]] { game_.app().PointerDown(p); });
        for (size_t i = 1; i < points.size(); ++i)
            for (int k = 1; k <= framesPerPoint; ++k) {
                engine::Vec2 q = points[i - 1] + (points[i] - points[i - 1]) * (float(k) / float(framesPerPoint));
                queue_.push_back([this, q] { game_.app().PointerMove(q); });
            }
        queue_.push_back([this, p = points.back()] { game_.app().PointerUp(p); });
    }
    void Hold(engine::Vec2 p, int frames) override {
        queue_.push_back([this, p] { game_.app().PointerDown(p); });
        // Empty entries use up a frame each and keep the queue filled, so the strategy isn't asked
        // while the finger is down.
        for (int i = 0; i < frames; ++i) queue_.push_back([] {});
        queue_.push_back([this, p] { game_.app().PointerUp(p); });
    }
    void Key(engine::Key key) override {
        queue_.push_back([key] { engine::Input::FeedKey(key, true); });
        queue_.push_back([key] { engine::Input::FeedKey(key, false); });
    }
    void Wait(int frames) override {
        for (int i = 0; i < frames; ++i) queue_.push_back([] {});
    }
    // Joins the last drawn rectangles of the object and its active descendants and returns the
    // centre. Boxes spanning x 0 to 10 and 20 to 30 join to 0 to 30, centre 15, which may lie on
    // neither. Nothing drawn gives no position.
    std::optional<engine::Vec2> Where(const engine::GameObject* object) const override {
        std::optional<engine::Rect> box;
        for (auto& d : engine::LastFrameDrawn()) {
            const engine::GameObject* g = d.object.get();
            if (!g || !g->activeInHierarchy()) continue;
            if (g != object && !g->transform().IsChildOf(&object->transform())) continue;
            if (!box) {
                box = d.rect;
                continue;
            }
            float x0 = std::min(box->x, d.rect.x), y0 = std::min(box->y, d.rect.y);
            float x1 = std::max(box->x + box->w, d.rect.x + d.rect.w), y1 = std::max(box->y + box->h, d.rect.y + d.rect.h);
            box = engine::Rect{x0, y0, x1 - x0, y1 - y0};
        }
        if (!box) return std::nullopt;
        return box->Center();
    }
    engine::Vec2 WorldToReference(engine::Vec3 world) const override {
        auto* cam = engine::Camera::main();
        // Without a camera, one unit is 100 pixels around the centre of a 1334 by 750 screen, with
        // y turned over: world (1, 1) becomes (767, 275).
        if (!cam) return {667.f + world.x * 100.f, 375.f - world.y * 100.f};
        engine::Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x * 1334.f / float(cam->pixelWidth()), 750.f - s.y * 750.f / float(cam->pixelHeight())};
    }
    long Frame() const override { return frame_; }
    // Only sets the flag; Run goes on until `done` holds or the frames run out.
    void Finish() override { finished = true; }

    bool finished = false;

private:
    GameHarness& game_;
    std::deque<std::function<void()>> queue_;
    long frame_ = 0;
};

}  // namespace testing_support
