// Matrix line ascent check: reads an n x m matrix, takes its lines along the longer side (K values
// per line, R = min(n, m) lines) and prints "Yes" as soon as one line's increasing subsequence,
// measured with a tails array and a binary search, passes the variant's test, else "No".
//
// Input: n m, then the n*m values row by row (signed 32-bit integers, any whitespace).
// Cost: O(n*m log K) time; three static arrays of 2000010 integers, nothing allocated.
//
// One source, three variants; build each with exactly one of these definitions:
//   -DASCENT_CHECK_LOW       lower-bound search, threshold K - R,     "Yes" when threshold < tails length
//   -DASCENT_CHECK_NONSTRICT upper-bound search, threshold K - R + 1, "Yes" when threshold < tails length
//   -DASCENT_CHECK_HIGH      lower-bound search, threshold K - R + 1, "Yes" when threshold < tails length - 1
// e.g. g++ -std=c++17 -O2 -DASCENT_CHECK_HIGH ascent_check.cpp -o ascent_check_high
// (or put the #define on the first line of a copy of this file).
//
// The tails array starts as the single value 0, so for lines of values >= 1 the tails length is
// one more than the longest strictly increasing (lower bound) or non-decreasing (upper bound)
// subsequence of the line.
//
// Input beyond the arrays (negative sizes, n*m > 2000010, a line of 2000010 values or more when
// there is a line at all), too few values, or a token that is no 32-bit integer: one line on
// standard error, exit status 1, nothing on standard output.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#if defined(ASCENT_CHECK_LOW) + defined(ASCENT_CHECK_NONSTRICT) + defined(ASCENT_CHECK_HIGH) != 1
#error "define exactly one of ASCENT_CHECK_LOW, ASCENT_CHECK_NONSTRICT, ASCENT_CHECK_HIGH (e.g. -DASCENT_CHECK_LOW)"
#endif

#if defined(ASCENT_CHECK_LOW)
const char* const name = "ascent_check_low";
#elif defined(ASCENT_CHECK_NONSTRICT)
const char* const name = "ascent_check_nonstrict";
#else
const char* const name = "ascent_check_high";
#endif

#if defined(ASCENT_CHECK_NONSTRICT)
const bool upperSearch = true;
#else
const bool upperSearch = false;
#endif

const int MAXN = 2000010;

int a[MAXN];   // the matrix as read, row by row
int b[MAXN];   // the lines, line r at r*K .. r*K + K - 1
int dp[MAXN];  // tails array of the current line

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "%s: %s\n", name, message);
    std::exit(1);
}

// Reads one whitespace-separated token that must be a whole signed 32-bit integer; false when the
// input ends before the token starts.
bool readInt(int& x) {
    if ((std::cin >> std::ws).eof()) return false;
    if (!(std::cin >> x)) fail("a token in the input is not a 32-bit integer");
    int next = std::cin.peek();
    if (next != std::char_traits<char>::eof() && !std::isspace(static_cast<unsigned char>(next)))
        fail("a token in the input is not a 32-bit integer");
    return true;
}

int threshold(int K, int R) {
#if defined(ASCENT_CHECK_LOW)
    return K - R;
#else
    return K - R + 1;
#endif
}

bool check(int thr, int len) {
#if defined(ASCENT_CHECK_HIGH)
    return thr < len - 1;
#else
    return thr < len;
#endif
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    int n = 0, m = 0;
    if (!readInt(n) || !readInt(m)) fail("the input ends before the sizes n and m");
    if (n < 0 || m < 0) fail("the sizes n and m must not be negative");
    long long cells = 1LL * n * m;
    if (cells > MAXN) fail("n*m is beyond the 2000010 values the matrix can hold");
    if (cells > 0 && std::max(n, m) + 1 > MAXN) fail("a line of 2000010 values or more is beyond the tails array");

    int total = static_cast<int>(cells);
    for (int i = 0; i < total; i++)
        if (!readInt(a[i])) fail("the input ends before all n*m values");

    // Lines along the longer side: the rows as one block, or the columns from top to bottom.
    int K, R;
    if (m >= n) {
        std::memcpy(b, a, sizeof(int) * total);
        R = n, K = m;
    } else {
        if (total > 0)
            for (int i = 0; i < n; i++)
                for (int j = 0; j < m; j++) b[j * n + i] = a[i * m + j];
        R = m, K = n;
    }
    if (R <= 0) {
        std::cout << "No\n";
        return 0;
    }

    int thr = threshold(K, R);
    for (int r = 0; r < R; r++) {
        std::fill(dp, dp + K + 1, 1000000009);
        dp[0] = 0;
        int len = 1;
        const int* line = b + static_cast<long long>(r) * K;
        for (int k = 0; k < K; k++) {
            int v = line[k];
            int pos = static_cast<int>((upperSearch ? std::upper_bound(dp, dp + len, v)
                                                    : std::lower_bound(dp, dp + len, v)) - dp);
            dp[pos] = v;
            len = std::max(len, pos + 1);
        }
        if (check(thr, len)) {
            std::cout << "Yes\n";
            return 0;
        }
    }
    std::cout << "No\n";
    return 0;
}
