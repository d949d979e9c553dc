// Pages that have been laid out: everything is placed, and painting them reads nothing more.
#pragma once

#include "platform/values/colour.h"

#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QImage;

namespace qv::banded {

/// Every length on a page is in dots, tenths of a point.
constexpr double dotsPerInch = 720;

constexpr double mm(double millimetres)
{
    return millimetres * dotsPerInch / 25.4;
}

struct Font {
    int size = 90;
    bool bold = false;
    bool italic = false;
    bool mono = false;

    auto operator<=>(const Font&) const = default;
};

struct Mark {
    enum Shape { Text, Fill, Outline, Line, Bar, Image };

    Shape shape = Text;
    QRectF area;
    Rgb colour;
    QString text; ///< one line
    Font font;
    std::shared_ptr<const QImage> image;
};

using Marks = std::vector<Mark>;

} // namespace qv::banded

namespace qv {

struct PrintedDocument {
    QString layout;
    bool landscape = false;
    std::vector<banded::Marks> pages;

    int pageCount() const { return int(pages.size()); }
    /// A4, in dots.
    QSizeF pageSize() const
    {
        const QSizeF upright(banded::mm(210), banded::mm(297));
        return landscape ? upright.transposed() : upright;
    }
};

} // namespace qv
