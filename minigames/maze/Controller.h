#pragma once
// The maze game: the child pulls a piece from the start to the end by holding a finger ahead of it.
// The piece hangs on a spring whose anchor follows the finger at a bounded distance, so it slides
// along the walls instead of through them. A game is `iterations` mazes drawn without repeats.
#include <optional>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "minigames/maze/Maze.h"

class Hand;
class ProgressBarUI;
namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Maze {

class Controller;

/// Builds the scene objects of a maze; in authoring mode also edits and saves mazes.
class MazeCreator : public engine::Behaviour {
public:
    bool editing = false;
    int width = 5, height = 4;
    float distance = 0;
    engine::Prefab lineTemplate;
    /// The file name typed in authoring mode (shown by `filenameLabel`).
    std::string filenameInput;
    engine::Ref<engine::Text> filenameLabel;
    engine::Transform* mazeAnchor = nullptr;
    engine::Ref<engine::GameObject> mazeParent;
    engine::GameObject* player = nullptr;
    engine::GameObject* end = nullptr;
    engine::GameObject* editorCanvas = nullptr;
    engine::Vec3 parentPos;
    Maze maze;
    TextAsset assetLoaded;
    engine::SpriteRenderer* backgroundRenderer = nullptr;
    static inline engine::Ref<Controller> controller;

    /// Builds a shipped maze; nothing is built (and nothing returned) for a bad file.
    std::optional<Maze> LoadMaze(const TextAsset& assetLevel);
    bool CreateMaze();
    void CreateEmptyMaze();
    void CreateMazeObjects(Maze& maze);
    // Authoring buttons.
    void Load();
    void Save();
    void OpenFolder() {}

    void Awake() override;
    void Update() override;

private:
    void NewContainer(engine::Vec3 at);
    void CreateSegment(Maze& m, int x, int y, bool vertical);
    engine::Vec3 PiecePosition(float x, float y) const;
};

/// One wall segment of the built maze.
class Line : public engine::Behaviour {
public:
    static inline bool editing = false;
    engine::SpriteRenderer* sr = nullptr;
    Maze* maze = nullptr;
    bool vertical = false;
    int x = 0, y = 0;

    void SetReferences(Maze* maze, int x, int y, bool vertical, bool enabled);
    /// Writes the segment's visibility into the maze.
    void UpdateMaze();
    void OnMouseEnter() override;
};

/// The goal: a trigger that finishes the maze when the piece enters it.
class EndMaze : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Controller : public Level {
public:
    engine::Ref<Hand> hand;
    engine::GameObject* player = nullptr;
    engine::GameObject* finishPos = nullptr;
    engine::GameObject* springTransform = nullptr;
    int conterMaze = 0;
    /// The maze files to draw from; bad ones are dropped when the game starts.
    std::vector<TextAsset> levels;
    std::vector<int> mazeIndexUsed;
    MazeCreator* mazeCreator = nullptr;
    Maze maze;
    float minSpringDistance = 0.4f;
    float maxSpringDistance = 1.2f;
    engine::Ref<ProgressBarUI> progressBar;
    engine::Ref<engine::GameObject> moonpuff;
    engine::Ref<engine::SkeletonAnimation> anim;

    /// The anchor's offset from the piece for a pull towards `toPointer`: the same direction, its length
    /// clamped to [minDistance, maxDistance]. Nothing for a zero-length pull (the anchor stays).
    static std::optional<engine::Vec2> SpringOffset(engine::Vec2 toPointer, float minDistance, float maxDistance);

    /// The piece has reached the goal.
    void FinishLab(engine::Collider2D& other);
    void SelectLevel();
    /// Drops the files that do not load and makes `iterations` fit what is left.
    void CheckLevels();

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Update2() override;
    void Restart2() override;

private:
    engine::Routine NextMaze();
    engine::Routine Finish();
    Hand* LiveHand() const;
};

/// Builds the game's scene; `editing` opens the authoring mode.
void BuildScene(const activity::Definition&);
void BuildEditorScene(const activity::Definition&);

}  // namespace Maze
