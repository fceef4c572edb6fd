// Every test binary's main: each test starts from a fresh context, whatever ran before it in this
// process.
#include <gtest/gtest.h>

#include "harness/Context.h"

namespace {
class FreshContext : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testing_support::ResetContext(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContext);
    return RUN_ALL_TESTS();
}
