// Three-cycle profit. Three arrays a, b, c of length n are walked cyclically by three pointers that
// start at 0 and move by x, y and z per step (modulo n). Every step costs C; a step at which the three
// pointed values are equal earns that common value. Per test, prints the best total reachable by
// stopping after any number of steps from 0 to q.
// Input: the test count, then per test n C q x y z, the n values of a, the n values of b, the n
// values of c (1 <= n <= 100009, q >= 0, x, y, z >= 0 with x + n - 1, y + n - 1, z + n - 1 within
// 32 bits). Output: one line per test, the answer as a 64-bit integer.
// Cost: O(n) per test whatever q is: the walk repeats after n steps, so one period is walked and
// step limits beyond n are answered from it. Input the program cannot answer ends the run with one
// line on standard error and status 1, after the answers of the tests before it.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

const int MAXN = 100010;

int n, C, q, x, y, z;
int a[MAXN], b[MAXN], c[MAXN];
long long pref[MAXN];  // pref[i]: total after i steps, i = 0..n
int testNo;            // number of the test being read, from 1

[[noreturn]] void fail(const std::string& why) {
    std::cout.flush();
    std::cerr << "triple_cycle_profit: " << why << "\n";
    std::exit(1);
}

std::string where(const char* field) {
    return testNo == 0 ? std::string("test count") : "test " + std::to_string(testNo) + ", " + field;
}

// Reads one whitespace-separated 32-bit integer; ends the run when the input ends or holds
// something else. A failed extraction leaves v at 0 when no number was there (the end of the
// input, or text that is no number) and at the nearest 32-bit limit when the number lies beyond 32 bits.
int readInt(const char* field) {
    int v = 0;
    if (!(std::cin >> v)) {
        const bool ended = v == 0 && std::cin.eof();
        fail(where(field) + (ended ? ": the input ends before every announced number was read"
                                   : ": expected an integer within 32 bits"));
    }
    return v;
}

void solve() {
    testNo++;
    n = readInt("n");
    C = readInt("C");
    q = readInt("q");
    x = readInt("x");
    y = readInt("y");
    z = readInt("z");
    if (n < 1 || n > MAXN - 1) fail(where("n") + ": n = " + std::to_string(n) + " is outside 1..100009");
    if (q < 0) fail(where("q") + ": q = " + std::to_string(q) + " is negative");
    const int steps[3] = {x, y, z};
    const char* names[3] = {"x", "y", "z"};
    for (int k = 0; k < 3; k++) {
        if (steps[k] < 0) fail(where(names[k]) + ": the step " + std::to_string(steps[k]) + " is negative");
        if (steps[k] > 2147483647 - (n - 1))
            fail(where(names[k]) + ": the step " + std::to_string(steps[k]) + " plus n - 1 goes beyond 32 bits");
    }
    for (int i = 0; i < n; i++) a[i] = readInt("a");
    for (int i = 0; i < n; i++) b[i] = readInt("b");
    for (int i = 0; i < n; i++) c[i] = readInt("c");

    pref[0] = 0;
    int pa = 0, pb = 0, pc = 0;
    for (int i = 1; i <= n; i++) {
        pa = (pa + x) % n;
        pb = (pb + y) % n;
        pc = (pc + z) % n;
        pref[i] = pref[i - 1] - (long long)C;
        if (a[pa] == b[pb] && b[pb] == c[pc]) pref[i] += (long long)a[pa];
    }

    // best(k): the largest of pref[0..k]
    long long answ = 0;
    if (q <= n) {
        for (int i = 0; i <= q; i++) answ = std::max(answ, pref[i]);
    } else {
        const long long full = q / n, rest = q % n, gain = pref[n];
        long long bestN = 0, bestRest = 0;
        for (int i = 0; i <= n; i++) {
            bestN = std::max(bestN, pref[i]);
            if (i <= rest) bestRest = std::max(bestRest, pref[i]);
        }
        answ = std::max({bestN, full * gain + bestRest, (full - 1) * gain + bestN});
    }
    std::cout << answ << "\n";
}

int main() {
    // Answers are written with "\n" and flushed at the end, not before every read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int t = readInt("");
    if (t < 0) fail("the test count " + std::to_string(t) + " is negative");
    while (t--) solve();
    return 0;
}
