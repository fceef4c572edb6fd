#pragma once
// One maze: a grid of cells whose edges may carry a wall, with a start and an end point in maze
// units (cell (x, y) has its centre at x + 0.5, y + 0.5). Written and read as JSON by field name.
#include <optional>
#include <string>
#include <vector>

namespace Maze {

/// A maze file as the scene lists it: its resource name and its text.
struct TextAsset {
    std::string name;
    std::string text;
};

/// Mazes larger than this are refused on load: no screen shows them and they cost memory.
constexpr int kMaxSide = 64;

class Maze {
public:
    int width = 0;
    int height = 0;
    float startX = 0, startY = 0;
    float endX = 0, endY = 0;
    /// width x (height + 1): entry x + y * width is the wall along column x on grid line y.
    std::vector<bool> horizontals;
    /// (width + 1) x height: entry x + y * (width + 1) is the wall on grid line x beside row y.
    std::vector<bool> verticals;

    Maze() = default;
    /// A fully walled grid.
    Maze(int width, int height);

    /// Where authored mazes are written: the "Maze" folder of the persistent data folder.
    static std::string SAVE_PATH();

    // By the index formulas, without range checks (the arrays are checked on load).
    void SetHorizontal(int x, int y, bool value) { horizontals[size_t(x + y * width)] = value; }
    bool GetHorizontal(int x, int y) const { return horizontals[size_t(x + y * width)]; }
    void SetVertical(int x, int y, bool value) { verticals[size_t(x + y * (width + 1))] = value; }
    bool GetVertical(int x, int y) const { return verticals[size_t(x + y * (width + 1))]; }

    /// Pretty-printed JSON, keys in field order.
    std::string ToJson() const;
    /// Parses and checks a maze text: the arrays must match width and height, start and end lie in
    /// the grid. Nothing (and the reason in `why`) otherwise.
    static std::optional<Maze> Parse(const std::string& text, std::string& why);

    /// Writes SAVE_PATH/filename.json; false (with a log line) for a name that is not a bare file name.
    bool Save(const std::string& filename) const;
    /// A shipped maze: logs its name, parses and checks it; a bad file is logged and gives nothing.
    static std::optional<Maze> Load(const TextAsset& ta);
    /// An authored maze by bare name from SAVE_PATH; remembered as "previous_maze" once it parsed.
    static std::optional<Maze> Load(const std::string& filename);
    void Print() const;

    /// A name with no folder separator and no "..": one file inside SAVE_PATH.
    static bool IsBareName(const std::string& filename);
    /// True when the end cell can be reached from the start cell through open walls.
    bool Solvable() const;
};

}  // namespace Maze
