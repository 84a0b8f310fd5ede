// single_value_batch_maker: the shape of its test, its draws against a model on the project's
// testlib.h, its dependence on every argument, and a golden record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "maker_model.h"
#include "process.h"

namespace {

const std::string maker = support::program("single_value_batch_maker");

// Rebuilds the expected output by seeding rnd through support::seedAs with the same arguments and
// drawing 10000 values from [1, 1000000000], so equality with the maker holds only when it draws
// the same values in the same order.
std::string expectedTest(const std::vector<std::string>& args) {
    support::seedAs(args);
    std::string text = "10000\n";
    for (int i = 0; i < 10000; i++) text += std::to_string(rnd.next(1, 1000000000)) + "\n";
    return text;
}

class BatchMakerArgs : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BatchMakerArgs, WritesTenThousandValuesInRangeAsTheGeneratorDraws) {
    const support::Result r = support::run(maker, GetParam());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_FALSE(r.out.empty());
    // getline drops the final line end, so it is checked here; without this check, an output
    // missing its last newline would still pass the loop.
    ASSERT_EQ(r.out.back(), '\n');

    std::istringstream lines(r.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "10000");
    int count = 0;
    while (std::getline(lines, line)) {
        count++;
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
        // At most ten digits keeps stoll within long long, so an overlong line fails this check
        // rather than throwing.
        ASSERT_LE(line.size(), 10u) << line;
        const long long v = std::stoll(line);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 1000000000);
        // A line such as 007 parses to 7, and the round trip back to "7" rejects it.
        ASSERT_EQ(line, std::to_string(v));  // no leading zeros
    }
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(r.out, expectedTest(GetParam()));
}

// The third list holds an option-like word, an empty argument, UTF-8 bytes and an inner space; the
// model is seeded from the same list, so the bytes match only if the maker seeds from these
// arguments as given.
INSTANTIATE_TEST_SUITE_P(CommandLines, BatchMakerArgs,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"1"},
                                         std::vector<std::string>{"-n", "", "h\xC3\xA9llo", "12 34"}));

TEST(BatchMaker, SameCommandLineSameBytesAndEveryArgumentCounts) {
    // Adding, removing, changing or reordering an argument, an empty one included.
    const std::vector<std::vector<std::string>> lines = {
        {}, {"1"}, {"2"}, {"1", "1"}, {"1", ""}, {"1", "2"}, {"2", "1"},
    };
    // Each list is one edit away from another; all 21 pairs must differ, and the first and sixth
    // lists run again to show a repeated command line gives the same bytes.
    std::vector<std::string> outputs;
    for (const auto& args : lines) {
        const support::Result r = support::run(maker, args);
        ASSERT_EQ(r.status, 0);
        outputs.push_back(r.out);
    }
    EXPECT_EQ(support::run(maker, lines[0]).out, outputs[0]);
    EXPECT_EQ(support::run(maker, lines[5]).out, outputs[5]);
    for (std::size_t i = 0; i < outputs.size(); i++)
        for (std::size_t j = i + 1; j < outputs.size(); j++)
            EXPECT_NE(outputs[i], outputs[j]) << "command lines " << i << " and " << j;
}

TEST(BatchMaker, GoldenRecordWithoutArguments) {
    const support::Result r = support::run(maker, {});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The stored file pins the output independently of the model, so a change made to maker and
    // model alike still fails here.
    EXPECT_EQ(r.out, support::readFile(support::dataFile("descent_count/single_value_batch_maker.txt")));
}

}  // namespace
