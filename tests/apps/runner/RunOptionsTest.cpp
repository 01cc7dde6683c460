/*
 * Checks how runner::ParseOptions turns a command line into a status, two output texts and a
 * filled Options. Each test hands its arguments to Parse, which builds an argv like the one main
 * receives, captures both standard streams around the call and returns all of it in one Parsed.
 * The tests cover the three ways a command line can end: status 2 with the reason on standard
 * error, no status with the options filled, and status 0 with the help on standard output.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "RunOptions.h"

namespace quorvex::tests::RunOptionsTest {

namespace {

using runner::Options;

// What ParseOptions made of a command line: the status it ended with, what it said on standard
// error and on standard output, and the options it filled.
struct Parsed {
    // Empty means the command line was accepted and the program goes on. That differs from status
    // 0, which --help gives and which still ends the program.
    std::optional<int> status;
    std::string err;
    std::string out;
    Options options;
};

// Takes the arguments by value because it puts the program's name in front of them and hands out
// writable pointers into the strings.
Parsed Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "quorvex");
    std::vector<char*> argv;
    // The pointers lead into the strings' own buffers, so they are taken only after the insert
    // above, which moves the strings. From here on arguments must not change until ParseOptions
    // has returned.
    for (auto& argument : arguments) argv.push_back(argument.data());
    // A real argv ends with a null pointer that argc does not count, so the count passed below
    // comes from arguments and not from argv.
    argv.push_back(nullptr);
    Parsed parsed;
    // GoogleTest allows one capture per stream at a time. Both must be ended before returning, or
    // the next call of Parse would abort the test program.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    parsed.status = runner::ParseOptions(static_cast<int>(arguments.size()), argv.data(), parsed.options);
    parsed.out = testing::internal::GetCapturedStdout();
    parsed.err = testing::internal::GetCapturedStderr();
    return parsed;
}

// The first line of a text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

// Every wrong command line ends with status 2 before anything runs, its first line on standard
// error naming the fault; a missing value or an unknown argument adds the usage after it.
TEST(RunOptions, AWrongCommandLineEndsWithStatusTwoAndSaysWhy) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine;
        bool usage;
    };
    // The numbers lie just outside their ranges: 0 and 3651 for 1 to 3650, and one past each end
    // of a signed 32-bit seed. "10x", "1.5" and the empty text are there because a lenient
    // conversion would read them as 10, 1 and 0.
    const std::vector<Case> cases = {
        {{"--seed"}, "quorvex: --seed takes a value", true},
        {{"--days", "2", "--data"}, "quorvex: --data takes a value", true},
        {{"--content"}, "quorvex: --content takes a value", true},
        {{"--print-scene"}, "quorvex: --print-scene takes a value", true},
        {{"--frames"}, "quorvex: --frames takes a value", true},
        {{"--bogus"}, "quorvex: unknown argument '--bogus'", true},
        {{"stray"}, "quorvex: unknown argument 'stray'", true},
        {{"--frames", "-1"}, "quorvex: --frames takes a whole number from 0 to 100000000", false},
        {{"--frames", "100000001"}, "quorvex: --frames takes a whole number from 0 to 100000000", false},
        {{"--frames", "10x"}, "quorvex: --frames takes a whole number from 0 to 100000000", false},
        {{"--frames", ""}, "quorvex: --frames takes a whole number from 0 to 100000000", false},
        {{"--days", "0"}, "quorvex: --days takes a whole number from 1 to 3650", false},
        {{"--days", "3651"}, "quorvex: --days takes a whole number from 1 to 3650", false},
        {{"--days", "1.5"}, "quorvex: --days takes a whole number from 1 to 3650", false},
        {{"--seed", "2147483648"}, "quorvex: --seed takes a whole number from -2147483648 to 2147483647", false},
        {{"--seed", "-2147483649"}, "quorvex: --seed takes a whole number from -2147483648 to 2147483647", false},
        {{"--seed", "one"}, "quorvex: --seed takes a whole number from -2147483648 to 2147483647", false},
        {{"--data", ""}, "quorvex: --data takes a folder, not an empty name", false},
        {{"--content", ""}, "quorvex: --content takes a folder, not an empty name", false},
        {{"--print-scene", "Boot", "--days", "2"},
         "quorvex: --print-scene only prints a scene; it cannot go with --days",
         false},
        {{"--paced", "--print-scene", "Boot"},
         "quorvex: --print-scene only prints a scene; it cannot go with --paced",
         false},
        {{"--no-autoplay", "--days", "2"},
         "quorvex: --days plays with the autoplay; it cannot go with --no-autoplay or --input-script",
         false},
    };
    for (const auto& c : cases) {
        // Each argument is quoted on its own so that an empty one still shows in a failure's
        // trace, as in '--frames' ''.
        std::string line;
        for (const auto& argument : c.arguments) line += " '" + argument + "'";
        SCOPED_TRACE(line);
        const Parsed parsed = Parse(c.arguments);
        // An empty optional is not equal to 2, so a wrong line that was accepted fails here too.
        EXPECT_EQ(parsed.status, 2);
        EXPECT_EQ(FirstLine(parsed.err), c.firstLine);
        // Compared both ways: a row with usage false fails if the usage does appear.
        EXPECT_EQ(parsed.err.find("usage: quorvex") != std::string::npos, c.usage) << parsed.err;
        EXPECT_EQ(parsed.out, "");
    }
}

// A right command line goes on (no status) and fills every option it names; the rest keep their
// defaults.
TEST(RunOptions, ARightCommandLineFillsTheOptionsAndGoesOn) {
    // Takes the outermost values, 0 frames, 3650 days and the smallest 32-bit seed, to show that
    // the limits named in the refusals belong to the ranges. The seed's value also starts with a
    // dash and must still be read as a value, not as an option.
    const Parsed all = Parse({"--frames", "0", "--days", "3650", "--seed", "-2147483648", "--data", "here", "--content",
                              "/c", "--offline", "--paced"});
    ASSERT_EQ(all.status, std::nullopt) << all.err;
    EXPECT_EQ(all.err, "");
    EXPECT_EQ(all.options.frames, 0);
    EXPECT_EQ(all.options.days, 3650);
    EXPECT_EQ(all.options.seed, INT32_MIN);
    EXPECT_TRUE(all.options.dataFolder && all.options.dataFolder->is_absolute())
        << "a relative folder is taken from the working one";
    // The full path depends on the working folder of the test, so only its last part is compared.
    EXPECT_EQ(all.options.dataFolder->filename(), "here");
    EXPECT_EQ(all.options.contentFolder, std::filesystem::path("/c"));
    EXPECT_TRUE(all.options.offline);
    EXPECT_TRUE(all.options.paced);
    EXPECT_TRUE(all.options.autoplay);

    const Parsed none = Parse({});
    ASSERT_EQ(none.status, std::nullopt) << none.err;
    EXPECT_EQ(none.options.seed, runner::DefaultSeed);
    EXPECT_FALSE(none.options.frames || none.options.days || none.options.dataFolder || none.options.contentFolder);
    EXPECT_TRUE(none.options.autoplay);

    const Parsed boot = Parse({"--no-autoplay", "--frames", "100000000"});
    ASSERT_EQ(boot.status, std::nullopt) << boot.err;
    EXPECT_FALSE(boot.options.autoplay);
    // The upper end is accepted, while 100000001 is among the refused lines above.
    EXPECT_EQ(boot.options.frames, 100000000);

    // --content is what a scene is printed from.
    const Parsed scene = Parse({"--content", "/c", "--print-scene", "Boot"});
    ASSERT_EQ(scene.status, std::nullopt) << scene.err;
    EXPECT_EQ(scene.options.printScene, "Boot");
}

// --help asks only for the text: status 0, the usage and every option on standard output.
TEST(RunOptions, HelpEndsWithStatusZeroAndTheTextOnStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        // The help option stands between a valid option and an unknown one: it need not come
        // first, and the --bogus after it must not turn the answer into status 2.
        const Parsed parsed = Parse({"--seed", "4", help, "--bogus"});
        EXPECT_EQ(parsed.status, 0);
        EXPECT_EQ(parsed.err, "");
        // A search backwards from position 0 can only match at the very start, so the text has to
        // begin with the usage.
        EXPECT_EQ(parsed.out.rfind("usage: quorvex", 0), 0u) << parsed.out;
        for (const char* option : {"--data DIR", "--days N", "--print-scene NAME", "Exit status: "})
            EXPECT_NE(parsed.out.find(option), std::string::npos) << option;
    }
}

}  // namespace quorvex::tests::RunOptionsTest
