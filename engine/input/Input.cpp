/*
 * Turns pointer, button and key events into a state that stays fixed for a whole frame. The Feed
 * calls only queue; BeginFrame replays the queue in order into gState, and the getters read that,
 * so it has to run once per frame before game code asks. Held flags last between frames, while
 * Down and Up flags live for one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/device/Device.h"

namespace engine {
namespace {
constexpr int kKeys = static_cast<int>(Key::Count);
struct State {
    Vec2 pointer{};
    std::array<bool, 3> button{}, buttonDown{}, buttonUp{};
    std::array<bool, kKeys> key{}, keyDown{}, keyUp{};
};
State gState;
// Events fed since the last frame, applied in order so a press and release in one frame both count.
struct Fed { enum Kind { Move, Button, KeyEv } kind; Vec2 pos; int index; bool down; };
std::vector<Fed> gFed;

// Indexed by the value of Key, so the order must match the enum. A new key needs its name at the
// same position, since a gap at the end would leave a null pointer for KeyFromName to read.
const char* kNames[kKeys] = {
    "Unknown", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Escape", "Space", "Return", "Backspace", "Tab", "Left", "Right", "Up", "Down", "F11",
    "KeypadPlus", "KeypadMinus"};
}  // namespace

Key KeyFromName(const std::string& name) {
    auto lower = [](std::string s) { for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c))); return s; };
    std::string n = lower(name);
    if (n == "esc" || n == "back") return Key::Escape;
    if (n == "enter") return Key::Return;
    // Starts past "Unknown", which is the result for no match anyway.
    for (int i = 1; i < kKeys; ++i)
        if (lower(kNames[i]) == n) return static_cast<Key>(i);
    return Key::Unknown;
}
// Clamped to the table, so Key::Count yields the last name instead of reading past the end.
const char* KeyName(Key key) { return kNames[std::clamp(static_cast<int>(key), 0, kKeys - 1)]; }

Vec2 Input::pointerPosition() { return gState.pointer; }
Vec2 Input::mousePosition() {
    // Screen pixels, bottom-left origin; the logical screen is the reference screen scaled.
    float sx = float(Device::ScreenWidth()) / 1334.f, sy = float(Device::ScreenHeight()) / 750.f;
    // Scales first, then flips y. On a 2668 x 1500 screen both factors are 2, so a pointer at
    // (100, 50) becomes (200, 1500 - 100) = (200, 1400).
    return {gState.pointer.x * sx, float(Device::ScreenHeight()) - gState.pointer.y * sy};
}
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && gState.button[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && gState.buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && gState.buttonUp[b]; }
bool Input::GetKey(Key k) { return gState.key[static_cast<int>(k)]; }
bool Input::GetKeyDown(Key k) { return gState.keyDown[static_cast<int>(k)]; }
bool Input::GetKeyUp(Key k) { return gState.keyUp[static_cast<int>(k)]; }

void Input::FeedPointerMove(Vec2 p) { gFed.push_back({Fed::Move, p, 0, false}); }
void Input::FeedButton(int button, bool down) {
    // Other button numbers are dropped here, which lets BeginFrame index its arrays without a
    // check.
    if (button >= 0 && button < 3) gFed.push_back({Fed::Button, {}, button, down});
}
void Input::FeedKey(Key key, bool down) {
    if (key != Key::Unknown) gFed.push_back({Fed::KeyEv, {}, static_cast<int>(key), down});
}

void Input::BeginFrame() {
    // Edges belong to one frame, so last frame's are cleared before the queue is applied.
    gState.buttonDown.fill(false);
    gState.buttonUp.fill(false);
    gState.keyDown.fill(false);
    gState.keyUp.fill(false);
    for (auto& f : gFed) {
        switch (f.kind) {
        case Fed::Move: gState.pointer = f.pos; break;
        case Fed::Button:
            // An edge needs a change of the held flag, so a repeated down while held raises
            // nothing. Down then up in one frame sets both edges and leaves the button not held.
            if (f.down && !gState.button[f.index]) gState.buttonDown[f.index] = true;
            if (!f.down && gState.button[f.index]) gState.buttonUp[f.index] = true;
            gState.button[f.index] = f.down;
            break;
        case Fed::KeyEv:
            if (f.down && !gState.key[f.index]) gState.keyDown[f.index] = true;
            if (!f.down && gState.key[f.index]) gState.keyUp[f.index] = true;
            gState.key[f.index] = f.down;
            break;
        }
    }
    gFed.clear();
}

// Held buttons and keys are let go without an Up edge, and events still queued are lost.
void Input::Reset() { gState = State{}; gFed.clear(); }

}  // namespace engine
