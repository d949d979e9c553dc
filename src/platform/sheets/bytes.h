// Building little-endian binary structures.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <QtEndian>

namespace qv {

// Calls append at the end and return the object, so a structure is written as one chain in the
// order of its fields.
class Bytes {
public:
    // The values go in from left to right, each cut to its low bits: u16(0x12345) stores the bytes
    // 45 23.
    Bytes& u8(auto... values) { return (put(quint8(values)), ..., *this); }
    Bytes& u16(auto... values) { return (put(quint16(values)), ..., *this); }
    Bytes& u32(auto... values) { return (put(quint32(values)), ..., *this); }
    Bytes& f64(double value) { return put(value); }
    Bytes& utf16(QStringView text)
    {
        for (const QChar letter : text)
            put(quint16(letter.unicode()));
        return *this;
    }
    /// Characters below U+0100 only, a byte each.
    Bytes& latin1(QStringView text) { return add(text.toLatin1()); }
    Bytes& add(const QByteArray& more)
    {
        data_ += more;
        return *this;
    }
    // The length counts from the start of the buffer, so it serves as the offset of the next
    // field. Nothing is added when the buffer is already that long.
    Bytes& fillTo(qsizetype length, char fill = 0) { return add(QByteArray(length - size(), fill)); }

    qsizetype size() const { return data_.size(); }
    const QByteArray& data() const { return data_; }

private:
    template <class T> Bytes& put(T value)
    {
        char stored[sizeof value];
        qToLittleEndian(value, stored);
        data_.append(stored, sizeof stored);
        return *this;
    }

    QByteArray data_;
};

} // namespace qv
