// descent_count_signed_rem: answers a one-descent test (a count t, then t values n) with one line
// per value: (2^n mod 1000000007 - n) % 1000000007, the remainder left signed, so the line is
// negative wherever 2^n mod 1000000007 is below n. A value 1 is answered with 0, a value 0 with 1.
// The power comes from recursive halving: about 31 levels per value.
// Input that is not a test (a missing or negative count, fewer values than announced, a value that
// is no 32-bit integer, a negative value) ends the run with one line on standard error and status 1,
// after the lines already answered.
#include <cstdlib>
#include <iostream>
#include <string>

// Ends the run after the answers printed so far.
[[noreturn]] void fail(const std::string& message) {
    std::cout.flush();
    std::cerr << message << "\n";
    std::exit(1);
}

// 2^x mod 1000000007 for x >= 0.
long long pow2(long long x) {
    if (x == 1) return 2;
    if (x == 0) return 1;
    long long h = pow2(x >> 1);
    long long r = h * h;
    if (x & 1) r = 2 * r;
    return r % 1000000007;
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
        if (n < 0) fail("value " + std::to_string(i) + " is negative: " + std::to_string(n));
        long long p = pow2(n);
        long long answer = (p - static_cast<long long>(n)) % 1000000007;
        std::cout << answer << "\n";
    }
    return 0;
}
