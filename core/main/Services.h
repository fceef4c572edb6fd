#pragma once
// Every call that the game's code makes into a service of a higher layer or of the engine's devices
// (profile, stars, sound, scenes, drop-down, finish screen, screen flash, star bursts) goes through
// this one file. core/ declares them; the game layer installs the implementation (a Backend), so
// that core never includes shell/ or rewards/, and tests can put a recorder in front of it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Behaviour;
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
struct Prefab;
class GameObject;
}  // namespace engine
struct User;
class Level;
class ManagerSoundSource;

namespace services {

/// The sound manager's clip types.
enum class SoundType { Background = 1, Effect = 2, Narration = 4 };
/// The sound manager's channels, by its own names: PlayEffect queues on `Narration` (1) and
/// PlayNarration on `Effect` (2).
enum class SoundChannel { Background = 0, Narration = 1, Effect = 2 };
/// How a request joins its channel's queue (the sound manager's flags; other bits are ignored).
namespace sound_priority {
inline constexpr int Low = 1;        ///< at the end, playing when the channel is free
inline constexpr int High = 2;       ///< at the head, playing at once
inline constexpr int ClearChannel = 4;
}  // namespace sound_priority

/// Makes the application root when there is none (a scene opened straight from the command line).
void EnsureRoot();

// Profile (ManagerUser).
/// Loads the profile from the save file, or creates and saves a new one.
User* DataLoad();
void DataSave();
/// Clears the profile's advert flag (adverts are switched off in this build).
void ClearAdvertisment(User* user);
bool IsMuted(const User* user);
int StarsAmount(const User* user);

// Stars (ManagerMoney and the star operations).
void SeedMoney(const User* user, int maximumMoney);
/// Pays stars through the flying-star animation on the root, crediting the balance star by star
/// (at once when there is no animation to show it).
void Collect(int amount);
/// Shows a payment already taken from the balance: stars fly from the counter on the root.
void PayStars(int amount);
/// Shows a collection already credited to the balance: stars fly into the counter on the root.
void ShowCollected(int amount);
/// The jackpot's own payment for a caller that starts it itself (`owner`, kept for the record); the
/// flights run on the root all the same, so that leaving the screen cuts no payment short. `fast`
/// flies quicker.
void JackpotCollect(engine::Behaviour* owner, int amount, bool fast);

// Sound (ManagerSound).
/// A clip by resource name ("Sounds/click"); nothing while it does not exist.
engine::AudioClipPtr LoadClip(const std::string& resourceName);
void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global);
/// Flips the background-music mute; true when it is now muted.
bool SoundMute();
/// The player is owned by the sound manager; keep it in an engine::Ref to stop it later.
ManagerSoundSource* PlayEffect(const engine::AudioClipPtr& clip);
void PlayNarration(const engine::AudioClipPtr& clip);
/// The general request (a loop the caller stops later); nothing for a missing clip.
ManagerSoundSource* PlaySound(const engine::AudioClipPtr& clip, bool looped, SoundChannel channel, int priority,
                              SoundType type);
/// Stops one player and starts the next one waiting in its channel; nothing for null.
void StopSound(ManagerSoundSource* player);
void PlayBackground(const engine::AudioClipPtr& clip, bool looped);
void StopType(SoundType type);

// Scenes (ManagerScenes, Transition).
void ScenesInitialize();
/// Loads a scene additively and merges it into the active one.
void LoadAdditiveMerge(const std::string& scene);
/// Goes to a scene behind the transition curtain.
void TransitionLoad(const std::string& scene, float seconds);

// Options drop-down (Desplegable).
void DropDownSetModeBack();
/// Hides the drop-down (an activity with its own return control).
void DropDownHide();
/// Leaves the activity through the drop-down; false when there is none (nothing was done).
bool DropDownBack();
/// Whether a drop-down is on screen to answer.
bool DropDownPresent();
void DropDownOnStartLevel(Level* level);
/// Hooks the drop-down's language and back events.
void SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack);

// Finish screen.
void SetFinishScreenLevel(Level* level);

// Screen flash (Fade): the standard overlay from `from` to `to` in `raise` seconds, held `hold`
// seconds, and back. Nothing when no Fade exists.
void FadeTo(engine::Color from, engine::Color to, float raise, float hold);

// Star bursts (Wallet): n star particles, with sound, at a world position. Nothing without a Wallet.
void StarsExplosion(int n, engine::Vec3 position, bool sound);
/// Bursts at the middle of the screen (normal or big particles), with sound.
void StarsExplosionMiddle(int n);
void StarsExplosionBig(int n);
/// A burst with sound at a screen position (reference pixels).
void StarsExplosionUI(int n, engine::Vec2 screen);
/// The pointer converted from screen to world space through the main camera.
engine::Vec3 PointerWorldPosition();

// Labels.
/// Sets the text of the label on this object.
void SetLabelText(engine::GameObject* label, const std::string& text);
/// Plays a state of the animator on this object, when it has that state.
void PlayAnimation(engine::GameObject* target, const std::string& state);

/// The services behind the calls above. The game layer installs the real ones at start-up; tests
/// wrap them to see what was asked. With none installed every call does nothing and returns empty.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void EnsureRoot() = 0;
    virtual User* DataLoad() = 0;
    virtual void DataSave() = 0;
    virtual void ClearAdvertisment(User* user) = 0;
    virtual bool IsMuted(const User* user) = 0;
    virtual int StarsAmount(const User* user) = 0;
    virtual void SeedMoney(const User* user, int maximumMoney) = 0;
    virtual void Collect(int amount) = 0;
    virtual void PayStars(int amount) = 0;
    virtual void ShowCollected(int amount) = 0;
    virtual void JackpotCollect(engine::Behaviour* owner, int amount, bool fast) = 0;
    virtual engine::AudioClipPtr LoadClip(const std::string& resourceName) = 0;
    virtual void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global) = 0;
    virtual bool SoundMute() = 0;
    virtual ManagerSoundSource* PlayEffect(const engine::AudioClipPtr& clip) = 0;
    virtual void PlayNarration(const engine::AudioClipPtr& clip) = 0;
    virtual void PlayBackground(const engine::AudioClipPtr& clip, bool looped) = 0;
    virtual ManagerSoundSource* PlaySound(const engine::AudioClipPtr& clip, bool looped, SoundChannel channel,
                                          int priority, SoundType type) = 0;
    virtual void StopSound(ManagerSoundSource* player) = 0;
    virtual void StopType(SoundType type) = 0;
    virtual void ScenesInitialize() = 0;
    virtual void LoadAdditiveMerge(const std::string& scene) = 0;
    virtual void TransitionLoad(const std::string& scene, float seconds) = 0;
    virtual void DropDownSetModeBack() = 0;
    virtual void DropDownHide() = 0;
    virtual bool DropDownBack() = 0;
    virtual bool DropDownPresent() = 0;
    virtual void DropDownOnStartLevel(Level* level) = 0;
    virtual void SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack) = 0;
    virtual void SetFinishScreenLevel(Level* level) = 0;
    virtual void FadeTo(engine::Color from, engine::Color to, float raise, float hold) = 0;
    virtual void StarsExplosion(int n, engine::Vec3 position, bool sound) = 0;
    virtual void StarsExplosionMiddle(int n) = 0;
    virtual void StarsExplosionBig(int n) = 0;
    virtual void StarsExplosionUI(int n, engine::Vec2 screen) = 0;
    virtual engine::Vec3 PointerWorldPosition() = 0;
    virtual void SetLabelText(engine::GameObject* label, const std::string& text) = 0;
    virtual void PlayAnimation(engine::GameObject* target, const std::string& state) = 0;
};

void Install(Backend* backend);
Backend* Installed();

}  // namespace services
