// single_value_batch_maker: the shape of its test, its draws against a generator written here from
// the generator's description, its dependence on every argument, and a golden record.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

const std::string maker = support::program("single_value_batch_maker");

// testlib's generator (version 1), seeded from the arguments, with its 64-bit range draw.
class ReferenceGenerator {
public:
    explicit ReferenceGenerator(const std::vector<std::string>& args) {
        for (const std::string& a : args) {
            for (char c : a) state_ = state_ * kMultiplier + static_cast<unsigned int>(c) + kAddend;
            state_ += kMultiplier / kAddend;
        }
        state_ &= kMask;
    }

    int range(int from, int to) {
        const long long n = static_cast<long long>(to) - from + 1;
        const long long limit = LLONG_MAX / n * n;
        long long bits;
        do {
            const std::uint64_t high = nextBits(31);
            const std::uint64_t low = nextBits(32);
            bits = static_cast<long long>((high << 32) ^ low);
        } while (bits >= limit);
        return static_cast<int>(bits % n + from);
    }

private:
    static constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t kAddend = 0xB;
    static constexpr std::uint64_t kMask = (1ULL << 48) - 1;

    std::uint64_t nextBits(int bits) {
        state_ = (state_ * kMultiplier + kAddend) & kMask;
        return state_ >> (48 - bits);
    }

    std::uint64_t state_ = 3905348978240129619ULL;
};

std::string expectedTest(const std::vector<std::string>& args) {
    ReferenceGenerator gen(args);
    std::string text = "10000\n";
    for (int i = 0; i < 10000; i++) text += std::to_string(gen.range(1, 1000000000)) + "\n";
    return text;
}

class BatchMakerArgs : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BatchMakerArgs, WritesTenThousandValuesInRangeAsTheGeneratorDraws) {
    const support::Result r = support::run(maker, GetParam());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_FALSE(r.out.empty());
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
        ASSERT_LE(line.size(), 10u) << line;
        const long long v = std::stoll(line);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 1000000000);
        ASSERT_EQ(line, std::to_string(v));  // no leading zeros
    }
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(r.out, expectedTest(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, BatchMakerArgs,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"1"},
                                         std::vector<std::string>{"-n", "", "h\xC3\xA9llo", "12 34"}));

TEST(BatchMaker, SameCommandLineSameBytesAndEveryArgumentCounts) {
    // Adding, removing, changing or reordering an argument, an empty one included.
    const std::vector<std::vector<std::string>> lines = {
        {}, {"1"}, {"2"}, {"1", "1"}, {"1", ""}, {"1", "2"}, {"2", "1"},
    };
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
    EXPECT_EQ(r.out, support::readFile(support::dataFile("descent_count/single_value_batch_maker.txt")));
}

}  // namespace
