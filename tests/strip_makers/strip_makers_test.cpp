// The three strip-picture test makers: the worked tiles and draws, byte-for-byte agreement with a
// plain in-test model of each maker (recursive bracket nesting, a list of ink cells, rnd.any), the
// format of every test, queries that stop at q <= 0, failures with their order and exit status,
// and golden records.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "maker_model.h"
#include "process.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Running and reading

support::Result runMaker(const std::string& maker, const std::vector<std::string>& args) {
    // Resolves the maker's program through support::program and runs it with the given arguments;
    // the returned Result is read below for standard output, standard error, exit status and
    // signal.
    return support::run(support::program(maker), args);
}

// Splits on '\n' with getline, which drops the final empty piece: "a\nb\n" gives two lines, and a
// text without its last line end still gives its last line, so callers that care check the final
// '\n' themselves.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Inverse of splitLines for expected outputs: every line, the last included, gets its own '\n',
// and an empty list gives an empty string.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Quotes each argument so that empty arguments and ones with spaces stay visible in failure
// traces: ("runs_strip_maker", {"3", "zz top"}) gives runs_strip_maker '3' 'zz top'.
std::string describe(const std::string& maker, const std::vector<std::string>& args) {
    std::string text = maker;
    for (const std::string& arg : args) text += " '" + arg + "'";
    return text;
}

// Checks a finished test against the format: "n n K", n rows of n '0'/'1', q, and for q > 0 exactly
// q queries naming two ink cells, the first in copies [0, h), the second in [h, 2h).
testing::AssertionResult wellFormed(const std::string& maker, const std::string& out) {
    // Checked first because splitLines hides a missing final line end, and because it guarantees
    // at least one line, so lines[0] below exists.
    if (out.empty() || out.back() != '\n') return testing::AssertionFailure() << "no line end at the end";
    const std::vector<std::string> lines = splitLines(out);
    std::istringstream first(lines[0]);
    long long n = 0, n2 = 0, k = 0;
    std::string rest;
    // Rejects a fourth token, differing sides and any even or non-positive side, since a side
    // always comes from n = 2m - 1.
    if (!(first >> n >> n2 >> k) || (first >> rest) || n != n2 || n < 1 || n % 2 == 0)
        return testing::AssertionFailure() << "line 1: " << lines[0];
    // Recovers the item count m and the copy count the header should carry: m for the fanout
    // maker, n for the other two. h is half of that copy count, e.g. n = 5 gives m = 3 and h = 2
    // for bracket and runs, but h = 1 for fanout.
    const long long m = (n + 1) / 2;
    const long long expectedK = maker == "fanout_strip_maker" ? m : n;
    const long long h = expectedK == n ? n / 2 : m / 2;
    if (k != expectedK) return testing::AssertionFailure() << "copy count " << k;
    // Only a lower bound here, enough to index the tile rows and the q line; the exact line count
    // needs q.
    if (static_cast<long long>(lines.size()) < n + 2) return testing::AssertionFailure() << "too few lines";
    for (long long r = 1; r <= n; r++) {
        const std::string& row = lines[r];
        if (static_cast<long long>(row.size()) != n || row.find_first_not_of("01") != std::string::npos)
            return testing::AssertionFailure() << "tile row " << r - 1 << ": " << row;
    }
    // Round-tripping through stoll and to_string accepts only the canonical spelling, so "+3",
    // "03" or "3 " fail.
    if (lines[n + 1] != std::to_string(std::stoll(lines[n + 1])))
        return testing::AssertionFailure() << "q line: " << lines[n + 1];
    const long long q = std::stoll(lines[n + 1]);
    // A q of zero or below means no query lines at all, matching the q <= 0 tests.
    const long long expectedLines = n + 2 + std::max(q, 0LL);
    if (static_cast<long long>(lines.size()) != expectedLines)
        return testing::AssertionFailure() << lines.size() << " lines, expected " << expectedLines;
    for (long long i = 0; i < std::max(q, 0LL); i++) {
        const std::string& line = lines[n + 2 + i];
        std::istringstream in(line);
        long long r1, c1, r2, c2;
        // The same round trip for the four numbers: exactly four canonical integers separated by
        // single spaces.
        if (!(in >> r1 >> c1 >> r2 >> c2) || (in >> rest) ||
            line != std::to_string(r1) + " " + std::to_string(c1) + " " + std::to_string(r2) + " " + std::to_string(c2))
            return testing::AssertionFailure() << "query line: " << line;
        // Query columns are 1-based across copies of the tile laid side by side, so the copy is (c
        // - 1) / n and the tile column (c - 1) % n: with n = 5, c = 13 is copy 2, column 2.
        const long long w1 = (c1 - 1) / n, w2 = (c2 - 1) / n;
        // The first cell must lie in a copy of [0, h) and the second in [h, 2h); the copy bounds
        // also cap c1 and c2 from above.
        if (r1 < 1 || r1 > n || r2 < 1 || r2 > n || c1 < 1 || c2 < 1 || w1 >= h || w2 < h || w2 >= 2 * h)
            return testing::AssertionFailure() << "query out of range: " << line;
        // lines[r] is tile row r - 1, because lines[0] is the header, so the 1-based query row
        // indexes lines directly.
        if (lines[r1][(c1 - 1) % n] != '1' || lines[r2][(c2 - 1) % n] != '1')
            return testing::AssertionFailure() << "query names a '0' cell: " << line;
    }
    return testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------------------------
// Plain models of the three makers on the project's testlib.h: rows as strings, nesting by
// recursion, the ink cells as a list drawn with rnd.any. Only for command lines that succeed.

// A tile that leaves out cells outside it.
struct Tile {
    // Side length; rows hold '0'/'1' characters so a row prints as is.
    int n;
    std::vector<std::string> rows;
    explicit Tile(int side) : n(side), rows(side, std::string(side, '0')) {}
    // Coordinates are 0-based and anything outside the tile is dropped, so the models can draw
    // bars that start at column -1 or reach column n without range checks, as the tests with a
    // link beyond the tile need.
    void set(long long r, long long c) {
        if (r >= 0 && r < n && c >= 0 && c < n) rows[r][c] = '1';
    }
};

// Prints the rows, then q, then q queries. Ink cells are gathered in row-major order because
// rnd.any picks by position in the list, so another order would change the bytes. Each query draws
// the first cell, the second cell, the first copy in [0, h) and the second copy in [h, 2h), in
// that order; for q <= 0 nothing is drawn.
std::string modelTileAndQueries(const Tile& tile, int q, int h) {
    std::ostringstream out;
    std::vector<std::pair<int, int>> ink;
    for (int r = 0; r < tile.n; r++) {
        out << tile.rows[r] << '\n';
        for (int c = 0; c < tile.n; c++)
            if (tile.rows[r][c] == '1') ink.push_back({r, c});
    }
    out << q << '\n';
    for (int i = 0; i < q; i++) {
        const std::pair<int, int> p1 = rnd.any(ink);
        const std::pair<int, int> p2 = rnd.any(ink);
        const int w1 = rnd.next(h);
        const int w2 = rnd.next(h) + h;
        // Columns count across copies: copy w, tile column c gives w * n + c + 1, e.g. n = 5, w =
        // 3, c = 2 gives 18; the cast keeps the product in long long for large tiles.
        out << p1.first + 1 << ' ' << static_cast<long long>(w1) * tile.n + p1.second + 1 << ' ' << p2.first + 1
            << ' ' << static_cast<long long>(w2) * tile.n + p2.second + 1 << '\n';
    }
    return out.str();
}

// Parameters 3 and 4 of the bracket maker, the most parts at the top level and the percent chance
// of nesting into a part; modelBracket sets them before the recursion reads them.
int modelMaxParts = 0, modelGoInto = 0;

// Splits items l..r into parts, draws one bracket per part and returns the deepest bracket column
// used below the top. Item i lives on row 2i. A part (a, b] holds items a + 1..b and gets bars on
// rows 2(a + 1) and 2b from column 0 to its depth column d, joined by a vertical bar at column d.
// Top-level calls append (top row, d) for each part to records, in increasing row order.
int modelGenParts(Tile& tile, std::vector<std::pair<int, int>>& records, int l, int r, bool top) {
    // Drawn at every level, top included; at the top it is then replaced by a draw bounded by
    // modelMaxParts, but the first draw has already advanced rnd and must stay to keep later draws
    // aligned.
    int c = rnd.next(1, std::min(4, r - l + 1));
    if (top) c = rnd.next(1, std::min(modelMaxParts, r - l + 1));
    std::vector<int> cuts;
    // The c - 1 cut points may repeat, so fewer than c parts are possible; l - 1 and r close the
    // outer ends. E.g. l = 0, r = 4 and cuts {1, 1} give {-1, 1, 4}: parts of items 0..1 and 2..4.
    for (int i = 0; i < c - 1; i++) cuts.push_back(rnd.next(l, r));
    cuts.push_back(l - 1);
    cuts.push_back(r);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    int result = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); i++) {
        const int a = cuts[i], b = cuts[i + 1];
        int d = 0;
        // Nesting needs a part of at least three items (b - a >= 3); the inner range drops the
        // part's first and last item. Because of the short-circuit, the percent draw happens only
        // for such parts.
        if (b - 1 > a + 1 && rnd.next(100) < modelGoInto) {
            // The inner brackets take columns up to their returned depth, so this part's bar goes
            // two columns further right.
            d = modelGenParts(tile, records, a + 2, b - 1, false) + 2;
            result = std::max(result, d);
        }
        const int t = 2 * (a + 1), u = 2 * b;
        for (int col = 0; col <= d; col++) {
            tile.set(t, col);
            tile.set(u, col);
        }
        for (int row = t; row <= u; row++) tile.set(row, d);
        if (top) records.push_back({t, d});
    }
    return result;
}

// Parameters: items m, queries q, top-level part limit, nesting percent, link spread s. One pass
// draws brackets against column 0, the rows are mirrored to move them to the right edge, and a
// second pass draws the left brackets. Links then join consecutive runs of right and left
// top-level brackets through vertical bars placed after the first empty column.
std::string modelBracket(const std::vector<std::string>& args) {
    support::seedAs(args);
    const int m = opt<int>(1), q = opt<int>(2);
    modelMaxParts = opt<int>(3);
    modelGoInto = opt<int>(4);
    const int s = opt<int>(5);
    const int n = 2 * m - 1;
    Tile tile(n);
    std::vector<std::pair<int, int>> right, left;
    modelGenParts(tile, right, 0, m - 1, true);
    // After mirroring, a right record of depth d has its bar at column n - 1 - d; the records keep
    // the unmirrored depth.
    for (std::string& row : tile.rows) std::reverse(row.begin(), row.end());
    modelGenParts(tile, left, 0, m - 1, true);
    const int c1 = static_cast<int>(right.size()), c2 = static_cast<int>(left.size());
    // Each side starts at a record index in [0, min(count, s)], so up to s leading brackets, or
    // all of them, may go unlinked.
    int i1 = rnd.next(std::min(c1, s) + 1);
    int i2 = rnd.next(std::min(c2, s) + 1);
    std::vector<std::vector<int>> links;
    // Each link takes a run of 1 to s + 1 consecutive records on each side, capped by the last
    // record; linking stops as soon as either side runs out. With s = 0 every link pairs one right
    // with one left bracket.
    while (i1 < c1 && i2 < c2) {
        const int j1 = rnd.next(i1, std::min(c1 - 1, i1 + s));
        const int j2 = rnd.next(i2, std::min(c2 - 1, i2 + s));
        links.push_back({i1, j1, i2, j2});
        i1 = j1 + 1;
        i2 = j2 + 1;
    }
    // x0 is one past the first column with no ink, or n if every column has ink; link k goes at
    // column x0 + 2k, and set drops bars that land beyond the tile.
    int x0 = n;
    for (int col = 0; col < n && x0 == n; col++) {
        bool empty = true;
        for (int row = 0; row < n; row++) empty = empty && tile.rows[row][col] == '0';
        if (empty) x0 = std::min(col + 1, n);
    }
    for (std::size_t k = 0; k < links.size(); k++) {
        const int col = x0 + 2 * static_cast<int>(k);
        const std::vector<int>& L = links[k];
        // Records are in increasing row order, so the first and last records of each run bound the
        // vertical bar from both sides.
        const int top = std::min(right[L[0]].first, left[L[2]].first);
        const int bottom = std::max(right[L[1]].first, left[L[3]].first);
        for (int row = top; row <= bottom; row++) tile.set(row, col);
        for (int p = L[0]; p <= L[1]; p++)
            for (int c = col + 1; c <= n - 2 - right[p].second; c++) tile.set(right[p].first, c);
        for (int p = L[2]; p <= L[3]; p++)
            for (int c = left[p].second + 1; c <= col - 1; c++) tile.set(left[p].first, c);
    }
    // The header names n copies, and queries use half of them, n / 2.
    return std::to_string(n) + " " + std::to_string(n) + " " + std::to_string(n) + "\n" +
           modelTileAndQueries(tile, q, n / 2);
}

// Parameters: item bounds (low, high) and query bounds (low, high). The high bound is read before
// the low one, and m is drawn before the query bounds are read; the failure cases depend on this
// order. Link t, in column n - 2 - 2t, joins item t on the left to items tk..tk + k - 1 on the
// right, where k is the floor of the square root of m.
std::string modelFanout(const std::vector<std::string>& args) {
    support::seedAs(args);
    const int itemsHigh = opt<int>(2), itemsLow = opt<int>(1);
    const int m = rnd.next(itemsLow, itemsHigh);
    const int queriesHigh = opt<int>(4), queriesLow = opt<int>(3);
    const int q = rnd.next(queriesLow, queriesHigh);
    const int n = 2 * m - 1;
    int k = 0;
    while ((k + 1) * (k + 1) <= m) k++;
    Tile tile(n);
    // Every item row gets a border cell at column 0 and at column n - 1.
    for (int i = 0; i < m; i++) {
        tile.set(2 * i, 0);
        tile.set(2 * i, n - 1);
    }
    for (int t = 0; t < k; t++) {
        const int col = n - 2 - 2 * t;
        // The vertical bar runs from item t's row down to the row of the last item in its right
        // run. Example m = 4, n = 7, k = 2: link 1 sits in column 3 over rows 2..6, its left bar
        // fills row 2 columns 1..2, and items 2 and 3 get columns 4..5.
        for (int row = 2 * t; row <= 2 * (t * k + k - 1); row++) tile.set(row, col);
        for (int c = 1; c < col; c++) tile.set(2 * t, c);
        for (int item = t * k; item < t * k + k; item++)
            for (int c = col + 1; c <= n - 2; c++) tile.set(2 * item, c);
    }
    // Unlike the other makers the header names m copies, so queries use h = m / 2; with m of 2 or
    // 3 that is 1.
    return std::to_string(n) + " " + std::to_string(n) + " " + std::to_string(m) + "\n" +
           modelTileAndQueries(tile, q, m / 2);
}

// Parameters: item bounds, query bounds, run bound s, with the same high-before-low reads as the
// fanout maker. Two cursors a and b start in [0, s); each link, in columns 1, 3, 5 and so on,
// joins a left run from a to a right run from b, each of 1 to s items and cut at m.
std::string modelRuns(const std::vector<std::string>& args) {
    support::seedAs(args);
    const int itemsHigh = opt<int>(2), itemsLow = opt<int>(1);
    const int m = rnd.next(itemsLow, itemsHigh);
    const int queriesHigh = opt<int>(4), queriesLow = opt<int>(3);
    const int q = rnd.next(queriesLow, queriesHigh);
    const int s = opt<int>(5);
    const int n = 2 * m - 1;
    int a = rnd.next(s);
    int b = rnd.next(s);
    Tile tile(n);
    for (int i = 0; i < m; i++) {
        tile.set(2 * i, 0);
        tile.set(2 * i, n - 1);
    }
    // The loop ends once either cursor reaches m; the column itself is not bounded, and bars past
    // the tile are dropped by set.
    for (int col = 1; a < m && b < m; col += 2) {
        const int len1 = std::min(rnd.next(1, s), m - a);
        const int len2 = std::min(rnd.next(1, s), m - b);
        // The vertical bar spans from the higher run's first row to the lower run's last row; left
        // runs fill columns 1..col - 1 and right runs col + 1..n - 2.
        for (int row = 2 * std::min(a, b); row <= 2 * std::max(a + len1 - 1, b + len2 - 1); row++)
            tile.set(row, col);
        for (int j = a; j < a + len1; j++)
            for (int c = 1; c < col; c++) tile.set(2 * j, c);
        for (int l = b; l < b + len2; l++)
            for (int c = col + 1; c <= n - 2; c++) tile.set(2 * l, c);
        // Both cursors advance by the right run's length plus a fresh gap draw in [0, s). In the
        // worked case below, lengths 2 and 1 with gaps 0 and 1 move a from 0 to 1 and b from 0 to
        // 2, so item 1 starts the second left run too.
        a += len2 + rnd.next(s);
        b += len2 + rnd.next(s);
    }
    return std::to_string(n) + " " + std::to_string(n) + " " + std::to_string(n) + "\n" +
           modelTileAndQueries(tile, q, n / 2);
}

// ---------------------------------------------------------------------------------------------
// Agreement with the models, and the format of every such test

struct ModelCase {
    std::string maker;
    std::vector<std::string> args;
};
void PrintTo(const ModelCase& c, std::ostream* os) { *os << describe(c.maker, c.args); }

// Bracket cases cycle items, q, part limits, nesting and spread with different periods so the
// combinations vary; the last argument is an extra seed word. Fanout and runs cases keep each low
// bound at or below its high bound (i % 3 <= i % 6 for the query bounds).
std::vector<ModelCase> modelCases() {
    std::vector<ModelCase> cases;
    const int items[] = {2, 3, 4, 5, 7, 10, 16, 25};
    const int parts[] = {1, 2, 3, 6, 40};
    const int nesting[] = {0, 35, 70, 100};
    const int spreads[] = {0, 1, 2, 7};
    for (int i = 0; i < 16; i++)
        cases.push_back({"bracket_strip_maker",
                         {std::to_string(items[i % 8]), std::to_string(i % 7), std::to_string(parts[i % 5]),
                          std::to_string(nesting[i % 4]), std::to_string(spreads[(i / 4) % 4]), "b" + std::to_string(i)}});
    cases.push_back({"bracket_strip_maker", {"41", "30", "1", "100", "0"}});    // nesting 20 levels deep
    cases.push_back({"bracket_strip_maker", {"60", "300", "8", "60", "2"}});    // many blocks of cells
    // A nesting percent of -5 is never above a draw from [0, 100), so no part nests.
    cases.push_back({"bracket_strip_maker", {"30", "20", "30", "-5", "1"}});    // many one-item parts, no nesting
    cases.push_back({"bracket_strip_maker", {"200", "50", "1", "100", "3"}});  // nesting 99 levels deep
    for (int i = 0; i < 8; i++)
        cases.push_back({"fanout_strip_maker",
                         {std::to_string(2 + 2 * i), std::to_string(2 + 3 * i), std::to_string(i % 3),
                          std::to_string(i % 6), "f" + std::to_string(i)}});
    // m is drawn from [90, 100], so the tile size depends on the seed.
    cases.push_back({"fanout_strip_maker", {"90", "100", "300", "300"}});
    // A query half of 1 (m of 2 or 3): the copy draws are made all the same, so later queries move.
    cases.push_back({"fanout_strip_maker", {"3", "3", "5", "5"}});
    cases.push_back({"fanout_strip_maker", {"2", "2", "4", "4"}});
    // m = 2 gives n = 3 and h = 1 for bracket and runs, so every query copy pair is 0 and 1.
    cases.push_back({"bracket_strip_maker", {"2", "5", "2", "0", "1"}});
    cases.push_back({"runs_strip_maker", {"2", "2", "5", "5", "2"}});
    const int bounds[] = {1, 2, 3, 5, 40};
    for (int i = 0; i < 12; i++)
        cases.push_back({"runs_strip_maker",
                         {std::to_string(2 + i % 9), std::to_string(2 + i % 9 + i % 4), std::to_string(i % 3),
                          std::to_string(i % 6), std::to_string(bounds[i % 5]), "r" + std::to_string(i)}});
    cases.push_back({"runs_strip_maker", {"80", "80", "300", "300", "3"}});
    cases.push_back({"runs_strip_maker", {"50", "50", "100", "100", "1"}});
    // More than a thousand queries on tiles of a few hundred thousand cells, dense and sparse.
    cases.push_back({"bracket_strip_maker", {"260", "2500", "30", "60", "2"}});
    cases.push_back({"fanout_strip_maker", {"300", "300", "2100", "2100"}});
    cases.push_back({"runs_strip_maker", {"280", "280", "3000", "3000", "40"}});
    cases.push_back({"runs_strip_maker", {"150", "150", "2049", "2049", "1"}});
    return cases;
}

class MatchesModel : public testing::TestWithParam<ModelCase> {};

// A nonzero status stops the test before the model comparison; the model is chosen by maker name,
// with runs as the remaining case.
TEST_P(MatchesModel, SameBytesAndWellFormed) {
    const ModelCase& c = GetParam();
    SCOPED_TRACE(describe(c.maker, c.args));
    const support::Result r = runMaker(c.maker, c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(wellFormed(c.maker, r.out));
    const std::string expected = c.maker == "bracket_strip_maker"  ? modelBracket(c.args)
                                 : c.maker == "fanout_strip_maker" ? modelFanout(c.args)
                                                                   : modelRuns(c.args);
    EXPECT_EQ(r.out, expected);
}

INSTANTIATE_TEST_SUITE_P(AllMakers, MatchesModel, testing::ValuesIn(modelCases()));

// Repeating a command line must give the same bytes, and appending an argument must change them,
// so all arguments take part in seeding.
TEST(StripMakers, SameCommandLineSameBytesAndEveryArgumentSeeds) {
    const std::vector<ModelCase> cases = {{"bracket_strip_maker", {"9", "8", "3", "50", "1"}},
                                          {"fanout_strip_maker", {"9", "12", "8", "8"}},
                                          {"runs_strip_maker", {"9", "12", "8", "8", "3"}}};
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.maker);
        const std::string once = runMaker(c.maker, c.args).out;
        EXPECT_EQ(runMaker(c.maker, c.args).out, once);
        std::vector<std::string> more = c.args;
        more.push_back("extra");
        EXPECT_NE(runMaker(c.maker, more).out, once);
    }
}

// ---------------------------------------------------------------------------------------------
// Worked tiles and draws

TEST(BracketStripMaker, OneBracketPerBorderGivesTheSameSevenLinesForEverySeed) {
    // Every draw has one outcome here (part limit 1, no nesting, spread 0, q = 0), so the seed
    // cannot matter; the empty entry runs without a sixth argument. Each side gets one bracket at
    // depth 0 over rows 0..4, the first empty column is 1 so x0 = 2, and the link fills row 0
    // through columns 1..3.
    for (const char* seed : {"", "1", "2", "seed", "-7", "zz top"}) {
        std::vector<std::string> args = {"3", "0", "1", "0", "0"};
        if (*seed != '\0') args.push_back(seed);
        const support::Result r = runMaker("bracket_strip_maker", args);
        EXPECT_EQ(r.out, "5 5 5\n11111\n10001\n10001\n10001\n10001\n0\n") << "seed '" << seed << "'";
        EXPECT_EQ(r.status, 0);
    }
}

TEST(BracketStripMaker, LinkRightOfAFullTileKeepsOnlyItsLeftBarsInside) {
    // Both borders carry a bracket of depth column 2 around a single cell: every column holds ink,
    // x0 = n, and the one link lies right of the tile.
    for (const char* seed : {"a", "b", "c"}) {
        const support::Result r = runMaker("bracket_strip_maker", {"3", "0", "1", "100", "0", seed});
        EXPECT_EQ(r.out, "5 5 5\n11111\n00100\n10101\n00100\n11111\n0\n");
        EXPECT_EQ(r.status, 0);
    }
    // One item: both passes set the single cell, and the link lies outside the tile.
    EXPECT_EQ(runMaker("bracket_strip_maker", {"1", "0", "1", "50", "0"}).out, "1 1 1\n1\n0\n");
}

TEST(FanoutStripMaker, SmallTilesAreFixedBySize) {
    const std::vector<std::pair<int, std::vector<std::string>>> tiles = {
        {2, {"111", "000", "101"}},
        {3, {"11111", "00000", "10001", "00000", "10001"}},
        {4, {"1111111", "0000010", "1111011", "0001000", "1001111", "0001000", "1001111"}},
    };
    // q is 0 and m comes from a single-value range, so the seed changes nothing. For m = 2, k = 1
    // and link 0 is column 1 on row 0 alone, giving "111".
    for (const auto& [m, rows] : tiles) {
        for (const char* seed : {"x", "y"}) {
            const std::string items = std::to_string(m), n = std::to_string(2 * m - 1);
            const support::Result r = runMaker("fanout_strip_maker", {items, items, "0", "0", seed});
            EXPECT_EQ(r.out, n + " " + n + " " + items + "\n" + joinLines(rows) + "0\n");
            EXPECT_EQ(r.status, 0);
        }
    }
}

TEST(FanoutStripMaker, SquareSizesCoverEveryItemAndOthersLeaveTheLastOut) {
    // m = 9, k = 3: item i is in the right run of link i / 3, whose column is n - 2 - 2 (i / 3).
    std::vector<std::string> lines = splitLines(runMaker("fanout_strip_maker", {"9", "9", "0", "0"}).out);
    ASSERT_EQ(lines.size(), 19u);
    for (int i = 0; i < 9; i++) {
        const int col = 17 - 2 - 2 * (i / 3);
        // The row of item i is lines[1 + 2i]; from its link column to the right edge every cell is
        // ink.
        EXPECT_EQ(lines[1 + 2 * i].substr(col), std::string(17 - col, '1')) << "item " << i;
    }
    // m = 8, k = 2: items 4 to 7 belong to no run and keep only their border cells.
    lines = splitLines(runMaker("fanout_strip_maker", {"8", "8", "0", "0"}).out);
    ASSERT_EQ(lines.size(), 17u);
    for (int i = 4; i < 8; i++) EXPECT_EQ(lines[1 + 2 * i], "1" + std::string(13, '0') + "1") << "item " << i;
}

TEST(RunsStripMaker, WorkedCaseDrawByDraw) {
    const std::vector<std::string> args = {"3", "3", "0", "0", "2", "s108"};
    // The draws this command line gives: m, q, the starts 0 0, lengths 2 1, gaps 0 1, lengths 1 1.
    support::seedAs(args);
    EXPECT_EQ(rnd.next(3, 3), 3);
    EXPECT_EQ(rnd.next(0, 0), 0);
    const std::vector<int> expected = {0, 0, 2, 1, 0, 1, 1, 1};
    std::vector<int> drawn;
    drawn.push_back(rnd.next(2));
    drawn.push_back(rnd.next(2));
    for (int pass = 0; pass < 2; pass++) {
        drawn.push_back(rnd.next(1, 2));
        drawn.push_back(rnd.next(1, 2));
        if (pass == 0) {
            drawn.push_back(rnd.next(2));
            drawn.push_back(rnd.next(2));
        }
    }
    ASSERT_EQ(drawn, expected);
    // Link 0 = (0, 1, 0, 0) in column 1, link 1 = (1, 1, 2, 2) in column 3; item 1 is in both left runs.
    const support::Result r = runMaker("runs_strip_maker", args);
    EXPECT_EQ(r.out, "5 5 5\n11111\n01000\n11111\n00010\n10011\n0\n");
    EXPECT_EQ(r.status, 0);
}

TEST(RunsStripMaker, RunBoundOneLinksEveryItemToItself) {
    // m links, link k joining item k to item k; the last one's vertical bar falls right of the tile.
    for (const char* items : {"1", "2", "6"}) {
        const int m = std::stoi(items), n = 2 * m - 1;
        const support::Result r = runMaker("runs_strip_maker", {items, items, "0", "0", "1"});
        std::vector<std::string> rows;
        for (int row = 0; row < n; row++) rows.push_back(std::string(n, row % 2 == 0 ? '1' : '0'));
        EXPECT_EQ(r.out, std::to_string(n) + " " + std::to_string(n) + " " + std::to_string(n) + "\n" +
                             joinLines(rows) + "0\n");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(RunsStripMaker, StartDrawPastTheItemsMakesNoLink) {
    // Find a seed whose start draws reach m, as the maker draws them.
    std::vector<std::string> args;
    // Tries seeds s0, s1 and so on, replaying the draws of m, q and the two starts; a start of 4
    // or more ends the link loop before it begins, leaving only the border cells.
    for (int i = 0; args.empty(); i++) {
        std::vector<std::string> candidate = {"4", "4", "2", "2", "6", "s" + std::to_string(i)};
        support::seedAs(candidate);
        rnd.next(4, 4);
        rnd.next(2, 2);
        const int a = rnd.next(6);
        const int b = rnd.next(6);
        if (a >= 4 || b >= 4) args = candidate;
    }
    const std::vector<std::string> lines = splitLines(runMaker("runs_strip_maker", args).out);
    // Header, seven rows, the q line and two query lines.
    ASSERT_EQ(lines.size(), 11u);
    for (int row = 0; row < 7; row++)
        EXPECT_EQ(lines[1 + row], row % 2 == 0 ? "1000001" : "0000000") << "row " << row;
}

// ---------------------------------------------------------------------------------------------
// q of 0 or below: the q line is the last line, and no draw follows (one item, h = 0, still ends well)

TEST(StripMakers, QueryCountZeroOrBelowEndsAfterTheQueryLine) {
    // The empty expected line for the lowest int bound leaves the drawn q unchecked beyond being
    // at most 0.
    const std::vector<std::pair<ModelCase, std::string>> cases = {
        {{"bracket_strip_maker", {"5", "0", "3", "50", "1"}}, "0"},
        {{"bracket_strip_maker", {"5", "-3", "3", "50", "1"}}, "-3"},
        {{"bracket_strip_maker", {"1", "0", "1", "50", "2"}}, "0"},
        {{"fanout_strip_maker", {"5", "9", "0", "0"}}, "0"},
        {{"fanout_strip_maker", {"5", "9", "-3", "-3"}}, "-3"},
        {{"fanout_strip_maker", {"1", "1", "-2147483648", "0", "low"}}, ""},
        {{"runs_strip_maker", {"5", "9", "-3", "-3", "2"}}, "-3"},
        {{"runs_strip_maker", {"1", "1", "0", "0", "3"}}, "0"},
    };
    for (const auto& [c, qLine] : cases) {
        SCOPED_TRACE(describe(c.maker, c.args));
        const support::Result r = runMaker(c.maker, c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(wellFormed(c.maker, r.out));
        const std::vector<std::string> lines = splitLines(r.out);
        if (!qLine.empty()) {
            EXPECT_EQ(lines.back(), qLine);
        }
        EXPECT_LE(std::stoll(lines.back()), 0);
        // Header, n rows and the q line: no query lines follow it.
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(std::stoi(lines[0]) + 2));
    }
}

// ---------------------------------------------------------------------------------------------
// Failures: what is on standard output by then, the message, status 3

struct FailureCase {
    std::string maker;
    std::vector<std::string> args;
    // What the maker had written to standard output before failing; empty when it fails while
    // reading parameters or drawing m.
    std::string out;
    std::string message;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << describe(c.maker, c.args); }

class Fails : public testing::TestWithParam<FailureCase> {};

// A failure must report "FAIL " plus the message on standard error and exit with status 3, not
// through a signal.
TEST_P(Fails, WithMessageAfterItsOutput) {
    const FailureCase& c = GetParam();
    SCOPED_TRACE(describe(c.maker, c.args));
    const support::Result r = runMaker(c.maker, c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "FAIL " + c.message + "\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.signal, 0);
}

// The two failure messages for a nonpositive draw bound: the cases expect the long long form where
// a two-bound draw has its low above its high (a part limit of 0, item or query bounds reversed)
// and the int form where a single bound is 0 (a spread of -1, a run bound of 0, or h = 0).
const char* const kNextLong = "random_t::next(long long n): n must be positive";
const char* const kNextInt = "random_t::next(int n): n must be positive";

INSTANTIATE_TEST_SUITE_P(
    Bracket, Fails,
    testing::Values(
        FailureCase{"bracket_strip_maker", {"3", "1", "1", "1"}, "", "Opts: index '5' is out of range [0,5)"},
        FailureCase{"bracket_strip_maker", {"3", "x", "1", "1"}, "", "Opts: expected integer but 'x' found"},
        FailureCase{"bracket_strip_maker", {"3", "1", "0", "50", "1"}, "5 5 5\n", kNextLong},
        FailureCase{"bracket_strip_maker", {"3", "1", "2", "50", "-1"}, "5 5 5\n", kNextInt},
        // One item and a link: the link lies outside the tile, the first query has h = 0.
        FailureCase{"bracket_strip_maker", {"1", "1", "1", "50", "0"}, "1 1 1\n1\n1\n", kNextInt},
        FailureCase{"bracket_strip_maker", {"0", "1", "0", "50", "-1"}, "-1 -1 -1\n",
                    "the item count must be positive, got 0"},
        FailureCase{"bracket_strip_maker", {"-2147483648", "1", "1", "1", "1"},
                    "-4294967297 -4294967297 -4294967297\n", "the item count must be positive, got -2147483648"},
        FailureCase{"bracket_strip_maker", {"2147483647", "1", "1", "1", "1"},
                    "4294967293 4294967293 4294967293\n",
                    "a tile of 4294967293 x 4294967293 cells is too large for memory"},
        FailureCase{"bracket_strip_maker", {"524289", "1", "1", "1", "1"}, "1048577 1048577 1048577\n",
                    "a tile of 1048577 x 1048577 cells is too large for memory"},
        // The spread may reach 2147483647 - m; beyond that it fails where the link runs begin.
        FailureCase{"bracket_strip_maker", {"3", "0", "1", "0", "2147483645"}, "5 5 5\n",
                    "link_spread 2147483645 is too large for 3 items: it may be at most 2147483644"}));

INSTANTIATE_TEST_SUITE_P(
    Fanout, Fails,
    testing::Values(
        FailureCase{"fanout_strip_maker", {}, "", "Opts: index '2' is out of range [0,1)"},
        // Parameter 2 is read before parameter 1.
        FailureCase{"fanout_strip_maker", {"x"}, "", "Opts: index '2' is out of range [0,2)"},
        FailureCase{"fanout_strip_maker", {"x", "5", "1", "1"}, "", "Opts: expected integer but 'x' found"},
        // m is drawn before parameters 4 and 3 are read.
        FailureCase{"fanout_strip_maker", {"5", "4", "1", "x"}, "", kNextLong},
        FailureCase{"fanout_strip_maker", {"4", "5", "1", "x"}, "", "Opts: expected integer but 'x' found"},
        FailureCase{"fanout_strip_maker", {"4", "5", "2", "1"}, "", kNextLong},
        FailureCase{"fanout_strip_maker", {"0", "0", "1", "1"}, "-1 -1 0\n", "the item count must be positive, got 0"},
        // One item: the link's only cell lies left of the tile; the first query has h = 0.
        FailureCase{"fanout_strip_maker", {"1", "1", "2", "2"}, "1 1 1\n1\n2\n", kNextInt},
        FailureCase{"fanout_strip_maker", {"524289", "524289", "0", "0"}, "1048577 1048577 524289\n",
                    "a tile of 1048577 x 1048577 cells is too large for memory"}));

INSTANTIATE_TEST_SUITE_P(
    Runs, Fails,
    testing::Values(
        FailureCase{"runs_strip_maker", {"3", "3", "1", "1"}, "", "Opts: index '5' is out of range [0,5)"},
        FailureCase{"runs_strip_maker", {"3", "2", "1", "1", "1"}, "", kNextLong},
        FailureCase{"runs_strip_maker", {"3", "3", "1", "1", "0"}, "5 5 5\n", kNextInt},
        // The start draws come before the item count is checked.
        FailureCase{"runs_strip_maker", {"0", "0", "1", "1", "0"}, "-1 -1 -1\n", kNextInt},
        FailureCase{"runs_strip_maker", {"0", "0", "1", "1", "1"}, "-1 -1 -1\n",
                    "the item count must be positive, got 0"},
        FailureCase{"runs_strip_maker", {"1", "1", "2", "2", "1"}, "1 1 1\n1\n2\n", kNextInt},
        FailureCase{"runs_strip_maker", {"524289", "524289", "0", "0", "1"}, "1048577 1048577 1048577\n",
                    "a tile of 1048577 x 1048577 cells is too large for memory"},
        // 2m + S - 2 may reach 2147483647 (below); one more fails before the link loop.
        FailureCase{"runs_strip_maker", {"3", "3", "0", "0", "2147483644"}, "5 5 5\n",
                    "run_bound 2147483644 is too large for 3 items: 2m + run_bound - 2 may be at most 2147483647"}));

// 2m + S - 2 with m = 3 and S = 2147483643 is exactly 2147483647, the largest accepted.
TEST(RunsStripMaker, RunBoundUpToTheCursorLimitIsServed) {
    const support::Result r = runMaker("runs_strip_maker", {"3", "3", "2", "2", "2147483643"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(wellFormed("runs_strip_maker", r.out));
}

// With 3 items the spread limit is 2147483647 - 3 = 2147483644.
TEST(BracketStripMaker, SpreadUpToItsLimitIsServed) {
    const support::Result r = runMaker("bracket_strip_maker", {"3", "2", "3", "50", "2147483644"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(wellFormed("bracket_strip_maker", r.out));
}

// ---------------------------------------------------------------------------------------------
// Golden records: command line -> standard output (status 0, nothing on standard error)

struct Golden {
    std::string maker;
    std::vector<std::string> args;
    // Name of the recorded output under strip_makers in the test data directory; each name spells
    // out its command line.
    std::string file;
};
void PrintTo(const Golden& g, std::ostream* os) { *os << describe(g.maker, g.args); }

class MatchesGolden : public testing::TestWithParam<Golden> {};

// Any change in draw order or output format shows up here as a byte difference against the
// recorded file.
TEST_P(MatchesGolden, ByteForByte) {
    const Golden& g = GetParam();
    SCOPED_TRACE(describe(g.maker, g.args));
    const support::Result r = runMaker(g.maker, g.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, support::readFile(support::dataFile("strip_makers/" + g.file)));
}

INSTANTIATE_TEST_SUITE_P(
    AllMakers, MatchesGolden,
    testing::Values(Golden{"bracket_strip_maker", {"12", "25", "4", "60", "2"}, "bracket_12_25_4_60_2.txt"},
                    Golden{"bracket_strip_maker", {"30", "40", "3", "80", "1", "g"}, "bracket_30_40_3_80_1_g.txt"},
                    Golden{"fanout_strip_maker", {"10", "20", "30", "40"}, "fanout_10_20_30_40.txt"},
                    Golden{"fanout_strip_maker", {"16", "16", "10", "10", "g"}, "fanout_16_16_10_10_g.txt"},
                    Golden{"runs_strip_maker", {"6", "14", "20", "30", "3"}, "runs_6_14_20_30_3.txt"},
                    Golden{"runs_strip_maker", {"20", "20", "25", "25", "2", "g"}, "runs_20_20_25_25_2_g.txt"}));

}  // namespace
