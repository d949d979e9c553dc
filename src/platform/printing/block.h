// A stretch of marks of known height that has not yet been given a page.
#pragma once

#include "platform/printing/style.h"

namespace qv::banded {

struct Block {
    Marks marks;
    double height = 0;
    double gapAbove = 0; ///< the room it wants from its neighbours; two gaps that meet count once
    double gapBelow = 0;

    bool isEmpty() const { return height <= 0; }
    void add(Mark::Shape shape, const QRectF& area, Rgb colour) { marks.push_back({shape, area, colour}); }
    /// Puts another block's marks with its corner there, growing to hold it.
    void put(Block other, double x, double y);
    /// Puts it underneath.
    void append(Block other);
    /// Takes off and returns as much of the top as fits in `room`, cutting through no line of text.
    Block takeTop(double room);
};

/// Nothing when the text is blank.
Block textBlock(const QString& text, const Lettering& lettering, double width);
/// Scaled to fit with its proportions kept.
Block imageBlock(const std::shared_ptr<const QImage>& image, Align align, const QSizeF& room);
/// Nothing when Code 39 cannot hold the text.
Block barcodeBlock(const QString& text, Align align, const QSizeF& room);

} // namespace qv::banded
