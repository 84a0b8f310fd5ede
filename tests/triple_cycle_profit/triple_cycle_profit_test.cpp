// triple_cycle_profit: the worked cases, small random tests against a direct walk of every stopping
// point, totals near the 64-bit limit, and input the program cannot answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "process.h"

namespace {

support::Result solve(const std::string& input) {
    return support::run(support::program("triple_cycle_profit"), {}, input);
}

struct Walk {
    int n, C, q, x, y, z;
    std::vector<int> a, b, c;
};

std::string format(const Walk& t) {
    std::string s = std::to_string(t.n) + " " + std::to_string(t.C) + " " + std::to_string(t.q) + " " +
                    std::to_string(t.x) + " " + std::to_string(t.y) + " " + std::to_string(t.z) + "\n";
    for (const std::vector<int>* values : {&t.a, &t.b, &t.c}) {
        for (std::size_t i = 0; i < values->size(); i++) s += (i ? " " : "") + std::to_string((*values)[i]);
        s += "\n";
    }
    return s;
}

std::string format(const std::vector<Walk>& tests) {
    std::string s = std::to_string(tests.size()) + "\n";
    for (const Walk& t : tests) s += format(t);
    return s;
}

// Walks every step from 1 to q and keeps the best total seen, 0 (stopping at once) included.
long long directWalk(const Walk& t) {
    long long total = 0, best = 0, i = 0, j = 0, k = 0;
    for (long long m = 1; m <= t.q; m++) {
        i = (i + t.x) % t.n;
        j = (j + t.y) % t.n;
        k = (k + t.z) % t.n;
        total -= t.C;
        if (t.a[i] == t.b[j] && t.b[j] == t.c[k]) total += t.a[i];
        best = std::max(best, total);
    }
    return best;
}

struct Case {
    const char* name;
    Walk test;
    long long expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // Every step matches, the pointers visit 1, 2, 0: pref = 0 5 11 15; candidates 15, 50, 45.
    {"ThreeFullPeriodsAndOneStep", {3, 1, 10, 1, 1, 1, {5, 6, 7}, {5, 6, 7}, {5, 6, 7}}, 50},
    {"LimitEqualToLength", {3, 1, 3, 1, 1, 1, {5, 6, 7}, {5, 6, 7}, {5, 6, 7}}, 15},
    {"LimitBelowLength", {3, 1, 2, 1, 1, 1, {5, 6, 7}, {5, 6, 7}, {5, 6, 7}}, 11},
    // pref = 0 90 80: at q = 4 the third candidate (one period less, then the best of a period) wins.
    {"BestWithinTheLastFullPeriod", {2, 10, 4, 1, 1, 1, {0, 100}, {0, 100}, {0, 100}}, 170},
    {"BestWithinTheIncompletePeriod", {2, 10, 5, 1, 1, 1, {0, 100}, {0, 100}, {0, 100}}, 250},
    // pref = 0 10 5 6, q = 8: two periods, then the best of the first two steps (10), not their end (5).
    {"BestInsideTheIncompletePeriodNotItsEnd", {3, 0, 8, 1, 1, 1, {1, 10, -5}, {1, 10, -5}, {1, 10, -5}}, 22},
    {"ZeroStepsAllowed", {2, 10, 0, 1, 1, 1, {0, 100}, {0, 100}, {0, 100}}, 0},
    {"NoMatchAndPositiveCostStopsAtOnce", {3, 2, 1000000, 1, 2, 1, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0},
    {"SingleCellMatch", {1, 3, 7, 5, 0, 9, {10}, {10}, {10}}, 49},
    {"SingleCellNoMatchNegativeCost", {1, -3, 7, 0, 0, 0, {1}, {2}, {1}}, 21},
    // Steps 3, 6 and 0 keep every pointer at 0, so only the first cells meet.
    {"StepsThatAreMultiplesOfTheLength", {3, 1, 5, 3, 6, 0, {4, 9, 9}, {4, 9, 9}, {4, 9, 9}}, 15},
    // pref = 0 20 -40: beyond n the best stays best(n).
    {"NegativePeriodGain", {2, 10, 1000001, 1, 1, 1, {-50, 30}, {-50, 30}, {-50, 30}}, 20},
    {"ZeroPeriodGain", {2, 0, 1000, 1, 1, 1, {-30, 30}, {-30, 30}, {-30, 30}}, 30},
    // The pointers visit 1, 2, 0: -4, then 10 and 10; the negative match lowers the total.
    {"NegativeMatchLowersTheTotal", {3, 0, 3, 1, 1, 1, {10, -4, 10}, {10, -4, 10}, {10, -4, 10}}, 16},
    // The largest steps that n = 2 allows: every pointer stays at 0.
    {"LargestStepsForTheLength", {2, 1, 4, 2147483646, 2147483646, 2147483646, {3, 1}, {3, 1}, {3, 1}}, 8},
    // Each step gains 2^32 - 1 over 2^31 - 1 steps: just below the 64-bit limit.
    {"LargestTotal",
     {1, -2147483647 - 1, 2147483647, 2147483647, 2147483647, 2147483647, {2147483647}, {2147483647}, {2147483647}},
     9223372030412324865LL},
    {"LargestLossStopsAtOnce",
     {1, 2147483647, 2147483647, 0, 0, 0, {-2147483647 - 1}, {-2147483647 - 1}, {-2147483647 - 1}}, 0},
};

class TripleCycleWorked : public testing::TestWithParam<Case> {};

TEST_P(TripleCycleWorked, Answers) {
    const Case& c = GetParam();
    const support::Result r = solve(format(std::vector<Walk>{c.test}));
    EXPECT_EQ(r.out, std::to_string(c.expected) + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TripleCycleWorked, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

TEST(TripleCycleProfit, TestCountZeroPrintsNothing) {
    const support::Result r = solve("0\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 0);
}

// Many small tests in one input, lengths varying from test to test so that a shorter test follows
// a longer one, values from a small set so that triple matches are frequent.
TEST(TripleCycleProfit, MatchesADirectWalkOnRandomTests) {
    std::mt19937 gen(20240605);
    auto draw = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    std::vector<Walk> tests;
    for (int k = 0; k < 3000; k++) {
        Walk t;
        t.n = draw(1, 7);
        t.C = draw(0, 9) == 0 ? draw(-2147483647 - 1, 2147483647) : draw(-3, 4);
        t.q = draw(0, 6 * t.n + 3);
        t.x = draw(0, 2 * t.n);
        t.y = draw(0, 2 * t.n);
        t.z = draw(0, 2 * t.n);
        const int spread = draw(0, 3);
        for (std::vector<int>* values : {&t.a, &t.b, &t.c})
            for (int i = 0; i < t.n; i++)
                values->push_back(draw(0, 30) == 0 ? draw(-2147483647 - 1, 2147483647) : draw(-1, spread));
        tests.push_back(t);
    }
    std::string expected;
    for (const Walk& t : tests) expected += std::to_string(directWalk(t)) + "\n";
    const support::Result r = solve(format(tests));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.out, expected);
}

// The largest length: every cell matches at 2^31 - 1 gain, paid 1 per step, pointers moving by the
// largest step the length allows; one period gains n * (2^31 - 2).
TEST(TripleCycleProfit, LargestLengthAndLimit) {
    Walk t{100009, 1, 2147483647, 2147483647 - 100008, 1, 0, {}, {}, {}};
    t.a = t.b = t.c = std::vector<int>(100009, 2147483647);
    const support::Result r = solve(format(std::vector<Walk>{t}));
    EXPECT_EQ(r.out, std::to_string(2147483647LL * 2147483646LL) + "\n");
    EXPECT_EQ(r.status, 0);
}

struct BadInput {
    const char* name;
    const char* input;
    const char* answersBefore;
    const char* errorMentions;
};

#define GOOD "3 1 10 1 1 1\n5 6 7\n5 6 7\n5 6 7\n"

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

const BadInput kBadInputs[] = {
    {"NegativeTestCount", "-1\n" GOOD, "", "negative"},
    {"LengthZero", "2\n" GOOD "0 1 1 1 1 1\n", "50\n", "n = 0"},
    {"NegativeLength", "2\n" GOOD "-5 1 1 1 1 1\n1 2 3\n", "50\n", "n = -5"},
    {"LengthBeyondTheArrays", "1\n100010 1 1 1 1 1\n", "", "n = 100010"},
    {"NegativeLimit", "2\n" GOOD "1 1 -1 1 1 1\n1\n1\n1\n", "50\n", "q = -1"},
    {"NegativeStep", "1\n2 1 1 1 -1 1\n1 1\n1 1\n1 1\n", "", "step -1"},
    {"StepPlusLengthBeyond32Bits", "1\n2 1 1 1 1 2147483647\n1 1\n1 1\n1 1\n", "", "32 bits"},
    {"FewerTestsThanAnnounced", "2\n" GOOD, "50\n", "input ends"},
    {"ArrayCutShort", "2\n" GOOD "3 1 10 1 1 1\n5 6 7\n5 6 7\n5 6\n", "50\n", "input ends"},
    {"NumberBeyond32Bits", "2\n" GOOD "1 2147483648 1 1 1 1\n1\n1\n1\n", "50\n", "32 bits"},
    {"NegativeNumberBeyond32Bits", "1\n1 1 1 1 1 1\n1\n-2147483649\n1\n", "", "32 bits"},
    {"TextInsteadOfANumber", "2\n" GOOD "3 1 ten 1 1 1\n", "50\n", "32 bits"},
};

#undef GOOD

class TripleCycleBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(TripleCycleBadInput, KeepsEarlierAnswersAndFailsWithOneLine) {
    const BadInput& c = GetParam();
    const support::Result r = solve(c.input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.answersBefore);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    EXPECT_NE(r.err.find(c.errorMentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, TripleCycleBadInput, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& c) { return std::string(c.param.name); });

}  // namespace
