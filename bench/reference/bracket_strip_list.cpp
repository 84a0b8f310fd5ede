// bracket_strip_list: the bracket strip-picture test maker written plainly, for the bench only: the
// bracket nesting by recursion, the tile as n strings, and the ink cells as a literal list of
// (row, column) pairs drawn from with rnd.any. It prints the same bytes as bracket_strip_maker for
// every command line that both serve, and is the yardstick that maker's time is read against.
//
// Usage: bracket_strip_list items queries max_parts go_into_prob link_spread [anything else, for the seed]
// Cost: O(n^2) time, the tile (n^2 bytes) and 8 bytes per ink cell.
// Cells outside the tile (links whose column lies right of it) are left out.
#include "testlib.h"
#include "strip_list.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

int max_parts;
int go_into_prob;

int gen_parts(Tile& tile, int n, std::vector<std::pair<int, int>>& records, int l, int r, bool top) {
    int c = rnd.next(1, std::min(4, r - l + 1));
    if (top) c = rnd.next(1, std::min(max_parts, r - l + 1));
    std::vector<int> cuts;
    for (int i = 0; i < c - 1; i++) cuts.push_back(rnd.next(l, r));
    cuts.push_back(l - 1);
    cuts.push_back(r);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    int result = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); i++) {
        const int a = cuts[i], b = cuts[i + 1];
        const int t = 2 * (a + 1), u = 2 * b;
        int d = 0;
        if (b - 1 > a + 1 && rnd.next(100) < go_into_prob) {
            d = gen_parts(tile, n, records, a + 2, b - 1, false) + 2;
            result = std::max(result, d);
        }
        for (int col = 0; col <= d; col++) {
            setCell(tile, n, t, col);
            setCell(tile, n, u, col);
        }
        for (int row = t; row <= u; row++) setCell(tile, n, row, d);
        if (top) records.push_back({t, d});
    }
    return result;
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const int m = opt<int>(1);
    const int q = opt<int>(2);
    max_parts = opt<int>(3);
    go_into_prob = opt<int>(4);
    const int spread = opt<int>(5);

    const int n = 2 * m - 1;
    println(n, n, n);
    Tile tile(n, std::string(n, '0'));

    std::vector<std::pair<int, int>> right, left;
    gen_parts(tile, n, right, 0, m - 1, true);
    for (std::string& row : tile) std::reverse(row.begin(), row.end());
    gen_parts(tile, n, left, 0, m - 1, true);

    const int c1 = static_cast<int>(right.size()), c2 = static_cast<int>(left.size());
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> links;
    int i1 = rnd.next(std::min(c1, spread) + 1);
    int i2 = rnd.next(std::min(c2, spread) + 1);
    while (i1 < c1 && i2 < c2) {
        const int j1 = rnd.next(i1, std::min(c1 - 1, i1 + spread));
        const int j2 = rnd.next(i2, std::min(c2 - 1, i2 + spread));
        links.push_back({{i1, j1}, {i2, j2}});
        i1 = j1 + 1;
        i2 = j2 + 1;
    }

    int x0 = n;
    for (int col = 0; col < n; col++) {
        bool empty = true;
        for (int row = 0; row < n; row++)
            if (tile[row][col] == '1') {
                empty = false;
                break;
            }
        if (empty) {
            x0 = std::min(col + 1, n);
            break;
        }
    }

    for (std::size_t k = 0; k < links.size(); k++) {
        const long long col = x0 + 2 * static_cast<long long>(k);
        const int r1 = links[k].first.first, r2 = links[k].first.second;
        const int l1 = links[k].second.first, l2 = links[k].second.second;
        const int from = std::min(right[r1].first, left[l1].first);
        const int to = std::max(right[r2].first, left[l2].first);
        for (int row = from; row <= to; row++) setCell(tile, n, row, col);
        for (int p = r1; p <= r2; p++)
            for (long long c = col + 1; c <= n - 2 - right[p].second; c++) setCell(tile, n, right[p].first, c);
        for (int p = l1; p <= l2; p++)
            for (long long c = left[p].second + 1; c <= col - 1; c++) setCell(tile, n, left[p].first, c);
    }

    printTileAndQueries(tile, q, n / 2);
    return 0;
}
