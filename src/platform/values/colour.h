// A colour, for rules that choose one without knowing of any screen.
#pragma once

namespace qv {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

} // namespace qv
