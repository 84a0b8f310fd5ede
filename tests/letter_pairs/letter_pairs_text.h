// The letter-pairs test and answer texts, read back for the suites' checks.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace letter_pairs {

struct Input {
    long long a = 0, b = 0, c = 0;
    std::string pattern;
};

struct Answer {
    int count = 0;
    std::vector<std::string> pairs;  // "x y", one per position
};

inline std::string render(const Input& t) {
    return std::to_string(t.a) + " " + std::to_string(t.b) + " " + std::to_string(t.c) + "\n" + t.pattern + "\n";
}

inline std::string render(const Answer& answer) {
    std::string text = std::to_string(answer.count) + "\n";
    for (const std::string& pair : answer.pairs) text += pair + "\n";
    return text;
}

// Reads the numbers; a text is in the exact format when render() gives it back.
inline Input parseTest(const std::string& text) {
    Input t;
    std::istringstream in(text);
    in >> t.a >> t.b >> t.c;
    in.ignore(1);
    std::getline(in, t.pattern);
    return t;
}

inline Answer parseAnswer(const std::string& text) {
    Answer answer;
    std::istringstream in(text);
    in >> answer.count;
    in.ignore(1);
    std::string line;
    while (std::getline(in, line)) answer.pairs.push_back(line);
    return answer;
}

// Satisfied positions of an arrangement: '0' wants two equal letters, '1' two different ones.
inline int score(const std::string& pattern, const Answer& answer) {
    int total = 0;
    for (std::size_t i = 0; i < pattern.size() && i < answer.pairs.size(); i++) {
        const std::string& pair = answer.pairs[i];
        total += (pair[0] == pair[2]) == (pattern[i] == '0');
    }
    return total;
}

// How many of each letter the arrangement uses; {-1, -1, -1} when a line is not "x y" of a, b, c.
inline std::vector<long long> letterTally(const Answer& answer) {
    std::vector<long long> tally(3, 0);
    for (const std::string& pair : answer.pairs) {
        if (pair.size() != 3 || pair[1] != ' ' || pair[0] < 'a' || pair[0] > 'c' || pair[2] < 'a' || pair[2] > 'c')
            return {-1, -1, -1};
        tally[pair[0] - 'a']++;
        tally[pair[2] - 'a']++;
    }
    return tally;
}

}  // namespace letter_pairs
