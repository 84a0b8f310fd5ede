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
// Cost: O(n^2) time and n^2 + about n^2/64 bytes (the tile, and ink counts of 2 bytes per 128
//   cells); per query a search over the ink counts, a few steps in all but contrived tiles and
//   O(log n) at most, plus a count within 128 cells.
#include "testlib.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

// The bracket of the part on rows t .. u with depth column d, against the left border, or with
// mirrored set against the right border (column c drawn as n - 1 - c).
void drawBracket(std::string& tile, int n, int t, int u, int d, bool mirrored) {
    const auto column = [&](int c) { return mirrored ? n - 1 - c : c; };
    for (int c = 0; c <= d; c++) {
        setCell(tile, n, t, column(c));
        setCell(tile, n, u, column(c));
    }
    for (int row = t; row <= u; row++) setCell(tile, n, row, column(d));
}

// Divides items l .. r into parts and draws each as a bracket against the left border (with mirrored
// set, against the right one); a part of three or more items may hold a nested level (its items
// without the first and the last). With top set, the first row and depth column of every part of
// this level go to records. Returns the largest depth column among the parts of this level.
//
// The nesting can be as deep as m / 2 levels, so the levels are kept on an explicit stack instead
// of the call stack; the draws come in depth-first order: a level's count and cut draws, then per
// part its nesting draw followed at once by all draws of its nested level.
int gen_parts(std::string& tile, int n, std::vector<std::pair<int, int>>& records, int l, int r, bool top,
              bool mirrored) {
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
        drawBracket(tile, n, 2 * (a + 1), 2 * b, d, mirrored);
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

// The first column among from .. to - 1 in which no row holds ink, or to when every one does. The
// rows are OR-ed together over those columns eight cells a word: '0' | '0' is '0', and a '1' leaves
// the lowest bit set.
int firstEmptyColumn(const std::string& tile, int n, int from, int to) {
    const std::size_t width = static_cast<std::size_t>(to - from);
    std::vector<unsigned char> seen(width, 0);
    for (int row = 0; row < n; row++) {
        const char* cells = tile.data() + static_cast<std::size_t>(row) * n + from;
        std::size_t i = 0;
        for (; i + 8 <= width; i += 8) {
            std::uint64_t acc, word;
            std::memcpy(&acc, seen.data() + i, sizeof acc);
            std::memcpy(&word, cells + i, sizeof word);
            acc |= word;
            std::memcpy(seen.data() + i, &acc, sizeof acc);
        }
        for (; i < width; i++) seen[i] |= static_cast<unsigned char>(cells[i]);
    }
    for (std::size_t c = 0; c < width; c++)
        if ((seen[c] & 1) == 0) return from + static_cast<int>(c);
    return to;
}

// The first column in which no row holds ink, or n when every column does: first among the leftmost
// 64 columns, where a bracket tile usually has it, then among all the others at once.
int firstEmptyColumn(const std::string& tile, int n) {
    const int left = std::min(n, 64);
    const int column = firstEmptyColumn(tile, n, 0, left);
    return column < left ? column : firstEmptyColumn(tile, n, left, n);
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

        // The first pass is drawn against the left border and then moved onto the right one by
        // reversing every row; the tile holds nothing else yet, so it is drawn mirrored instead.
        std::vector<std::pair<int, int>> right;  // (first row, depth column) of each top-level part
        gen_parts(tile, n, right, 0, m - 1, true, true);
        std::vector<std::pair<int, int>> left;
        gen_parts(tile, n, left, 0, m - 1, true, false);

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
        const long long x0 = std::min(firstEmptyColumn(tile, n) + 1, n);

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
