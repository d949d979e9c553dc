// Standard zip archives. Every failure is a Refusal.
#pragma once

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

struct zip;

namespace qv {

/// Each file goes in under its bare name. An old archive is replaced only by a complete new one.
void createZip(const QString& archive, const QStringList& files);

/// Replaces or adds the files at those paths, and keeps the others as they are. All or nothing.
void changeZip(const QString& archive, const QHash<QString, QByteArray>& files);

class ZipReader {
public:
    struct Entry {
        QString name; ///< without any folders, so that it cannot lead out of the one extracted into
        qint64 size = 0;
        quint64 index = 0;
        QString path; ///< as the archive has it
    };

    explicit ZipReader(const QString& archive);

    /// The files, in the archive's order.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The first of that name, whatever its letter case.
    const Entry* find(const QString& name) const;
    /// Gives the file's path. Nothing is left of an entry that is damaged, or larger than it claims.
    QString extract(const Entry& entry, const QString& folder) const;
    QByteArray read(const Entry& entry) const;

private:
    std::shared_ptr<zip> archive_;
    std::vector<Entry> entries_;
};

} // namespace qv
