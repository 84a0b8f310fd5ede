// What the three literal-list strip makers of the bench share: the tile as n strings, cells set
// only inside it, and the printing of the tile, q and the queries, each query's two cells drawn with
// rnd.any from the literal list of ink cells in row-major order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "testlib.h"

using Tile = std::vector<std::string>;

// Cells outside the tile are left out.
inline void setCell(Tile& tile, int n, long long row, long long col) {
    if (row >= 0 && row < n && col >= 0 && col < n) tile[row][col] = '1';
}

// Prints the tile rows, q and, for q > 0, q queries whose copies lie in [0, h) and [h, 2h).
inline void printTileAndQueries(const Tile& tile, int q, int h) {
    const int n = static_cast<int>(tile.size());
    for (const std::string& row : tile) println(row);
    std::vector<std::pair<int, int>> ink;
    for (int row = 0; row < n; row++)
        for (int col = 0; col < n; col++)
            if (tile[row][col] == '1') ink.push_back({row, col});
    println(q);
    if (q <= 0) return;
    for (int i = 0; i < q; i++) {
        const std::pair<int, int> p1 = rnd.any(ink);
        const std::pair<int, int> p2 = rnd.any(ink);
        const int w1 = rnd.next(h);
        const int w2 = rnd.next(h) + h;
        println(p1.first + 1, static_cast<long long>(w1) * n + p1.second + 1, p2.first + 1,
                static_cast<long long>(w2) * n + p2.second + 1);
    }
}
