// query_case_maker_low: one test of the range-query problem, array values in [-1000000000, 0].
// query_case_maker_high is the same program with values in [0, 1000000000]; for one command line
// the two tests differ only in their values, each low value being the high value minus 1000000000.
//
// Usage: query_case_maker_low length_sum query_sum case_count [anything else, for the seed]
//   The test: the case count T; then per case a line "n q", a line of the n values and q lines "l r"
//   (1 <= l <= r <= n). The case lengths add up to max(T, length_sum) and the query counts to
//   max(T, query_sum), every case getting at least one of each; the rest is spread at random.
//   Parameters are read with atoi (text that is no number counts as 0).
// Cost: O(T + length_sum + query_sum) time, one draw per unit above T and per value, two per query;
//   memory: two tables of T counts and the values of one case at a time.
#include "testlib.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <vector>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);

    // The range of the array values: the only difference between the two makers.
    const int value_from = -1000000000;
    const int value_to = 0;

    if (argc < 4) quitf(_fail, "expected 3 parameters: length_sum query_sum case_count, got %d", argc - 1);
    const int case_count = std::atoi(argv[3]);
    std::cout << case_count << std::endl;
    if (case_count < 0) quitf(_fail, "case_count must not be negative, got %d", case_count);

    // A table of `size` counts, all `initial`; a test too large for memory ends here with a message.
    const auto make_table = [](int size, int initial, const char* what) {
        std::vector<int> table;
        try {
            table.assign(size, initial);
        } catch (const std::bad_alloc&) {
            quitf(_fail, "not enough memory for %s (%d entries)", what, size);
        }
        return table;
    };

    std::vector<int> case_lengths = make_table(case_count, 1, "case_lengths");
    std::vector<int> case_queries = make_table(case_count, 1, "case_queries");

    // Every unit above T goes to a case drawn uniformly. The differences are taken in 64 bits: a sum
    // far below T leaves the 32-bit range. With T = 0 and a positive sum the first draw has an empty
    // range and ends the run through testlib's failure path.
    const int length_sum = std::atoi(argv[1]);
    for (long long extra = static_cast<long long>(length_sum) - case_count; extra > 0; extra--) {
        const int k = rnd.next(0, case_count - 1);
        case_lengths[k]++;
    }
    const int query_sum = std::atoi(argv[2]);
    for (long long extra = static_cast<long long>(query_sum) - case_count; extra > 0; extra--) {
        const int k = rnd.next(0, case_count - 1);
        case_queries[k]++;
    }

    for (int k = 0; k < case_count; k++) {
        const int n = case_lengths[k];
        const int q = case_queries[k];
        println(n, q);

        // Only this case's values exist: they are released when the case ends.
        std::vector<int> values = make_table(n, 0, "the values of a case");
        for (int i = 0; i < n; i++) values[i] = rnd.next(value_from, value_to);
        std::cout << values[0];
        for (int i = 1; i < n; i++) std::cout << ' ' << values[i];
        std::cout << std::endl;

        for (int j = 0; j < q; j++) {
            const int l = rnd.next(1, n);
            const int r = rnd.next(l, n);
            println(l, r);
        }
    }
    return 0;
}
