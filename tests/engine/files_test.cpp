// The atomic replace: the new data is written and flushed before its name replaces the old file,
// and a failure on the way leaves the old file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"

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
