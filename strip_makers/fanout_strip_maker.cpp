// fanout_strip_maker: one strip-picture test whose tile is fixed by its size: every item row has
// its two border cells, and k = floor(sqrt(m)) links fan out, link t joining left item t to right
// items t*k .. t*k + k - 1. Only m, q and the queries are random.
//
// Usage: fanout_strip_maker items_low items_high queries_low queries_high [anything else, for the seed]
//   m is drawn from [items_low, items_high] (m >= 1; item i is tile row 2i, the tile side is
//   n = 2m - 1), q from [queries_low, queries_high]; no query is made when q <= 0.
// The test: "n n m" (the strip holds K = m copies of the tile), the n tile rows of '0'/'1', q, then
//   q lines "r1 c1 r2 c2": tile rows from 1 and strip columns from 1 (copy w, tile column c is
//   w * n + c + 1) of two ink cells, the first in one of the copies 0 .. h-1, the second in one of
//   h .. 2h-1, h = m / 2. Every line is flushed. For m = 1 the one link lies left of the tile and is
//   left out.
// Cost: O(n^2) time and n^2 + n^2/16 bytes (the tile and an ink count per 128 cells); per query
//   O(log n) plus a scan of at most 128 cells.
#include "testlib.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

// The tile is one string of n * n cells, row after row; ink cells are the '1' bytes.
inline void setCell(std::string& tile, int n, long long row, long long col) {
    tile[static_cast<std::size_t>(row * n + col)] = '1';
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
    const long long ink_count = ink_before[blocks];  // at least 1: every item row has border cells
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
    const int items_high = opt<int>(2);
    const int items_low = opt<int>(1);
    const int m = rnd.next(items_low, items_high);
    const int queries_high = opt<int>(4);
    const int queries_low = opt<int>(3);
    const int q = rnd.next(queries_low, queries_high);

    // The side is formed in 64 bits: for m above 2^30 it leaves the 32-bit range.
    const long long side = 2LL * m - 1;
    println(side, side, m);
    if (m <= 0) quitf(_fail, "the item count must be positive, got %d", m);
    // At most 2^40 cells, so that the sizes below stay far inside 64 bits; the allocation itself may
    // still fail, which ends the run with a message too.
    if (side > (1LL << 20) || static_cast<unsigned long long>(side * side) > std::string().max_size())
        quitf(_fail, "a tile of %lld x %lld cells is too large for memory", side, side);
    const int n = static_cast<int>(side);

    // floor(sqrt(m)) in double precision is exact for every 32-bit m.
    const int k = static_cast<int>(std::sqrt(static_cast<double>(m)));
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> links;  // (left run, right run)
    for (int t = 0; t < k; t++) links.push_back({{t, t}, {t * k, t * k + k - 1}});

    try {
        std::string tile(static_cast<std::size_t>(n) * n, '0');
        for (int i = 0; i < m; i++) {
            setCell(tile, n, 2LL * i, 0);
            setCell(tile, n, 2LL * i, n - 1);
        }
        // Link t lies in column n - 2 - 2t, from next to the right border leftwards; for m = 1 that
        // column is -1, left of the tile, and its one cell is left out.
        for (int t = 0; t < k; t++) {
            const int col = n - 2 - 2 * t;
            const int a1 = links[t].first.first, a2 = links[t].first.second;
            const int b1 = links[t].second.first, b2 = links[t].second.second;
            if (col >= 0 && std::max(a2, b2) >= std::min(a1, b1))
                for (long long row = 2LL * std::min(a1, b1); row <= 2LL * std::max(a2, b2); row++)
                    setCell(tile, n, row, col);
            if (col > 1)
                for (int j = a1; j <= a2; j++)
                    for (int c = 1; c <= col - 1; c++) setCell(tile, n, 2LL * j, c);
            for (int l = b1; l <= b2; l++)
                for (int c = col + 1; c <= n - 2; c++) setCell(tile, n, 2LL * l, c);
        }

        printTileAndQueries(tile, n, q, m / 2);
    } catch (const std::bad_alloc&) {
        quitf(_fail, "not enough memory for a test with a tile of %d x %d cells", n, n);
    }
    return 0;
}
