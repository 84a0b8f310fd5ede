// descent_count_bruteforce: answers a one-descent test (a count t, then t values n) with one line
// per value: the exact number of permutations of 1..n with at most one descent (0 for n = 1, 1 for
// n = 0), found by building every permutation element by element and dropping a prefix as soon as
// it has two descents. No formula and no remainder: a reference for small values.
// Cost: about n * 3^n steps per value (n = 15 takes about a second), so large values run until the
// caller stops the program. The depth-first walk keeps its path in `p` rather than on the call
// stack, so a large value never overflows the stack; a value whose bit vector or path does not fit
// in memory, or whose count would leave the 32-bit answer (n >= 32), ends the run with an error.
// Input that is not a test (a missing or negative count, fewer values than announced, a value that
// is no 32-bit integer, a negative value) ends the run with one line on standard error and status 1,
// after the lines already answered.
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

std::vector<bool> used;  // used[v] while the value v is in the prefix; index 0 is never used
std::vector<int> p;      // the prefix under construction
int answ;                // permutations accepted so far for the current value

// Ends the run after the answers printed so far.
[[noreturn]] void fail(const std::string& message) {
    std::cout.flush();
    std::cerr << message << "\n";
    std::exit(1);
}

// True when p has at most one descent.
bool check() {
    if (p.size() <= 1) return true;
    std::size_t i = 1;
    while (i < p.size() && !(p[i] < p[i - 1])) i++;
    if (i == p.size()) return true;
    for (std::size_t j = i + 1; j < p.size(); j++)
        if (p[j] < p[j - 1]) return false;
    return true;
}

// Adds to answ every permutation of 1..n with at most one descent that extends the current prefix;
// leaves p and used as it found them. Each prefix is first checked, then counted when complete,
// else extended by the unused values in increasing order. The open extensions form a stack: the
// one of the deepest level resumes after the value it last tried, which is the value just removed
// from p when a deeper level is done.
void gen(int n) {
    const std::size_t base = p.size();
    const std::size_t full = static_cast<std::size_t>(n);
    if (!check()) return;
    if (p.size() == full) {
        answ++;
        return;
    }
    int last = 0;  // the value last tried at the deepest open level
    for (;;) {
        int v = last;
        while (v < n && used[v + 1]) v++;
        if (v < n) {
            v++;
            p.push_back(v);
            used[v] = true;
            if (check()) {
                if (p.size() < full) {
                    last = 0;  // open the next level
                    continue;
                }
                if (answ == INT_MAX) fail("the count for " + std::to_string(n) + " does not fit a 32-bit integer");
                answ++;
            }
            p.pop_back();
            used[v] = false;
            last = v;
            continue;
        }
        if (p.size() == base) return;  // every extension of the starting prefix is done
        last = p.back();
        p.pop_back();
        used[last] = false;
    }
}

int main() {
    int t;
    if (!(std::cin >> t)) fail("the test count is missing or is not a 32-bit integer");
    if (t < 0) fail("the test count " + std::to_string(t) + " is negative");
    for (int i = 1; i <= t; i++) {
        answ = 0;
        int n;
        if (!(std::cin >> n))
            fail("value " + std::to_string(i) + " of " + std::to_string(t) + " is missing or is not a 32-bit integer");
        if (n == 1) {
            std::cout << "0\n";
            continue;
        }
        if (n < 0) fail("value " + std::to_string(i) + " is negative: " + std::to_string(n));
        try {
            used.resize(static_cast<std::size_t>(n) + 1);
            gen(n);
        } catch (const std::exception&) {
            fail("not enough memory to enumerate the permutations of " + std::to_string(n) + " values");
        }
        std::cout << answ << "\n";
    }
    return 0;
}
