#pragma once
// Pointer and keyboard state for the frame. The platform (SDL events in the window, a script or a test
// when headless) feeds it; touch arrives as the primary pointer button. Positions are in pixels
// of the screen (the 1334 x 750 reference unless it has another shape), origin top left, y down.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class Key {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, F11,
    KeypadPlus, KeypadMinus,
    Count
};

/// "W", "Escape", "Space", "Left", "7", "F11" ... (case-insensitive); Key::Unknown if no such key.
Key KeyFromName(const std::string& name);
const char* KeyName(Key key);

class Input {
public:
    /// The pointer in reference pixels (top-left origin).
    static Vec2 pointerPosition();
    /// The pointer in screen pixels with the origin at the bottom left, as cameras convert it.
    static Vec2 mousePosition();
    /// 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// Development shortcuts (win, lose, skip a level, a day more of the gift ...): the key's state only
    /// while they are switched on (--dev, or a debug build); otherwise never pressed.
    static bool GetDevKey(Key key) { return devKeys_ && GetKey(key); }
    static bool GetDevKeyDown(Key key) { return devKeys_ && GetKeyDown(key); }
    static void SetDevKeys(bool on) { devKeys_ = on; }
    static bool DevKeys() { return devKeys_; }
#ifdef NDEBUG
    static constexpr bool kDevKeysByDefault = false;
#else
    static constexpr bool kDevKeysByDefault = true;
#endif
    /// The device's back button (Escape).
    static bool BackPressed() { return GetKeyDown(Key::Escape); }

    // Feeding, by the platform or a test; takes effect for the next frame.
    static void FeedPointerMove(Vec2 referencePixels);
    static void FeedButton(int button, bool down);
    static void FeedKey(Key key, bool down);
    /// Engine use: make fed events the state of the new frame.
    static void BeginFrame();
    static void Reset();

private:
    static inline bool devKeys_ = kDevKeysByDefault;
};

}  // namespace engine
