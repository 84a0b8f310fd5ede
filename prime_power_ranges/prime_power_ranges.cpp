// Prime-power range counts. Per query l r, prints one plus the number of prime powers v = p^k
// (p prime, k >= 1) with l < v <= r, where only the prime powers below 10000010 are known: every r
// from the largest of them on gives the same count, and l > r gives one minus the count in (r, l].
// Input: the query count, then l r per query, all within 32 bits. Output: one line per query.
// Cost: start-up sieves the numbers below 10000010 (one bit each) and sorts the list of prime powers
// (about 665000 values) before any input is read; then two binary searches per query. Input the
// program cannot answer ends the run with one line on standard error and status 1, after the answers
// of the queries before it.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

[[noreturn]] void fail(const std::string& why) {
    std::cout.flush();
    std::cerr << "prime_power_ranges: " << why << "\n";
    std::exit(1);
}

// Reads one whitespace-separated 32-bit integer, `field` of query `query` (0: the query count);
// ends the run when the input ends or holds something else. A failed extraction leaves v at 0 when
// no number was there (the end of the input, or text that is no number) and at the nearest 32-bit
// limit when the number lies beyond 32 bits.
int readInt(int query, const char* field) {
    int v = 0;
    if (!(std::cin >> v)) {
        const bool ended = v == 0 && std::cin.eof();
        const std::string where = query == 0 ? "query count" : "query " + std::to_string(query) + ", " + field;
        fail(where + (ended ? ": the input ends before every announced number was read"
                            : ": expected an integer within 32 bits"));
    }
    return v;
}

int main() {
    // Answers are written with "\n" and flushed at the end, not before every read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const int LIMIT = 10000010;  // the sieve and the list cover the numbers below LIMIT

    std::vector<bool> sieve(LIMIT, true);  // afterwards, for i >= 2: sieve[i] is set when i is prime
    for (int i = 2; i < 10000; i++)
        if (sieve[i])
            for (int j = i * i; j <= LIMIT - 1; j += i) sieve[j] = false;

    std::vector<int> p;  // every prime power below LIMIT, ascending
    for (int i = 2; i <= LIMIT - 1; i++)
        if (sieve[i])
            for (long long pw = i; pw < LIMIT; pw *= i) p.push_back((int)pw);
    std::sort(p.begin(), p.end());

    int t = readInt(0, "");
    if (t < 0) fail("the query count " + std::to_string(t) + " is negative");
    int query = 0;
    while (t--) {
        query++;
        const int l = readInt(query, "l");
        const int r = readInt(query, "r");
        const int upToR = int(std::upper_bound(p.begin(), p.end(), r) - p.begin());
        const int upToL = int(std::upper_bound(p.begin(), p.end(), l) - p.begin());
        std::cout << upToR - upToL + 1 << "\n";
    }
    return 0;
}
