// Makes one letter-pairs test with two kinds of letters: a first count, a second count made of the
// first plus a drawn gap, their sum made even and capped at 200000, and a pattern of n = sum / 2
// characters holding a drawn number of '0' at shuffled places. One of the three printed counts is a
// literal 0, at a drawn place; which of the two drawn counts comes first is drawn too.
//
// Command line: first_low first_high gap_low gap_high same_pairs_low same_pairs_high (read with
// atoi; later arguments are not read but change the seed). same_pairs_low = -1 makes the number of
// '0' uniform in [0, n]. Output: "count count count", then the pattern. Cost: O(n), n <= 100000.
//
// The counts are worked out in 64 bits, so a first count and gap near the 32-bit limits are capped
// like any other; a count that still does not fit in 32 bits ends the run through testlib's failure
// path, before anything is printed.
#include "testlib.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 7)
        quitf(_fail,
              "expected 6 parameters: first_low first_high gap_low gap_high same_pairs_low same_pairs_high"
              " (got %d)",
              argc - 1);
    const int first_low = std::atoi(argv[1]);
    const int first_high = std::atoi(argv[2]);
    const int gap_low = std::atoi(argv[3]);
    const int gap_high = std::atoi(argv[4]);
    const int same_pairs_low = std::atoi(argv[5]);
    const int same_pairs_high = std::atoi(argv[6]);

    const int x = rnd.next(first_low, first_high);
    const int y = rnd.next(gap_low, gap_high);
    long long first = x;
    long long second = static_cast<long long>(x) + y;
    if ((first + second) % 2 != 0) first++;
    if (first + second > 200000) {
        const long long excess = (first + second - 200000) / 2;
        first -= excess;
        second -= excess;
    }
    if (first < INT_MIN || first > INT_MAX || second < INT_MIN || second > INT_MAX)
        quitf(_fail, "the counts %lld and %lld do not fit in 32-bit integers", first, second);
    int A = static_cast<int>(first);
    int B = static_cast<int>(second);
    const int n = static_cast<int>((first + second) / 2);

    int z = rnd.next(same_pairs_low, same_pairs_high);
    if (same_pairs_low == -1) z = rnd.next(0, n);
    z = std::min(z, n);

    std::string pattern;
    for (int i = 0; i < n; i++) pattern += i < z ? '0' : '1';
    shuffle(pattern.begin(), pattern.end());

    const int swapped = rnd.next(0, 1);
    if (swapped == 1) std::swap(A, B);
    const int slot = rnd.next(0, 2);

    if (slot == 0) std::cout << 0 << ' ' << A << ' ' << B << std::endl;
    else if (slot == 1) std::cout << B << ' ' << 0 << ' ' << A << std::endl;
    else std::cout << B << ' ' << A << ' ' << 0 << std::endl;
    std::cout << pattern << std::endl;
    return 0;
}
