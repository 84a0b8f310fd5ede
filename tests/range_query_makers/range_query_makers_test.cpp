// The range-query test makers: the shape and sums of every test, the high and low tests of one
// command line differing only by 1000000000 in each value, the case count 0, the failure paths
// (missing parameters, a negative case count, tables too large for memory) and golden records.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

const long long kBillion = 1000000000;

struct Maker {
    std::string name;
    long long from, to;  // the value range
};
const Maker kHigh{"query_case_maker_high", 0, kBillion};
const Maker kLow{"query_case_maker_low", -kBillion, 0};

support::Result make(const Maker& maker, const std::vector<std::string>& args) {
    return support::run(support::program(maker.name), args);
}

std::string describe(const std::vector<std::string>& args) {
    std::string text = "arguments:";
    for (const std::string& a : args) text += " '" + a + "'";
    return text;
}

void printArgs(const std::vector<std::string>& args, std::ostream* os) { *os << describe(args); }

// One line of decimal integers separated by single spaces; false on any other text.
bool parseLine(const std::string& line, std::vector<long long>& numbers) {
    numbers.clear();
    std::size_t i = 0;
    while (true) {
        const std::size_t start = i;
        if (i < line.size() && line[i] == '-') i++;
        const std::size_t digits = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') i++;
        const std::size_t length = i - digits;
        if (length == 0 || length > 12 || (line[digits] == '0' && (length > 1 || digits > start))) return false;
        numbers.push_back(std::stoll(line.substr(start, i - start)));
        if (i == line.size()) return true;
        if (line[i] != ' ') return false;
        i++;
    }
}

// A test read back: its lines as numbers, and which lines are values lines.
struct ParsedTest {
    std::vector<std::vector<long long>> lines;
    std::vector<bool> isValues;
};

// Reads a maker's output and checks every property of the format for the converted parameters;
// returns the first fault found, or "" for a sound test.
std::string check(const std::string& text, long long lengthSum, long long querySum, long long t,
                  const Maker& maker, ParsedTest& test) {
    if (text.empty() || text.back() != '\n') return "the output does not end with a line end";
    std::istringstream in(text);
    std::string line;
    std::vector<long long> numbers;
    while (std::getline(in, line)) {
        if (!parseLine(line, numbers)) return "malformed line " + std::to_string(test.lines.size() + 1) + ": '" + line + "'";
        test.lines.push_back(numbers);
    }
    const auto& lines = test.lines;
    test.isValues.assign(lines.size(), false);
    if (lines[0] != std::vector<long long>{t}) return "the first line is not the case count";
    std::size_t at = 1;
    long long nSum = 0, qSum = 0;
    for (long long k = 0; k < t; k++) {
        const std::string where = "case " + std::to_string(k) + ": ";
        if (at + 1 >= lines.size() || lines[at].size() != 2) return where + "no line 'n q'";
        const long long n = lines[at][0], q = lines[at][1];
        if (n < 1 || q < 1) return where + "n or q below 1";
        nSum += n;
        qSum += q;
        const std::vector<long long>& values = lines[at + 1];
        test.isValues[at + 1] = true;
        if (static_cast<long long>(values.size()) != n) return where + "the values line does not hold n values";
        for (long long v : values)
            if (v < maker.from || v > maker.to) return where + "value " + std::to_string(v) + " out of range";
        at += 2;
        for (long long j = 0; j < q; j++, at++) {
            if (at >= lines.size() || lines[at].size() != 2) return where + "missing query line";
            const long long l = lines[at][0], r = lines[at][1];
            if (!(1 <= l && l <= r && r <= n)) return where + "query " + std::to_string(l) + " " + std::to_string(r) + " outside 1 <= l <= r <= n";
        }
    }
    if (at != lines.size()) return "lines after the last case";
    if (nSum != std::max(t, lengthSum)) return "the lengths add up to " + std::to_string(nSum);
    if (qSum != std::max(t, querySum)) return "the query counts add up to " + std::to_string(qSum);
    if (static_cast<long long>(lines.size()) != 1 + 2 * t + std::max(t, querySum)) return "wrong line count";
    return "";
}

struct ShapeCase {
    std::vector<std::string> args;
    long long lengthSum, querySum, t;  // the parameters as the makers convert them
};

void PrintTo(const ShapeCase& c, std::ostream* os) { printArgs(c.args, os); }

class RangeQueryShape : public testing::TestWithParam<ShapeCase> {};

// Both makers on one command line: each test sound, and the two equal line for line except that
// every low value is the high value minus 1000000000.
TEST_P(RangeQueryShape, SoundTestsThatDifferOnlyInTheValueRange) {
    const ShapeCase& c = GetParam();
    SCOPED_TRACE(describe(c.args));
    const support::Result high = make(kHigh, c.args);
    const support::Result low = make(kLow, c.args);
    ASSERT_EQ(high.status, 0) << high.err;
    ASSERT_EQ(low.status, 0) << low.err;
    EXPECT_EQ(high.err, "");
    EXPECT_EQ(low.err, "");

    ParsedTest h, l;
    ASSERT_EQ(check(high.out, c.lengthSum, c.querySum, c.t, kHigh, h), "");
    ASSERT_EQ(check(low.out, c.lengthSum, c.querySum, c.t, kLow, l), "");
    ASSERT_EQ(h.lines.size(), l.lines.size());
    for (std::size_t i = 0; i < h.lines.size(); i++) {
        std::vector<long long> expected = h.lines[i];
        if (h.isValues[i])
            for (long long& v : expected) v -= kBillion;
        ASSERT_EQ(l.lines[i], expected) << "line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RangeQueryShape,
    testing::Values(ShapeCase{{"1", "1", "1"}, 1, 1, 1},
                    ShapeCase{{"10", "12", "3"}, 10, 12, 3},
                    ShapeCase{{"100", "3", "3"}, 100, 3, 3},
                    ShapeCase{{"3", "100", "3"}, 3, 100, 3},
                    ShapeCase{{"50", "60", "1"}, 50, 60, 1},          // one case takes everything
                    ShapeCase{{"1", "40", "1"}, 1, 40, 1},            // n = 1: every query is 1 1
                    ShapeCase{{"30", "1", "30"}, 30, 1, 30},
                    ShapeCase{{"0", "0", "4"}, 0, 0, 4},              // sums below T: every n, q is 1
                    ShapeCase{{"-5", "-7", "2"}, -5, -7, 2},
                    ShapeCase{{"2000", "3000", "17", "x"}, 2000, 3000, 17},
                    ShapeCase{{"007", "+3", "5x"}, 7, 3, 5},           // atoi: 007 is 7, +3 is 3, 5x is 5
                    ShapeCase{{" 12", "9abc", "4"}, 12, 9, 4},
                    ShapeCase{{"abc", "", "2"}, 0, 0, 2},             // no number counts as 0
                    // Sums whose difference to T leaves 32 bits: no draw, no overflow.
                    ShapeCase{{"-2147483648", "-2147483648", "3"}, -2147483648LL, -2147483648LL, 3}));

TEST(RangeQueryMakers, SeedTakesEveryArgument) {
    const std::string plain = make(kHigh, {"20", "20", "3"}).out;
    EXPECT_EQ(make(kHigh, {"20", "20", "3"}).out, plain);
    const std::string seeded = make(kHigh, {"20", "20", "3", "other"}).out;
    EXPECT_NE(seeded, plain);
    EXPECT_EQ(seeded.substr(0, 2), "3\n");
    // The text, not only its number, seeds the generator.
    EXPECT_NE(make(kHigh, {"20", "20", "03"}).out, plain);
}

struct RunCase {
    std::vector<std::string> args;
    std::string out, err;
    int status;
};

void PrintTo(const RunCase& c, std::ostream* os) { printArgs(c.args, os); }

class RangeQueryRun : public testing::TestWithParam<RunCase> {};

TEST_P(RangeQueryRun, BothMakersEndAsExpected) {
    const RunCase& c = GetParam();
    SCOPED_TRACE(describe(c.args));
    for (const Maker& maker : {kHigh, kLow}) {
        const support::Result r = make(maker, c.args);
        EXPECT_EQ(r.out, c.out) << maker.name;
        EXPECT_EQ(r.err, c.err) << maker.name;
        EXPECT_EQ(r.status, c.status) << maker.name;
    }
}

const std::string kEmptyRange = "FAIL random_t::next(long long n): n must be positive\n";

INSTANTIATE_TEST_SUITE_P(
    NoCases, RangeQueryRun,
    testing::Values(RunCase{{"0", "0", "0"}, "0\n", "", 0},
                    RunCase{{"-3", "-1", "0"}, "0\n", "", 0},
                    RunCase{{"abc", "def", "x"}, "0\n", "", 0},
                    RunCase{{"5", "0", "0"}, "0\n", kEmptyRange, 3},   // first draw of the lengths
                    RunCase{{"5", "5", "0"}, "0\n", kEmptyRange, 3},
                    RunCase{{"-1", "5", "0"}, "0\n", kEmptyRange, 3}));  // first draw of the query counts

INSTANTIATE_TEST_SUITE_P(
    BadParameters, RangeQueryRun,
    testing::Values(
        RunCase{{}, "", "FAIL expected 3 parameters: length_sum query_sum case_count, got 0\n", 3},
        RunCase{{"5", "5"}, "", "FAIL expected 3 parameters: length_sum query_sum case_count, got 2\n", 3},
        RunCase{{"5", "5", "-1"}, "-1\n", "FAIL case_count must not be negative, got -1\n", 3},
        RunCase{{"0", "0", "-2147483648"}, "-2147483648\n",
                "FAIL case_count must not be negative, got -2147483648\n", 3}));

// Golden records, checked against an independent implementation of the generator and the
// procedure before they were stored.
struct GoldenCase {
    Maker maker;
    std::vector<std::string> args;
    std::string out;  // the output, or "@file" for a file in the data folder
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.maker.name << " " << describe(c.args); }

class RangeQueryGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(RangeQueryGolden, ReproducesTheStoredTest) {
    const GoldenCase& c = GetParam();
    SCOPED_TRACE(c.maker.name + " " + describe(c.args));
    const std::string expected =
        c.out[0] == '@' ? support::readFile(support::dataFile("range_query_makers/" + c.out.substr(1))) : c.out;
    const support::Result r = make(c.maker, c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, RangeQueryGolden,
    testing::Values(
        // T = 1 with sums 1: the only possible query still takes its two draws.
        GoldenCase{kHigh, {"1", "1", "1"}, "1\n1 1\n692454861\n1 1\n"},
        GoldenCase{kLow, {"1", "1", "1"}, "1\n1 1\n-307545139\n1 1\n"},
        // T = 1: the units above T are drawn (each yielding case 0) before the values.
        GoldenCase{kHigh, {"3", "2", "1"}, "1\n3 2\n942273102 37089760 460021413\n2 3\n1 2\n"},
        GoldenCase{kHigh, {"10", "12", "3"}, "@high_10_12_3.txt"},
        GoldenCase{kLow, {"10", "12", "3"}, "@low_10_12_3.txt"},
        GoldenCase{kHigh, {"200", "300", "6", "golden"}, "@high_200_300_6_golden.txt"},
        GoldenCase{kLow, {"200", "300", "6", "golden"}, "@low_200_300_6_golden.txt"}));

// Tables too large for memory: the maker runs with its address space limited to 64 MiB. AddressSanitizer
// reserves far more address space than that, so these cases run in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
#define RANGE_QUERY_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RANGE_QUERY_UNDER_ASAN 1
#endif
#endif

class RangeQueryMemory : public testing::TestWithParam<RunCase> {};

TEST_P(RangeQueryMemory, FailsWithAMessage) {
#ifdef RANGE_QUERY_UNDER_ASAN
    GTEST_SKIP() << "an address space limit does not work under AddressSanitizer";
#endif
    const RunCase& c = GetParam();
    SCOPED_TRACE(describe(c.args));
    for (const Maker& maker : {kHigh, kLow}) {
        std::vector<std::string> args = {"-c", "ulimit -v 65536 && exec \"$0\" \"$@\"", support::program(maker.name)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const support::Result r = support::run("/bin/sh", args);
        // A run that ends normally must give the same test as without the limit.
        EXPECT_EQ(r.out, c.status == 0 ? make(maker, c.args).out : c.out) << maker.name;
        EXPECT_EQ(r.err, c.err) << maker.name;
        EXPECT_EQ(r.status, c.status) << maker.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LimitedAddressSpace, RangeQueryMemory,
    testing::Values(
        RunCase{{"0", "0", "100000000"}, "100000000\n", "FAIL not enough memory for case_lengths (100000000 entries)\n", 3},
        RunCase{{"20000000", "1", "1"}, "1\n20000000 1\n",
                "FAIL not enough memory for the values of a case (20000000 entries)\n", 3},
        // Tables that fit: the limit alone does not stop a run.
        RunCase{{"500000", "1000", "1000"}, "", "", 0}));

}  // namespace
