// letter_pairs_recursive: the exhaustive letter-pairs solution written plainly, for the bench only: a
// direct recursion over the pairs a a, b b, c c, a b, a c, c b in this order, a scoring pass over the n
// positions for every complete arrangement, and the first arrangement with the strictly best score
// kept. It prints the same bytes as letter_pairs_exhaustive for every valid test, and is the yardstick
// that program's time is read against.
//
// Input: the counts a b c, then the pattern of n '0'/'1' characters. Nothing else is checked, except
// that an even sum of non-negative counts below 2n, which would make the scoring pass read past the
// arrangement, is refused with exit status 1.
// Cost: exponential in n; the recursion is (a + b + c) / 2 calls deep, so small tests only.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

int overAllMx = -1;
int n;
std::string s;
std::vector<std::pair<char, char>> curr;
std::vector<std::pair<char, char>> answ;

int getSatisfy() {
    if (n <= 0) return 0;
    int total = 0;
    for (int i = 0; i < n; i++) {
        if (curr[i].first == curr[i].second) total += s[i] == '0';
        else total += s[i] == '1';
    }
    return total;
}

void gen(int a, int b, int c) {
    if (a == 0 && b == 0 && c == 0) {
        const int d = getSatisfy();
        if (overAllMx < d) {
            answ = curr;
            overAllMx = d;
        }
        return;
    }
    if (a > 1) {
        curr.push_back({'a', 'a'});
        gen(a - 2, b, c);
        curr.pop_back();
    }
    if (b > 1) {
        curr.push_back({'b', 'b'});
        gen(a, b - 2, c);
        curr.pop_back();
    }
    if (c > 1) {
        curr.push_back({'c', 'c'});
        gen(a, b, c - 2);
        curr.pop_back();
    }
    if (a > 0 && b > 0) {
        curr.push_back({'a', 'b'});
        gen(a - 1, b - 1, c);
        curr.pop_back();
    }
    if (a > 0 && c > 0) {
        curr.push_back({'a', 'c'});
        gen(a - 1, b, c - 1);
        curr.pop_back();
    }
    if (b > 0 && c > 0) {
        curr.push_back({'c', 'b'});
        gen(a, b - 1, c - 1);
        curr.pop_back();
    }
}

int main() {
    int a = 0, b = 0, c = 0;
    std::cin >> a >> b >> c >> s;
    n = static_cast<int>(s.size());
    const long long sum = static_cast<long long>(a) + b + c;
    if (a >= 0 && b >= 0 && c >= 0 && sum % 2 == 0 && sum < 2LL * n) {
        std::cerr << "letter_pairs_recursive: fewer letters than the pattern needs\n";
        return 1;
    }
    gen(a, b, c);
    std::cout << overAllMx << "\n";
    for (const std::pair<char, char>& pair : answ) std::cout << pair.first << ' ' << pair.second << "\n";
    return 0;
}
