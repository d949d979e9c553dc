// What a drop-down offers: codes, each with its name.
#pragma once

#include <QString>
#include <vector>

namespace qv {

struct Choice {
    QString code;
    QString name;

    bool operator==(const Choice&) const = default;
};

using Choices = std::vector<Choice>;

} // namespace qv
