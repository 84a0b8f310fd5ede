// Runs a built program as a child process: arguments and standard input in; standard output,
// standard error and the exit status out. Used by every suite.
#pragma once

#include <string>
#include <vector>

namespace support {

struct Result {
    int status = -1;      // exit status; -1 when the process did not exit normally
    int signal = 0;       // the signal that ended the process, 0 when it exited
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Path of a program built by this project.
std::string program(const std::string& name);

// Path of a file in the tests' data folder.
std::string dataFile(const std::string& name);

std::string readFile(const std::string& path);

// Runs `path` with `args` (the program name is added), feeding `input` on standard input.
// A run longer than `timeoutSeconds` is killed and reported with timedOut set.
Result run(const std::string& path, const std::vector<std::string>& args, const std::string& input = "",
           double timeoutSeconds = 120);

}  // namespace support
