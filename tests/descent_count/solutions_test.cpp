// The three one-descent solutions: the answer table, reading rules and edge cases they share, their
// agreement with a naive count, the formula variants' own remainders on large values, the enumeration
// on values it cannot finish, and input that is not a test.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

const long long M = 1000000007;
const std::vector<std::string> allSolutions = {"descent_count_bruteforce", "descent_count_signed_rem",
                                                "descent_count_doubling"};

long long powMod2(long long n) {
    long long result = 1, base = 2;
    for (; n > 0; n >>= 1) {
        if (n & 1) result = result * base % M;
        base = base * base % M;
    }
    return result;
}

// Permutations of 1..n with at most one descent, counted one by one.
long long naiveCount(int n) {
    std::vector<int> perm(n);
    std::iota(perm.begin(), perm.end(), 1);
    long long count = 0;
    do {
        int descents = 0;
        for (int i = 1; i < n; i++) descents += perm[i] < perm[i - 1];
        count += descents <= 1;
    } while (std::next_permutation(perm.begin(), perm.end()));
    return count;
}

std::string testOf(const std::vector<long long>& values) {
    std::string text = std::to_string(values.size()) + "\n";
    for (long long v : values) text += std::to_string(v) + "\n";
    return text;
}

support::Result solve(const std::string& name, const std::string& input) {
    return support::run(support::program(name), {}, input);
}

struct Case {
    const char* what;
    std::string input;
    std::string expected;
};

const std::vector<Case> sharedCases = {
    {"answer table", "6\n0\n1\n2\n3\n4\n5\n", "1\n0\n2\n5\n12\n27\n"},
    {"no values", "0\n", ""},
    {"no values, text after the count", "0\n5 x\n", ""},
    {"shrink and grow", "7\n6\n3\n6\n1\n0\n2\n7\n", "58\n5\n58\n0\n1\n2\n121\n"},
    {"input order, repeats", "6\n4\n2\n4\n3\n2\n1\n", "12\n2\n12\n5\n2\n0\n"},
    {"spaces instead of line ends", "6 4 2 4 3 2 1", "12\n2\n12\n5\n2\n0\n"},
    {"text after the last value", "2\n3\n4\n5 junk\n", "5\n12\n"},
    {"explicit plus sign and tabs", "2\t+3\r\n\t4", "5\n12\n"},
};

class Solution : public testing::TestWithParam<std::string> {};

TEST_P(Solution, SharedCases) {
    for (const Case& c : sharedCases) {
        SCOPED_TRACE(c.what);
        const support::Result r = solve(GetParam(), c.input);
        EXPECT_EQ(r.out, c.expected);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST_P(Solution, AgreesWithNaiveCountOnSmallValues) {
    std::vector<long long> values = {12, 0, 9, 1, 11, 2, 8, 3, 10, 4, 7, 5, 6, 12, 2};
    std::string expected;
    for (long long n : values) {
        long long count = n == 1 ? 0 : n <= 9 ? naiveCount(static_cast<int>(n)) : (1LL << n) - n;
        if (n >= 2) {
            ASSERT_EQ(count, (1LL << n) - n);
        }
        expected += std::to_string(count) + "\n";
    }
    const support::Result r = solve(GetParam(), testOf(values));
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status, 0);
}

// Input that is not a test: the answers up to the fault, then one line on standard error, status 1.
TEST_P(Solution, RejectsInputThatIsNotATest) {
    const std::vector<Case> cases = {
        {"empty input", "", ""},
        {"count not a number", "abc\n", ""},
        {"count beyond 32 bits", "2147483648\n1\n", ""},
        {"negative count", "-1\n3\n", ""},
        {"fewer values than announced", "3\n2\n3\n", "2\n5\n"},
        {"value not a number", "3\n2\nx\n4\n", "2\n"},
        {"value above 32 bits", "3\n3\n2147483648\n4\n", "5\n"},
        {"value below 32 bits", "4\n2\n3\n-2147483649\n4\n", "2\n5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const support::Result r = solve(GetParam(), c.input);
        EXPECT_EQ(r.out, c.expected);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.signal, 0);
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Solution, testing::ValuesIn(allSolutions));

// Negative values: the enumeration and the signed variant stop with an error (the signed variant's
// halving would never reach its base case), the doubling variant answers with the power 1.
TEST(NegativeValues, EnumerationAndSignedVariantStop) {
    for (const char* name : {"descent_count_bruteforce", "descent_count_signed_rem"}) {
        for (const char* value : {"-1", "-5", "-2147483648"}) {
            SCOPED_TRACE(std::string(name) + " " + value);
            const support::Result r = solve(name, std::string("3\n4\n") + value + "\n4\n");
            EXPECT_EQ(r.out, "12\n");
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.signal, 0);
            EXPECT_NE(r.err.find(value), std::string::npos) << r.err;
        }
    }
}

TEST(NegativeValues, DoublingVariantUsesThePowerOne) {
    const std::vector<long long> values = {-1, -5, -1000000000, -2147483648LL, 0};
    std::string expected;
    for (long long n : values) expected += std::to_string((1 - n + M) % M) + "\n";
    std::vector<long long> withFour = values;
    withFour.push_back(4);
    const support::Result r = solve("descent_count_doubling", testOf(withFour));
    EXPECT_EQ(r.out, expected + "12\n");
    EXPECT_EQ(r.status, 0);
}

// Values past the point where the count exceeds the modulus: the signed variant prints p - n
// (p = 2^n mod M), the doubling variant the least non-negative remainder.
TEST(FormulaVariants, ReducedValuesAndTheirSigns) {
    // The first value whose power remainder lies below the value itself.
    long long firstBelow = 2, p = 4;
    while (p >= firstBelow) {
        firstBelow++;
        p = p * 2 % M;
    }
    ASSERT_EQ(p, powMod2(firstBelow));

    std::vector<long long> values = {29, 30, 31, 32, 62, 63, 64, firstBelow - 1, firstBelow, firstBelow + 1};
    std::mt19937 random(20240611);
    for (int i = 0; i < 150; i++) values.push_back(std::uniform_int_distribution<long long>(2, 1000000)(random));
    values.push_back(1000000000);

    std::string signedExpected, doublingExpected;
    for (long long n : values) {
        signedExpected += std::to_string(powMod2(n) - n) + "\n";
        doublingExpected += std::to_string((powMod2(n) - n + M) % M) + "\n";
    }
    const support::Result s = solve("descent_count_signed_rem", testOf(values));
    const support::Result d = solve("descent_count_doubling", testOf(values));
    EXPECT_EQ(s.out, signedExpected);
    EXPECT_EQ(d.out, doublingExpected);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(d.status, 0);

    // The worked values, spelled out.
    std::istringstream signedLines(s.out), doublingLines(d.out);
    std::vector<std::string> sl, dl;
    for (std::string line; std::getline(signedLines, line);) sl.push_back(line);
    for (std::string line; std::getline(doublingLines, line);) dl.push_back(line);
    ASSERT_EQ(sl.size(), values.size());
    ASSERT_EQ(dl.size(), values.size());
    EXPECT_EQ(sl[1], std::to_string((1LL << 30) - 30 - M));  // n = 30: both print 2^30 - 30 - M
    EXPECT_EQ(dl[1], sl[1]);
    EXPECT_EQ(sl[0], "536870883");                             // n = 29 is not reduced
    EXPECT_EQ(sl[8], std::to_string(powMod2(firstBelow) - firstBelow));
    EXPECT_LT(std::stoll(sl[8]), 0);
    EXPECT_GE(std::stoll(sl[7]), 0);
    EXPECT_EQ(sl.back(), "-859374999");  // n = 1000000000: p - n
    EXPECT_EQ(dl.back(), "140625008");   // and p - n + M
}

// Above p + 1000000007 the doubling variant's dividend p - n + M is negative, and so is its line:
// the remainder is not made non-negative a second time. One value (about 1.8 * 10^9 doublings).
TEST(FormulaVariants, DoublingLineNegativeFarBeyondTheModulus) {
    const long long n = 1794472666;
    ASSERT_LT(powMod2(n) + M, n);
    const support::Result d = solve("descent_count_doubling", testOf({n}));
    EXPECT_EQ(d.out, std::to_string((powMod2(n) - n + M) % M) + "\n");
    EXPECT_EQ(d.out, "-107310712\n");
    EXPECT_EQ(d.status, 0);
}

// The signed variant on a whole made test: every line is p - n, negative exactly where p < n.
TEST(FormulaVariants, SignedVariantOnTheMadeTest) {
    const support::Result test = support::run(support::program("single_value_batch_maker"), {"7"});
    ASSERT_EQ(test.status, 0);
    const support::Result r = solve("descent_count_signed_rem", test.out);
    ASSERT_EQ(r.status, 0);

    std::istringstream in(test.out), out(r.out);
    int t = 0;
    in >> t;
    ASSERT_EQ(t, 10000);
    int negatives = 0, mismatches = 0;
    for (int i = 0; i < t; i++) {
        long long n = 0, line = 0;
        in >> n;
        ASSERT_TRUE(out >> line) << "line " << i + 1;
        const long long expected = n == 1 ? 0 : powMod2(n) - n;
        mismatches += line != expected;
        negatives += line < 0;
        EXPECT_EQ(line < 0, n != 1 && powMod2(n) < n) << "value " << n;
    }
    std::string rest;
    EXPECT_FALSE(out >> rest);
    EXPECT_EQ(mismatches, 0);
    // About half of the values in [1, 10^9] have p < n: the test shows the fault.
    EXPECT_GT(negatives, 3000);
    EXPECT_LT(negatives, 7000);
}

// Runs the enumeration under a shell that first applies `limit` (a ulimit option).
support::Result bruteforceLimited(const std::string& limit, const std::string& input, double seconds) {
    return support::run("/bin/sh", {"-c", "ulimit " + limit + " && exec \"$0\"", support::program("descent_count_bruteforce")},
                        input, seconds);
}

// A value of the maker's range: the walk goes deeper and deeper without using the call stack, so
// even a small stack holds until the caller stops the run.
TEST(Enumeration, LargeValueRunsUntilStoppedOnASmallStack) {
    const support::Result r = bruteforceLimited("-s 256", "2\n3\n1000000000\n", 1.5);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_EQ(r.err, "");
}

// A bit vector that cannot be allocated ends the run with an error after the answered lines.
TEST(Enumeration, ValueBeyondMemoryStopsWithAnError) {
#ifdef UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
    const support::Result r = bruteforceLimited("-v 100000", "3\n5\n1000000000\n4\n", 60);
    EXPECT_EQ(r.out, "27\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("1000000000"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

}  // namespace
