// A second stack on the same thread, so that a test can go on while the program waits inside a modal form.
#pragma once

#include <functional>
#include <memory>
#include <ucontext.h>

namespace qv {

class Fiber {
public:
    explicit Fiber(std::function<void()> work);

    /// From outside: runs the work until it pauses or ends.
    void resume();
    /// From inside.
    void pause();
    bool hasEnded() const { return ended_; }

private:
    static constexpr size_t stackSize = 16 << 20;
    static void begin();

    std::function<void()> work_;
    std::unique_ptr<char[]> stack_{new char[stackSize]};
    ucontext_t inside_{};
    ucontext_t outside_{};
    const void* outerStack_ = nullptr;
    size_t outerSize_ = 0;
    bool ended_ = false;
};

} // namespace qv
