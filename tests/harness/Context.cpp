/*
 * Puts the static state of the engine and the game back to its starting values between tests. The
 * engine and its captured log go first, then the subscribers of the game's events, then its
 * managers and plain flags. Last, the service backend is taken out and the recorded calls are
 * emptied; constructing a GameHarness installs the recorder again.
 */
#include "harness/Context.h"

#include "core/ads/ManagerAds.h"
#include "core/ads/MoreAppsButton.h"
#include "core/level/Level.h"
#include "core/localisation/Labels.h"
#include "core/localisation/Lenguage.h"
#include "core/main/Services.h"
#include "core/main/Singleton.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/Transition.h"
#include "core/sound/ManagerSound.h"
#include "core/stars/ManagerMoney.h"
#include "core/utils/Ratios.h"
#include "engine/app/Context.h"
#include "engine/io/Log.h"
#include "harness/RecordingServices.h"
#include "shell/dropdown/Desplegable.h"
#include "shell/fitting/Helpers.h"
#include "shell/hub/MenuControler.h"
#include "shell/parental/ParentalControl.h"

namespace testing_support {

void ResetContext() {
    engine::ResetContext();
    engine::Log::ClearCaptured();

    // A braced list in a range-for deduces one element type, so only events of the same type can
    // share a loop. An event with another signature needs its own Clear.
    for (auto* e : {&Level::OnStart, &Level::OnEnd, &Level::OnNext, &Level::OnRestart, &Level::OnScore,
                    &Level::OnCongrats, &Level::OnAnswerGood, &Level::OnAnswerWrong})
        e->Clear();
    for (auto* e : {&ManagerUser::OnDataSave, &ManagerUser::OnDataLoad, &ManagerUser::OnDataErase,
                    &ManagerUser::OnChangeLenguage})
        e->Clear();
    ManagerUser::OnScoreLevel.Clear();
    ManagerUser::OnAddItem.Clear();
    Menu::Lenguage::OnLenguageChange.Clear();
    Desplegable::ClickLanguage.Clear();
    Desplegable::ClickBack.Clear();

    ManagerUser::Reset();
    ManagerScenes::Reset();
    Transition::Reset();
    ManagerSound::Reset();
    ManagerAds::Reset();
    Labels::Reset();
    SingletonState::ResetForTests();
    Menu::Lenguage::lenguageOpened = false;
    ParentalControl::Reset();
    MoreAppsButton::moreApsReady = false;
    MenuControler::moonpuffWorld = MoonpuffWorld::Wild;
    MenuControler::canMove = true;
    Parallax::isMoving = true;
    Parallax::speedScale = 1.f;
    ManagerMoney::Money = 0;
    ManagerMoney::MaximumMoney = 0;
    Ratios::ratioX = Ratios::ratioY = 1.f;
    Ratios::ratio = Ratios::editorX / Ratios::editorY;

    // Taking the backend out does not empty the recorder: it is a function-local static whose list
    // outlives each game, so the calls are cleared separately.
    services::Install(nullptr);
    ClearCalls();
}

}  // namespace testing_support
