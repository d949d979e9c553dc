// After the header, the sectors hold in turn: the stream, the directory, the allocation table, and the list of the
// table's sectors for which the header has no room.
#include "platform/sheets/compound_file.h"

#include "platform/sheets/bytes.h"

namespace qv {
namespace {

constexpr int sectorShift = 9;
constexpr int sectorSize = 1 << sectorShift;
constexpr int miniSectorShift = 6;
// A link is a sector number of four bytes, so 128 fit in a sector.
constexpr int linksPerSector = sectorSize / 4;
constexpr int tableSectorsInHeader = 109;
constexpr int smallestOrdinaryStream = 4096;
constexpr int entrySize = 128;
constexpr int entryNameSize = 64;

// The names count up from 0xFFFFFFFC, which makes None 0xFFFFFFFF. Its bytes are all 0xFF, and
// allocationTable() relies on that when it fills with char(None).
enum Link : quint32 { ListSector = 0xFFFFFFFC, TableSector, EndOfChain, None };
enum EntryType { Unused = 0, Stream = 2, Root = 5 };

qint64 sectorsFor(qint64 items, int perSector)
{
    return (items + perSector - 1) / perSector;
}

struct Layout {
    explicit Layout(qsizetype streamSize) : streamSectors(sectorsFor(streamSize, sectorSize))
    {
        // The table also has to cover its own sectors and the list's.
        while (tableSectors * linksPerSector < firstListSector() + listSectors) {
            // One more table sector may call for another list sector, so both grow until the table
            // covers everything. With 8 stream sectors, 0 links are fewer than 9 sectors; one
            // table sector then gives 128 links for 10.
            ++tableSectors;
            // The last link of a list sector leads to the next one, which leaves 127 for table
            // sectors.
            listSectors = sectorsFor(std::max<qint64>(0, tableSectors - tableSectorsInHeader), linksPerSector - 1);
        }
    }

    qint64 directorySector() const { return streamSectors; }
    qint64 firstListSector() const { return streamSectors + 1 + tableSectors; }
    // Past the last table sector this gives None, so the callers can fill their unused slots by
    // simply counting on.
    quint32 tableSector(qint64 n) const { return n < tableSectors ? quint32(streamSectors + 1 + n) : None; }
    quint32 listSector(qint64 n) const { return n < listSectors ? quint32(firstListSector() + n) : EndOfChain; }

    qint64 streamSectors;
    qint64 tableSectors = 0;
    qint64 listSectors = 0;
};

QByteArray header(const Layout& layout)
{
    constexpr int minorVersion = 0x3E, majorVersion = 3, littleEndian = 0xFFFE;
    Bytes bytes;
    bytes.add(QByteArray::fromHex("D0CF11E0A1B11AE1")).fillTo(24);
    bytes.u16(minorVersion, majorVersion, littleEndian, sectorShift, miniSectorShift).fillTo(44);
    bytes.u32(layout.tableSectors, layout.directorySector(), 0, smallestOrdinaryStream);
    bytes.u32(EndOfChain, 0); // no table of small streams
    bytes.u32(layout.listSector(0), layout.listSectors);
    for (int n = 0; n < tableSectorsInHeader; ++n)
        bytes.u32(layout.tableSector(n));
    return bytes.data();
}

QByteArray entry(const QString& name, EntryType type, quint32 child, quint32 firstSector, qsizetype size)
{
    const bool isBlack = type != Unused;
    Bytes bytes;
    // The length is in bytes and includes the closing zero: 22 for the ten letters of "Root
    // Entry". A name may have at most 31 characters, or that zero no longer fits.
    bytes.utf16(name).fillTo(entryNameSize).u16(name.isEmpty() ? 0 : 2 * (name.size() + 1));
    bytes.u8(type, isBlack).u32(None, None, child);
    return bytes.fillTo(entrySize - 12).u32(firstSector, size, 0).data();
}

QByteArray directory(const QString& streamName, qsizetype streamSize)
{
    // Four entries of 128 bytes fill exactly the one sector that Layout allows for the directory.
    // The root's child, 1, is the position of the stream's entry.
    return entry("Root Entry", Root, 1, EndOfChain, 0) + entry(streamName, Stream, None, 0, streamSize) +
           entry({}, Unused, None, 0, 0).repeated(2);
}

QByteArray allocationTable(const Layout& layout)
{
    Bytes bytes;
    // A sector's link is the number of the sector after it. Eight stream sectors give 1 to 7, then
    // the end of the chain.
    for (qint64 next = 1; next < layout.streamSectors; ++next)
        bytes.u32(next);
    bytes.u32(EndOfChain, EndOfChain); // of the stream, and of the directory
    bytes.add(Bytes().u32(TableSector).data().repeated(layout.tableSectors));
    bytes.add(Bytes().u32(ListSector).data().repeated(layout.listSectors));
    return bytes.fillTo(layout.tableSectors * sectorSize, char(None)).data();
}

QByteArray furtherTableSectors(const Layout& layout)
{
    Bytes bytes;
    qint64 listed = tableSectorsInHeader;
    for (qint64 n = 0; n < layout.listSectors; ++n) {
        // Counting starts at 1 to leave the last slot free for the link to the next list sector.
        for (int slot = 1; slot < linksPerSector; ++slot)
            bytes.u32(layout.tableSector(listed++));
        bytes.u32(layout.listSector(n + 1));
    }
    return bytes.data();
}

} // namespace

QByteArray compoundFile(const QString& streamName, const QByteArrayList& stream)
{
    qsizetype size = 0;
    for (const QByteArray& piece : stream)
        size += piece.size();
    // A smaller stream would have to go into a second kind of storage.
    const Layout layout(std::max<qsizetype>(size, smallestOrdinaryStream));
    // The stream is padded to whole sectors, and the directory records the padded size: 5000 bytes
    // become 5120, of which the last 120 are zeros.
    const qsizetype filled = layout.streamSectors * sectorSize;
    QByteArrayList file{header(layout)};
    file << stream << QByteArray(filled - size, '\0') << directory(streamName, filled) << allocationTable(layout)
         << furtherTableSectors(layout);
    return file.join();
}

} // namespace qv
