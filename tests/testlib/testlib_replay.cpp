// Replays generator calls against the project's testlib.h, for the header's tests.
// Command line: the arguments that registerGen seeds from. Standard input: one call per line,
//   register V     registerGen(argc, argv, V)
//   next N         rnd.next(N) with an int N
//   range A B      rnd.next(A, B) with int A and int B
//   next64 N       rnd.next(N) with a long long N
//   any K          rnd.any(v) on the vector<int> 0, 1, ..., K-1
//   shuffle K      shuffle of the vector<int> 0, 1, ..., K-1
//   opt I          opt<int>(I)
//   println A B    println(A, B) on two ints; "println A" prints one
//   quitf TEXT     quitf(_fail, "%s", TEXT)
// Every call but println and quitf prints itself and its result, as in the reference draws file.
#include "testlib.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

static std::vector<int> iota_vector(int k) {
    std::vector<int> v;
    for (int i = 0; i < k; i++) v.push_back(i);
    return v;
}

int main(int argc, char* argv[]) {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string call;
        in >> call;
        if (call == "register") {
            int version = 0;
            in >> version;
            registerGen(argc, argv, version);
        } else if (call == "next") {
            int n = 0;
            in >> n;
            const int r = rnd.next(n);
            std::cout << "next " << n << ' ' << r << std::endl;
        } else if (call == "range") {
            int a = 0, b = 0;
            in >> a >> b;
            const int r = rnd.next(a, b);
            std::cout << "range " << a << ' ' << b << ' ' << r << std::endl;
        } else if (call == "next64") {
            long long n = 0;
            in >> n;
            const long long r = rnd.next(n);
            std::cout << "next64 " << n << ' ' << r << std::endl;
        } else if (call == "any") {
            int k = 0;
            in >> k;
            const std::vector<int> v = iota_vector(k);
            const int r = rnd.any(v);
            std::cout << "any " << k << ' ' << r << std::endl;
        } else if (call == "shuffle") {
            int k = 0;
            in >> k;
            std::vector<int> v = iota_vector(k);
            shuffle(v.begin(), v.end());
            std::cout << "shuffle " << k;
            for (int x : v) std::cout << ' ' << x;
            std::cout << std::endl;
        } else if (call == "opt") {
            int i = 0;
            in >> i;
            const int r = opt<int>(i);
            std::cout << "opt " << i << ' ' << r << std::endl;
        } else if (call == "println") {
            int a = 0, b = 0;
            if (in >> a >> b) println(a, b);
            else println(a);
        } else if (call == "quitf") {
            std::string text;
            std::getline(in >> std::ws, text);
            quitf(_fail, "%s", text.c_str());
        } else {
            std::cerr << "unknown call: " << line << '\n';
            return 1;
        }
    }
    return 0;
}
