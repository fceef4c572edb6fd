// Writes handed to the writer thread: the disk sees them in the order they were asked for, a save
// still waiting at the back of the queue is replaced by a later one, and whatever reads, removes or
// ends the run sees every write that came before it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace {

namespace files = engine::files;
namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Holds the writer at its first write until let go; notes each rename as "name=bytes"; can fail writes.
struct Gate : files::SystemCalls {
    std::mutex m;
    std::condition_variable cv;
    bool held = false, entered = false, failing = false;
    std::vector<std::string> renames;
    long Write(int fd, const void* data, size_t size) override {
        std::unique_lock lock(m);
        entered = true;
        cv.notify_all();
        cv.wait(lock, [&] { return !held; });
        if (failing) return -1;
        lock.unlock();
        return SystemCalls::Write(fd, data, size);
    }
    int Rename(const char* from, const char* to) override {
        {
            std::lock_guard lock(m);
            renames.push_back(fs::path(to).filename().string() + "=" + Slurp(from));
        }
        return SystemCalls::Rename(from, to);
    }
    void Hold() {
        std::lock_guard lock(m);
        held = true;
        entered = false;
    }
    void WaitUntilHeld() {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return entered; });
    }
    void Fail(bool on) {
        std::lock_guard lock(m);
        failing = on;
    }
    void Release() {
        std::lock_guard lock(m);
        held = false;
        cv.notify_all();
    }
    // Lets go a moment later, from elsewhere: whatever waits for the disk meanwhile really waits.
    std::thread ReleaseSoon() {
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            Release();
        });
    }
};

class BackgroundWrites : public ::testing::Test {
public:
    void SetUp() override {
        dir = (fs::temp_directory_path() / ("moonpuffs-writer-" + std::to_string(::getpid()))).string();
        fs::create_directories(dir);
        save = dir + "/save.bin";
        prefs = dir + "/prefs.json";
        files::SetSystemCalls(&gate);
        files::SetWritingInBackground(true);
    }
    void TearDown() override {
        gate.Release();
        files::SetWritingInBackground(false);
        files::SetSystemCalls(nullptr);
        fs::remove_all(dir);
    }
    Gate gate;
    std::string dir, save, prefs;
};

TEST_F(BackgroundWrites, KeepTheirOrderAndALaterSaveReplacesOneStillWaiting) {
    gate.Hold();
    ASSERT_TRUE(files::WriteAtomic(save, std::string("1")));
    gate.WaitUntilHeld();  // "1" is being written: it is no longer waiting
    ASSERT_TRUE(files::WriteAtomic(save, std::string("2")));
    ASSERT_TRUE(files::WriteAtomic(save, std::string("3")));  // replaces "2"
    ASSERT_TRUE(files::WriteAtomic(prefs, std::string("p")));
    ASSERT_TRUE(files::WriteAtomic(save, std::string("4")));  // "3" is not at the back: both are written
    gate.Release();
    files::Flush();
    EXPECT_EQ(gate.renames, (std::vector<std::string>{"save.bin=1", "save.bin=3", "prefs.json=p", "save.bin=4"}));
    EXPECT_EQ(Slurp(save), "4");
}

TEST_F(BackgroundWrites, AJournalAndTheKeptCopiesAreWrittenWhole) {
    ASSERT_TRUE(files::WriteKeepingLast(save, "a"));
    ASSERT_TRUE(files::WriteTogether(dir + "/pending.journal", {{save, "b"}, {prefs, "c"}}));
    // A name outside the journal's folder is refused at once, as without the writer.
    EXPECT_FALSE(files::WriteTogether(dir + "/pending.journal", {{"/tmp/elsewhere", "x"}}));
    files::Flush();
    EXPECT_EQ(Slurp(save), "b");
    EXPECT_EQ(Slurp(files::LastGood(save)), "b");
    EXPECT_EQ(Slurp(prefs), "c");
    EXPECT_FALSE(fs::exists(dir + "/pending.journal"));
}

TEST_F(BackgroundWrites, ReadsRemovalsAndTheEndOfTheRunWaitForTheWritesBeforeThem) {
    struct Case {
        const char* name;
        std::function<void(BackgroundWrites&)> after;  // runs while the writer is held
        std::function<void(BackgroundWrites&)> check;
    };
    const Case cases[] = {
        {"read", [](BackgroundWrites& t) { EXPECT_EQ(files::ReadText(t.save).value_or(""), "new"); }, nullptr},
        {"exists", [](BackgroundWrites& t) { EXPECT_TRUE(files::Exists(t.save)); }, nullptr},
        {"list", [](BackgroundWrites& t) { EXPECT_EQ(files::List(t.dir), std::vector<std::string>{"save.bin"}); }, nullptr},
        {"remove", [](BackgroundWrites& t) { EXPECT_TRUE(files::Remove(t.save)); },
         [](BackgroundWrites& t) { EXPECT_FALSE(fs::exists(t.save)) << "the queued write brought it back"; }},
        {"switched off", [](BackgroundWrites&) { files::SetWritingInBackground(false); },
         [](BackgroundWrites& t) { EXPECT_EQ(Slurp(t.save), "new"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(save);
        files::SetWritingInBackground(true);
        gate.Hold();
        ASSERT_TRUE(files::WriteAtomic(save, std::string("new")));
        std::thread release = gate.ReleaseSoon();
        c.after(*this);
        release.join();
        files::Flush();
        if (c.check) c.check(*this);
    }
}

TEST_F(BackgroundWrites, AFailingFileIsLoggedOnceUntilItIsWrittenAgain) {
    engine::Log::ClearCaptured();
    gate.Fail(true);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(files::WriteAtomic(save, std::string("x")));
        files::Flush();
    }
    EXPECT_EQ(engine::Log::Count("Could not write " + save), 1);
    EXPECT_FALSE(fs::exists(save));
    gate.Fail(false);
    ASSERT_TRUE(files::WriteAtomic(save, std::string("y")));
    files::Flush();
    EXPECT_EQ(engine::Log::Count(save + " is written again"), 1);
    EXPECT_EQ(Slurp(save), "y");
}

}  // namespace
