// The preview window.
#pragma once

#include "platform/printing/document.h"

#include <functional>

namespace qv {

/// Returns when the user closes it. It has a Print button only when `print` is given.
void showPreview(const PrintedDocument& document, const QString& title, const std::function<void()>& print = {});

} // namespace qv
