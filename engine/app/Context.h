#pragma once
// The engine's process-wide state in one place. A run owns it from boot to exit; a process that runs
// many games one after another (the tests) puts it back between them, so that each starts as a
// fresh process does whatever ran before.

namespace engine {

/// Forgets the registered scenes and every handler of the engine's own events; restarts object
/// numbering, time, input, the random source and the art-size mode; drops the device overrides
/// (language, clock, screen size, keep-awake), the file-system switches, the read preferences, the
/// record of played sounds and the count of audio device calls, and the caches of
/// loaded art and animations (with what they logged). The persistent data folder is kept: the next
/// boot names its own. Only between runs: no world or app may exist.
void ResetContext();

}  // namespace engine
