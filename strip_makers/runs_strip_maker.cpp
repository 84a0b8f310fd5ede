// runs_strip_maker: one strip-picture test whose tile holds the border cells of every item row and
// a random sequence of links, each joining a run of items on the left to a run on the right.
//
// Usage: runs_strip_maker items_low items_high queries_low queries_high run_bound [anything else, for the seed]
//   m is drawn from [items_low, items_high] (m >= 1; item i is tile row 2i, the tile side is
//   n = 2m - 1), q from [queries_low, queries_high]; no query is made when q <= 0.
//   run_bound S >= 1: start positions and gaps are drawn from 0 .. S-1, run lengths from 1 .. S;
//   2m + S - 2 must stay within 2147483647 (the 32-bit cursors).
// The test: "n n n" (the strip holds K = n copies of the tile), the n tile rows of '0'/'1', q, then
//   q lines "r1 c1 r2 c2": tile rows from 1 and strip columns from 1 of two ink cells, the first in
//   one of the copies 0 .. h-1, the second in one of h .. 2h-1, h = n / 2. Every line is flushed.
//   Link t lies in column 2t + 1; a link in column n (only the m-th link) keeps its cells inside
//   the tile and loses its vertical bar.
// Cost: O(n^2) time and n^2 + about n^2/64 bytes (the tile, and ink counts of 2 bytes per 128
//   cells); per query a search over the ink counts, a few steps in all but contrived tiles and
//   O(log n) at most, plus a count within 128 cells.
#include "testlib.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

// The tile is one string of n * n cells, row after row; ink cells are the '1' bytes.
inline void setCell(std::string& tile, int n, long long row, long long col) {
    tile[static_cast<std::size_t>(row * n + col)] = '1';
}

// A hint that the bytes at p are read soon; without the built-in the program does without it.
inline void prefetchCells(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// Ink cells among the 8 * words cells at p, for words up to 31. '0' is 0x30 and '1' is 0x31, so the
// lowest bit of a cell's byte is its ink bit: eight cells are counted at once from a 64-bit word by
// keeping those bits (each byte then holds 0 or 1), adding words byte by byte (no byte of the sum
// passes 255), and adding up the bytes of the sum with one multiplication, which gathers them in
// the top byte. That holds on either byte order.
unsigned inkInWords(const char* p, std::size_t words) {
    const std::uint64_t lowBits = 0x0101010101010101ULL;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < words; i++) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * i, sizeof word);
        sum += word & lowBits;
    }
    return static_cast<unsigned>((sum * lowBits) >> 56);
}

// Prints the tile rows, q and the queries.
//
// Ink cells are the '1' bytes of the tile in storage order, which is the row-major order of the ink
// cell list, so drawing element k of that list is rnd.next(ink cell count) followed by a look-up.
// Instead of the list (8 bytes a cell) the program keeps ink counts, about n^2 / 64 bytes, made only
// when there are queries: per block of 128 cells the ink before it within its superblock of 64
// blocks, per superblock the ink before it, and a table that gives for every 2^shift-th ink cell
// its superblock. Element k lies in a superblock between the table's entries for k and k + 2^shift
// (usually the first), in a block found by a binary search over 64 counts, and is found in that
// block by counting.
//
// A query's draws do not depend on the cells it names, so the queries are drawn a batch at a time,
// the cells of the whole batch looked up together, and then its lines printed: in the same order,
// with the same draws, as one query after the other. Each look-up reads a few counts and then the
// tile at a place that only those counts tell, reads that miss the caches as often as not; the
// look-ups of a batch run as three passes, each asking for the memory that the next one reads, so
// that the reads of many look-ups overlap instead of each waiting for the one before.
void printTileAndQueries(const std::string& tile, int n, int q, int h) {
    for (int row = 0; row < n; row++) {
        std::cout.write(tile.data() + static_cast<std::size_t>(row) * n, n);
        std::cout << std::endl;
    }
    println(q);
    if (q <= 0) return;

    const std::size_t block = 128, super = 64;  // cells a block, blocks a superblock (below 2^16 ink)
    const char* const cells = tile.data();
    const std::size_t size = tile.size();
    const std::size_t blocks = (size + block - 1) / block;
    const std::size_t supers = (blocks + super - 1) / super;
    std::vector<long long> superBefore(supers + 1, 0);  // per superblock, then the total: ink before it
    std::vector<std::uint16_t> blockBefore(blocks, 0);  // per block: ink before it in its superblock
    for (std::size_t s = 0; s < supers; s++) {
        unsigned within = 0;
        for (std::size_t b = s * super; b < std::min(blocks, (s + 1) * super); b++) {
            blockBefore[b] = static_cast<std::uint16_t>(within);
            const std::size_t begin = b * block, count = std::min(block, size - begin);
            within += inkInWords(cells + begin, count / 8);
            for (std::size_t p = begin + count / 8 * 8; p < begin + count; p++) within += cells[p] == '1';
        }
        superBefore[s + 1] = superBefore[s] + within;
    }
    const long long total = superBefore[supers];  // at least 1: every item row holds ink
    if (total > INT_MAX)
        quitf(_fail, "the tile holds %lld ink cells, more than a draw can choose from (at most %d)", total, INT_MAX);
    // About one table entry per superblock: 2^shift is the average ink of a superblock, or less.
    int shift = 0;
    while ((total >> (shift + 1)) >= static_cast<long long>(supers)) shift++;
    std::vector<std::uint32_t> superOf(static_cast<std::size_t>(total >> shift) + 2,
                                       static_cast<std::uint32_t>(supers - 1));
    for (std::size_t j = 0, s = 0; (static_cast<long long>(j) << shift) < total; j++) {
        while (superBefore[s + 1] <= static_cast<long long>(j) << shift) s++;
        superOf[j] = static_cast<std::uint32_t>(s);
    }

    // The searches halve a range without branching on the comparisons, which no guess could predict.
    const auto superblockOf = [&](long long k) {  // the last superblock with at most k ink before it
        const std::size_t j = static_cast<std::size_t>(k >> shift);
        const long long* at = superBefore.data() + superOf[j];
        for (std::size_t len = superOf[j + 1] - superOf[j] + 1; len > 1;) {
            const std::size_t half = len / 2;
            at = at[half] <= k ? at + half : at;
            len -= half;
        }
        return static_cast<std::size_t>(at - superBefore.data());
    };
    const auto blockOf = [&](std::size_t s, long long k) {  // the block of superblock s that holds k
        const unsigned inSuper = static_cast<unsigned>(k - superBefore[s]);
        const std::uint16_t* at = blockBefore.data() + s * super;
        for (std::size_t len = std::min(blocks, (s + 1) * super) - s * super; len > 1;) {
            const std::size_t half = len / 2;
            at = at[half] <= inSuper ? at + half : at;
            len -= half;
        }
        return static_cast<std::size_t>(at - blockBefore.data());
    };
    // The storage position of ink cell k in block b: whole words are skipped while they hold no more
    // ink than is left to pass, then single cells.
    const auto cellIn = [&](std::size_t b, long long k) {
        unsigned left = static_cast<unsigned>(k - superBefore[b / super]) - blockBefore[b];
        std::size_t p = b * block;
        const std::size_t end = std::min(size, p + block);
        for (; p + 8 <= end; p += 8) {
            const unsigned ink = inkInWords(cells + p, 1);
            if (left < ink) break;
            left -= ink;
        }
        while (cells[p] != '1' || left-- > 0) p++;
        return p;
    };
    // Asks for the elements from .. to - 1 of data (at most 128 bytes: the first, middle and last).
    const auto prefetchRange = [](const auto* data, std::size_t from, std::size_t to) {
        prefetchCells(data + from);
        prefetchCells(data + (from + to) / 2);
        prefetchCells(data + to - 1);
    };

    const int batch = 1024;
    std::vector<int> keys(2 * static_cast<std::size_t>(std::min(q, batch)));  // k1, k2 of each query
    std::vector<std::size_t> where(keys.size());                              // their storage positions
    std::vector<int> copies(keys.size());                                     // w1, w2 of each query
    for (int first = 0; first < q; first += batch) {
        const std::size_t count = 2 * static_cast<std::size_t>(std::min(batch, q - first));
        for (std::size_t i = 0; i < count; i += 2) {
            keys[i] = rnd.next(static_cast<int>(total));
            keys[i + 1] = rnd.next(static_cast<int>(total));
            copies[i] = rnd.next(h);
            copies[i + 1] = rnd.next(h) + h;
        }
        for (std::size_t i = 0; i < count; i++) {
            where[i] = superblockOf(keys[i]);
            prefetchRange(blockBefore.data(), where[i] * super, std::min(blocks, (where[i] + 1) * super));
        }
        for (std::size_t i = 0; i < count; i++) {
            where[i] = blockOf(where[i], keys[i]);
            prefetchRange(cells, where[i] * block, std::min(size, (where[i] + 1) * block));
        }
        for (std::size_t i = 0; i < count; i++) where[i] = cellIn(where[i], keys[i]);
        for (std::size_t i = 0; i < count; i += 2) {
            const long long p1 = static_cast<long long>(where[i]), p2 = static_cast<long long>(where[i + 1]);
            println(p1 / n + 1, static_cast<long long>(copies[i]) * n + p1 % n + 1, p2 / n + 1,
                    static_cast<long long>(copies[i + 1]) * n + p2 % n + 1);
        }
    }
}

int main(int argc, char* argv[]) {
    // Every line is flushed as it ends; with room for a whole tile row (up to m = 32768) in the
    // buffer of standard output, each row goes out in one write.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    registerGen(argc, argv, 1);
    const int items_high = opt<int>(2);
    const int items_low = opt<int>(1);
    const int m = rnd.next(items_low, items_high);
    const int queries_high = opt<int>(4);
    const int queries_low = opt<int>(3);
    const int q = rnd.next(queries_low, queries_high);
    const int run_bound = opt<int>(5);

    // The side is formed in 64 bits: for m above 2^30 it leaves the 32-bit range.
    const long long side = 2LL * m - 1;
    println(side, side, side);
    int a = rnd.next(run_bound);  // left cursor: first item of the next left run
    int b = rnd.next(run_bound);  // right cursor: first item of the next right run

    if (m <= 0) quitf(_fail, "the item count must be positive, got %d", m);
    // At most 2^40 cells, so that the sizes below stay far inside 64 bits; the allocation itself may
    // still fail, which ends the run with a message too.
    if (side > (1LL << 20) || static_cast<unsigned long long>(side * side) > std::string().max_size())
        quitf(_fail, "a tile of %lld x %lld cells is too large for memory", side, side);
    const int n = static_cast<int>(side);
    // One pass raises a cursor to at most 2m + S - 2; beyond 2147483647 the 32-bit cursors would overflow.
    if (2LL * m + run_bound - 2 > INT_MAX)
        quitf(_fail, "run_bound %d is too large for %d items: 2m + run_bound - 2 may be at most %d", run_bound, m,
              INT_MAX);

    try {
        // Both cursors advance by the right run's length plus a gap of their own.
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> links;  // (left run, right run)
        while (a < m && b < m) {
            const int draw1 = rnd.next(1, run_bound);
            const int len1 = std::min(draw1, m - a);
            const int draw2 = rnd.next(1, run_bound);
            const int len2 = std::min(draw2, m - b);
            links.push_back({{a, a + len1 - 1}, {b, b + len2 - 1}});
            const int gap1 = rnd.next(run_bound);
            a = a + len2 + gap1;
            const int gap2 = rnd.next(run_bound);
            b = b + len2 + gap2;
        }

        std::string tile(static_cast<std::size_t>(n) * n, '0');
        for (int i = 0; i < m; i++) {
            setCell(tile, n, 2LL * i, 0);
            setCell(tile, n, 2LL * i, n - 1);
        }
        // Link t lies in column 2t + 1; only the m-th link can reach column n, right of the tile,
        // and its vertical bar (one cell there) is left out.
        for (std::size_t t = 0; t < links.size(); t++) {
            const long long col = 2 * static_cast<long long>(t) + 1;
            const int a1 = links[t].first.first, a2 = links[t].first.second;
            const int b1 = links[t].second.first, b2 = links[t].second.second;
            if (col < n)
                for (long long row = 2LL * std::min(a1, b1); row <= 2LL * std::max(a2, b2); row++)
                    setCell(tile, n, row, col);
            for (int j = a1; j <= a2; j++)
                for (long long c = 1; c <= col - 1; c++) setCell(tile, n, 2LL * j, c);
            for (int l = b1; l <= b2; l++)
                for (long long c = col + 1; c <= n - 2; c++) setCell(tile, n, 2LL * l, c);
        }

        printTileAndQueries(tile, n, q, n / 2);
    } catch (const std::bad_alloc&) {
        quitf(_fail, "not enough memory for a test with a tile of %d x %d cells", n, n);
    }
    return 0;
}
