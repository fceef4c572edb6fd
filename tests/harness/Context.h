#pragma once
// One fresh context per test: every static of the engine and of the game put back as a new process
// has it, so that each test binary passes as one process, in any order (--gtest_shuffle). The test
// main runs it before every test; a test that boots several games in a row may call it between them.

namespace testing_support {

/// The engine's context (engine::ResetContext), the captured log, and the game's: events, profile,
/// scenes bookkeeping, sound, adverts, gates, hub strip, money, ratios, labels and the services (none
/// installed, no recorded calls). No game may be running.
void ResetContext();

}  // namespace testing_support
