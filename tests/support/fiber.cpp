/*
 * Runs work on a stack of its own, swapping between it and the caller's. resume() leaves the fiber
 * in a shared pointer, since begin() takes no arguments. Each switch is announced to
 * AddressSanitizer beforehand and completed after landing. When the work returns, uc_link leads
 * back into the waiting resume().
 */
#include "support/fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
static void __sanitizer_start_switch_fiber(void**, const void*, size_t) {}
static void __sanitizer_finish_switch_fiber(void*, const void**, size_t*) {}
#endif

namespace qv {
namespace {

Fiber* resumed = nullptr;

} // namespace

Fiber::Fiber(std::function<void()> work) : work_(std::move(work))
{
    getcontext(&inside_);
    inside_.uc_stack = {stack_.get(), 0, stackSize};
    inside_.uc_link = &outside_;
    makecontext(&inside_, begin, 0);
}

void Fiber::begin()
{
    Fiber& self = *resumed;
    __sanitizer_finish_switch_fiber(nullptr, &self.outerStack_, &self.outerSize_);
    self.work_();
    self.ended_ = true;
    // Null instead of a place for the frames tells the sanitizer that this stack is finished for
    // good.
    __sanitizer_start_switch_fiber(nullptr, self.outerStack_, self.outerSize_);
}

void Fiber::resume()
{
    void* frames = nullptr;
    resumed = this;
    __sanitizer_start_switch_fiber(&frames, stack_.get(), stackSize);
    swapcontext(&outside_, &inside_);
    __sanitizer_finish_switch_fiber(frames, nullptr, nullptr);
}

void Fiber::pause()
{
    void* frames = nullptr;
    __sanitizer_start_switch_fiber(&frames, outerStack_, outerSize_);
    swapcontext(&inside_, &outside_);
    __sanitizer_finish_switch_fiber(frames, &outerStack_, &outerSize_);
}

} // namespace qv
