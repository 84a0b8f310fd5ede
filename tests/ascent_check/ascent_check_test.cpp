// The three matrix line ascent checks: the worked cases with their answers per variant, a
// brute-force longest-subsequence check on small random matrices, the largest line the arrays
// allow, and input beyond the arrays or malformed, which must fail cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

enum Variant { Low, Nonstrict, High };
const char* const names[] = {"ascent_check_low", "ascent_check_nonstrict", "ascent_check_high"};

// Under AddressSanitizer every run of a program costs far more (LeakSanitizer scans the programs'
// 24 MB of static arrays at exit), so the sanitizer build runs fewer random matrices and each
// rejected input against one variant; the variants share the reading code.
#if defined(__SANITIZE_ADDRESS__)
const bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool sanitized = true;
#else
const bool sanitized = false;
#endif
#else
const bool sanitized = false;
#endif

support::Result runVariant(int v, const std::string& input) {
    return support::run(support::program(names[v]), {}, input);
}

// ---------------------------------------------------------------------------------------------
// Worked cases: one input, the answer of low, nonstrict, high.

struct Case {
    const char* what;
    const char* input;
    const char* answers[3];
};

const Case cases[] = {
    {"EmptyMatrix", "0 0", {"No", "No", "No"}},
    {"NoRows", "0 5", {"No", "No", "No"}},
    {"NoColumnsValuesNotRead", "5 0 x y", {"No", "No", "No"}},
    {"NoRowsHugeWidth", "0 2147483647", {"No", "No", "No"}},
    {"SquareLowPassesOnFirstRow", "2 2 9 8 7 6", {"Yes", "Yes", "No"}},
    {"SquareLowPassesWhateverTheValues", "2 2 -5 -6 -7 -8", {"Yes", "No", "No"}},
    // A square matrix takes its rows as lines: only the rows climb 1 2.
    {"SquareRowsClimb", "2 2 1 2 1 2", {"Yes", "Yes", "Yes"}},
    {"SquareColumnsClimb", "2 2 1 1 2 2", {"Yes", "Yes", "No"}},
    {"RowOfEqualValues", "1 4 2 2 2 2", {"No", "Yes", "No"}},
    {"SingleValue", "1 1 5", {"Yes", "Yes", "No"}},
    {"ColumnsDescending", "3 2 3 3 2 2 1 1", {"Yes", "No", "No"}},
    {"FirstColumnAscending", "3 2 1 9 2 8 3 7", {"Yes", "Yes", "Yes"}},
    {"NegativeRow", "1 3 -3 -2 -1", {"Yes", "No", "No"}},
    {"PositiveRow", "1 3 1 2 3", {"Yes", "Yes", "No"}},
    {"NonDecreasingFromZero", "1 3 0 0 0", {"No", "Yes", "No"}},
    {"NonDecreasingFromBelowZero", "1 3 -1 0 0", {"No", "No", "No"}},
    {"ValueAtOrAboveTheFiller", "1 1 1000000009", {"Yes", "Yes", "No"}},
    {"ExtremeValues", "1 2 -2147483648 2147483647", {"Yes", "No", "No"}},
    // A 2 x 4 matrix: rows are the lines; only the second row climbs by 3 (K - R + 1 = 3).
    {"SecondRowPasses", "2 4\n4 3 2 1\n1 5 2 6", {"Yes", "Yes", "No"}},
    // A 4 x 2 matrix: columns are the lines, read top to bottom; column 1 climbs 1 2 3 4.
    {"SecondColumnPasses", "4 2 9 1 8 2 7 3 6 4", {"Yes", "Yes", "Yes"}},
    {"ValuesAfterTheLastIgnored", "1 2 5 6 1 abc 99999999999", {"Yes", "Yes", "No"}},
    {"LineBreaksCarryNoMeaning", "2\n2\n\n5 6\t7\n8\n", {"Yes", "Yes", "Yes"}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class WorkedCase : public testing::TestWithParam<Case> {};

TEST_P(WorkedCase, EachVariantAnswers) {
    const Case& c = GetParam();
    for (int v = 0; v < 3; v++) {
        SCOPED_TRACE(names[v]);
        const support::Result r = runVariant(v, c.input);
        EXPECT_EQ(r.out, std::string(c.answers[v]) + "\n");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkedCase, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.what); });

// ---------------------------------------------------------------------------------------------
// Brute force: the longest subsequence of 0 followed by the line, by trying every subset.

int longestFromZero(const std::vector<int>& line, bool strict) {
    std::vector<long long> seq{0};
    seq.insert(seq.end(), line.begin(), line.end());
    const int size = static_cast<int>(seq.size());
    int best = 0;
    for (int mask = 1; mask < (1 << size); mask++) {
        long long last = 0;
        int count = 0;
        bool ok = true;
        for (int i = 0; i < size && ok; i++) {
            if (!(mask >> i & 1)) continue;
            if (count > 0 && (strict ? seq[i] <= last : seq[i] < last)) ok = false;
            last = seq[i];
            count++;
        }
        if (ok) best = std::max(best, count);
    }
    return best;
}

bool expected(int v, const std::vector<std::vector<int>>& mat, int n, int m) {
    std::vector<std::vector<int>> lines;
    if (m >= n) {
        lines = mat;
    } else {
        for (int j = 0; j < m; j++) {
            std::vector<int> column;
            for (int i = 0; i < n; i++) column.push_back(mat[i][j]);
            lines.push_back(column);
        }
    }
    const int K = std::max(n, m), R = std::min(n, m);
    for (const auto& line : lines) {
        const int longest = longestFromZero(line, v != Nonstrict);
        if (v == Low && longest > K - R) return true;
        if (v == Nonstrict && longest > K - R + 1) return true;
        if (v == High && longest - 1 > K - R + 1) return true;
    }
    return false;
}

class RandomMatrices : public testing::TestWithParam<int> {};

TEST_P(RandomMatrices, AgreeWithBruteForce) {
    const int v = GetParam();
    std::mt19937 gen(20240 + v);
    int yes = 0, no = 0;
    const int rounds = sanitized ? 20 : 100;
    for (int round = 0; round < rounds; round++) {
        // A tenth of the matrices may have no rows or no columns.
        const int smallest = round < rounds / 10 ? 0 : 1;
        const int n = std::uniform_int_distribution<int>(smallest, 5)(gen);
        const int m = std::uniform_int_distribution<int>(smallest, 5)(gen);
        // Small values around 0, so equal values and values below 1 are common.
        const int low = std::uniform_int_distribution<int>(-3, 1)(gen);
        std::uniform_int_distribution<int> value(low, low + 5);
        std::vector<std::vector<int>> mat(n, std::vector<int>(m));
        std::ostringstream input;
        input << n << ' ' << m << '\n';
        for (auto& row : mat) {
            for (int& x : row) {
                x = value(gen);
                input << x << ' ';
            }
            input << '\n';
        }
        const bool want = expected(v, mat, n, m);
        (want ? yes : no)++;
        const support::Result r = runVariant(v, input.str());
        ASSERT_EQ(r.out, want ? "Yes\n" : "No\n") << input.str();
        ASSERT_EQ(r.status, 0);
    }
    // Both answers must be common, or the comparison shows little.
    if (!sanitized) {
        EXPECT_GE(yes, 20);
        EXPECT_GE(no, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, RandomMatrices, testing::Values(Low, Nonstrict, High),
                         [](const testing::TestParamInfo<int>& p) { return std::string(names[p.param]); });

// ---------------------------------------------------------------------------------------------
// The longest line the arrays allow: K = 2000009, whose tails array fills all 2000010 entries.

class LargestLine : public testing::TestWithParam<int> {};

// Each variant on one shape: low on the row 1 2 ... K, nonstrict on a column of ones, high on the
// column 1 2 ... K (tails length K + 1, one short of its test).
TEST_P(LargestLine, FillsTheTailsArray) {
    const int v = GetParam();
    const int K = 2000009;
    std::string input = v == Low ? "1 " + std::to_string(K) + "\n" : std::to_string(K) + " 1\n";
    for (int i = 1; i <= K; i++) input += (v == Nonstrict ? std::string("1") : std::to_string(i)) + '\n';
    const support::Result r = runVariant(v, input);
    EXPECT_EQ(r.out, v == High ? "No\n" : "Yes\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, LargestLine, testing::Values(Low, Nonstrict, High),
                         [](const testing::TestParamInfo<int>& p) { return std::string(names[p.param]); });

// ---------------------------------------------------------------------------------------------
// Input beyond the arrays or malformed: one line on standard error, status 1, no answer.

struct BadInput {
    const char* what;
    const char* input;
    const char* message;  // after "<program>: "
};

const BadInput badInputs[] = {
    {"Empty", "", "the input ends before the sizes n and m"},
    {"ColumnCountMissing", "3", "the input ends before the sizes n and m"},
    {"NegativeRows", "-1 2 5 5", "the sizes n and m must not be negative"},
    {"NegativeColumns", "2 -1 5 5", "the sizes n and m must not be negative"},
    {"NegativeBesideZero", "0 -1", "the sizes n and m must not be negative"},
    {"BothNegative", "-3 -3 1 1 1 1 1 1 1 1 1", "the sizes n and m must not be negative"},
    {"ProductOneBeyond", "2000011 1", "n*m is beyond the 2000010 values the matrix can hold"},
    {"ProductBeyondWide", "2 1000006", "n*m is beyond the 2000010 values the matrix can hold"},
    {"ProductWraps32BitsToZero", "65536 65536", "n*m is beyond the 2000010 values the matrix can hold"},
    {"ProductWraps32BitsToOne", "2147483647 2147483647 7", "n*m is beyond the 2000010 values the matrix can hold"},
    {"ProductWraps32BitsNegative", "46341 46341", "n*m is beyond the 2000010 values the matrix can hold"},
    {"LineFillsArraysButNotTails", "2000010 1", "a line of 2000010 values or more is beyond the tails array"},
    {"RowFillsArraysButNotTails", "1 2000010", "a line of 2000010 values or more is beyond the tails array"},
    {"TooFewValues", "2 2 1 2 3", "the input ends before all n*m values"},
    {"TooFewValuesAcrossLines", "2 2\n1 2\n3\n", "the input ends before all n*m values"},
    {"SizeNotANumber", "x 1 1", "a token in the input is not a 32-bit integer"},
    {"ValueNotANumber", "1 2 1 x", "a token in the input is not a 32-bit integer"},
    {"ValueAbove32Bits", "1 1 2147483648", "a token in the input is not a 32-bit integer"},
    {"ValueAbove32BitsAtLineEnd", "1 1 2147483648\n", "a token in the input is not a 32-bit integer"},
    {"ValueBelow32Bits", "1 1 -2147483649", "a token in the input is not a 32-bit integer"},
    {"SizeAbove32Bits", "4294967297 1 5", "a token in the input is not a 32-bit integer"},
    {"ValueWithFraction", "1 2 1.5 2", "a token in the input is not a 32-bit integer"},
    {"LastValueWithTrailingLetters", "1 1 12abc", "a token in the input is not a 32-bit integer"},
};

class Rejected : public testing::TestWithParam<int> {};

TEST_P(Rejected, OneLineOnStandardErrorAndStatusOne) {
    const int index = GetParam();
    for (int v = 0; v < 3; v++) {
        if (sanitized && v != index % 3) continue;
        SCOPED_TRACE(names[v]);
        const support::Result r = runVariant(v, badInputs[index].input);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err, std::string(names[v]) + ": " + badInputs[index].message + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Rejected, testing::Range(0, static_cast<int>(std::size(badInputs))),
                         [](const testing::TestParamInfo<int>& p) { return std::string(badInputs[p.param].what); });

}  // namespace
