// bracket_strip_maker: one strip-picture test whose tile carries nested brackets hung on both side
// borders, runs of them joined across the tile by links, followed by random queries.
//
// Usage: bracket_strip_maker items queries max_parts go_into_prob link_spread [anything else, for the seed]
//   items         m >= 1, the item count: item i is tile row 2i, the tile side is n = 2m - 1
//   queries       q, printed as given; no query is made when q <= 0
//   max_parts     the most top-level brackets one border gets (at least 1)
//   go_into_prob  chance in percent that a bracket of three or more items holds a nested level
//   link_spread   S, 0 <= S <= 2147483647 - m: the first link skips up to S brackets of each border,
//                 and each link joins 1 to S + 1 consecutive brackets of each border
// The test: "n n n" (the strip holds K = n copies of the tile), the n tile rows of '0'/'1', q, then
//   q lines "r1 c1 r2 c2": tile rows from 1 and strip columns from 1 of two ink cells, the first in
//   one of the copies 0 .. h-1, the second in one of h .. 2h-1, h = n / 2. Every line is flushed.
//   Link cells that would fall right of the tile are left out.
// Cost: O(n^2) time and n^2 + n^2/16 bytes (the tile and an ink count per 128 cells); per query
//   O(log n) plus a scan of at most 128 cells.
#include "testlib.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

int max_parts;     // upper bound on the top-level parts of one border
int go_into_prob;  // nesting chance in percent, compared with rnd.next(100)

// The tile is one string of n * n cells, row after row; ink cells are the '1' bytes.
inline void setCell(std::string& tile, int n, long long row, long long col) {
    tile[static_cast<std::size_t>(row * n + col)] = '1';
}

// The bracket of the part on rows t .. u with depth column d, against the left border.
void drawBracket(std::string& tile, int n, int t, int u, int d) {
    for (int c = 0; c <= d; c++) {
        setCell(tile, n, t, c);
        setCell(tile, n, u, c);
    }
    for (int row = t; row <= u; row++) setCell(tile, n, row, d);
}

// Divides items l .. r into parts and draws each as a bracket against the left border; a part of
// three or more items may hold a nested level (its items without the first and the last). With top
// set, the first row and depth column of every part of this level go to records. Returns the
// largest depth column among the parts of this level.
//
// The nesting can be as deep as m / 2 levels, so the levels are kept on an explicit stack instead
// of the call stack; the draws come in depth-first order: a level's count and cut draws, then per
// part its nesting draw followed at once by all draws of its nested level.
int gen_parts(std::string& tile, int n, std::vector<std::pair<int, int>>& records, int l, int r, bool top) {
    std::vector<std::vector<int>> cuts;  // per open level, outermost first: its sorted cut points
    std::vector<int> part;               // per open level: the part being made (index into its cuts)
    std::vector<int> deepest;            // per open level: the largest depth column so far

    const auto open_level = [&](int lo, int hi, bool is_top) {
        int c = rnd.next(1, std::min(4, hi - lo + 1));
        if (is_top) c = rnd.next(1, std::min(max_parts, hi - lo + 1));
        std::vector<int> points;
        points.reserve(static_cast<std::size_t>(c) + 1);
        for (int i = 0; i < c - 1; i++) {
            const int cut = rnd.next(lo, hi);
            points.push_back(cut);
        }
        points.push_back(lo - 1);
        points.push_back(hi);
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        cuts.push_back(std::move(points));
        part.push_back(0);
        deepest.push_back(0);
    };
    // Draws the current part of the innermost open level with depth column d and moves on.
    const auto finish_part = [&](int d) {
        const int a = cuts.back()[part.back()];
        const int b = cuts.back()[part.back() + 1];
        drawBracket(tile, n, 2 * (a + 1), 2 * b, d);
        if (top && cuts.size() == 1) records.emplace_back(2 * (a + 1), d);
        deepest.back() = std::max(deepest.back(), d);
        part.back()++;
    };

    open_level(l, r, top);
    while (true) {
        if (part.back() + 1 == static_cast<int>(cuts.back().size())) {
            // Every part of this level is drawn: its result completes the enclosing part.
            const int result = deepest.back();
            cuts.pop_back();
            part.pop_back();
            deepest.pop_back();
            if (cuts.empty()) return result;
            finish_part(result + 2);
            continue;
        }
        const int a = cuts.back()[part.back()];
        const int b = cuts.back()[part.back() + 1];
        if (b - 1 > a + 1) {
            const int v = rnd.next(100);
            if (v < go_into_prob) {
                open_level(a + 2, b - 1, false);
                continue;
            }
        }
        finish_part(0);
    }
}

// Prints the tile rows, q and the queries. The ink cells, in row-major order, are the '1' bytes of
// the tile in storage order; instead of a list of them the program keeps the number of ink cells
// before every block of 128 cells and finds the k-th one by counting, so that drawing element k of
// the ink cell list is rnd.next(ink cell count) followed by that look-up.
void printTileAndQueries(const std::string& tile, int n, int q, int h) {
    for (int row = 0; row < n; row++) {
        std::cout.write(tile.data() + static_cast<std::size_t>(row) * n, n);
        std::cout << std::endl;
    }

    const std::size_t block = 128;
    const std::size_t blocks = (tile.size() + block - 1) / block;
    std::vector<long long> ink_before(blocks + 1, 0);
    for (std::size_t b = 0; b < blocks; b++) {
        const std::size_t end = std::min(tile.size(), (b + 1) * block);
        long long ones = 0;
        for (std::size_t p = b * block; p < end; p++) ones += tile[p] == '1';
        ink_before[b + 1] = ink_before[b] + ones;
    }
    const long long ink_count = ink_before[blocks];  // at least 1: every tile holds a bracket
    const auto ink_cell = [&](int k) {
        const std::size_t b =
            static_cast<std::size_t>(std::upper_bound(ink_before.begin(), ink_before.end(), k) - ink_before.begin()) - 1;
        long long left = k - ink_before[b];
        std::size_t p = b * block;
        while (tile[p] != '1' || left-- > 0) p++;
        return std::pair<long long, long long>(static_cast<long long>(p / n), static_cast<long long>(p % n));
    };

    println(q);
    if (q <= 0) return;
    if (ink_count > INT_MAX)
        quitf(_fail, "the tile holds %lld ink cells, more than a draw can choose from (at most %d)", ink_count, INT_MAX);
    for (int i = 0; i < q; i++) {
        const int k1 = rnd.next(static_cast<int>(ink_count));
        const std::pair<long long, long long> p1 = ink_cell(k1);
        const int k2 = rnd.next(static_cast<int>(ink_count));
        const std::pair<long long, long long> p2 = ink_cell(k2);
        const int w1 = rnd.next(h);
        const int w2 = rnd.next(h) + h;
        println(p1.first + 1, static_cast<long long>(w1) * n + p1.second + 1, p2.first + 1,
                static_cast<long long>(w2) * n + p2.second + 1);
    }
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const int m = opt<int>(1);
    const int q = opt<int>(2);
    max_parts = opt<int>(3);
    go_into_prob = opt<int>(4);
    const int spread = opt<int>(5);

    // The side is formed in 64 bits: for m above 2^30 it leaves the 32-bit range.
    const long long side = 2LL * m - 1;
    println(side, side, side);
    if (m <= 0) quitf(_fail, "the item count must be positive, got %d", m);
    // At most 2^40 cells, so that the sizes below stay far inside 64 bits; the allocation itself may
    // still fail, which ends the run with a message too.
    if (side > (1LL << 20) || static_cast<unsigned long long>(side * side) > std::string().max_size())
        quitf(_fail, "a tile of %lld x %lld cells is too large for memory", side, side);
    const int n = static_cast<int>(side);

    try {
        std::string tile(static_cast<std::size_t>(n) * n, '0');

        // The first pass ends up on the right border once every row is reversed.
        std::vector<std::pair<int, int>> right;  // (first row, depth column) of each top-level part
        gen_parts(tile, n, right, 0, m - 1, true);
        for (int row = 0; row < n; row++) {
            const auto start = tile.begin() + static_cast<std::ptrdiff_t>(row) * n;
            std::reverse(start, start + n);
        }
        std::vector<std::pair<int, int>> left;
        gen_parts(tile, n, left, 0, m - 1, true);

        // Link runs: consecutive top-level parts of the right border joined to those of the left.
        const int c1 = static_cast<int>(right.size());
        const int c2 = static_cast<int>(left.size());
        std::vector<std::array<int, 4>> links;  // right run i1 .. j1, left run i2 .. j2
        // A run ends at most at i + S with i below m; past 2147483647 - m that sum could overflow.
        if (spread > INT_MAX - m)
            quitf(_fail, "link_spread %d is too large for %d items: it may be at most %d", spread, m, INT_MAX - m);
        int i1 = rnd.next(std::min(c1, spread) + 1);
        int i2 = rnd.next(std::min(c2, spread) + 1);
        while (i1 < c1 && i2 < c2) {
            const int j1 = rnd.next(i1, std::min(c1 - 1, i1 + spread));
            const int j2 = rnd.next(i2, std::min(c2 - 1, i2 + spread));
            links.push_back({i1, j1, i2, j2});
            i1 = j1 + 1;
            i2 = j2 + 1;
        }

        // The first link column lies right of the first column without ink, and at most at n.
        std::vector<char> used(static_cast<std::size_t>(n), 0);
        for (int row = 0; row < n; row++)
            for (int col = 0; col < n; col++)
                if (tile[static_cast<std::size_t>(row) * n + col] == '1') used[col] = 1;
        long long x0 = n;
        for (int col = 0; col < n; col++) {
            if (!used[col]) {
                x0 = std::min(col + 1, n);
                break;
            }
        }

        // Link k lies in column x0 + 2k; cells of a column right of the tile are left out, so such a
        // link keeps only the cells of its left bars up to column n - 1.
        for (std::size_t k = 0; k < links.size(); k++) {
            const long long col = x0 + 2 * static_cast<long long>(k);
            const std::array<int, 4>& link = links[k];
            if (col < n) {
                const int from = std::min(right[link[0]].first, left[link[2]].first);
                const int to = std::max(right[link[1]].first, left[link[3]].first);
                for (int row = from; row <= to; row++) setCell(tile, n, row, col);
            }
            for (int p = link[0]; p <= link[1]; p++)
                for (long long c = col + 1; c <= n - 2 - right[p].second; c++) setCell(tile, n, right[p].first, c);
            for (int p = link[2]; p <= link[3]; p++)
                for (long long c = left[p].second + 1; c <= std::min<long long>(col - 1, n - 1); c++)
                    setCell(tile, n, left[p].first, c);
        }

        printTileAndQueries(tile, n, q, n / 2);
    } catch (const std::bad_alloc&) {
        quitf(_fail, "not enough memory for a test with a tile of %d x %d cells", n, n);
    }
    return 0;
}
