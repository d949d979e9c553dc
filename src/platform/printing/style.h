// The words that say how a part of a layout looks, and the inks of the house style.
#pragma once

#include "platform/printing/document.h"

#include <optional>

namespace qv::banded {

namespace ink {
constexpr Rgb text{0, 0, 0};
constexpr Rgb accent{28, 58, 94};
constexpr Rgb muted{92, 101, 112};
constexpr Rgb alert{176, 32, 32};
constexpr Rgb border{150, 161, 175};
constexpr Rgb hairline{208, 214, 222};
constexpr Rgb shade{232, 237, 244};
} // namespace ink

enum class Align { Left, Centre, Right };

/// What a text takes over from whatever encloses it.
struct Lettering {
    Font font;
    Rgb colour = ink::text;
    Align align = Align::Left;
    bool fit = false;
};

struct Style {
    std::optional<int> size;
    std::optional<Rgb> colour;
    std::optional<Align> align;
    double width = 0; ///< 0 for a share of what is left
    double share = 1;
    double height = 0; ///< the least
    bool bold = false;
    bool plain = false;
    bool italic = false;
    bool mono = false;
    bool fit = false;
    bool box = false;
    bool shade = false;
    bool ruled = false;
    bool overlined = false;
    bool middle = false;
    bool bottom = false;
    bool tight = false;
    bool grid = false;
    bool optional = false;
    bool total = false;

    /// Takes in words such as "bold right 40". An unknown one is refused.
    void add(const QString& words);
    Lettering over(Lettering outer) const;
    bool isFramed() const { return box || shade || ruled || overlined; }
};

} // namespace qv::banded
