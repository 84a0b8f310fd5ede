// A small stand-in for the part of testlib (0.9.42-SNAPSHOT, random generator version 1) that the
// test makers use: registerGen, the generator rnd, shuffle, opt<int>, println and quitf(_fail, ...).
// Every draw reproduces the upstream generator bit for bit, so a test made with this header has the
// same bytes as one made with the upstream single header.
//
// Only the overloads the makers call exist: rnd.next(int), rnd.next(long long), rnd.next(int, int)
// and rnd.any(container). An argument of another integer type (size_t, long, unsigned) selects
// another overload upstream and draws differently; here such a call does not compile.
//
// Failures write "FAIL <message>" and a line end to standard error and exit with status 3.
#ifndef PROJECT_TESTLIB_H
#define PROJECT_TESTLIB_H

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

enum TResult { _fail = 3 };

#if defined(__GNUC__)
[[noreturn]] inline void quitf(TResult result, const char* format, ...) __attribute__((format(printf, 2, 3)));
#endif

[[noreturn]] inline void quitf(TResult result, const char* format, ...) {
    char message[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::cout.flush();
    std::fprintf(stderr, "FAIL %s\n", message);
    std::fflush(stderr);
    std::exit(static_cast<int>(result));
}

namespace testlib_detail {

inline int argCount = 0;
inline char** argValues = nullptr;

[[noreturn]] inline void fail(const std::string& message) { quitf(_fail, "%s", message.c_str()); }

}  // namespace testlib_detail

class random_t {
public:
    int next(int n) {
        if (n <= 0) testlib_detail::fail("random_t::next(int n): n must be positive");
        if ((n & -n) == n) return static_cast<int>((static_cast<long long>(n) * nextBits(31)) >> 31);
        const long long limit = INT_MAX / n * n;
        long long bits;
        do {
            bits = nextBits(31);
        } while (bits >= limit);
        return static_cast<int>(bits % n);
    }

    long long next(long long n) {
        if (n <= 0) testlib_detail::fail("random_t::next(long long n): n must be positive");
        const long long limit = LLONG_MAX / n * n;
        long long bits;
        do {
            bits = nextBits(63);
        } while (bits >= limit);
        return bits % n;
    }

    int next(int from, int to) {
        return static_cast<int>(next(static_cast<long long>(to) - from + 1) + from);
    }

    template <typename Container>
    typename Container::value_type any(const Container& c) {
        const int size = static_cast<int>(c.size());
        if (size <= 0) testlib_detail::fail("random_t::any(const Container& c): c.size() must be positive");
        return *(c.begin() + next(size));
    }

    void seedFromArguments(int argc, char* argv[]) {
        unsigned long long s = initialSeed;
        for (int i = 1; i < argc; i++) {
            for (const char* c = argv[i]; *c != '\0'; c++)
                s = s * multiplier + static_cast<unsigned int>(*c) + addend;
            s += multiplier / addend;
        }
        state = s & mask;
    }

private:
    static constexpr unsigned long long multiplier = 0x5DEECE66DULL;
    static constexpr unsigned long long addend = 0xBULL;
    static constexpr unsigned long long mask = (1ULL << 48) - 1;
    static constexpr unsigned long long initialSeed = 3905348978240129619ULL;

    unsigned long long state = initialSeed;

    // bits is 31, 32 or 63; 63 bits join a 31-bit and a 32-bit step, in that order.
    long long nextBits(int bits) {
        if (bits == 63) {
            const unsigned long long high = static_cast<unsigned long long>(nextBits(31));
            const unsigned long long low = static_cast<unsigned long long>(nextBits(32));
            return static_cast<long long>((high << 32) ^ low);
        }
        state = (state * multiplier + addend) & mask;
        return static_cast<long long>(state >> (48 - bits));
    }
};

inline random_t rnd;

inline void registerGen(int argc, char* argv[], int randomGeneratorVersion) {
    if (randomGeneratorVersion < 0 || randomGeneratorVersion > 1)
        quitf(_fail, "Random generator version is expected to be 0 or 1.");
    if (randomGeneratorVersion == 0)
        quitf(_fail, "This testlib.h implements random generator version 1 only.");
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    testlib_detail::argCount = argc;
    testlib_detail::argValues = argv;
    rnd.seedFromArguments(argc, argv);
}

template <typename RandomAccessIterator>
void shuffle(RandomAccessIterator first, RandomAccessIterator last) {
    if (first == last) return;
    for (RandomAccessIterator i = first + 1; i != last; ++i)
        std::iter_swap(i, first + rnd.next(static_cast<int>(i - first) + 1));
}

inline void println() { std::cout << std::endl; }

template <typename First, typename... Rest>
void println(const First& first, const Rest&... rest) {
    std::cout << first;
    ((std::cout << ' ' << rest), ...);
    std::cout << std::endl;
}

namespace testlib_detail {

// The argument as failure messages show it: long texts keep their first 30 and last 31 characters.
inline std::string shown(const std::string& text) {
    if (text.size() <= 64) return text;
    return text.substr(0, 30) + "..." + text.substr(text.size() - 31);
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional '-' and digits as a 32-bit integer; `original` names the argument in messages.
inline int parseInt(const std::string& text, const std::string& original) {
    if (text.empty()) fail("Opts: expected integer but '" + shown(original) + "' found");
    const bool negative = text[0] == '-';
    long long magnitude = 0;
    bool overflow = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); i++) {
        if (!isDigit(text[i])) fail("Opts: expected integer but '" + shown(original) + "' found");
        if (!overflow) {
            magnitude = magnitude * 10 + (text[i] - '0');
            if (magnitude > 2147483648LL) overflow = true;
        }
    }
    if (overflow || (!negative && magnitude > INT_MAX))
        fail("Opts: integer overflow: expected integer but '" + shown(original) + "' found");
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Rewrites "mantissa e exponent" as a plain decimal text (1.5e1 -> 15, 12e-1 -> 1.2), in the order
// the checks are made: the exponent is read before the mantissa is looked at, so a text with faults
// in both reports the exponent's.
inline std::string expandExponent(const std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string typical = "Opts: expected typical exponential notation but '" + shown(text) + "' found";
    if (text.find_first_of("eE", e + 1) != std::string::npos) fail(typical);

    std::string exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent[0] == '+') exponent.erase(0, 1);
    if (exponent.empty() || exponent.size() > 20) fail(typical);
    const int exponentValue = parseInt(exponent, exponent);

    std::string mantissa = text.substr(0, e);
    if (mantissa.size() > 20) fail(typical);
    if (!mantissa.empty() && mantissa[0] == '+') mantissa.erase(0, 1);

    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    const std::string body = negative ? mantissa.substr(1) : mantissa;
    std::size_t points = 0;
    bool wellFormed = !mantissa.empty();
    for (char c : body) {
        if (c == '.') points++;
        else if (!isDigit(c)) wellFormed = false;
    }
    if (!wellFormed || points > 1) fail("Opts: expected float number but '" + shown(mantissa) + "' found");
    if (mantissa == "-" && exponentValue < 0) fail("Opts: expected integer but '" + shown(text) + "' found");

    // A mantissa has at most 20 characters, so shifting by more than 100 places changes no outcome:
    // a non-zero mantissa overflows or keeps a fraction either way, and zero stays zero.
    const long long shift = std::max(-100, std::min(100, exponentValue));

    const std::size_t point = body.find('.');
    std::string digits = body;
    long long integerLength = static_cast<long long>(body.size());
    if (point != std::string::npos) {
        digits.erase(point, 1);
        integerLength = static_cast<long long>(point);
    }
    integerLength += shift;
    if (integerLength < 0) {
        digits.insert(0, static_cast<std::size_t>(-integerLength), '0');
        integerLength = 0;
    }
    if (integerLength > static_cast<long long>(digits.size()))
        digits.append(static_cast<std::size_t>(integerLength) - digits.size(), '0');

    std::string integerPart = digits.substr(0, static_cast<std::size_t>(integerLength));
    std::string fraction = digits.substr(static_cast<std::size_t>(integerLength));
    integerPart.erase(0, integerPart.find_first_not_of('0'));  // npos erases every digit
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string result = fraction.empty() ? integerPart : integerPart + "." + fraction;
    if (result.empty() || result[0] == '.') result = "0" + result;
    return (negative ? "-" : "") + result;
}

inline std::string argument(int index) {
    if (index < 0 || index >= argCount)
        fail("Opts: index '" + std::to_string(index) + "' is out of range [0," + std::to_string(argCount) +
             ")");
    return argValues[index];
}

}  // namespace testlib_detail

template <typename T>
T opt(int index);

// The positional parameter at `index` (0 is the program name), read as a 32-bit integer.
template <>
inline int opt<int>(int index) {
    const std::string text = testlib_detail::argument(index);
    if (text.find_first_of("eE") == std::string::npos) return testlib_detail::parseInt(text, text);
    return testlib_detail::parseInt(testlib_detail::expandExponent(text), text);
}

#endif
