/*
 * Builds half a second of 16-bit mono noise as a WAV file in memory, header first, since every
 * length is known beforehand.
 */
#include "shell/support/whoosh.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>
#include <numbers>
#include <random>

namespace qv {

QByteArray whoosh()
{
    constexpr quint32 samplesPerSecond = 22050;
    constexpr quint32 samples = samplesPerSecond / 2;
    constexpr quint16 sampleSize = 2;
    constexpr quint16 uncompressed = 1, channels = 1;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The bytes that follow this field: 36 of headers and 11025 * 2 of samples, 22086 in all.
    out << 36 + samples * sampleSize;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << uncompressed << channels << samplesPerSecond << samplesPerSecond * sampleSize << sampleSize
        << quint16(8 * sampleSize);
    out.writeRawData("data", 4);
    out << samples * sampleSize;

    // Seeded by default, so each call gives the same bytes.
    std::minstd_rand noise;
    double level = 0;
    for (quint32 sample = 0; sample < samples; ++sample) {
        const double swell = std::pow(std::sin(std::numbers::pi * sample / samples), 2);
        // Moves level part of the way to a random value between -1 and 1. The share grows from
        // 0.02 to 0.27 with the swell, which lets higher tones through. Level stays within 1, so
        // 24000 times it fits 16 bits.
        level += (2.0 * noise() / noise.max() - 1 - level) * (0.02 + 0.25 * swell);
        out << qint16(24000 * swell * level);
    }
    return file;
}

} // namespace qv
