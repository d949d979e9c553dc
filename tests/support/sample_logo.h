// A picture file for tests that choose a logo.
#pragma once

#include <QImage>
#include <QPainter>

namespace qv {

/// In the format that the path's extension names. Gives the path.
inline QString writeSampleLogo(const QString& path)
{
    QImage logo(240, 80, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QPainter(&logo).fillRect(20, 20, 40, 40, Qt::white);
    logo.save(path);
    return path;
}

} // namespace qv
