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
    EXPECT_EQ(blocks().size(), 99u);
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
