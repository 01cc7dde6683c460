#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

using namespace platform;

namespace quorvex::tests::ForceCrashTest {

namespace {

template <typename R>
concept CanForceCrash = requires { R::ForceCrash(ForcedCrashCategory::Abort); };

}  // namespace

#ifdef NDEBUG
static_assert(!CanForceCrash<Runtime>, "release builds cannot crash on request");
#else
static_assert(CanForceCrash<Runtime>, "debug builds can crash on request");

// The threadsafe style runs the test binary again for the child; under qemu-user the host cannot
// exec an arm64 binary, so emulated runs fork the child instead.
static const char* DeathTestStyle() { return std::getenv("QUORVEX_EMULATED") ? "fast" : "threadsafe"; }

#ifdef __SANITIZE_ADDRESS__
// The sanitizer reports the fault and exits; without it the signal ends the process silently.
constexpr const char* AccessViolationOutput = "Forced crash: AccessViolation\n(.|\n)*SEGV";
#else
constexpr const char* AccessViolationOutput = "Forced crash: AccessViolation";
#endif

TEST(ForceCrashDeathTest, EveryCategoryEndsTheProcessItsOwnWay) {
    GTEST_FLAG_SET(death_test_style, DeathTestStyle());
    struct Case {
        ForcedCrashCategory category;
        const char* output;
    };
    const Case cases[] = {
        {ForcedCrashCategory::AccessViolation, AccessViolationOutput},
        {ForcedCrashCategory::FatalError, "Forced crash: FatalError\nFatal error: the application requested a crash"},
        {ForcedCrashCategory::Abort, "Forced crash: Abort"},
        {ForcedCrashCategory::PureVirtualFunction, "Forced crash: PureVirtualFunction\n(.|\n)*pure virtual method called"},
    };
    static_assert(std::size(cases) == ForcedCrashCategoryCount);
    for (const auto& c : cases) {
        SCOPED_TRACE(ForcedCrashCategoryName(c.category));
        EXPECT_DEATH(
            {
                Runtime runtime;
                runtime.Step();
                Runtime::ForceCrash(c.category);
            },
            c.output);
    }
}

TEST(ForceCrashDeathTest, DefaultIsAnAccessViolation) {
    GTEST_FLAG_SET(death_test_style, DeathTestStyle());
    EXPECT_DEATH(Runtime::ForceCrash(), "Forced crash: AccessViolation");
}
#endif

}  // namespace quorvex::tests::ForceCrashTest
