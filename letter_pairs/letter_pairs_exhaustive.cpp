// Answers a letter-pairs test by trying every arrangement: the reference for small tests. Input: the
// counts a b c, then the pattern of n '0'/'1' characters. Output: the best number of satisfied
// positions and the first arrangement in enumeration order that reaches it, one pair "x y" per line;
// the single line -1 when no arrangement uses the letters exactly (an odd sum or a negative count).
// Cost: exponential in n, with O(1) work per partial arrangement visited (a complete one is scored
// without a pass over the pattern) and a copy of the arrangement each time the best score rises;
// memory O((a + b + c) / 2), taken before the search starts.
//
// The enumeration is depth first: at each depth the pairs a a, b b, c c, a b, a c, c b are tried in
// this order. It keeps its own stack of pairs in `curr` and of choices beside it rather than
// recursing, so a test with many positions runs (for as long as it is allowed) instead of overflowing
// the call stack.
//
// An even sum of non-negative counts below 2n would give arrangements shorter than the pattern: it is
// reported on standard error with exit status 1, as are an arrangement too long for memory, a
// missing count, a count that is no 32-bit integer and a pattern character other than '0' and '1'.
// Three counts followed by the end of the input are a test with an empty pattern.
#include <algorithm>
#include <climits>
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

int overAllMx = -1;
int n;
std::string s;
std::vector<std::pair<char, char>> curr;
std::vector<std::pair<char, char>> answ;

// The choices in the order they are tried: the pair appended, and how many of the letters a, b, c it
// takes.
const std::pair<char, char> choicePair[6] = {{'a', 'a'}, {'b', 'b'}, {'c', 'c'},
                                             {'a', 'b'}, {'a', 'c'}, {'c', 'b'}};
const int choiceTakes[6][3] = {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};

// The choices that satisfy a pattern position, as a six-bit set in trying order: the equal pairs a
// '0', the others a '1'.
const unsigned char satisfiesZero = 0x07, satisfiesOne = 0x38;

// The choices of two different letters that fit, as bits 0 (a b), 1 (a c) and 2 (c b), by the set of
// letters left at least once (bit 0 'a', bit 1 'b', bit 2 'c').
const unsigned mixedFitting[8] = {0, 0, 0, 1, 0, 2, 4, 7};

// The lowest set bit of a six-bit set; 6 for the empty set.
const unsigned char lowestChoice[64] = {
    6, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0, 4, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0,
    5, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0, 4, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0};

// The score of `curr` against `s`: its satisfied positions among the first n (all n once `curr` is a
// complete arrangement).
int getSatisfy() {
    const int scored = static_cast<int>(std::min(curr.size(), static_cast<std::size_t>(n > 0 ? n : 0)));
    int total = 0;
    for (int i = 0; i < scored; i++) {
        if (curr[i].first == curr[i].second) total += s[i] == '0';
        else total += s[i] == '1';
    }
    return total;
}

// The choices that fit the letters left, as a six-bit set in trying order.
unsigned fittingChoices(int a, int b, int c) {
    const unsigned once = (a > 0) | (b > 0) << 1 | (c > 0) << 2;
    const unsigned twice = (a > 1) | (b > 1) << 1 | (c > 1) << 2;
    return twice | mixedFitting[once] << 3;
}

// A complete arrangement: it replaces the best one only when it scores strictly more.
void offer(int score) {
    if (overAllMx < score) {
        answ = curr;
        overAllMx = score;
    }
}

// Every completion of `curr` that uses exactly a more 'a', b more 'b' and c more 'c', in depth-first
// order, each offered as the best.
//
// The pairs are written into `curr` at their depth, which is grown once to the deepest the letters
// allow and cut back at the end; `tried` holds the choice at each depth, so that going back up
// resumes with the next choice at once. The score of the pairs on the stack is kept as they come and
// go (the pair at index k of `curr` counts against s[k] only when k < n), so a complete arrangement
// is scored without a pass over the pattern. Complete arrangements exist only when no count is
// negative and the sum is even; they all lie at the same depth, and a node one pair above it has
// exactly one choice, which is offered there without descending.
void gen(int a, int b, int c) {
    const std::size_t base = curr.size();
    const long long letters = static_cast<long long>(std::max(a, 0)) + std::max(b, 0) + std::max(c, 0);
    const std::size_t deepest = static_cast<std::size_t>(letters / 2);  // the most pairs the letters give
    const bool completes = a >= 0 && b >= 0 && c >= 0 && letters % 2 == 0;
    int score = getSatisfy();
    if (deepest == 0) {  // no pair fits
        if (completes) offer(score);
        return;
    }
    curr.resize(base + deepest);
    std::vector<unsigned char> tried(deepest);
    std::vector<unsigned char> satisfiedBy(deepest);  // the choices that satisfy each depth's position
    for (std::size_t k = 0; k < deepest && base + k < static_cast<std::size_t>(n); k++)
        satisfiedBy[k] = s[base + k] == '0' ? satisfiesZero : satisfiesOne;
    std::pair<char, char>* const pairs = curr.data() + base;
    // The depth with one pair left; none is reached when no arrangement completes.
    const std::size_t lastPair = completes ? deepest - 1 : deepest;

    std::size_t depth = 0;
    unsigned untried = 0x3F;  // the choices not yet tried at the current depth
    for (;;) {
        const unsigned fit = fittingChoices(a, b, c) & untried;
        if (fit != 0) {
            const unsigned choice = lowestChoice[fit];
            pairs[depth] = choicePair[choice];
            if (depth != lastPair) {
                tried[depth] = static_cast<unsigned char>(choice);
                score += satisfiedBy[depth] >> choice & 1;
                a -= choiceTakes[choice][0];
                b -= choiceTakes[choice][1];
                c -= choiceTakes[choice][2];
                depth++;
                untried = 0x3F;
                continue;
            }
            offer(score + (satisfiedBy[depth] >> choice & 1));
        }
        if (depth == 0) break;
        depth--;
        const unsigned choice = tried[depth];
        score -= satisfiedBy[depth] >> choice & 1;
        a += choiceTakes[choice][0];
        b += choiceTakes[choice][1];
        c += choiceTakes[choice][2];
        untried = 0x3Eu << choice;
    }
    curr.resize(base);
}

int main() {
    int a = 0, b = 0, c = 0;
    for (int* count : {&a, &b, &c}) {
        if ((std::cin >> std::ws).eof()) {
            std::cerr << "letter_pairs_exhaustive: the input ends before the three letter counts\n";
            return 1;
        }
        if (!(std::cin >> *count)) {
            std::cerr << "letter_pairs_exhaustive: a letter count is not a 32-bit integer\n";
            return 1;
        }
    }
    std::cin >> s;  // no word at all: the empty pattern
    const std::size_t stray = s.find_first_not_of("01");
    if (stray != std::string::npos) {
        std::cerr << "letter_pairs_exhaustive: the pattern holds a character other than '0' and '1' at position " << stray
                  << "\n";
        return 1;
    }
    if (s.size() > static_cast<std::size_t>(INT_MAX)) {
        std::cerr << "letter_pairs_exhaustive: the pattern is longer than " << INT_MAX << " characters\n";
        return 1;
    }
    n = static_cast<int>(s.size());
    const long long sum = static_cast<long long>(a) + b + c;
    if (a >= 0 && b >= 0 && c >= 0 && sum % 2 == 0 && sum < 2LL * n) {
        std::cerr << "letter_pairs_exhaustive: the test has " << sum << " letters but its pattern of " << n
                  << " positions needs " << 2LL * n << "\n";
        return 1;
    }
    try {
        gen(a, b, c);
    } catch (const std::bad_alloc&) {
        std::cerr << "letter_pairs_exhaustive: an arrangement of " << sum / 2 << " pairs does not fit in memory\n";
        return 1;
    }
    std::cout << overAllMx << "\n";
    for (const std::pair<char, char>& pair : answ) std::cout << pair.first << ' ' << pair.second << "\n";
    return 0;
}
