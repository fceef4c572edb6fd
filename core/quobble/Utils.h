#pragma once
// Array, list and random helpers shared by every activity. Containers are anything with size() and
// operator[] (std::vector, std::array); random draws all go through engine::Random so that a seed
// repeats a run.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
class GameObject;
class Texture;
struct Sprite;
}

namespace Quobble {

class Utils {
public:
    using FloatMethod = std::function<void(float f)>;

    /// The same progress loop as Routines::DoWhile.
    static engine::Routine ActionLoopRoutine(float duration, FloatMethod method);
    /// The same as Routines::Do: a real-time wait, then the action.
    static engine::Routine ActionRoutine(float wait, std::function<void()> a);

    /// Uniform in-place shuffle: every order is equally likely (a two-element array may stay as it is).
    template <class C>
    static void ShuffleArray(C& a) {
        for (int k = int(std::size(a)) - 1; k >= 1; --k) SwapAt(a, k, engine::Random::Range(0, k + 1));
    }

    /// The same walk as ShuffleArray over the first array's indices, each swap applied to both, so
    /// that pairs stay aligned. The second array must be at least as long as the first.
    template <class A, class B>
    static void ShuffleArray2(A& a, B& b) {
        const int n = int(std::min(std::size(a), std::size(b)));
        for (int k = int(std::size(a)) - 1; k >= 1; --k) {
            int j = engine::Random::Range(0, k + 1);
            SwapAt(a, k, j);
            // A shorter second array keeps its own cells in range rather than reading past its end.
            if (k < n) SwapAt(b, k, j);
        }
    }

    /// Single-cycle in-place shuffle: with two or more elements every element leaves its place.
    template <class C>
    static void Shuffle(C& list) {
        for (int k = int(std::size(list)) - 1; k >= 1; --k) SwapAt(list, k, engine::Random::Range(0, k));
    }

    static std::vector<int> ShuffledIndexArray(int n);
    static std::vector<int> IndexedArray(int n);
    static std::vector<int> PopulatedArray(int n, int value);
    static std::vector<engine::Color> ColoredArray(engine::Color color, int n);

    template <class C, class T>
    static bool Contains(const C& array, const T& item) {
        return ContainsInt(array, item) >= 0;
    }
    /// Index of the first element equal to the item, or -1.
    template <class C, class T>
    static int ContainsInt(const C& array, const T& item) {
        for (size_t i = 0; i < std::size(array); ++i)
            if (array[i] == item) return int(i);
        return -1;
    }

    static std::vector<std::vector<int>> CopyArray2D(const std::vector<std::vector<int>>& a) { return a; }

    /// x, y, z each in [0, range], drawn in that order.
    static engine::Vec3 RandomVector3Unsigned(float range);
    /// flag 0: x, y, z in [-range, range]; flag 1: x and y so, z = 0; any other flag: zero.
    static engine::Vec3 RandomVector3(float range, int flag);
    /// x, y each an integer in [0, range).
    static engine::Vec2 RandomVector2(int range);

    /// A new texture holding the pixels of the sprite's area of its atlas (the rect truncated to
    /// whole pixels); a sprite without a texture gives a blank one.
    static std::shared_ptr<engine::Texture> GetSubtexture(const engine::Sprite& sprite);

    /// False at the first object on the way to the root whose own active flag is off; the root
    /// itself is not tested.
    static bool CheckActiveHerarchy(const engine::Transform* t);
    /// The active child with the highest index, or nothing.
    static engine::Transform* GetLastActive(const engine::Transform* t);
    static void ChangeLayerRecursive(engine::GameObject* go, int layer);

    /// One log line: a space and the text of each element (empty for a missing element).
    template <class C>
    static void printArray(const C& array) {
        engine::Log::Info(JoinRow(array));
    }
    template <class C>
    static void printList(const C& list) {
        printArray(list);
    }
    /// Each row as " e0 e1 ..." and a line break; logged and returned.
    template <class C>
    static std::string Stringify(const C& rows) {
        std::string s;
        for (const auto& row : rows) s += JoinRow(row) + "\n";
        engine::Log::Info(s);
        return s;
    }

    /// Text of one element as the log shows it; missing elements (null, empty optional) are empty.
    template <class T>
    static std::string ElementText(const T& v) {
        if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
            return v ? std::string(v) : std::string();
        } else if constexpr (std::is_pointer_v<T>) {
            return v ? ElementText(*v) : std::string();
        } else if constexpr (requires { v.has_value(); *v; }) {
            return v.has_value() ? ElementText(*v) : std::string();
        } else if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(v);
        } else {
            std::ostringstream os;
            os << v;
            return os.str();
        }
    }

private:
    template <class C>
    static void SwapAt(C& c, int i, int j) {
        if (i == j) return;
        using std::swap;
        if constexpr (requires { swap(c[i], c[j]); }) {
            swap(c[i], c[j]);
        } else {  // proxies such as std::vector<bool>
            auto t = static_cast<typename C::value_type>(c[i]);
            c[i] = static_cast<typename C::value_type>(c[j]);
            c[j] = t;
        }
    }
    template <class C>
    static std::string JoinRow(const C& row) {
        std::string s;
        for (size_t i = 0; i < std::size(row); ++i) s += " " + ElementText(row[i]);
        return s;
    }
};

}  // namespace Quobble
