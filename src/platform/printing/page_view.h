// A document's pages on screen, one under another.
#pragma once

#include "platform/printing/document.h"

#include <QAbstractScrollArea>
#include <functional>

namespace qv {

/// Only the pages in sight are painted. The document must outlive the view.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(const PrintedDocument& document);

    const PrintedDocument& document() const { return document_; }
    /// Counted from 1.
    int page() const { return page_; }
    void goToPage(int page);

    int zoomPercent() const { return qRound(zoom_ * 100); }
    /// By that many steps in, or out when negative.
    void zoomBy(int steps);
    void fitPage();
    void fitWidth();

    /// Told when the page or the zoom has changed.
    std::function<void()> onChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setZoom(double zoom);
    QSize sheetSize(double zoom) const;
    int pitch() const;
    void setPage(int page);

    const PrintedDocument& document_;
    double zoom_ = 1;
    int page_ = 1;
};

} // namespace qv
