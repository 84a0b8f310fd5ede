// single_value_batch_maker: writes one one-descent test, the count 10000 and then 10000 values drawn
// uniformly from [1, 1000000000], one number per line.
// Command line: any arguments; none is interpreted, all of them seed the generator, so the same
// command line always gives the same test. Cost: 10000 draws and 10001 flushed lines.
#include <iostream>

#include "testlib.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    println(10000);
    for (int i = 0; i < 10000; i++) {
        int v = rnd.next(1, 1000000000);
        println(v);
    }
    return 0;
}
