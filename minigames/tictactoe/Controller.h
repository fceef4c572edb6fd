#pragma once
// Noughts and crosses against the computer: the child moves first by touching a square, the
// opponent answers half a second later, smart only with `probability` percent. A win for the child
// pays a 100-star jackpot and ends the game with victory; a win for the opponent ends it in defeat; a
// full board without a line falls away and a fresh board starts, and enough draws in a row also win.
#include <array>
#include <memory>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "minigames/tictactoe/Board.h"

class Hand;
namespace engine {
class SkeletonAnimation;
}

namespace TicTacToe {

/// A square's picture: its mark, or nothing at all while the square is empty (a plain Image would
/// fill the empty square with its colour). The whole square still takes taps.
class SquareImage : public engine::Image {
public:
    void DrawUI(const engine::UiDrawContext& dc) override {
        if (sprite) engine::Image::DrawUI(dc);
    }
};

class Controller : public Level {
public:
    /// The nine squares, row-major; each object also carries a Cell and its button.
    std::array<engine::Image*, 9> spriteCells{};
    Board board;
    engine::SpritePtr player, enemy;
    /// Percent chance (0-100) that the opponent tries the smart move.
    int probability = 50;
    engine::AudioClipPtr drawFX, enemyClick;
    /// Optional tutorial hand; a missing or destroyed one is skipped.
    engine::Ref<Hand> hand;
    engine::Color pieces = engine::Color::White();
    /// The opponent's marks take this tint instead, so that a child tells the two apart at a glance.
    engine::Color enemyPieces = engine::Color::White();
    engine::Color winner = engine::Color::White();
    int currMove = 0;
    bool enemyTurn = false;
    bool canPlay = true;
    /// World units (100 canvas units each) a square drops per frame when a drawn board falls away.
    float fallSpeed = 0.1f;
    /// Says "It's a draw!" while a full board falls away; optional.
    engine::GameObject* drawMessage = nullptr;
    /// The host character that reacts to the result; optional.
    engine::Ref<engine::SkeletonAnimation> anim;

    /// The child places a mark (called by a square's touch).
    void PlayerMove(int index);
    /// Recomputes the lines; recolours completed ones of this player and reports a win.
    bool CheckWinner(int player);
    bool IsBoardFull() const { return board.IsFull(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Next2() override;
    void Restart2() override;

private:
    engine::Routine EnemyMove();
    engine::Routine Win(float time);
    engine::Routine Lose(float time);
    engine::Routine ReColor(engine::Image* cell);
    engine::Routine CleanBoard();
    void Place(int index, const engine::SpritePtr& mark, int owner);
};

class Cell : public engine::Behaviour {
public:
    /// The running scene's controller.
    static inline engine::Ref<Controller> cc;
    int index = 0;
    engine::Vec3 startPos;

    void Start() override;
    /// The touch (the square's button): a move when play is open, then the hand hides and the click plays either way.
    void OnTouch();
    /// The short pop of a mark appearing.
    void Appear();
    /// The square drops by the controller's fall speed each frame for 2 s, then returns.
    engine::Routine FallAnim();
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace TicTacToe
