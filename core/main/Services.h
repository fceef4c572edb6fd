#pragma once
// Every call that Main and Level make into another service of the game (profile, stars, sound,
// scenes, drop-down, finish screen, screen flash, star bursts) goes through this one file, so that
// each is wired in one place as its service lands. Each call is also recorded, so that tests can see
// what the root asked for without the service itself.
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

namespace services {

/// The sound manager's clip types.
enum class SoundType { Background = 1, Effect = 2, Narration = 4 };

// Profile (ManagerUser).
/// Loads or creates the profile; nothing until the profile service is wired.
User* DataLoad();
void DataSave();
/// Clears the profile's advert flag (adverts are switched off in this build).
void ClearAdvertisment(User* user);
bool IsMuted(const User* user);
int StarsAmount(const User* user);

// Stars (ManagerMoney and the star operations).
void SeedMoney(const User* user, int maximumMoney);
/// Pays stars through the flying-star animation, crediting the balance star by star.
void Collect(int amount);
/// The jackpot's own payment (the flying stars started as a routine of `owner`); `fast` flies quicker.
void JackpotCollect(engine::Behaviour* owner, int amount, bool fast);

// Sound (ManagerSound).
/// A clip by resource name ("Sounds/click"); nothing while it does not exist.
engine::AudioClipPtr LoadClip(const std::string& resourceName);
void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global);
/// Flips the background-music mute; true when it is now muted.
bool SoundMute();
void PlayEffect(const engine::AudioClipPtr& clip);
void PlayNarration(const engine::AudioClipPtr& clip);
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

// --- Test hook -------------------------------------------------------------------------------------
struct Call {
    std::string name;               ///< the function, e.g. "PlayEffect"
    const void* object = nullptr;   ///< the clip, level or user it was given, if any
    std::string text;               ///< a scene name, a number or a type
};
/// Calls made since the last ClearRecorded, oldest first (bounded).
const std::vector<Call>& Recorded();
void ClearRecorded();
/// Number of recorded calls of this name (and, when given, with this object).
int CountRecorded(const std::string& name, const void* object = nullptr);

}  // namespace services
