#include "game/Drivers.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/app/App.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "shell/finish/FinishScreen.h"

namespace game {
namespace {

using engine::Vec2;

// The strategy's hands: everything becomes queued input on the app, as a finger would give it.
class AppPlayer final : public activity::Player {
public:
    AppPlayer(engine::App& app, long start) : app_(app), start_(start) {}

    void Tap(Vec2 p) override { app_.QueueTap(p); }
    bool Tap(const engine::GameObject* object) override {
        auto p = Where(object);
        if (p) app_.QueueTap(*p);
        return bool(p);
    }
    bool TapNamed(const std::string& name) override {
        auto p = engine::LocateOnScreen(name);
        if (p) app_.QueueTap(*p);
        return bool(p);
    }
    void Drag(Vec2 from, Vec2 to, int frames) override { app_.QueueDrag(from, to, frames); }
    void Path(const std::vector<Vec2>& points, int framesPerPoint) override { app_.QueuePath(points, framesPerPoint); }
    void Hold(Vec2 p, int frames) override { app_.QueueHold(p, frames); }
    void Key(engine::Key key) override { app_.QueueKey(key); }
    void Wait(int frames) override { app_.QueueWait(frames); }
    std::optional<Vec2> Where(const engine::GameObject* object) const override {
        // Topmost first, as a tap would land.
        const auto& drawn = engine::LastFrameDrawn();
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
            if (it->object.get() == object) return it->rect.Center();
        return std::nullopt;
    }
    Vec2 WorldToReference(engine::Vec3 world) const override {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return {world.x * 100.f + 667.f, 375.f - world.y * 100.f};
        engine::Vec3 s = cam->WorldToScreenPoint(world);
        return engine::ScreenToReference({s.x, s.y});
    }
    long Frame() const override { return frame_ - start_; }
    void Finish() override { finished = true; }

    long frame_ = 0;
    bool finished = false;

private:
    engine::App& app_;
    long start_;
};

class Autoplay {
public:
    explicit Autoplay(engine::App& app) : app_(app) {
        if (app.options().tour) {
            // Each from the hub, as a child opens them; the first once the hub has settled.
            for (const auto& a : activity::All())
                if (a.build && a.autoplay) tour_.push_back(a.scene);
            done_ = true;
        }
        ended_ = Level::OnEnd.Subscribe([this](Level* level) {
            if (!level || won_ || !playing_) return;
            if (level->victory) {
                won_ = true;
                wonAt_ = frame_ - start_;
            } else {
                engine::Log::Info("Autoplay: " + scene_ + " lost; trying again");
            }
        });
    }

    void Frame(long frame) {
        frame_ = frame;
        if (done_) return HomeStep();
        if (app_.InputPending()) return;
        if (FinishScreen* fs = FinishScreen::Current()) return FinishStep(*fs);
        // A care room that said it is done ends the run once it has been left, before the scene it
        // went to could start a strategy of its own.
        if (strategy_ && player_->finished) return CareDone();
        const std::string active = engine::SceneManager::GetActiveScene().name();
        if (active != scene_) Enter(active);
        if (!strategy_) return;
        if (frame_ - start_ > kPatience) {
            app_.Fail("Autoplay: " + scene_ + " did not finish in " + std::to_string(kPatience) + " frames");
            done_ = true;
            return;
        }
        player_->frame_ = frame_;
        strategy_->Step(*player_);
    }

private:
    static constexpr long kPatience = 60 * 60 * 10;  // ten minutes of play

    void Enter(const std::string& active) {
        const activity::Definition* def = activity::Find(active);
        // A replay of the same game keeps its count; the finish screen's "Retry" reloads the scene.
        const bool replay = active == game_ && playing_;
        scene_ = active;
        strategy_.reset();
        if (!def) return;
        if (!def->autoplay) {
            app_.Fail("Autoplay: " + active + " has no strategy");
            done_ = true;
            return;
        }
        game_ = active;
        playing_ = true;
        if (!replay) start_ = frame_;
        strategy_ = def->autoplay();
        player_ = std::make_unique<AppPlayer>(app_, frame_);
        kind_ = def->kind;
    }

    // The finish screen: open the egg, take the card, collect the reward; after a win that is the end.
    void FinishStep(FinishScreen& fs) {
        auto shown = [](engine::GameObject* g) { return g && g->activeInHierarchy(); };
        if (shown(fs.playAgain)) {
            if (!won_) {
                app_.QueueWait(30);
                if (!TapNamed("Retry")) app_.QueueWait(10);
                return;
            }
            // Let the last flying stars land and be saved before the run ends.
            if (settle_ < 90) {
                ++settle_;
                return;
            }
            engine::Log::Info("Autoplay: " + game_ + " won in " + std::to_string(wonAt_) + " frames");
            done_ = true;
            // A timed run takes the way home too, as a child would, and ends on the hub.
            if (app_.options().headless && app_.options().bench <= 0 && !app_.options().tour) app_.Quit();
            else if (!TapNamed("Home") && app_.options().headless) app_.Quit();
            return;
        }
        if (shown(fs.coins) && !fs.rewardPaid()) {
            TapNamed("Collect");
        } else if (fs.revealDone() && shown(fs.rewardCard)) {
            TapNamed("RewardCard");
        } else if (shown(fs.eggCard) && !fs.revealDone()) {
            TapNamed("EggCard");
        }
        // A child's pause between taps; nothing to tap yet while the panels open.
        app_.QueueWait(40);
    }

    void CareDone() {
        if (kind_ == activity::Kind::Care && !careLogged_) {
            careLogged_ = true;
            engine::Log::Info("Autoplay: " + game_ + " done in " + std::to_string(frame_ - start_) + " frames");
        }
        // Headless: end once the room has been left (or at once when it stays).
        const std::string active = engine::SceneManager::GetActiveScene().name();
        if (++settle_ > 240 || active != game_) {
            done_ = true;
            // A timed run that reached the hub stays a moment to time it settling.
            const bool timedHome = (app_.options().bench > 0 || app_.options().tour) && active == "Menu";
            if (app_.options().headless && !timedHome) app_.Quit();
        }
    }

    // A timed run that went home ends once the hub has settled; a tour opens its next activity.
    void HomeStep() {
        const bool tour = app_.options().tour;
        if (!app_.options().headless || (app_.options().bench <= 0 && !tour)) return;
        if (engine::SceneManager::GetActiveScene().name() != "Menu") return;
        if (++home_ <= 60) return;
        if (!tour || next_ >= tour_.size()) return app_.Quit();
        const std::string scene = tour_[next_++];
        engine::Log::Info("Autoplay: the tour opens " + scene);
        won_ = done_ = careLogged_ = playing_ = false;
        settle_ = home_ = 0;
        game_.clear();
        strategy_.reset();
        ManagerScenes::LoadScene(scene);
    }

    bool TapNamed(const std::string& name) {
        auto p = engine::LocateOnScreen(name);
        if (p) app_.QueueTap(*p);
        return bool(p);
    }

    engine::App& app_;
    engine::Subscription ended_;
    std::unique_ptr<activity::Strategy> strategy_;
    std::unique_ptr<AppPlayer> player_;
    activity::Kind kind_ = activity::Kind::Game;
    std::string scene_, game_;
    std::vector<std::string> tour_;
    size_t next_ = 0;
    long frame_ = 0, start_ = 0, wonAt_ = 0;
    int settle_ = 0, home_ = 0;
    bool playing_ = false, won_ = false, done_ = false, careLogged_ = false;
};

// A child who taps, drags and presses keys at random, a few times a second at most.
class Monkey {
public:
    Monkey(engine::App& app, uint64_t seed) : app_(app), rng_(seed) {}

    void Frame(long) {
        if (app_.InputPending()) return;
        std::uniform_real_distribution<float> x(8.f, 1326.f), y(8.f, 742.f);
        std::uniform_int_distribution<int> pause(8, 45), kind(0, 99), frames(4, 30);
        const int k = kind(rng_);
        if (k < 58) {
            app_.QueueTap({x(rng_), y(rng_)});
        } else if (k < 80) {
            app_.QueueDrag({x(rng_), y(rng_)}, {x(rng_), y(rng_)}, frames(rng_));
        } else if (k < 88) {
            app_.QueueHold({x(rng_), y(rng_)}, frames(rng_) * 3);
        } else {
            const auto keys = MonkeyKeys();
            std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
            // Escape leaves the screen; keep it rarer than the rest.
            engine::Key key = keys[pick(rng_)];
            if (key == engine::Key::Escape && kind(rng_) < 50) key = engine::Key::Return;
            app_.QueueKey(key);
        }
        app_.QueueWait(pause(rng_));
    }

private:
    engine::App& app_;
    std::mt19937_64 rng_;
};

}  // namespace

std::span<const engine::Key> MonkeyKeys() {
    // The letters, Space, Up and Down are the developers' keys (win or lose at once, skip, teleport,
    // save item files): pressed at random they end a level before a soak gets into its play.
    static constexpr engine::Key keys[] = {engine::Key::Escape, engine::Key::Left, engine::Key::Right,
                                           engine::Key::Return};
    return keys;
}

std::string DriverProblem(const engine::AppOptions& o) {
    // In a window the child may still open a game from the hub; headless nobody would.
    if (!o.autoplay || !o.headless || o.frames >= 0 || o.tour) return {};
    if (o.scene.empty()) return "--autoplay needs --scene with a game or care room to play";
    const activity::Definition* def = activity::Find(o.scene);
    if (!def || !def->autoplay) return "--autoplay: " + o.scene + " has no strategy, so nothing would end the run";
    return {};
}

void InstallDrivers(engine::App& app) {
    if (app.options().autoplay) {
        auto autoplay = std::make_shared<Autoplay>(app);
        app.SetFrameDriver([autoplay](long frame) { autoplay->Frame(frame); });
    } else if (app.options().monkey) {
        auto monkey = std::make_shared<Monkey>(app, *app.options().monkey);
        app.SetFrameDriver([monkey](long frame) { monkey->Frame(frame); });
    }
}

}  // namespace game
