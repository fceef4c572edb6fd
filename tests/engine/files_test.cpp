// The atomic replace: the new data is written and flushed before its name replaces the old file,
// and a failure on the way leaves the old file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace {

namespace files = engine::files;

// Records the order of the calls; can fail one of them.
struct Recording : files::SystemCalls {
    // Each call is noted before it is carried out or refused, so a failing step still shows up in
    // the list.
    std::vector<std::string> calls;
    // The name of the call to refuse. Only Write and Fsync look at it; Open, Close and Rename go
    // through whatever it holds.
    std::string failing;
    int Open(const char* path, int flags, int mode) override {
        // Told apart by suffix alone: a path that doesn't end in ".tmp" is noted as "dir".
        calls.push_back(std::string("open ") + (std::string(path).ends_with(".tmp") ? "tmp" : "dir"));
        return files::SystemCalls::Open(path, flags, mode);
    }
    long Write(int fd, const void* data, size_t size) override {
        calls.push_back("write");
        // Returns the error without reaching the real call, so nothing is written to the temporary
        // file.
        if (failing == "write") return -1;
        return files::SystemCalls::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        calls.push_back("fsync");
        if (failing == "fsync") return -1;
        return files::SystemCalls::Fsync(fd);
    }
    int Close(int fd) override {
        calls.push_back("close");
        return files::SystemCalls::Close(fd);
    }
    int Rename(const char* from, const char* to) override {
        calls.push_back("rename");
        return files::SystemCalls::Rename(from, to);
    }
};

class AtomicReplace : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("moonpuffs-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "save.bin").string();
        // Written before the recorder goes in, so these calls don't appear in rec.calls.
        ASSERT_TRUE(files::WriteAtomic(path, std::string("old")));
        files::SetSystemCalls(&rec);
    }
    void TearDown() override {
        // Must happen while rec still exists: it is a member of the fixture, and the file layer
        // would otherwise be left pointing at a destroyed object.
        files::SetSystemCalls(nullptr);
        std::filesystem::remove_all(dir);
    }
    Recording rec;
    std::filesystem::path dir;
    std::string path;
};

TEST_F(AtomicReplace, DataIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    ASSERT_TRUE(files::WriteAtomic(path, std::string("new")));
    // The first fsync is for the file's data and the second for the folder, which makes the rename
    // itself last through a power loss. With the rename ahead of the first fsync, a crash could
    // leave the new name on incomplete data.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"open tmp", "write", "fsync", "close", "rename", "open dir",
                                                   "fsync", "close"}));
    EXPECT_EQ(files::ReadText(path).value_or(""), "new");
}

TEST_F(AtomicReplace, AFailedWriteOrFlushKeepsTheOldFileAndLeavesNoTemporary) {
    for (const char* step : {"write", "fsync"}) {
        SCOPED_TRACE(step);
        // Without this the second pass would still hold the first pass's calls and count two
        // closes.
        rec.calls.clear();
        rec.failing = step;
        EXPECT_FALSE(files::WriteAtomic(path, std::string("new")));
        // The old file survives because the rename is never reached after a failed step.
        EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "rename"), 0);
        // The descriptor must be closed on the failure path too, but not twice, as its number may
        // by then belong to another file.
        EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "close"), 1) << "the file is closed once";
        EXPECT_EQ(files::ReadText(path).value_or(""), "old");
        EXPECT_FALSE(files::Exists(path + ".tmp"));
    }
}

}  // namespace

namespace {

class Journal : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("moonpuffs-journal-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Saves");
        journal = (dir / "pending.journal").string();
    }
    void TearDown() override {
        engine::Log::SetFile("");
        engine::Log::SetMaxFileSize(0);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string journal;
};

// A committed journal is carried out; one that is damaged (never committed) or names a file outside
// its folder changes nothing and is removed.
TEST_F(Journal, OnlyAWholeJournalWritesAndOnlyBelowItsFolder) {
    const std::string a = (dir / "Saves/a.bin").string(), b = (dir / "b.json").string();
    ASSERT_TRUE(files::WriteTogether(journal, {{a, "one"}, {b, "two"}}));
    EXPECT_EQ(files::ReadText(a), "one");
    EXPECT_EQ(files::ReadText(files::LastGood(b)), "two");
    EXPECT_FALSE(files::Exists(journal));

    // Stopped right after the commit: the next start finishes it.
    struct StopAfterFirstRename : files::SystemCalls {
        int renames = 0;
        int Rename(const char* f, const char* t) override { return ++renames > 1 ? -1 : SystemCalls::Rename(f, t); }
    } stop;
    files::SetSystemCalls(&stop);
    files::WriteTogether(journal, {{a, "three"}, {b, "four"}});
    files::SetSystemCalls(nullptr);
    EXPECT_EQ(files::ReadText(a), "one");
    ASSERT_TRUE(files::FinishJournal(journal));
    EXPECT_EQ(files::ReadText(a), "three");
    EXPECT_EQ(files::ReadText(b), "four");

    // One byte changed: never committed.
    ASSERT_TRUE(files::WriteTogether(journal, {{a, "five"}}));
    files::WriteAtomic(journal, std::string("MPJ1\x01\0\0\0\x0a\0\0\0Saves/a.bin\x03\0\0\0six12345678", 35));
    EXPECT_FALSE(files::ReadJournal(journal));
    EXPECT_FALSE(files::FinishJournal(journal));
    EXPECT_FALSE(files::Exists(journal));
    EXPECT_EQ(files::ReadText(a), "five");

    // A name that steps out of the folder is refused when written and when read.
    EXPECT_FALSE(files::WriteTogether(journal, {{(dir.parent_path() / "outside.txt").string(), "x"}}));
    EXPECT_FALSE(files::Exists(dir.parent_path() / "outside.txt"));
}

TEST_F(Journal, TheLogIsBoundedWithOneOldCopy) {
    const std::string log = (dir / "log.txt").string();
    engine::Log::SetMaxFileSize(1000);
    engine::Log::SetEcho(false);
    engine::Log::SetFile(log);
    for (int i = 0; i < 200; ++i) engine::Log::Info("line " + std::to_string(i) + std::string(40, '.'));
    engine::Log::Info(std::string(5000, 'x'));  // a line longer than the file may be
    engine::Log::Info("last");
    EXPECT_LE(std::filesystem::file_size(log), 1000u);
    EXPECT_LE(std::filesystem::file_size(log + ".old"), 1000u);
    EXPECT_EQ(files::ReadText(log).value_or("").find("last"), 0u);
}

}  // namespace
