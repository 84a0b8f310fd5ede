// Answers a letter-pairs test quickly. Input: the counts a b c, then the pattern of n '0'/'1'
// characters. It serves the '0' positions in order with two letters of the most plentiful kind, then
// the '1' positions in order with one letter of the scarcest and one of the most plentiful kind
// (scarcer first), then fills every position left with the last two of the remaining letters.
// Output: the number of served positions, then one pair "x y" per position. Cost: O(n); the stock of
// free letters holds at most three (count, letter) entries.
//
// A test with more letters than 2n leaves the first of the remaining letters unused. Three counts
// followed by the end of the input are a test with an empty pattern. Reported on standard error with
// exit status 1, before any output: fewer letters than the pattern needs (counting only positive
// counts), a missing count, a count that is no 32-bit integer, a pattern character other than '0'
// and '1'.
#include <algorithm>
#include <climits>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

int main() {
    int a = 0, b = 0, c = 0;
    for (int* count : {&a, &b, &c}) {
        if ((std::cin >> std::ws).eof()) {
            std::cerr << "letter_pairs_greedy: the input ends before the three letter counts\n";
            return 1;
        }
        if (!(std::cin >> *count)) {
            std::cerr << "letter_pairs_greedy: a letter count is not a 32-bit integer\n";
            return 1;
        }
    }
    std::string s;
    std::cin >> s;  // no word at all: the empty pattern
    const std::size_t stray = s.find_first_not_of("01");
    if (stray != std::string::npos) {
        std::cerr << "letter_pairs_greedy: the pattern holds a character other than '0' and '1' at position " << stray
                  << "\n";
        return 1;
    }
    if (s.size() > static_cast<std::size_t>(INT_MAX)) {
        std::cerr << "letter_pairs_greedy: the pattern is longer than " << INT_MAX << " characters\n";
        return 1;
    }
    const int n = static_cast<int>(s.size());
    long long letters = 0;
    for (int count : {a, b, c})
        if (count > 0) letters += count;
    if (letters < 2LL * n) {
        std::cerr << "letter_pairs_greedy: the test has " << letters << " letters but its pattern of " << n
                  << " positions needs " << 2LL * n << "\n";
        return 1;
    }

    std::vector<std::pair<char, char>> p(n, {0, 0});
    int served = 0;

    std::set<std::pair<int, char>> stock;
    if (a > 0) stock.insert({a, 'a'});
    if (b > 0) stock.insert({b, 'b'});
    if (c > 0) stock.insert({c, 'c'});

    for (int i = 0; i < n; i++) {
        if (s[i] != '0') continue;
        const std::pair<int, char> largest = *stock.rbegin();
        if (largest.first <= 1) continue;
        stock.erase(largest);
        if (largest.first > 2) stock.insert({largest.first - 2, largest.second});
        p[i] = {largest.second, largest.second};
        served++;
    }

    for (int j = 0; j < n; j++) {
        if (s[j] != '1') continue;
        const std::pair<int, char> scarcest = *stock.begin();
        const std::pair<int, char> largest = *stock.rbegin();
        if (scarcest.second == largest.second) break;
        stock.erase(scarcest);
        stock.erase(largest);
        p[j] = {scarcest.second, largest.second};
        served++;
        if (scarcest.first > 1) stock.insert({scarcest.first - 1, scarcest.second});
        if (largest.first > 1) stock.insert({largest.first - 1, largest.second});
    }

    // Only the last two letters per unassigned position are ever taken from the leftover list, so
    // each kind contributes at most that many; the tail of the list is the same as in the full list.
    long long unassigned = 0;
    for (int q = 0; q < n; q++) unassigned += p[q].first == 0;
    std::string leftover;
    for (const std::pair<int, char>& entry : stock)
        leftover.append(static_cast<std::size_t>(std::min<long long>(entry.first, 2 * unassigned)), entry.second);

    for (int q = 0; q < n; q++) {
        if (p[q].first != 0) continue;
        p[q].first = leftover.back();
        leftover.pop_back();
        p[q].second = leftover.back();
        leftover.pop_back();
    }

    std::cout << served << "\n";
    for (int i = 0; i < n; i++) std::cout << p[i].first << ' ' << p[i].second << "\n";
    return 0;
}
