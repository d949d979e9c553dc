// Zip archives, through libzip.
#include "platform/os/zip.h"

#include "platform/os/files.h"
#include "platform/values/refusal.h"

#include <QBuffer>
#include <QSaveFile>
#include <QStorageInfo>
#include <zip.h>

namespace qv {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr qint64 blockSize = 1 << 18;
constexpr int compressionLevel = 6; // the library's own choice, 9, is several times slower for little gain

// Null when the archive cannot be opened. The deleter discards instead of closing, so leaving a
// function early, as by a Refusal, writes nothing to the disk.
Archive openArchive(const QString& path, int flags)
{
    return {zip_open(located(path).toUtf8(), flags, nullptr), zip_discard};
}

bool add(zip_t* archive, const QString& file)
{
    // libzip reads the file only when the archive is closed, so it must stay in place until then.
    zip_source_t* source = zip_source_file(archive, located(file).toUtf8(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, nameOf(file).toUtf8(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive owns the source once it has been added; after a failure it is still ours to
    // free.
    if (index < 0)
        zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compressionLevel) == 0;
}

// Whether the name can be used as it stands: "50%.txt" is tested as "50.txt" and passes, while
// "a:b.txt" would be changed by the encoding and fails.
bool isPlainName(const QString& name)
{
    const QString checked = QString(name).remove('%'); // harmless, though the encoding would change it
    return name != "." && name != ".." && encodedForFileName(checked) == checked;
}

bool unpack(zip_t* archive, const ZipReader::Entry& entry, QIODevice& to)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> from(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!from)
        return false;
    QByteArray block(blockSize, Qt::Uninitialized);
    // Counts down from the size that the archive claims, which the data must match exactly. A
    // claim of 300000 with full reads goes 300000, 37856, 0, and then the empty read succeeds.
    for (qint64 left = entry.size;;) {
        // The checksum is tested by the read that meets the end.
        const qint64 length = zip_fread(from.get(), block.data(), block.size());
        if (length == 0)
            return left == 0;
        // An excess is noticed before it is written, so the target never receives more than the
        // claimed size.
        if (length < 0 || length > left || to.write(block.constData(), length) != length)
            return false;
        left -= length;
    }
}

} // namespace

void createZip(const QString& archive, const QStringList& files)
{
    const QString failure = "Unable to create " + nativePath(archive);
    Archive made = openArchive(archive, ZIP_CREATE | ZIP_TRUNCATE);
    // libzip writes no archive without entries but removes the file instead, so an empty list is
    // refused before an old archive could be lost that way.
    if (!made || files.isEmpty())
        throw Refusal(failure);
    const bool added = std::ranges::all_of(files, [&](const QString& file) { return add(made.get(), file); });
    // Closing does the real work: it writes a temporary file and renames it over the archive. When
    // it fails the handle stays open, so its message can be read and the deleter still has
    // something to discard.
    if (!added || zip_close(made.get()) != 0)
        throw Refusal(failure + '\n' + zip_strerror(made.get()));
    std::ignore = made.release(); // closing has freed it
}

void changeZip(const QString& archive, const QHash<QString, QByteArray>& files)
{
    const QString failure = "Unable to save " + nativePath(archive);
    Archive changed = openArchive(archive, 0);
    if (!changed)
        throw Refusal(failure);
    for (const auto& [path, bytes] : files.asKeyValueRange()) {
        // The bytes are not copied. They are read on closing, so the hash must live and stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(changed.get(), bytes.constData(), bytes.size(), 0);
        // Whatever its letter case, so that no second entry arises that differs only in that. A
        // replaced entry keeps the spelling it had in the archive.
        const zip_int64_t index = zip_name_locate(changed.get(), path.toUtf8(), ZIP_FL_NOCASE);
        if (!source || (index < 0 ? zip_file_add(changed.get(), path.toUtf8(), source, ZIP_FL_ENC_UTF_8)
                                  : zip_file_replace(changed.get(), index, source, 0)) < 0) {
            zip_source_free(source);
            throw Refusal(failure);
        }
    }
    if (zip_close(changed.get()) != 0)
        throw Refusal(failure + '\n' + zip_strerror(changed.get()));
    std::ignore = changed.release();
}

ZipReader::ZipReader(const QString& archive) : archive_(openArchive(archive, ZIP_RDONLY))
{
    const Refusal unreadable("Unable to open ZIP file");
    if (!archive_)
        throw unreadable;
    const quint64 count = zip_get_num_entries(archive_.get(), 0);
    for (quint64 index = 0; index < count; ++index) {
        zip_stat_t found;
        // libzip's size is unsigned; one too large for qint64 turns negative and makes the whole
        // archive unreadable.
        if (zip_stat_index(archive_.get(), index, 0, &found) != 0 || qint64(found.size) < 0)
            throw unreadable;
        // Takes what follows the last separator: "a/b.txt" gives "b.txt", and a folder entry such
        // as "a/" gives nothing and is left out. Positions in entries_ may therefore differ from
        // the archive's, which is why index is kept.
        if (const QString name = portablePath(found.name).section('/', -1); !name.isEmpty())
            entries_.push_back({name, qint64(found.size), index, found.name});
    }
}

const ZipReader::Entry* ZipReader::find(const QString& name) const
{
    const auto found = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.name.compare(name, Qt::CaseInsensitive) == 0; });
    // Points into entries_, so it holds only as long as the reader.
    return found == entries_.end() ? nullptr : &*found;
}

QString ZipReader::extract(const Entry& entry, const QString& folder) const
{
    // QSaveFile writes beside the destination and renames on commit, so a failure on the way
    // leaves an earlier file of that name untouched.
    QSaveFile file(fileIn(folder, entry.name));
    const QStorageInfo volume(located(folder));
    // A volume that Qt cannot identify counts as having room; the writing itself then decides.
    const bool hasRoom = !volume.isValid() || entry.size <= volume.bytesAvailable();
    // The order matters: the name and the room are tested before open() creates anything, and
    // commit() comes only after the entry has been unpacked in full.
    if (!isPlainName(entry.name) || !hasRoom || !file.open(QFile::WriteOnly) || !unpack(archive_.get(), entry, file) ||
        !file.flush() || !file.commit())
        throw Refusal("Problem Unzipping File");
    return file.fileName();
}

QByteArray ZipReader::read(const Entry& entry) const
{
    QBuffer bytes;
    if (!bytes.open(QBuffer::WriteOnly) || !unpack(archive_.get(), entry, bytes))
        throw Refusal("Problem Unzipping File");
    return bytes.data();
}

} // namespace qv
