/*
 * Runs a picture search: it fills a 5 x 5 board at random, picks three cells in a line as the
 * word, and judges the stroke drawn over them. Cells reach the controller through a shared static
 * reference: a press starts a stroke, entering cells extends or redraws it, and a lift judges it.
 * A right stroke blocks new ones until Next2 has refilled the board, picked a word and shown it,
 * in that order, because each step reads what the one before wrote. Fade timing goes into statics
 * that the cells read, so Start2 sets them before the first fill.
 */
#include "minigames/crosswords/Controller.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/art/AnimationNames.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Crossword {

namespace {
const engine::Color kTransparentWhite{1, 1, 1, 0};

int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

// Only rows, columns and exact diagonals give a step. From (4,0) to (2,2) the differences are -2
// and 2, so the result is {-1, 1, 2}; from (0,0) to (1,2) they differ in size and the length stays
// 0.
Direction DirectionBetween(int i, int j, int ii, int jj) {
    const int dr = ii - i, dc = jj - j;
    if (dr == 0) return {0, Sign(dc), std::abs(dc)};
    if (dc == 0) return {Sign(dr), 0, std::abs(dr)};
    if (std::abs(dr) == std::abs(dc)) return {Sign(dr), Sign(dc), std::abs(dr)};
    return {};
}

// --- Grid ------------------------------------------------------------------------------------------------

void Grid::init(int row, int col) {
    i = row;
    j = col;
    if (!shadow) shadow = gameObject().GetComponentInParent<engine::Image>();
    if (!simbol && transform().childCount() > 1)
        simbol = transform().GetChild(1)->gameObject().GetComponent<engine::Image>();
    if (!highlight && transform().childCount() > 0) highlight = &transform().GetChild(0)->gameObject();
    first = true;
}

// Half the whole transition, since a swap fades out and then in. With a duration of 0.7 the result
// lies between 0.315 and 0.35 seconds, so the cells do not all change in step.
float Grid::FadeTime() const { return Controller::TransDuration * engine::Random::Range(0.9f, 1.f) * 0.5f; }

// The id changes at once but a swapped picture only after the fade out, so the cell ignores the
// pointer until the two agree again. A null image leaves the cell hidden and disabled.
void Grid::setImage(int newId, const engine::SpritePtr& image) {
    id = newId;
    disabled = true;
    // A fade still running from an earlier call would go on writing the same colour, or put its
    // older picture back.
    StopAllRoutines();
    if (!simbol) return;
    if (!image) {
        simbol->color = kTransparentWhite;
        return;
    }
    if (first) {
        first = false;
        simbol->sprite = image;
        disabled = false;
        StartRoutine(FadeIn(true));
    } else {
        StartRoutine(Swap(image));
    }
}

engine::Routine Grid::Swap(engine::SpritePtr image) {
    co_await FadeOut();
    if (simbol) simbol->sprite = image;
    disabled = false;
    co_await FadeIn(false);
}

engine::Routine Grid::FadeOut() {
    co_await engine::WaitRealtime{Controller::TransStartWait};
    const float t = FadeTime();
    for (float e = 0; e < t; e += engine::Time::deltaTime()) {
        if (simbol) simbol->color = engine::Color::Lerp(GridColor, kTransparentWhite, Controller::TransCurve(e / t));
        co_await engine::NextFrame{};
    }
}

engine::Routine Grid::FadeIn(bool waiting) {
    if (simbol) simbol->color = kTransparentWhite;
    const float t = FadeTime();
    // On the first fill nothing fades out, so this wait stands in for the delay and fade that Swap
    // spends in FadeOut.
    if (waiting) {
        co_await engine::WaitRealtime{Controller::TransStartWait};
        co_await engine::WaitRealtime{t};
    }
    for (float e = 0; e < t; e += engine::Time::deltaTime()) {
        if (simbol) simbol->color = engine::Color::Lerp(GridColor, kTransparentWhite, 1.f - Controller::TransCurve(e / t));
        co_await engine::NextFrame{};
    }
    if (simbol) simbol->color = engine::Color::White();
}

void Grid::Mark() {
    if (!marked)
        if (auto* c = controller.get()) services::PlayEffect(c->markSound);
    marked = true;
    if (highlight) highlight->SetActive(true);
}

void Grid::Clear() {
    marked = false;
    if (highlight) highlight->SetActive(false);
}

void Grid::OnPointerDown(const engine::PointerEventData&) {
    if (!disabled)
        if (auto* c = controller.get()) c->firstGrid(this);
}

void Grid::OnPointerEnter(const engine::PointerEventData&) {
    if (!disabled)
        if (auto* c = controller.get()) c->midGrid(this);
}

void Grid::OnPointerUp(const engine::PointerEventData&) {
    if (!disabled)
        if (auto* c = controller.get()) c->lastGrid();
}

// --- CrosswordsBackground ------------------------------------------------------------------------------

void CrosswordsBackground::Start() {
    if (!controller) controller = gameObject().GetComponentInParent<Controller>();
}

void CrosswordsBackground::OnPointerUp(const engine::PointerEventData&) {
    if (controller) controller->lastGrid();
}

// --- Controller ----------------------------------------------------------------------------------------

void Controller::Awake() { Grid::controller = this; }

void Controller::OnDestroy() {
    // The reference is dropped only while it is still this controller's, so another one that took
    // it over in its Awake keeps it.
    if (Grid::controller.get() == this) Grid::controller = nullptr;
}

void Controller::Start2() {
    if (auto* m = Main::Instance()) m->Greetings();
    Grid::controller = this;
    TransDuration = transDuration;
    TransCurve = transCurve;
    TransStartWait = transStartWait * 0.5f;
    handActive = true;
    correctAnswers = 0;
    if (gridParent)
        for (int k = 0; k < rows * cols && k < gridParent->childCount(); ++k)
            if (auto* g = gridParent->GetChild(k)->gameObject().GetComponent<Grid>()) {
                g->init(k / cols, k % cols);
                gridScripts[size_t(k / cols)][size_t(k % cols)] = g;
            }
    solutionImages_.clear();
    if (solutionLayout)
        for (auto* child : solutionLayout->children())
            solutionImages_.push_back(child->gameObject().GetComponent<engine::Image>());
    Next();
}

void Controller::Next2() {
    // The bar shows the rounds already behind: in round 3 of 5 it stands at 2 / 5 = 0.4.
    if (bar) bar->SetAmount(float(currentLevel - 1) / float(iterations));
    if (currentLevel != 1)
        if (auto* m = Main::Instance()) m->OnAnswerGoodLevel(this);
    // The extra step shortens the game; it never carries the round past the last one, which
    // would leave a game that never ends.
    if (currentLevel < int(levelGridSize.size()) - 1 && currentLevel < iterations &&
        correctAnswers > int(levelGridSize[size_t(currentLevel + 1)].x)) {
        ++currentLevel;
        AddScore(pointsLevel);
    }
    FillGrid();
    PickWord();
    ShowWord();
    if (anim) StartRoutine(SwapCross());
    waitingForWord_ = false;
}

void Controller::FillGrid() {
    const int n = int(gridImage.size());
    // With fewer than three pictures no grid can keep each under ten.
    if (n < 3) {
        engine::Log::Info("Crosswords: at least 3 pictures are needed, the scene has " + std::to_string(n));
        return;
    }
    std::vector<int> count(size_t(n), 0);
    for (auto& row : gridScripts)
        for (Grid* g : row) {
            if (!g) continue;
            int pick = 0;
            // A picture that already fills 9 cells is rejected and the draw repeated. Three
            // pictures have room for 3 x 9 = 27 cells, enough for 25, so the loop ends; two would
            // stop at 18.
            do pick = engine::Random::Range(0, n);
            while (count[size_t(pick)] > 8);
            g->setImage(pick, gridImage[size_t(pick)]);
            count[size_t(pick)]++;
        }
}

void Controller::PickWord() {
    solution.clear();
    const bool reversed = reverse && engine::Random::Range(0, 2) == 0;
    // b is the row or column of the word, and 0 also selects the diagonal when that is allowed.
    // The word takes the first three cells of its line: b = 3 gives (0,3), (1,3), (2,3) when
    // vertical, otherwise (3,0), (3,1), (3,2).
    const int b = engine::Random::Range(0, 5);
    std::array<std::pair<int, int>, 3> cells;
    if (b == 0 && diagonal) cells = {{{0, 0}, {1, 1}, {2, 2}}};
    else if (vertical && engine::Random::Range(0, 2) == 1) cells = {{{0, b}, {1, b}, {2, b}}};
    else cells = {{{b, 0}, {b, 1}, {b, 2}}};
    for (auto [r, c] : cells) {
        Grid* g = gridScripts[size_t(r)][size_t(c)];
        const int id = g ? g->id : -1;
        if (reversed) solution.insert(solution.begin(), id);
        else solution.push_back(id);
    }
    Grid* from = gridScripts[size_t(cells[0].first)][size_t(cells[0].second)];
    Grid* to = gridScripts[size_t(cells[2].first)][size_t(cells[2].second)];
    if (handActive && hand && from && to)
        StartRoutine(HandRoutine(from->transform().position(), to->transform().position()));
}

engine::Routine Controller::HandRoutine(engine::Vec3 from, engine::Vec3 to) {
    Hand* h = hand.get();
    if (!h) co_return;
    h->gameObject().SetActive(false);
    co_await engine::WaitSeconds{1.f};
    // The word may have been found during the wait, and lastGrid destroys the hand then, so the
    // pointer is fetched again.
    h = hand.get();
    if (!h) co_return;
    h->gameObject().SetActive(true);
    h->HoldAndTravel(from, to, 2.f);
}

void Controller::ShowWord() {
    for (size_t k = 0; k < solutionImages_.size(); ++k) {
        engine::Image* img = solutionImages_[k];
        if (!img) continue;
        // A slot is shown only for an id that has a picture. If the first fill stops for lack of
        // pictures, the ids are still -1 and the slots stay hidden.
        const bool shown = k < 3 && k < solution.size() && solution[k] >= 0 && solution[k] < int(gridImage.size());
        if (shown) img->sprite = gridImage[size_t(solution[k])];
        img->gameObject().SetActive(shown);
    }
}

engine::Routine Controller::SwapCross() {
    // The word panel pops in with its new pictures.
    anim->SetLocalScale({0.6f, 0.6f, 1});
    co_await engine::tween::Scale(anim, {1, 1, 1}, 0.4f, {.ease = engine::Ease::OutBack});
}

void Controller::firstGrid(Grid* gc) {
    if (gameFinished || waitingForWord_ || !gc) return;
    for (Grid* g : activeGrids) g->Clear();
    activeGrids.clear();
    // Start and end are the same cell at first, so a press and lift without a move has length 0
    // and is judged as a wrong answer.
    _i = _ii = gc->i;
    _j = _jj = gc->j;
    _drawing = true;
    activeGrids.push_back(gc);
    gc->Mark();
}

// A cell already in the stroke shortens it to there, a cell that repeats the last step is added,
// and anything else makes Snap redraw from the start. After (0,0) and (0,1), entering (0,2) adds
// it, while entering (1,1) leaves (0,0) and (1,1) marked.
void Controller::midGrid(Grid* gc) {
    if (gameFinished || !_drawing || !gc) return;
    _ii = gc->i;
    _jj = gc->j;
    auto at = std::find(activeGrids.begin(), activeGrids.end(), gc);
    if (at != activeGrids.end()) {
        // Pulled back over its own cells.
        for (auto k = at + 1; k != activeGrids.end(); ++k) (*k)->Clear();
        activeGrids.erase(at + 1, activeGrids.end());
        return;
    }
    if (activeGrids.size() >= 2) {
        const Grid* last = activeGrids.back();
        const Grid* before = activeGrids[activeGrids.size() - 2];
        if (last->i - before->i == gc->i - last->i && last->j - before->j == gc->j - last->j) {
            activeGrids.push_back(gc);
            gc->Mark();
            return;
        }
    }
    Snap();
}

// Keeps the first cell and marks the straight line from it to the latest one, which also fills in
// cells a quick finger skipped: from (0,0) to (0,3) it marks (0,1), (0,2) and (0,3). A crooked
// pair leaves just the first cell.
void Controller::Snap() {
    const Direction d = DirectionBetween(_i, _j, _ii, _jj);
    for (size_t k = 1; k < activeGrids.size(); ++k) activeGrids[k]->Clear();
    if (activeGrids.size() > 1) activeGrids.erase(activeGrids.begin() + 1, activeGrids.end());
    for (int k = 1; k <= d.length; ++k) {
        Grid* g = gridScripts[size_t(_i + k * d.di)][size_t(_j + k * d.dj)];
        if (!g) continue;
        g->Mark();
        activeGrids.push_back(g);
    }
}

void Controller::lastGrid() {
    // Only a stroke in progress ends here: a tap on the panel afterwards must not judge the last
    // stroke again (it would pay twice and skip the next word).
    if (gameFinished || !_drawing) return;
    for (Grid* g : activeGrids) g->Clear();
    activeGrids.clear();
    _drawing = false;

    // The judgement uses the two ends, not the marked cells. A three-picture word needs length 2,
    // since length counts steps, and the ids must match from the first cell pressed onwards, so
    // the direction matters.
    const Direction d = DirectionBetween(_i, _j, _ii, _jj);
    bool good = d.length + 1 == int(solution.size());
    for (int k = 0; good && k < int(solution.size()); ++k) {
        const Grid* g = gridScripts[size_t(_i + k * d.di)][size_t(_j + k * d.dj)];
        good = g && g->id == solution[size_t(k)];
    }

    auto* figure = moonpuff.get();
    if (!good) {
        Answer(false);
        if (figure) {
            figure->state().SetAnimation(0, AnimationNames::NsWrong, false);
            figure->state().AddAnimation(0, AnimationNames::NsIdle, true, 0);
        }
        return;
    }
    waitingForWord_ = true;
    auto* m = Main::Instance();
    if (m) {
        m->Yeah();
        m->OnAnswerGoodLevel(this, starsReward);
    }
    if (figure) {
        figure->state().SetAnimation(0, AnimationNames::NsOk, false);
        figure->state().AddAnimation(0, AnimationNames::NsIdle, true, 0);
    }
    ++correctAnswers;
    if (Hand* h = hand.get()) {
        engine::Destroy(&h->gameObject());
        hand = nullptr;
    }
    services::StarsExplosion(42, services::PointerWorldPosition(), true);
    if (m) services::PlayEffect(m->scorePointsSound);
    StartRoutine(NextAfter(2.f));
}

engine::Routine Controller::NextAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Next();
}

void Controller::End2() {
    // In the last of five rounds Next2 leaves the bar at 0.8, so the rest is filled here.
    if (bar) bar->SetAmount(1.f);
}

void Controller::Restart2() { ManagerScenes::LoadScene("Crosswords"); }

}  // namespace Crossword
