// The two letter-pairs test makers: their exact bytes against a model written here on the
// project's testlib.h, the invariants of their tests, reproducibility, the failure path,
// and golden records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "letter_pairs_text.h"
#include "maker_model.h"
#include "process.h"

namespace {

using Args = std::vector<std::string>;
using letter_pairs::Input;

// std::atoi reads only a leading number, so "15abc" gives 15 and "x" or "abc" give 0, which the
// edge and failure cases rely on; args.at throws when the index is past the list.
int param(const Args& args, std::size_t i) { return std::atoi(args.at(i).c_str()); }

std::string line1(long long first, long long second, long long third) {
    return std::to_string(first) + " " + std::to_string(second) + " " + std::to_string(third) + "\n";
}

// Models two_letter_case_maker draw by draw: A = x and B = x + y are taken in long long so that
// sums near 2000000000 do not wrap before the cap; for 5 5 1 1 the draws give A = 5 and B = 6, the
// odd sum 11 raises A to 6, and n = 6.
std::string referenceTwoLetter(const Args& args) {
    support::seedAs(args);
    const int x = rnd.next(param(args, 0), param(args, 1));
    const int y = rnd.next(param(args, 2), param(args, 3));
    long long A = x, B = static_cast<long long>(x) + y;
    if ((A + B) % 2 != 0) A++;
    // Removing half the excess from each count keeps the sum even and lands it exactly on 200000,
    // since both the sum and 200000 are even: 200000 200000 0 0 gives A = B = 100000 and n =
    // 100000.
    if (A + B > 200000) {
        const long long excess = (A + B - 200000) / 2;
        A -= excess;
        B -= excess;
    }
    const int n = static_cast<int>((A + B) / 2);
    // The first draw for z is always made, even when low is -1 and z is redrawn from [0, n], so
    // later draws stay in step with the maker; its range must still be non-empty, which is why -1
    // -2 fails.
    int z = rnd.next(param(args, 4), param(args, 5));
    if (param(args, 4) == -1) z = rnd.next(0, n);
    std::string pattern;
    // Taking min(z, n) caps the zeros at n, so 5 5 1 1 9 9 turns z = 9 into six zeros, while a
    // negative z, as from -5 0, gives ones only.
    for (int i = 0; i < n; i++) pattern += i < std::min(z, n) ? '0' : '1';
    // A Fisher–Yates shuffle: position i swaps with a position drawn from [0, i], one draw per
    // position from 1 on, so n of 0 or 1 makes no draws here.
    for (int i = 1; i < n; i++) std::swap(pattern[i], pattern[rnd.next(i + 1)]);
    // A coin draw may swap the counts, then slot picks which letter gets none; the other two
    // letters take B and A in an order fixed per slot.
    if (rnd.next(0, 1) == 1) std::swap(A, B);
    const int slot = rnd.next(0, 2);
    const std::string counts = slot == 0 ? line1(0, A, B) : slot == 1 ? line1(B, 0, A) : line1(B, A, 0);
    return counts + pattern + "\n";
}

// Models single_letter_case_maker: an odd draw is raised by one, so 7 gives 8 letters on 4
// positions and 1 gives 2 letters on one position, while -5 becomes -4 and the loop to x / 2 draws
// nothing; each position is an independent 0 or 1 draw.
std::string referenceSingleLetter(const Args& args) {
    support::seedAs(args);
    int x = rnd.next(param(args, 0), param(args, 1));
    if (x % 2 != 0) x++;
    std::string pattern;
    for (int i = 0; i < x / 2; i++) pattern += static_cast<char>('0' + rnd.next(0, 1));
    const int slot = rnd.next(0, 2);
    const std::string counts = slot == 0 ? line1(0, x, 0) : slot == 1 ? line1(0, 0, x) : line1(x, 0, 0);
    return counts + pattern + "\n";
}

support::Result make(const std::string& maker, const Args& args) {
    return support::run(support::program(maker), args);
}

std::string joined(const Args& args) {
    std::string text;
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    return text;
}

// The numbers of '0' a two-letter test may hold: [max(0, low), min(high, n)], or [0, n] for low = -1.
void expectValidTwoLetterTest(const Args& args, const std::string& out) {
    // The round trip through render rejects anything parseTest reads loosely, such as extra
    // spaces, a missing newline or text after the pattern line.
    const Input t = letter_pairs::parseTest(out);
    ASSERT_EQ(letter_pairs::render(t), out) << "not in the test format";
    const long long n = static_cast<long long>(t.pattern.size());
    // One count is zero and the counts sum to 2n, two letters per position, within the cap of
    // 200000.
    EXPECT_TRUE(t.a == 0 || t.b == 0 || t.c == 0);
    EXPECT_GE(std::min({t.a, t.b, t.c}), 0);
    EXPECT_EQ(t.a + t.b + t.c, 2 * n);
    EXPECT_LE(t.a + t.b + t.c, 200000);
    EXPECT_EQ(t.pattern.find_first_not_of("01"), std::string::npos);
    const long long zeros = std::count(t.pattern.begin(), t.pattern.end(), '0');
    // With low -5 and high 0 the bounds are [0, 0]; with 50 60 on n = 4 both bounds clamp to 4;
    // the outer max keeps a negative high from pushing the upper bound below 0.
    const int low = param(args, 4), high = param(args, 5);
    if (low != -1) {
        EXPECT_GE(zeros, std::min<long long>(std::max(low, 0), n));
        EXPECT_LE(zeros, std::max<long long>(std::min<long long>(high, n), 0));
    }
}

struct MakerCase {
    std::string maker;
    Args args;
};

// Gives each parameter a readable name in test output instead of a byte dump.
void PrintTo(const MakerCase& c, std::ostream* os) { *os << c.maker << ' ' << joined(c.args); }

// Any maker name other than two_letter_case_maker is modelled as the single-letter maker.
std::string referenceFor(const MakerCase& c) {
    return c.maker == "two_letter_case_maker" ? referenceTwoLetter(c.args) : referenceSingleLetter(c.args);
}

class MakerBytes : public testing::TestWithParam<MakerCase> {};

// Byte equality with the model checks every draw and the order of the draws, not only that the
// test is valid.
TEST_P(MakerBytes, MatchTheReferenceDraws) {
    const MakerCase& c = GetParam();
    const support::Result r = make(c.maker, c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, referenceFor(c));
}

// Edge cases of both makers: the cap, an odd sum, the discarded draw, a '0' count outside [0, n],
// n of 0 and 1, counts driven below 0, text that is no number, arguments that only change the seed.
INSTANTIATE_TEST_SUITE_P(
    Edges, MakerBytes,
    testing::Values(MakerCase{"two_letter_case_maker", {"200000", "200000", "0", "0", "0", "0"}},
                    MakerCase{"two_letter_case_maker", {"5", "5", "1", "1", "2", "3"}},
                    MakerCase{"two_letter_case_maker", {"1", "10", "0", "4", "-1", "5"}},
                    MakerCase{"two_letter_case_maker", {"3", "3", "0", "0", "-1", "-1"}},
                    MakerCase{"two_letter_case_maker", {"4", "4", "0", "0", "50", "60"}},
                    MakerCase{"two_letter_case_maker", {"4", "4", "0", "0", "-5", "0"}},
                    MakerCase{"two_letter_case_maker", {"0", "0", "0", "0", "0", "0"}},
                    MakerCase{"two_letter_case_maker", {"0", "0", "0", "0", "-1", "3"}},
                    MakerCase{"two_letter_case_maker", {"1", "1", "0", "0", "0", "1"}},
                    MakerCase{"two_letter_case_maker", {"0", "100", "0", "150000", "-1", "1000"}},
                    MakerCase{"two_letter_case_maker", {"10", "10", "300000", "300000", "0", "5"}},
                    MakerCase{"two_letter_case_maker",
                              {"2000000000", "2000000000", "2000000000", "2000000000", "0", "0"}},
                    MakerCase{"two_letter_case_maker", {"12", "15abc", "x", "2", "1", "3"}},
                    MakerCase{"two_letter_case_maker", {"1", "10", "0", "4", "-1", "5", "seed", ""}},
                    MakerCase{"single_letter_case_maker", {"0", "0"}},
                    MakerCase{"single_letter_case_maker", {"7", "7"}},
                    MakerCase{"single_letter_case_maker", {"1", "1"}},
                    MakerCase{"single_letter_case_maker", {"-5", "-5"}},
                    MakerCase{"single_letter_case_maker", {"0", "200000"}},
                    MakerCase{"single_letter_case_maker", {"10", "40", "x", "\xc3\xa9"}}));

// Known outcomes read off the output directly: the cap, an odd sum made even, the empty test.
TEST(TwoLetterCaseMaker, CapsAndEvensTheSum) {
    // Following the cap: both counts become 100000, and with z drawn from [0, 0] the pattern holds
    // only ones; the sort hides which letter the draws left at zero.
    const Input capped = letter_pairs::parseTest(make("two_letter_case_maker", {"200000", "200000", "0", "0", "0", "0"}).out);
    std::vector<long long> counts{capped.a, capped.b, capped.c};
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<long long>{0, 100000, 100000}));
    EXPECT_EQ(capped.pattern, std::string(100000, '1'));

    const Input evened = letter_pairs::parseTest(make("two_letter_case_maker", {"5", "5", "1", "1", "9", "9"}).out);
    counts = {evened.a, evened.b, evened.c};
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<long long>{0, 6, 6}));
    EXPECT_EQ(evened.pattern, "000000");

    // Both ranges 0 0 give n = 0, z is redrawn from [0, 0], and the empty pattern still prints its
    // own line end.
    const std::string empty = make("two_letter_case_maker", {"0", "0", "0", "0", "-1", "0"}).out;
    EXPECT_EQ(empty, "0 0 0\n\n");
}

TEST(SingleLetterCaseMaker, MakesTheCountEven) {
    const Input seven = letter_pairs::parseTest(make("single_letter_case_maker", {"7", "7"}).out);
    EXPECT_EQ(seven.a + seven.b + seven.c, 8);
    EXPECT_EQ(seven.pattern.size(), 4u);
    EXPECT_EQ(make("single_letter_case_maker", {"0", "0"}).out, "0 0 0\n\n");
    const Input one = letter_pairs::parseTest(make("single_letter_case_maker", {"1", "1"}).out);
    EXPECT_EQ(one.a + one.b + one.c, 2);
    EXPECT_EQ(one.pattern.size(), 1u);
}

TEST(TwoLetterCaseMaker, TestsAreValidAndFollowTheDraws) {
    for (int i = 0; i < 20; i++) {
        // Deriving the arguments from i keeps every range non-empty: each high is its low plus a
        // non-negative amount, and the 200000 clamp stays above gapLow, which is below 5; i = 0
        // gives 0 0 0 0 -1 0.
        const int firstLow = i * 7 % 50, gapLow = i % 5, sameLow = i % 3 == 0 ? -1 : i * 13 % 40;
        const Args args{std::to_string(firstLow), std::to_string(firstLow + i % 13 * 1000), std::to_string(gapLow),
                        std::to_string(std::min(200000, gapLow + i * 7919 % 200000)), std::to_string(sameLow),
                        std::to_string(sameLow + 1 + i * 31 % 500)};
        SCOPED_TRACE(joined(args));
        const support::Result r = make("two_letter_case_maker", args);
        ASSERT_EQ(r.status, 0) << r.err;
        expectValidTwoLetterTest(args, r.out);
        EXPECT_EQ(r.out, referenceTwoLetter(args));
    }
}

TEST(SingleLetterCaseMaker, TestsAreValidAndFollowTheDraws) {
    for (int i = 0; i < 10; i++) {
        const int low = i * 37 % 100;
        const Args args{std::to_string(low), std::to_string(low + i * i * 101 % 5000)};
        SCOPED_TRACE(joined(args));
        const support::Result r = make("single_letter_case_maker", args);
        ASSERT_EQ(r.status, 0) << r.err;
        const Input t = letter_pairs::parseTest(r.out);
        ASSERT_EQ(letter_pairs::render(t), r.out);
        const long long x = t.a + t.b + t.c;
        // One letter holds all x, so two counts are zero, or all three when x is 0.
        EXPECT_EQ((t.a == 0) + (t.b == 0) + (t.c == 0), x == 0 ? 3 : 2);
        EXPECT_EQ(x % 2, 0);
        EXPECT_GE(x, param(args, 0));
        // The upper bound gains one because an odd high is raised to the next even number.
        EXPECT_LE(x, param(args, 1) + 1);
        EXPECT_EQ(static_cast<long long>(t.pattern.size()), x / 2);
        EXPECT_EQ(t.pattern.find_first_not_of("01"), std::string::npos);
        EXPECT_EQ(r.out, referenceSingleLetter(args));
    }
}

TEST(LetterPairsMakers, SameCommandLineSameBytesAndAnExtraArgumentChangesTheTest) {
    // Both models read only their leading arguments, so the extra "2" can act only through the
    // seed; a different test, still matching the model, shows the whole list feeds the seed.
    for (const MakerCase& c : {MakerCase{"two_letter_case_maker", {"50", "100", "0", "50", "-1", "100"}},
                               MakerCase{"single_letter_case_maker", {"100", "200"}}}) {
        SCOPED_TRACE(c.maker);
        const std::string first = make(c.maker, c.args).out;
        EXPECT_EQ(make(c.maker, c.args).out, first);
        Args extended = c.args;
        extended.push_back("2");
        const std::string other = make(c.maker, extended).out;
        EXPECT_NE(other, first);
        EXPECT_EQ(other, referenceFor({c.maker, extended}));
    }
}

struct FailureCase {
    std::string maker;
    Args args;
    std::string err;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.maker << ' ' << joined(c.args); }

class MakerFailure : public testing::TestWithParam<FailureCase> {};

// Status 3 with an empty standard output and a single FAIL line shows the maker stopped before
// printing any part of a test.
TEST_P(MakerFailure, EndsOnTheFailurePathBeforePrinting) {
    const FailureCase& c = GetParam();
    const support::Result r = make(c.maker, c.args);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "FAIL " + c.err + "\n");
}

// The parameter-count message gets the received count appended per case; kEmptyRange is the text
// for a draw whose range is empty.
const std::string kTwoParams = "expected 6 parameters: first_low first_high gap_low gap_high same_pairs_low same_pairs_high";
const std::string kEmptyRange = "random_t::next(long long n): n must be positive";

// "abc" "-1" reads as 0 and -1, an empty first range; -10 -10 0 0 -1 5 gives n = -10, so the
// redraw from [0, n] fails; -2000000000 for both x and y makes B = -4000000000; 2147483647 cannot
// be raised to an even 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    Parameters, MakerFailure,
    testing::Values(FailureCase{"two_letter_case_maker", {}, kTwoParams + " (got 0)"},
                    FailureCase{"two_letter_case_maker", {"1", "2", "3", "4", "5"}, kTwoParams + " (got 5)"},
                    FailureCase{"two_letter_case_maker", {"5", "4", "0", "0", "0", "0"}, kEmptyRange},
                    FailureCase{"two_letter_case_maker", {"1", "1", "3", "2", "0", "0"}, kEmptyRange},
                    FailureCase{"two_letter_case_maker", {"1", "1", "0", "0", "3", "2"}, kEmptyRange},
                    FailureCase{"two_letter_case_maker", {"1", "1", "0", "0", "-1", "-2"}, kEmptyRange},
                    FailureCase{"two_letter_case_maker", {"-10", "-10", "0", "0", "-1", "5"}, kEmptyRange},
                    FailureCase{"two_letter_case_maker", {"abc", "-1", "0", "0", "0", "0"}, kEmptyRange},
                    FailureCase{"two_letter_case_maker",
                                {"-2000000000", "-2000000000", "-2000000000", "-2000000000", "0", "0"},
                                "the counts -2000000000 and -4000000000 do not fit in 32-bit integers"},
                    FailureCase{"single_letter_case_maker", {}, "expected 2 parameters: count_low count_high (got 0)"},
                    FailureCase{"single_letter_case_maker", {"5"}, "expected 2 parameters: count_low count_high (got 1)"},
                    FailureCase{"single_letter_case_maker", {"5", "4"}, kEmptyRange},
                    FailureCase{"single_letter_case_maker", {"2147483647", "2147483647"},
                                "the count 2147483647 made even does not fit in a 32-bit integer"}));

// Command lines whose outputs are stored in data/letter_pairs/.
struct Golden {
    std::string maker;
    Args args;
    std::string file;
};

void PrintTo(const Golden& g, std::ostream* os) { *os << g.maker << ' ' << joined(g.args); }

class MakerGolden : public testing::TestWithParam<Golden> {};

// Stored files pin the bytes independently of the model, so a change made to maker and model alike
// still fails here.
TEST_P(MakerGolden, ReproducesTheStoredTest) {
    const Golden& g = GetParam();
    const support::Result r = make(g.maker, g.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, support::readFile(support::dataFile("letter_pairs/" + g.file)));
}

// Two command lines carry an argument beyond those the maker reads, 7 and 3, so the stored tests
// also pin how extra arguments feed the seed.
INSTANTIATE_TEST_SUITE_P(
    Stored, MakerGolden,
    testing::Values(Golden{"two_letter_case_maker", {"1", "10", "0", "4", "-1", "5"}, "two_letter_1_10_0_4_-1_5.txt"},
                    Golden{"two_letter_case_maker", {"30", "60", "0", "20", "5", "10", "7"}, "two_letter_30_60_0_20_5_10_7.txt"},
                    Golden{"two_letter_case_maker", {"300", "400", "0", "300", "-1", "600"}, "two_letter_300_400_0_300_-1_600.txt"},
                    Golden{"single_letter_case_maker", {"7", "7"}, "single_letter_7_7.txt"},
                    Golden{"single_letter_case_maker", {"20", "40", "3"}, "single_letter_20_40_3.txt"},
                    Golden{"single_letter_case_maker", {"900", "1000"}, "single_letter_900_1000.txt"}));

}  // namespace
