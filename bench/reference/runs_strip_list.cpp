// runs_strip_list: the runs strip-picture test maker written plainly, for the bench only: the tile
// as n strings and the ink cells as a literal list of (row, column) pairs drawn from with rnd.any.
// It prints the same bytes as runs_strip_maker for every command line that both serve, and is the
// yardstick that maker's time is read against.
//
// Usage: runs_strip_list items_low items_high queries_low queries_high run_bound [anything else, for the seed]
// Cost: O(n^2) time, the tile (n^2 bytes) and 8 bytes per ink cell.
// Cells outside the tile (the vertical bar of a link in column n) are left out.
#include "testlib.h"
#include "strip_list.h"

#include <algorithm>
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
    const int run_bound = opt<int>(5);

    const int n = 2 * m - 1;
    println(n, n, n);
    int a = rnd.next(run_bound);
    int b = rnd.next(run_bound);
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> links;
    while (a < m && b < m) {
        const int len1 = std::min(rnd.next(1, run_bound), m - a);
        const int len2 = std::min(rnd.next(1, run_bound), m - b);
        links.push_back({{a, a + len1 - 1}, {b, b + len2 - 1}});
        a = a + len2 + rnd.next(run_bound);
        b = b + len2 + rnd.next(run_bound);
    }

    Tile tile(n, std::string(n, '0'));
    for (int i = 0; i < m; i++) {
        setCell(tile, n, 2 * i, 0);
        setCell(tile, n, 2 * i, n - 1);
    }
    for (std::size_t t = 0; t < links.size(); t++) {
        const int c = 2 * static_cast<int>(t) + 1;
        const int a1 = links[t].first.first, a2 = links[t].first.second;
        const int b1 = links[t].second.first, b2 = links[t].second.second;
        for (int row = 2 * std::min(a1, b1); row <= 2 * std::max(a2, b2); row++) setCell(tile, n, row, c);
        for (int j = a1; j <= a2; j++)
            for (int col = 1; col <= c - 1; col++) setCell(tile, n, 2 * j, col);
        for (int l = b1; l <= b2; l++)
            for (int col = c + 1; col <= n - 2; col++) setCell(tile, n, 2 * l, col);
    }

    printTileAndQueries(tile, q, n / 2);
    return 0;
}
