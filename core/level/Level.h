#pragma once
// The base of every activity and mini-game controller: rounds, score with a congratulation gap, the
// finished and victory flags, five hooks for subclasses, and eight static events that Main and the
// shell listen to.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine

class Level : public engine::Behaviour {
public:
    using LevelEvent = engine::Event<Level*>;

    std::string gameName;      ///< the finish screen compares it with "Puzzle"
    int gameID = 0;            ///< index of the pet the game belongs to
    int iterations = 5;        ///< number of rounds
    int currentLevel = 0;      ///< round counter
    bool gameFinished = false; ///< set by End
    bool victory = false;      ///< result passed to End
    int score = 0;             ///< never below 0 after AddScore returns
    int congratsGap = 40;      ///< score gain that raises OnCongrats
    int currentGap = 0;        ///< score gained since the last OnCongrats
    int starsReward = 0;       ///< stars paid per good answer
    int winReward = 0;         ///< stars the finish screen pays
    engine::AudioClipPtr backgroundSound;
    bool playInstructionOnEnter = true;
    engine::AudioClipPtr instructionSound;

    static inline LevelEvent OnStart;
    static inline LevelEvent OnEnd;
    static inline LevelEvent OnNext;
    static inline LevelEvent OnRestart;
    static inline LevelEvent OnScore;
    static inline LevelEvent OnCongrats;
    static inline LevelEvent OnAnswerGood;
    static inline LevelEvent OnAnswerWrong;

    /// Next round, or a victory after the last: a controller that calls Next once at its start and
    /// once after each round plays exactly `iterations` rounds.
    void Next();
    /// Finishes the game; may be called again while finished (OnEnd is raised again).
    void End(bool victory);
    /// Resets the counters and replays; `victory` keeps its value.
    void Restart();
    /// Adds to the score; OnScore sees the raw sum, which may be negative, before it is clamped.
    void AddScore(int value);
    void Answer(bool good);

    void Start() override;
    void Update() override;

protected:
    virtual void Start2() {}
    virtual void Update2() {}
    virtual void Next2() {}
    virtual void End2() {}
    virtual void Restart2() {}
};
