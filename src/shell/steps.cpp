/*
 * Runs a step and turns a Refusal thrown by it into a value, which attempt drops and attemptAloud
 * shows as a warning. Exceptions of other types pass through to the caller.
 */
#include "shell/steps.h"

#include "platform/forms/prompts.h"
#include "platform/values/refusal.h"

namespace qv {
namespace {

std::optional<Refusal> refusalOf(const std::function<void()>& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal;
    }
}

} // namespace

void attempt(const std::function<void()>& step)
{
    refusalOf(step);
}

void attemptAloud(const std::function<void()>& step)
{
    if (const auto refusal = refusalOf(step))
        warn(refusal->message(), refusal->title());
}

} // namespace qv
