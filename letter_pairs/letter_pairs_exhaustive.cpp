// Answers a letter-pairs test by trying every arrangement: the reference for small tests. Input: the
// counts a b c, then the pattern of n '0'/'1' characters. Output: the best number of satisfied
// positions and the first arrangement in enumeration order that reaches it, one pair "x y" per line;
// the single line -1 when no arrangement uses the letters exactly (an odd sum or a negative count).
// Cost: exponential in n; memory O((a + b + c) / 2).
//
// The enumeration is depth first: at each depth the pairs a a, b b, c c, a b, a c, c b are tried in
// this order. It keeps its own stack of choices in `curr` rather than recursing, so a test with many
// positions runs (for as long as it is allowed) instead of overflowing the call stack.
//
// An even sum of non-negative counts below 2n would give arrangements shorter than the pattern: it is
// reported on standard error with exit status 1, as are an arrangement too long for memory, a
// missing count, a count that is no 32-bit integer and a pattern character other than '0' and '1'.
// Three counts followed by the end of the input are a test with an empty pattern.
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

// The choices in the order they are tried: the letters of the pair appended.
const char choiceFirst[6] = {'a', 'b', 'c', 'a', 'a', 'c'};
const char choiceSecond[6] = {'a', 'b', 'c', 'b', 'c', 'b'};

int getSatisfy() {
    if (n <= 0) return 0;
    int total = 0;
    for (int i = 0; i < n; i++) {
        if (curr[i].first == curr[i].second) total += s[i] == '0';
        else total += s[i] == '1';
    }
    return total;
}

int& countOf(char letter, int& a, int& b, int& c) { return letter == 'a' ? a : letter == 'b' ? b : c; }

bool fits(int choice, int a, int b, int c) {
    switch (choice) {
        case 0: return a > 1;
        case 1: return b > 1;
        case 2: return c > 1;
        case 3: return a > 0 && b > 0;
        case 4: return a > 0 && c > 0;
        default: return b > 0 && c > 0;
    }
}

int choiceOf(const std::pair<char, char>& pair) {
    int choice = 0;
    while (choiceFirst[choice] != pair.first || choiceSecond[choice] != pair.second) choice++;
    return choice;
}

// Every completion of `curr` that uses exactly a more 'a', b more 'b' and c more 'c', in depth-first
// order; a complete arrangement replaces the best one only when it scores strictly more.
void gen(int a, int b, int c) {
    const std::size_t base = curr.size();
    int choice = 0;  // the first choice not yet tried at the current depth
    for (;;) {
        if (choice == 0 && a == 0 && b == 0 && c == 0) {
            const int d = getSatisfy();
            if (overAllMx < d) {
                answ = curr;
                overAllMx = d;
            }
        }
        while (choice < 6 && !fits(choice, a, b, c)) choice++;
        if (choice < 6) {
            curr.push_back({choiceFirst[choice], choiceSecond[choice]});
            countOf(choiceFirst[choice], a, b, c)--;
            countOf(choiceSecond[choice], a, b, c)--;
            choice = 0;
            continue;
        }
        if (curr.size() == base) return;
        const std::pair<char, char> last = curr.back();
        curr.pop_back();
        countOf(last.first, a, b, c)++;
        countOf(last.second, a, b, c)++;
        choice = choiceOf(last) + 1;
    }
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
    if (s.find_first_not_of("01") != std::string::npos) {
        std::cerr << "letter_pairs_exhaustive: the pattern holds a character other than '0' and '1' at position "
                  << s.find_first_not_of("01") << "\n";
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
