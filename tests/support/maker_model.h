// For tests that model a test maker draw by draw on the project's testlib.h.
#pragma once

#include <string>
#include <vector>

#include "testlib.h"

namespace support {

// Seeds testlib's global generator exactly as a maker run with `args` (the arguments after the
// program name) seeds it; opt<int> then reads those arguments.
inline void seedAs(const std::vector<std::string>& args) {
    static std::vector<std::string> kept;
    static std::vector<char*> argv;
    kept = args;
    kept.insert(kept.begin(), "model");
    argv.clear();
    for (std::string& arg : kept) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    registerGen(static_cast<int>(kept.size()), argv.data(), 1);
}

}  // namespace support
