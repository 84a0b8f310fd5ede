/*
 * Runs a built program as a child process whose standard input, output and error are temporary
 * files, then returns its exit status or signal and what it wrote. run writes the input into one
 * file and rewinds it, forks, points the child's three streams at the files and executes the
 * program. The parent polls for the child's end until a deadline and kills it when the deadline
 * passes. Each TempFile removes its file when run returns, after run has read the outputs back by
 * path.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace support {

std::string program(const std::string& name) { return std::string(BIN_DIR) + "/" + name; }

std::string dataFile(const std::string& name) { return std::string(TEST_DATA_DIR) + "/" + name; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// A temporary file, removed when it goes out of scope.
class TempFile {
public:
    TempFile() {
        const char* dir = std::getenv("TMPDIR");
        // mkstemp replaces the trailing six X's in place, so the name must end with them; an unset
        // or empty TMPDIR falls back to /tmp.
        path_ = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/runXXXXXX";
        fd_ = mkstemp(path_.data());
        if (fd_ < 0) throw std::runtime_error("cannot create a temporary file in " + path_);
    }
    ~TempFile() {
        close(fd_);
        unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

// write may accept only part of the text, so the loop resumes at the offset reached; an
// interrupted write is retried.
void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("cannot write the standard input file");
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

Result run(const std::string& path, const std::vector<std::string>& args, const std::string& input,
           double timeoutSeconds) {
    TempFile in, out, err;
    writeAll(in.fd(), input);
    // The child shares this file offset through dup2, so without the rewind it would read at the
    // end and see no input.
    lseek(in.fd(), 0, SEEK_SET);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(in.fd(), STDIN_FILENO);
        dup2(out.fd(), STDOUT_FILENO);
        dup2(err.fd(), STDERR_FILENO);
        // In a sanitizer build a finding aborts the program, so no test mistakes it for an exit status.
        setenv("ASAN_OPTIONS", "abort_on_error=1", 0);
        setenv("UBSAN_OPTIONS", "halt_on_error=1:abort_on_error=1:print_stacktrace=1", 0);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails; the result then shows status 127.
        _exit(127);
    }

    Result result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int wstatus = 0;
    // The pause doubles while below 5 ms: 50, 100, … 3200, 6400 microseconds, then stays at 6400.
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        const pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaping the killed child fills wstatus, so the result carries signal SIGKILL and
            // status stays -1.
            waitpid(pid, &wstatus, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(5)) pause *= 2;
    }
    if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
    result.out = readFile(out.path());
    result.err = readFile(err.path());
    return result;
}

}  // namespace support
