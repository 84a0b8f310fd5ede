// prime_power_ranges: the worked queries, the size and the end of the list against independently
// counted prime powers, random windows against a naive count, and input the program cannot answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

support::Result solve(const std::string& input) {
    return support::run(support::program("prime_power_ranges"), {}, input);
}

struct Query {
    int l, r;
    long long expected;
};

std::string format(const std::vector<Query>& queries) {
    std::string s = std::to_string(queries.size()) + "\n";
    for (const Query& q : queries) s += std::to_string(q.l) + " " + std::to_string(q.r) + "\n";
    return s;
}

// Runs all queries in one process and checks every answer line against its query.
void expectAnswers(const std::vector<Query>& queries) {
    const support::Result r = solve(format(queries));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::istringstream out(r.out);
    std::string line;
    for (const Query& q : queries) {
        ASSERT_TRUE(std::getline(out, line)) << "no answer for l = " << q.l << ", r = " << q.r;
        EXPECT_EQ(line, std::to_string(q.expected)) << "l = " << q.l << ", r = " << q.r;
    }
    EXPECT_FALSE(std::getline(out, line)) << "an answer too many: " << line;
}

const int kLimit = 10000010;  // the program knows the prime powers below this

bool isPrime(long long v) {
    if (v < 2) return false;
    for (long long d = 2; d * d <= v; d++)
        if (v % d == 0) return false;
    return true;
}

// Trial division: whether v is p^k for a prime p and k >= 1.
bool isPrimePower(long long v) {
    if (v < 2) return false;
    long long p = 2;
    while (p * p <= v && v % p != 0) p++;
    if (p * p > v) return true;
    while (v % p == 0) v /= p;
    return v == 1;
}

// One plus the number of known prime powers in (l, r], or one minus those in (r, l] when l > r.
long long naive(int l, int r) {
    const long long lo = std::min(l, r), hi = std::min<long long>(std::max(l, r), kLimit - 1);
    long long count = 0;
    for (long long v = std::max(lo + 1, 2LL); v <= hi; v++) count += isPrimePower(v);
    return l <= r ? 1 + count : 1 - count;
}

TEST(PrimePowerRanges, WorkedQueries) {
    expectAnswers({
        {1, 1, 1},    {1, 10, 8},    {2, 10, 7},     {4, 4, 1},        {3, 4, 2},
        {10, 1, -6},  {4, 3, 0},     {1000, 1000, 1}, {-5, -5, 1},
        // l of 1 or less counts from 2 on
        {0, 10, 8},   {-7, 10, 8},   {INT_MIN, 10, 8}, {-3, 1, 1},
        // two different prime factors are never counted, powers of one prime are
        {5, 6, 1},    {9, 10, 1},    {11, 12, 1},     {7, 8, 2},        {15, 16, 2}, {24, 25, 2},
    });
}

TEST(PrimePowerRanges, QueryCountZeroPrintsNothing) {
    const support::Result r = solve("0\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 0);
}

// The whole list: 664579 primes below 10^7 (a published count), plus the primes from 10^7 up to
// the limit and the higher powers of primes, both counted here by trial division.
TEST(PrimePowerRanges, WholeListAndItsEnd) {
    long long primesFromTenMillion = 0;
    for (long long v = 10000000; v < kLimit; v++) primesFromTenMillion += isPrime(v);
    long long higherPowers = 0;
    for (long long p = 2; p * p < kLimit; p++)
        if (isPrime(p))
            for (long long v = p * p; v < kLimit; v *= p) higherPowers++;
    const long long total = 664579 + primesFromTenMillion + higherPowers;
    int largest = kLimit - 1;
    while (!isPrimePower(largest)) largest--;

    expectAnswers({
        {INT_MIN, INT_MAX, 1 + total},
        {1, kLimit - 1, 1 + total},
        {1, kLimit, 1 + total},
        {0, INT_MAX, 1 + total},
        {INT_MAX, INT_MIN, 1 - total},
        {10000000, INT_MAX, naive(10000000, INT_MAX)},
        {largest - 1, largest, 2},
        {largest, INT_MAX, 1},
        {largest - 1, INT_MAX, 2},
        {INT_MAX, largest - 1, 0},
    });
}

// Windows at the small end, at the end of the list and anywhere between, each taken in both orders.
TEST(PrimePowerRanges, MatchesANaiveCountOnRandomWindows) {
    std::mt19937 gen(7101);
    auto draw = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    std::vector<Query> queries;
    for (int k = 0; k < 800; k++) {
        const int area = draw(0, 3);
        const int start = area == 0 ? draw(-20, 2000) : area == 1 ? draw(kLimit - 400, kLimit + 200) : draw(0, kLimit);
        const int end = start + draw(0, 200);
        const int l = k % 2 ? end : start, r = k % 2 ? start : end;
        queries.push_back({l, r, naive(l, r)});
    }
    expectAnswers(queries);
}

struct BadInput {
    const char* name;
    const char* input;
    const char* answersBefore;
    const char* errorMentions;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

const BadInput kBadInputs[] = {
    {"EmptyInput", "", "", "input ends"},
    {"NegativeQueryCount", "-1\n1 10\n", "", "negative"},
    {"FewerNumbersThanAnnounced", "3\n1 1\n1 10\n5", "1\n8\n", "input ends"},
    {"NumberBeyond32Bits", "3\n1 10\n1 -2147483649\n4 4\n", "8\n", "32 bits"},
    {"TextInsteadOfANumber", "2\n1 10\nten 3\n", "8\n", "32 bits"},
};

class PrimePowerBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(PrimePowerBadInput, KeepsEarlierAnswersAndFailsWithOneLine) {
    const BadInput& c = GetParam();
    const support::Result r = solve(c.input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.answersBefore);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    EXPECT_NE(r.err.find(c.errorMentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, PrimePowerBadInput, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& c) { return std::string(c.param.name); });

}  // namespace
