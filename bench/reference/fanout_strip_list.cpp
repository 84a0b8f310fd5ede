// fanout_strip_list: the fan-out strip-picture test maker written plainly, for the bench only: the
// tile as n strings and the ink cells as a literal list of (row, column) pairs drawn from with
// rnd.any. It prints the same bytes as fanout_strip_maker for every command line that both serve,
// and is the yardstick that maker's time is read against.
//
// Usage: fanout_strip_list items_low items_high queries_low queries_high [anything else, for the seed]
// Cost: O(n^2) time, the tile (n^2 bytes) and 8 bytes per ink cell.
// Cells outside the tile (the one link of m = 1 lies left of it) are left out.
#include "testlib.h"
#include "strip_list.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const int items_high = opt<int>(2);
    const int items_low = opt<int>(1);
    const int m = rnd.next(items_low, items_high);
    const int queries_high = opt<int>(4);
    const int queries_low = opt<int>(3);
    const int q = rnd.next(queries_low, queries_high);

    const int n = 2 * m - 1;
    println(n, n, m);
    const int k = static_cast<int>(std::sqrt(static_cast<double>(m)));
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> links;
    for (int t = 0; t < k; t++) links.push_back({{t, t}, {t * k, t * k + k - 1}});

    Tile tile(n, std::string(n, '0'));
    for (int i = 0; i < m; i++) {
        setCell(tile, n, 2 * i, 0);
        setCell(tile, n, 2 * i, n - 1);
    }
    for (int t = 0; t < k; t++) {
        const int c = n - 2 - 2 * t;
        const int a1 = links[t].first.first, a2 = links[t].first.second;
        const int b1 = links[t].second.first, b2 = links[t].second.second;
        if (std::max(a2, b2) >= std::min(a1, b1))
            for (int row = 2 * std::min(a1, b1); row <= 2 * std::max(a2, b2); row++) setCell(tile, n, row, c);
        if (c > 1)
            for (int j = a1; j <= a2; j++)
                for (int col = 1; col <= c - 1; col++) setCell(tile, n, 2 * j, col);
        for (int l = b1; l <= b2; l++)
            for (int col = c + 1; col <= n - 2; col++) setCell(tile, n, 2 * l, col);
    }

    printTileAndQueries(tile, q, m / 2);
    return 0;
}
