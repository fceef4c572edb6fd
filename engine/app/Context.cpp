/*
 * Puts process-wide engine state back to its starting values in one sweep, by calling the reset of
 * each subsystem in turn; a subsystem that gains static state needs a line here, or that state
 * leaks into the next run.
 */
#include "engine/app/Context.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/object/Object.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ArtSizes.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"

namespace engine {

void ResetContext() {
    SceneManager::ClearRegistry();
    // A handler left behind would still be called in the next run, with whatever it captured from
    // the last one.
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    Application::quitting.Clear();
    Application::SetHeadless(true);
    // Numbers are handed out again from the start, so an object still alive could share its number
    // with a new one.
    Object::RestartInstanceIDs();
    Time::Reset();
    Input::Reset();
    Input::SetDevKeys(Input::kDevKeysByDefault);
    Random::Seed(Random::kDefaultSeed);
    ArtSizes::SetExact(false);
    Physics2D::SetGravity(Physics2D::kDefaultGravity);
    Device::SetLanguageOverride(std::nullopt);
    Device::SetClockOverride(std::nullopt);
    Device::SetScreenSize(1334, 750);
    Device::SetKeepAwake(false);
    files::SetSystemCalls(nullptr);
    files::SetReadOnly(false);
    Prefs::Reload();
    Audio::ClearPlayed();
    SdlAudioDevice::ResetSdlCalls();
    // Loaded files are cached with what was said about them: a bad file is logged again.
    AudioClip::ClearCache();
    AnimationClip::ClearCache();
    SkeletonData::ClearCache();
    Sprites::Clear();
    ArtSizes::Clear();
}

}  // namespace engine
