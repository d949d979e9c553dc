// Another workstation: a real process, which can be killed.
#pragma once

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace qv {

/// SQLite's locks do not survive a fork, so the test must have no store open when it starts one.
class ChildProcess {
public:
    /// The work may call `reached` for the test to wait on.
    explicit ChildProcess(const std::function<void(const std::function<void()>& reached)>& work)
    {
        if (pipe(pipe_) != 0 || (id_ = fork()) < 0)
            std::abort();
        if (id_ > 0) {
            close(pipe_[1]);
            return;
        }
        try {
            work([this] { std::ignore = write(pipe_[1], "", 1); });
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    ~ChildProcess()
    {
        kill();
        close(pipe_[0]);
    }
    ChildProcess(const ChildProcess&) = delete;

    /// False when the work has ended without getting there.
    bool hasReached()
    {
        char signal;
        return read(pipe_[0], &signal, 1) == 1;
    }

    /// Waits for the end, and says whether the work was done without an exception.
    bool succeeds()
    {
        int status = -1;
        waitpid(std::exchange(id_, 0), &status, 0);
        return status == 0;
    }

    void kill()
    {
        if (id_ > 0 && ::kill(id_, SIGKILL) == 0)
            succeeds();
    }

private:
    int pipe_[2];
    pid_t id_ = 0;
};

} // namespace qv
