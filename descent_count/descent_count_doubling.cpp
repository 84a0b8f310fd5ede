// descent_count_doubling: answers a one-descent test (a count t, then t values n) with one line per
// value: (2^n mod 1000000007 - n + 1000000007) % 1000000007. A value 1 is answered with 0, a value
// 0 or below uses the power 1. The power of every value is made afresh by n - 1 doublings, with no
// table and nothing shared between values: the cost of a value grows linearly with n (about 10^9
// loop steps for n = 10^9).
// Input that is not a test (a missing or negative count, fewer values than announced, a value that
// is no 32-bit integer) ends the run with one line on standard error and status 1, after the lines
// already answered.
#include <cstdlib>
#include <iostream>
#include <string>

// Ends the run after the answers printed so far.
[[noreturn]] void fail(const std::string& message) {
    std::cout.flush();
    std::cerr << message << "\n";
    std::exit(1);
}

// 2^n mod 1000000007 for n >= 1, and 1 for n <= 0.
long long pow2(int n) {
    if (n <= 0) return 1;
    long long r = 2;
    for (int i = 1; i <= n - 1; i++) {
        r = 2 * r;
        if (r > 1000000006) r = r - 1000000007;
    }
    return r;
}

int main() {
    int t;
    if (!(std::cin >> t)) fail("the test count is missing or is not a 32-bit integer");
    if (t < 0) fail("the test count " + std::to_string(t) + " is negative");
    for (int i = 1; i <= t; i++) {
        int n;
        if (!(std::cin >> n))
            fail("value " + std::to_string(i) + " of " + std::to_string(t) + " is missing or is not a 32-bit integer");
        if (n == 1) {
            std::cout << "0\n";
            continue;
        }
        long long p = pow2(n);
        long long answer = (p - static_cast<long long>(n) + 1000000007) % 1000000007;
        std::cout << answer << "\n";
    }
    return 0;
}
