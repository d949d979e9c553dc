// Steps that the run goes on without when they are refused.
#pragma once

#include <functional>

namespace qv {

/// In silence.
void attempt(const std::function<void()>& step);
/// After warning of the refusal.
void attemptAloud(const std::function<void()>& step);

} // namespace qv
