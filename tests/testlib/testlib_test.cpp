// The project's testlib.h against draws recorded from the upstream library: every block of
// data/testlib_draws.txt is replayed in a child process (seeding, draws, opt<int> conversions,
// failure messages and exit status), plus the parts of the interface the file does not cover.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

struct Block {
    int line = 0;  // where the block starts in the data file
    std::vector<std::string> args;
    std::string calls;           // the replay driver's standard input
    std::string expectedOut;     // the calls' lines with their results
    std::string expectedErr;     // for a block that ends on the failure path
    int expectedStatus = 0;
};

// A call line with its result ("next 10 7") gives the call ("next 10"); shuffle keeps only K.
std::string callOf(const std::string& line) {
    std::istringstream in(line);
    std::string kind, first;
    in >> kind >> first;
    if (kind == "range") {
        std::string second;
        in >> second;
        return kind + " " + first + " " + second;
    }
    return kind + " " + first;
}

std::vector<Block> readBlocks() {
    std::istringstream file(support::readFile(support::dataFile("testlib_draws.txt")));
    std::vector<Block> blocks;
    Block block;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        number++;
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("args ", 0) == 0) {
            block = Block{};
            block.line = number;
            block.calls = "register 1\n";
        } else if (line.rfind("arg ", 0) == 0) {
            block.args.push_back(line.substr(4));
        } else if (line.rfind("call ", 0) == 0) {
            block.calls += line.substr(5) + "\n";
        } else if (line.rfind("fail ", 0) == 0) {
            std::istringstream in(line.substr(5));
            in >> block.expectedStatus;
            block.expectedErr = line.substr(line.find(' ', 5) + 1) + "\n";
        } else if (line == "end") {
            blocks.push_back(block);
        } else {
            block.calls += callOf(line) + "\n";
            block.expectedOut += line + "\n";
        }
    }
    return blocks;
}

const std::vector<Block>& blocks() {
    static const std::vector<Block> all = readBlocks();
    return all;
}

support::Result replay(const std::vector<std::string>& args, const std::string& calls) {
    return support::run(REPLAY_PATH, args, calls);
}

TEST(TestlibDraws, DataFileHoldsEveryKindOfBlock) {
    int failures = 0, opts = 0;
    for (const Block& b : blocks()) {
        failures += b.expectedStatus != 0;
        opts += b.calls.find("opt ") != std::string::npos;
    }
    EXPECT_EQ(blocks().size(), 115u);
    EXPECT_GE(failures, 20);
    EXPECT_GE(opts, 20);
}

class ReferenceBlock : public testing::TestWithParam<std::size_t> {};

TEST_P(ReferenceBlock, ReplaysExactly) {
    const Block& b = blocks().at(GetParam());
    SCOPED_TRACE("block at line " + std::to_string(b.line) + " of testlib_draws.txt");
    const support::Result r = replay(b.args, b.calls);
    EXPECT_EQ(r.out, b.expectedOut);
    EXPECT_EQ(r.err, b.expectedErr);
    EXPECT_EQ(r.status, b.expectedStatus);
}

INSTANTIATE_TEST_SUITE_P(AllBlocks, ReferenceBlock, testing::Range<std::size_t>(0, blocks().size()));

// Exponent notation beyond the recorded texts: the checks run in a fixed order (second 'e', the
// exponent's length and value, the mantissa's length and form), and the first one that fails names
// the part it looked at. Huge exponents answer at once.
TEST(TestlibInterface, ExponentNotationChecksInOrder) {
    struct Case {
        std::string arg;
        std::string value;  // empty when the read fails
        std::string message;
    };
    const std::string typical = "Opts: expected typical exponential notation but '";
    const std::vector<Case> cases = {
        {"1e+", "", typical + "1e+' found"},
        {"1e123456789012345678901", "", typical + "1e123456789012345678901' found"},
        {"1e+12345678901234567890", "", "Opts: integer overflow: expected integer but '12345678901234567890' found"},
        {"123456789012345678901e1", "", typical + "123456789012345678901e1' found"},
        {"+12345678901234567890e1", "", typical + "+12345678901234567890e1' found"},
        {"123456789012345678901e1x", "", "Opts: expected integer but '1x' found"},
        {"++1e1", "", "Opts: expected float number but '+1' found"},
        {"1e++1", "", "Opts: expected integer but '+1' found"},
        {"1x.e1", "", "Opts: expected float number but '1x.' found"},
        {"1e2147483647", "", "Opts: integer overflow: expected integer but '1e2147483647' found"},
        {"1e-2147483648", "", "Opts: expected integer but '1e-2147483648' found"},
        {"21474836.48e2", "", "Opts: integer overflow: expected integer but '21474836.48e2' found"},
        {"0e2147483647", "0", ""},
        {"-0.000e-2147483648", "0", ""},
        {"+-e5", "0", ""},
        {"-e0", "0", ""},
        {"100e-2", "1", ""},
        {"-21474836.48e2", "-2147483648", ""},
        {"00.0120e3", "12", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("argument '" + c.arg + "'");
        const support::Result r = replay({c.arg}, "register 1\nopt 1\n");
        if (c.value.empty()) {
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "FAIL " + c.message + "\n");
            EXPECT_EQ(r.status, 3);
        } else {
            EXPECT_EQ(r.out, "opt 1 " + c.value + "\n");
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.status, 0);
        }
    }
}

TEST(TestlibInterface, GeneratorVersionOutsideZeroAndOneFails) {
    for (const char* version : {"2", "-1"}) {
        const support::Result r = replay({}, std::string("register ") + version + "\nnext 10\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "FAIL Random generator version is expected to be 0 or 1.\n");
        EXPECT_EQ(r.status, 3);
    }
}

TEST(TestlibInterface, PrintlnSeparatesBySpaceAndEndsTheLine) {
    const support::Result r = replay({}, "println -5 7\nprintln 0\n");
    EXPECT_EQ(r.out, "-5 7\n0\n");
    EXPECT_EQ(r.status, 0);
}

TEST(TestlibInterface, QuitfKeepsWhatWasPrintedAndFailsWithStatusThree) {
    const support::Result r = replay({"7"}, "register 1\nprintln 1 2\nquitf item count must be positive\nprintln 3\n");
    EXPECT_EQ(r.out, "1 2\n");
    EXPECT_EQ(r.err, "FAIL item count must be positive\n");
    EXPECT_EQ(r.status, 3);
}

TEST(TestlibInterface, SeedDependsOnEveryArgumentAndItsBoundaries) {
    // "ab" differs from "a" "b": every argument ends with its own step.
    const std::string draw = "register 1\nnext64 1000000000000000000\n";
    const std::string joined = replay({"ab"}, draw).out;
    const std::string split = replay({"a", "b"}, draw).out;
    EXPECT_NE(joined, split);
    EXPECT_EQ(replay({"a", "b"}, draw).out, split);
}

}  // namespace
