// Makes one letter-pairs test with a single kind of letter: a drawn count x, made even, printed at a
// drawn place beside two counts of 0, and a pattern of x / 2 independent random '0'/'1' characters.
//
// Command line: count_low count_high (read with atoi; later arguments are not read but change the
// seed). Output: "count count count", then the pattern. Cost: O(x) time and memory.
//
// A drawn 2147483647 cannot be made even in 32 bits, and a pattern too long for memory cannot be
// held until the slot draw: both end the run through testlib's failure path before any output.
#include "testlib.h"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 3) quitf(_fail, "expected 2 parameters: count_low count_high (got %d)", argc - 1);
    const int count_low = std::atoi(argv[1]);
    const int count_high = std::atoi(argv[2]);

    int x = rnd.next(count_low, count_high);
    if (x % 2 != 0) {
        if (x == INT_MAX) quitf(_fail, "the count %d made even does not fit in a 32-bit integer", x);
        x++;
    }
    const int n = x / 2;

    std::string pattern;
    try {
        for (int i = 0; i < n; i++) {
            const int bit = rnd.next(0, 1);
            pattern += static_cast<char>('0' + bit);
        }
    } catch (const std::bad_alloc&) {
        quitf(_fail, "a pattern of %d characters does not fit in memory", n);
    }

    const int slot = rnd.next(0, 2);
    if (slot == 0) std::cout << 0 << ' ' << x << ' ' << 0 << std::endl;
    else if (slot == 1) std::cout << 0 << ' ' << 0 << ' ' << x << std::endl;
    else std::cout << x << ' ' << 0 << ' ' << 0 << std::endl;
    std::cout << pattern << std::endl;
    return 0;
}
