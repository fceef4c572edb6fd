#pragma once
// A picture search: a 5 x 5 grid of pictures and, above it, a "word" of three pictures that lies
// somewhere in the grid in a straight line (maybe backwards). The child draws a straight stroke over
// it; the stroke is judged when the finger lifts, and a found word pays stars and brings a new grid.
#include <array>
#include <functional>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class Hand;
class ProgressBarUI;
namespace engine {
class SkeletonAnimation;
class Transform;
class GameObject;
}  // namespace engine

namespace Crossword {

class Controller;

/// One cell of the grid: its picture, its place and the highlight shown while a stroke covers it.
class Grid : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    /// Transparent black: the colour a fading picture passes through.
    static inline engine::Color GridColor{0, 0, 0, 0};

    int id = -1;
    int i = 0, j = 0;
    engine::Image* shadow = nullptr;
    engine::Image* simbol = nullptr;
    engine::GameObject* highlight = nullptr;
    bool first = true;
    bool disabled = false;
    bool marked = false;

    void init(int row, int col);
    void setImage(int newId, const engine::SpritePtr& image);
    void Mark();
    void Clear();

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

private:
    engine::Routine FadeOut();
    engine::Routine FadeIn(bool waiting);
    engine::Routine Swap(engine::SpritePtr image);
    float FadeTime() const;
};

/// The panel behind the grid: a lift that started off the cells ends the stroke too.
class CrosswordsBackground : public engine::Behaviour {
public:
    Controller* controller = nullptr;
    void Start() override;
    void OnPointerUp(const engine::PointerEventData& e) override;
};

/// A straight step and its length from one cell to another; length 0 for any other shape.
struct Direction {
    int di = 0, dj = 0, length = 0;
};
Direction DirectionBetween(int i, int j, int ii, int jj);

class Controller : public Level {
public:
    static constexpr int rows = 5, cols = 5;

    std::vector<engine::SpritePtr> gridImage;
    /// Per level; the x part is a threshold of words found that skips a level.
    std::vector<engine::Vec2> levelGridSize;
    int correctAnswers = 0;
    int pointsLevel = 0;
    float transStartWait = 0.3f;
    float transDuration = 0.7f;
    std::function<float(float)> transCurve = [](float) { return 1.f; };
    static inline float TransDuration = 0.35f;
    static inline std::function<float(float)> TransCurve = [](float) { return 1.f; };
    static inline float TransStartWait = 0.15f;  ///< real seconds a cell waits before its first fade

    /// The word panel; it plays its swap for each new word.
    engine::Transform* anim = nullptr;
    engine::Ref<engine::SkeletonAnimation> moonpuff;
    engine::Transform* gridParent = nullptr;
    bool reverse = true;
    bool diagonal = false;
    bool vertical = true;
    std::array<std::array<Grid*, 5>, 5> gridScripts{};
    engine::Transform* solutionLayout = nullptr;
    engine::Ref<Hand> hand;
    bool handActive = false;
    ProgressBarUI* bar = nullptr;
    std::vector<int> solution;
    int _i = 0, _j = 0, _ii = 0, _jj = 0;
    bool _drawing = false;
    std::vector<Grid*> activeGrids;
    /// A soft tick as the stroke takes in a cell.
    engine::AudioClipPtr markSound;

    void firstGrid(Grid* gc);
    void midGrid(Grid* gc);
    void lastGrid();

    /// Chooses the word to find: the pictures along a row, a column (when `vertical`) or the diagonal
    /// (when `diagonal`) of the grid's top-left three by three cells, read backwards at times (`reverse`).
    void PickWord();

    /// A word was found and its grid has not been replaced yet.
    bool waitingForWord() const { return waitingForWord_; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Next2() override;
    void End2() override;
    void Restart2() override;

private:
    void FillGrid();
    void ShowWord();
    void Snap();
    engine::Routine HandRoutine(engine::Vec3 from, engine::Vec3 to);
    engine::Routine NextAfter(float seconds);
    engine::Routine SwapCross();
    std::vector<engine::Image*> solutionImages_;
    bool waitingForWord_ = false;
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace Crossword
