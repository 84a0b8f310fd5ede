// The two letter-pairs solutions: known answers, input outside the format's preconditions, the
// exhaustive solution against a plain recursive enumeration written here, and the greedy held against
// the exhaustive count on many small tests from both makers.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "letter_pairs_text.h"
#include "process.h"

namespace {

using letter_pairs::Answer;
using letter_pairs::Input;

support::Result solve(const std::string& solution, const std::string& input) {
    return support::run(support::program(solution), {}, input);
}

// The enumeration as a direct recursion: pairs a a, b b, c c, a b, a c, c b in this order, the first
// arrangement with the strictly best score kept. Small tests only.
class RecursiveReference {
public:
    explicit RecursiveReference(const Input& t) : pattern_(t.pattern) {
        gen(static_cast<int>(t.a), static_cast<int>(t.b), static_cast<int>(t.c));
    }
    std::string output() const {
        Answer answer{best_, best_arrangement_};
        return letter_pairs::render(answer);
    }

private:
    std::string pattern_;
    int best_ = -1;
    std::vector<std::string> current_, best_arrangement_;

    void with(const char* pair, int a, int b, int c) {
        current_.push_back(pair);
        gen(a, b, c);
        current_.pop_back();
    }
    void gen(int a, int b, int c) {
        if (a == 0 && b == 0 && c == 0) {
            const int d = letter_pairs::score(pattern_, Answer{0, current_});
            if (best_ < d) {
                best_ = d;
                best_arrangement_ = current_;
            }
            return;
        }
        if (a > 1) with("a a", a - 2, b, c);
        if (b > 1) with("b b", a, b - 2, c);
        if (c > 1) with("c c", a, b, c - 2);
        if (a > 0 && b > 0) with("a b", a - 1, b - 1, c);
        if (a > 0 && c > 0) with("a c", a - 1, b, c - 1);
        if (b > 0 && c > 0) with("c b", a, b - 1, c - 1);
    }
};

struct Expected {
    int status;
    std::string out;  // for status 1: empty, with one line on standard error
};

struct SolveCase {
    std::string input;
    Expected greedy;
    Expected exhaustive;
};

// The input on one line, line ends shown as '|'.
void PrintTo(const SolveCase& c, std::ostream* os) {
    for (char ch : c.input) *os << (ch == '\n' ? '|' : ch == '\t' ? ' ' : ch);
}

void expectRun(const std::string& solution, const std::string& input, const Expected& e) {
    SCOPED_TRACE(solution);
    const support::Result r = solve(solution, input);
    EXPECT_EQ(r.status, e.status);
    EXPECT_EQ(r.out, e.out);
    if (e.status == 0) {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.err.rfind(solution + ": ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

class KnownAnswer : public testing::TestWithParam<SolveCase> {};

TEST_P(KnownAnswer, BothSolutions) {
    const SolveCase& c = GetParam();
    SCOPED_TRACE(c.input);
    expectRun("letter_pairs_greedy", c.input, c.greedy);
    expectRun("letter_pairs_exhaustive", c.input, c.exhaustive);
}

const Expected kError{1, ""};

INSTANTIATE_TEST_SUITE_P(
    Tests, KnownAnswer,
    testing::Values(
        // Valid tests: tie-breaks by letter, the scarcer letter first, the passes ending early, the fill.
        SolveCase{"0 0 0\n\n", {0, "0\n"}, {0, "0\n"}},
        SolveCase{"0 0 0", {0, "0\n"}, {0, "0\n"}},
        SolveCase{"3 1 0\n11\n", {0, "1\nb a\na a\n"}, {0, "1\na a\na b\n"}},
        SolveCase{"  2\t2 0\n\n01  \n", {0, "1\nb b\na a\n"}, {0, "1\na a\nb b\n"}},
        SolveCase{"1 1 2\n11\n", {0, "2\na c\nb c\n"}, {0, "2\na c\nc b\n"}},
        SolveCase{"0 0 4\n10\n", {0, "1\nc c\nc c\n"}, {0, "1\nc c\nc c\n"}},
        SolveCase{"1 1 0\n0\n", {0, "0\nb a\n"}, {0, "0\na b\n"}},
        SolveCase{"0 1 1\n1\n", {0, "1\nb c\n"}, {0, "1\nc b\n"}},
        SolveCase{"2 2 2\n010\n", {0, "2\nc c\na a\nb b\n"}, {0, "2\na a\nb b\nc c\n"}},
        // More letters than 2n: the greedy leaves the rest unused, the exhaustive prints every pair.
        SolveCase{"4 0 0\n0\n", {0, "1\na a\n"}, {0, "1\na a\na a\n"}},
        SolveCase{"2 2 2\n1\n", {0, "1\na c\n"}, {0, "1\na b\nc c\na b\n"}},
        SolveCase{"1 0 0\n\n", {0, "0\n"}, {0, "-1\n"}},
        // Negative counts: no letters for the greedy, never a complete arrangement for the exhaustive.
        SolveCase{"-2 4 0\n0\n", {0, "1\nb b\n"}, {0, "-1\n"}},
        SolveCase{"3 -1 0\n00\n", kError, {0, "-1\n"}},
        SolveCase{"-2 2 2\n000\n", kError, {0, "-1\n"}},
        // Fewer letters than 2n: an error, except an odd sum, which the exhaustive answers with -1.
        SolveCase{"2 0 0\n00\n", kError, kError},
        SolveCase{"0 0 0\n0\n", kError, kError},
        SolveCase{"1 1 0\n01\n", kError, kError},
        SolveCase{"2 2 2\n0000\n", kError, kError},
        SolveCase{"1 0 0\n000\n", kError, {0, "-1\n"}},
        // Input that breaks the format: counts missing or beyond 32 bits, letters other than '0'/'1'.
        SolveCase{"", kError, kError},
        SolveCase{" \n\t", kError, kError},
        SolveCase{"1 1", kError, kError},
        SolveCase{"x y z\n01\n", kError, kError},
        SolveCase{"3000000000 1 1\n1\n", kError, kError},
        SolveCase{"2 -9999999999 2\n01\n", kError, kError},
        SolveCase{"2 2 3000000000\n01\n", kError, kError},
        SolveCase{"2 2 2147483648", kError, kError},
        SolveCase{"2 2 -\n01\n", kError, kError},
        SolveCase{"4 4 0\n01x\n", kError, kError},
        SolveCase{"2 2 0\n0a\n", kError, kError},
        SolveCase{"2 2 0\n02\n", kError, kError}));

// Counts far beyond the pattern: the greedy uses only the letters it needs.
TEST(LetterPairsGreedy, HugeCountsOnAShortPattern) {
    expectRun("letter_pairs_greedy", "2000000000 0 0\n0\n", {0, "1\na a\n"});
    expectRun("letter_pairs_greedy", "2000000000 2000000000 1\n11\n", {0, "2\nc b\nb a\n"});
    expectRun("letter_pairs_greedy", "2147483647 2147483647 2147483647\n0\n", {0, "1\nc c\n"});
}

// The greedy's count is the score of its arrangement, which uses the letters as counted (all of
// them when there are exactly 2n); the exhaustive answer is the recursive enumeration's, and the
// greedy never beats it.
void crossCheck(const std::string& input) {
    SCOPED_TRACE(input);
    const Input t = letter_pairs::parseTest(input);
    const long long n = static_cast<long long>(t.pattern.size());

    const support::Result greedy = solve("letter_pairs_greedy", input);
    ASSERT_EQ(greedy.status, 0) << greedy.err;
    const Answer g = letter_pairs::parseAnswer(greedy.out);
    ASSERT_EQ(letter_pairs::render(g), greedy.out);
    ASSERT_EQ(static_cast<long long>(g.pairs.size()), n);
    EXPECT_EQ(g.count, letter_pairs::score(t.pattern, g));
    const std::vector<long long> used = letter_pairs::letterTally(g);
    if (t.a + t.b + t.c == 2 * n) {
        EXPECT_EQ(used, (std::vector<long long>{t.a, t.b, t.c}));
    } else {
        EXPECT_LE(used[0], t.a);
        EXPECT_LE(used[1], t.b);
        EXPECT_LE(used[2], t.c);
        EXPECT_GE(used[0], 0);
    }

    const support::Result exhaustive = solve("letter_pairs_exhaustive", input);
    ASSERT_EQ(exhaustive.status, 0) << exhaustive.err;
    EXPECT_EQ(exhaustive.out, RecursiveReference(t).output());
    const Answer e = letter_pairs::parseAnswer(exhaustive.out);
    EXPECT_EQ(e.count, letter_pairs::score(t.pattern, e));
    EXPECT_EQ(letter_pairs::letterTally(e), (std::vector<long long>{t.a, t.b, t.c}));
    EXPECT_LE(g.count, e.count);
}

TEST(LetterPairsSolutions, AgreeOnSmallTestsFromBothMakers) {
    for (int i = 0; i < 20; i++) {
        const int firstLow = i % 5, gapLow = i % 3, sameLow = i % 4 == 0 ? -1 : i % 3;
        const std::vector<std::string> args{std::to_string(firstLow), std::to_string(firstLow + i % 4),
                                            std::to_string(gapLow),   std::to_string(gapLow + i % 5),
                                            std::to_string(sameLow),  std::to_string(sameLow + 1 + i % 4),
                                            std::to_string(i)};
        const support::Result test = support::run(support::program("two_letter_case_maker"), args);
        ASSERT_EQ(test.status, 0);
        crossCheck(test.out);
    }
    for (int i = 0; i < 4; i++) {
        const support::Result test = support::run(support::program("single_letter_case_maker"),
                                                  {std::to_string(i), std::to_string(i + 8), std::to_string(i)});
        ASSERT_EQ(test.status, 0);
        crossCheck(test.out);
    }
}

// All three kinds of letters, which neither maker writes: every count triple of sum 6, a quarter of
// them with one position fewer than the letters allow.
TEST(LetterPairsSolutions, AgreeOnSmallTestsWithThreeKinds) {
    int index = 0;
    for (int a = 0; a <= 6; a++) {
        for (int b = 0; a + b <= 6; b++, index++) {
            const int n = 3 - (index % 4 == 0);
            std::string pattern;
            for (int i = 0; i < n; i++) pattern += (index * 5 + 3) >> i & 1 ? '1' : '0';
            crossCheck(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(6 - a - b) + "\n" + pattern +
                       "\n");
        }
    }
}

// A million positions of one letter: a single chain of choices a million deep, far beyond what the
// call stack would hold as recursion; both solutions serve exactly the '0' positions.
TEST(LetterPairsSolutions, AMillionPositionsOfOneLetter) {
    const support::Result test = support::run(support::program("single_letter_case_maker"), {"2000000", "2000000"});
    ASSERT_EQ(test.status, 0);
    const Input t = letter_pairs::parseTest(test.out);
    ASSERT_EQ(t.pattern.size(), 1000000u);
    const char letter = t.a > 0 ? 'a' : t.b > 0 ? 'b' : 'c';
    const Answer expected{static_cast<int>(std::count(t.pattern.begin(), t.pattern.end(), '0')),
                          std::vector<std::string>(t.pattern.size(), std::string{letter, ' ', letter})};
    EXPECT_EQ(solve("letter_pairs_exhaustive", test.out).out, letter_pairs::render(expected));
    EXPECT_EQ(solve("letter_pairs_greedy", test.out).out, letter_pairs::render(expected));
}

// The largest tests the two-letter maker writes, 100000 positions.
TEST(LetterPairsGreedy, LargestTwoLetterTests) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"100000", "100000", "0", "0", "-1", "100000"},
                                                 std::vector<std::string>{"0", "200000", "0", "200000", "0", "0"}}) {
        const support::Result test = support::run(support::program("two_letter_case_maker"), args);
        ASSERT_EQ(test.status, 0);
        const Input t = letter_pairs::parseTest(test.out);
        ASSERT_EQ(t.a + t.b + t.c, 200000);
        const support::Result greedy = solve("letter_pairs_greedy", test.out);
        ASSERT_EQ(greedy.status, 0);
        const Answer g = letter_pairs::parseAnswer(greedy.out);
        EXPECT_EQ(g.count, letter_pairs::score(t.pattern, g));
        EXPECT_EQ(letter_pairs::letterTally(g), (std::vector<long long>{t.a, t.b, t.c}));
    }
}

}  // namespace
