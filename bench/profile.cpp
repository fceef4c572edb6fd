// Save and load of a full profile: the message alone, and the whole DataSave / DataLoad with the
// file written (flushed to the disk) and read.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "core/profile/NrbfWriter.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace {

// List lengths come from User's own constants, so the benchmark profile grows with them. The date
// is fixed rather than read from the clock, which keeps the data the same from run to run.
User Full() {
    User u;
    u.Name = "Lia";
    u.Language = "es";
    u.UnlockedGames = {"Maze", "Memory", "Puzzle", "TicTacToe", "Crossword"};
    u.Items.assign(User::kItemCount, ItemState::GoldBlocked);
    u.bathConsumables.assign(User::kConsumableCount, 5);
    u.lakeConsumables.assign(User::kConsumableCount, 6);
    u.foodConsumables.assign(User::kConsumableCount, 7);
    u.ninjaFruitAds.assign(User::kFruitCount, true);
    u.lastDate = engine::DateTime::FromParts(2026, 5, 1, 8, 0, 0, engine::DateTime::Kind::Local);
    return u;
}

void BM_WriteMessage(benchmark::State& state) {
    User u = Full();
    for (auto _ : state) benchmark::DoNotOptimize(NrbfWriter::WriteUser(u));
}
BENCHMARK(BM_WriteMessage);

void BM_ReadMessage(benchmark::State& state) {
    std::vector<uint8_t> bytes = NrbfWriter::WriteUser(Full());
    for (auto _ : state) benchmark::DoNotOptimize(NrbfReader::ReadUser(bytes));
    // Iterations times message length lets the library report bytes per second; the cast keeps the
    // product in 64 bits.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadMessage);

// Declare one before any DataSave or DataLoad, so that the profile goes to a fresh temporary
// folder instead of the player's own data.
struct TempData {
    std::string dir;
    TempData() {
        // mkdtemp overwrites the X characters in place, so this must be a writable array; dir
        // keeps a copy because the array ends with the constructor.
        char tmpl[] = "/tmp/moonpuffs-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        engine::paths::SetPersistentDataPath(dir);
        engine::Log::SetEcho(false);
    }
    ~TempData() { engine::files::Remove(dir); }
};

void BM_DataSave(benchmark::State& state) {
    TempData data;
    ManagerUser::UserInfo = Full();
    for (auto _ : state) benchmark::DoNotOptimize(ManagerUser::DataSave());
}
BENCHMARK(BM_DataSave)->Unit(benchmark::kMicrosecond);

void BM_DataLoad(benchmark::State& state) {
    TempData data;
    ManagerUser::UserInfo = Full();
    // Writes the file that the loop reads, outside the timing.
    ManagerUser::DataSave();
    for (auto _ : state) {
        // Runs inside the timed loop, so its cost is part of the reported figure.
        ManagerUser::Reset();
        benchmark::DoNotOptimize(ManagerUser::DataLoad());
    }
}
BENCHMARK(BM_DataLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
