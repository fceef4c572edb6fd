/*
 * Converts a maze to JSON text and back, keeps authored mazes on disk and tests whether the end
 * can be reached. Both Load overloads hand their text to Parse, which rejects sizes, wall arrays
 * or points that do not fit together, so a loaded maze can be indexed by the wall formulas without
 * range checks. Save writes what ToJson gives, which has the same field names that Parse reads.
 */
#include "minigames/maze/Maze.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <queue>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

namespace Maze {

// The products are raised to at least 0 before the cast, because a negative int would become a
// huge size_t. A 5 x 4 maze gets 5 x 5 = 25 horizontals and 6 x 4 = 24 verticals.
Maze::Maze(int width_, int height_)
    : width(width_),
      height(height_),
      horizontals(size_t(std::max(0, width_ * (height_ + 1))), true),
      verticals(size_t(std::max(0, (width_ + 1) * height_)), true) {}

std::string Maze::SAVE_PATH() { return engine::files::Join(engine::paths::PersistentDataPath(), "Maze"); }

std::string Maze::ToJson() const {
    // The ordered type keeps the keys as inserted; the plain json type would sort them. Parse
    // reads by name and does not depend on the order.
    nlohmann::ordered_json j;
    j["width"] = width;
    j["height"] = height;
    j["startX"] = startX;
    j["startY"] = startY;
    j["endX"] = endX;
    j["endY"] = endY;
    j["horizontals"] = horizontals;
    j["verticals"] = verticals;
    return j.dump(4);
}

std::optional<Maze> Maze::Parse(const std::string& text, std::string& why) {
    // With exceptions switched off here, broken text gives a discarded value, which the next test
    // catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Maze m;
    try {
        m.width = j.at("width").get<int>();
        m.height = j.at("height").get<int>();
        m.startX = j.at("startX").get<float>();
        m.startY = j.at("startY").get<float>();
        m.endX = j.at("endX").get<float>();
        m.endY = j.at("endY").get<float>();
        m.horizontals = j.at("horizontals").get<std::vector<bool>>();
        m.verticals = j.at("verticals").get<std::vector<bool>>();
    } catch (const nlohmann::json::exception& e) {
        why = std::string("a field is missing or of the wrong type (") + e.what() + ")";
        return std::nullopt;
    }
    // Must come before the array check: with sides of at most 64 the products there stay at or
    // below 64 x 65 = 4160 and cannot overflow an int.
    if (m.width < 1 || m.height < 1 || m.width > kMaxSide || m.height > kMaxSide) {
        why = "size " + std::to_string(m.width) + " x " + std::to_string(m.height) + " out of range";
        return std::nullopt;
    }
    if (m.horizontals.size() != size_t(m.width * (m.height + 1)) || m.verticals.size() != size_t((m.width + 1) * m.height)) {
        why = "wall arrays do not match the size";
        return std::nullopt;
    }
    // The far edges count as inside, so x == width passes; Solvable moves such a point into the
    // last cell.
    auto inside = [&](float x, float y) {
        return std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x <= float(m.width) && y <= float(m.height);
    };
    if (!inside(m.startX, m.startY) || !inside(m.endX, m.endY)) {
        why = "start or end outside the grid";
        return std::nullopt;
    }
    return m;
}

bool Maze::IsBareName(const std::string& filename) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    return !filename.empty() && filename.find('/') == std::string::npos && filename.find('\\') == std::string::npos &&
           filename.find("..") == std::string::npos;
}

bool Maze::Save(const std::string& filename) const {
    if (!IsBareName(filename)) {
        engine::Log::Error("Maze: not a plain file name: <" + filename + ">");
        return false;
    }
    const std::string path = SAVE_PATH() + "/" + filename + ".json";
    const std::string text = ToJson();
    engine::Log::Info("Savig file into: " + path);
    engine::Log::Info("File content(json): " + text);
    engine::files::CreateDirectories(SAVE_PATH());
    if (!engine::files::WriteAtomic(path, text)) {
        engine::Log::Error("Maze: could not write " + path);
        return false;
    }
    return true;
}

std::optional<Maze> Maze::Load(const TextAsset& ta) {
    engine::Log::Info("Maze: Loading level..." + ta.name);
    std::string why;
    auto m = Parse(ta.text, why);
    if (!m) engine::Log::Error("Maze: skipping " + ta.name + ": " + why);
    return m;
}

std::optional<Maze> Maze::Load(const std::string& filename) {
    engine::Log::Info("Loading maze: " + filename);
    engine::Log::Info(engine::paths::PersistentDataPath());
    if (!IsBareName(filename)) {
        engine::Log::Error("File <" + filename + "> not found.");
        return std::nullopt;
    }
    const std::string path = SAVE_PATH() + "/" + filename + ".json";
    auto text = engine::files::ReadText(path);
    if (!text) {
        engine::Log::Error("File <" + filename + "> not found.");
        return std::nullopt;
    }
    std::string why;
    auto m = Parse(*text, why);
    if (!m) {
        engine::Log::Error("Maze: skipping " + filename + ": " + why);
        return std::nullopt;
    }
    // The bare name is stored, without folder or ending, so it can be passed back to this function
    // as it is.
    engine::Prefs::SetString("previous_maze", filename);
    return m;
}

void Maze::Print() const { engine::Log::Info("Maze content(json): " + ToJson()); }

// Breadth-first search from the start cell. Width and height must be at least 1, otherwise the
// clamp below has no valid range.
bool Maze::Solvable() const {
    // With width 5, a coordinate of 4.5 gives cell 4, and 5.0 is brought back from 5 to 4.
    auto cell = [](float v, int n) { return std::clamp(int(std::floor(v)), 0, n - 1); };
    const int sx = cell(startX, width), sy = cell(startY, height);
    const int ex = cell(endX, width), ey = cell(endY, height);
    std::vector<bool> seen(size_t(width * height), false);
    std::queue<std::pair<int, int>> open;
    open.push({sx, sy});
    // Cells are marked when queued, not when taken out, so a cell enters the queue at most once.
    seen[size_t(sx + sy * width)] = true;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        if (x == ex && y == ey) return true;
        auto visit = [&](int nx, int ny, bool wall) {
            // The range test is still needed although walls are checked, since a maze may have a
            // gap in its outer wall.
            if (wall || nx < 0 || ny < 0 || nx >= width || ny >= height || seen[size_t(nx + ny * width)]) return;
            seen[size_t(nx + ny * width)] = true;
            open.push({nx, ny});
        };
        // The wall is read before visit tests the range. That stays in bounds because a row of
        // verticals has width + 1 entries and x + 1 is at most width. In a 5 wide maze, cell (2,
        // 1) has its side walls at entries 9 and 8.
        visit(x + 1, y, GetVertical(x + 1, y));
        visit(x - 1, y, GetVertical(x, y));
        visit(x, y + 1, GetHorizontal(x, y + 1));
        visit(x, y - 1, GetHorizontal(x, y));
    }
    return false;
}

}  // namespace Maze
