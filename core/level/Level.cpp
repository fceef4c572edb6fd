/*
 * Drives a game through its rounds and announces each step. The public methods update the shared
 * counters and flags, call the matching subclass hook where there is one, then raise the static
 * event, so listeners see the hook's changes; Next raises its event first.
 */
#include "core/level/Level.h"

#include "core/main/Services.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"

using engine::Input;
using engine::Key;
using services::SoundType;

void Level::Start() {
    score = 0;
    currentLevel = 0;
    currentGap = 0;
    services::DropDownSetModeBack();
    Start2();
    OnStart.Raise(this);
}

void Level::Update() {
    if (Input::BackPressed()) {
        services::StopType(SoundType::Narration);
        services::StopType(SoundType::Effect);
        services::StopType(SoundType::Background);
    }
    // Keyboard test keys.
    if (Input::GetDevKeyDown(Key::W)) End(true);
    if (Input::GetDevKeyDown(Key::L)) End(false);

    if (gameFinished) {
        engine::Log::Info(gameName + "game finished");
        return;
    }
    Update2();
}

void Level::Next() {
    OnNext.Raise(this);
    // With iterations 5, calls one to five start rounds and the sixth ends in victory.
    if (currentLevel == iterations) {
        End(true);
    } else {
        currentLevel++;
        Next2();
    }
}

void Level::End(bool victory_) {
    engine::Log::Info("Level End");
    victory = victory_;
    gameFinished = true;
    End2();
    OnEnd.Raise(this);
}

void Level::Restart() {
    score = 0;
    currentLevel = 0;
    currentGap = 0;
    gameFinished = false;
    Restart2();
    OnRestart.Raise(this);
}

void Level::AddScore(int value) {
    score += value;
    OnScore.Raise(this);
    currentGap += value;
    if (score < 0) score = 0;
    // At gap 35, adding 10 gives 45, which reaches 40: the gap returns to 0 and the surplus 5 is
    // dropped.
    if (currentGap >= congratsGap) {
        currentGap = 0;
        OnCongrats.Raise(this);
    }
}

void Level::Answer(bool good) {
    if (good)
        OnAnswerGood.Raise(this);
    else
        OnAnswerWrong.Raise(this);
}
