#pragma once
// The grown-up's question in front of anything that leaves the game: a small multiplication typed
// on a keypad. Whoever opens the gate (parental::Open) hands it what a right answer does.
#include <functional>
#include <string>

#include "core/quobble/Operations.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace parental {
void Open(std::function<void()> onSolved);
}

class ParentalControl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> firstNumb, secondNumb;
    /// The digits typed so far.
    engine::Ref<engine::Text> awnser;
    /// Kept for the scene's sake; the gate does not limit what is typed.
    int codeLength = 4;
    /// Real seconds between a right answer and its action.
    float solutionDelay = 0.42f;

    static inline bool parentalControlOpened = false;
    /// An action waits for a right answer.
    static bool ActionPending() { return bool(solutionCallback_); }
    /// No gate open and no action waiting (a new run in the same process).
    static void Reset() {
        parentalControlOpened = false;
        solutionCallback_ = nullptr;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CallbackNumber(int value);
    void CheckAwnser();
    void ResetAwnser();
    void CallbackClose();
    /// A new question: two bounds in [1, 8], the factors drawn between them.
    void SetOperation();
    /// Shows this question instead (tests, and a fixed question if a scene wants one).
    void SetOperation(const Quobble::Operation& operation);

    const Quobble::Operation& operation() const { return op_; }
    /// A right answer was given: every key is ignored until the gate closes.
    bool solved() const { return solved_; }
    std::string typed() const;

private:
    friend void parental::Open(std::function<void()> onSolved);
    /// Runs once after a right answer; cleared when it has run and whenever the gate closes. Kept
    /// here, not on a gate, because the gate's scene loads a frame after it is asked for.
    static inline std::function<void()> solutionCallback_;
    void SetTyped(const std::string& text);
    Quobble::Operation op_;
    bool solved_ = false;
    bool closed_ = false;
};

namespace parental {
/// Opens the gate over the current screen with this action for a right answer (a gate already on
/// screen takes the action instead).
void Open(std::function<void()> onSolved);
/// Registers the "ParentalControl" scene.
void RegisterParentalControl();
}  // namespace parental
