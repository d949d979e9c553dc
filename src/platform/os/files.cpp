// Paths and files, whatever their separators and letter case.
#include "platform/os/files.h"

#include "platform/values/refusal.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <filesystem>

namespace qv {
namespace {

#ifdef Q_OS_WIN
constexpr auto diskCase = Qt::CaseInsensitive;
#else
constexpr auto diskCase = Qt::CaseSensitive;
#endif

constexpr qint64 copyBlockSize = 1 << 20;

Refusal unableTo(const char* action, const QString& path, const QString& reason)
{
    return Refusal(QString("Unable to %1 %2\n%3").arg(action, nativePath(path), reason).trimmed());
}

std::filesystem::path standardPath(const QString& path)
{
    return path.toStdU16String();
}

QString spellingIn(const QString& folder, const QString& name)
{
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (QDirIterator entries(folder.isEmpty() ? "." : folder, everything); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.fileName();
    }
    return name;
}

QString resolved(const QString& path)
{
    const QString absolute = QFileInfo(located(path)).absoluteFilePath();
    std::error_code failure;
    const auto real = std::filesystem::weakly_canonical(standardPath(absolute), failure);
    return asFolder(QDir::cleanPath(failure ? absolute : QString::fromStdU16String(real.generic_u16string())));
}

/// A name that the user gave keeps its letters; the folders above it are found whatever theirs.
QString placeOf(const QString& folder, NamedBy namedBy)
{
    const QString portable = portablePath(folder);
    const QString above = folderAbove(portable);
    if (namedBy == NamedBy::Program || above.size() >= portable.size())
        return located(portable);
    return located(above) + portable.mid(above.size());
}

void openToRead(QFile& file)
{
    if (!file.open(QFile::ReadOnly))
        throw unableTo("read", file.fileName(), file.errorString());
}

void requireWritten(bool succeeded, const QSaveFile& file)
{
    if (!succeeded)
        throw unableTo("write", file.fileName(), file.errorString());
}

} // namespace

QString portablePath(const QString& path)
{
    return path.trimmed().replace('\\', '/');
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(portablePath(path));
}

QString asFolder(const QString& path)
{
    const QString folder = portablePath(path);
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

QString folderOf(const QString& path)
{
    const QString portable = portablePath(path);
    const int driveLength = portable.indexOf(':') == 1 ? 2 : 0;
    return portable.left(std::max<qsizetype>(portable.lastIndexOf('/') + 1, driveLength));
}

QString folderAbove(const QString& path)
{
    const QString portable = portablePath(path);
    return folderOf(portable.endsWith('/') ? portable.chopped(1) : portable);
}

QString nameOf(const QString& path)
{
    return portablePath(path).section('/', -1, -1, QString::SectionSkipEmpty);
}

QString encodedForFileName(const QString& text)
{
    QString encoded;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|%").contains(c))
            encoded += QString::asprintf("%%%02X", c.unicode());
        else
            encoded += c;
    }
    return encoded;
}

QString located(const QString& path)
{
    const QString portable = portablePath(path);
    if (QFileInfo::exists(portable))
        return portable;
    const QString above = folderAbove(portable);
    if (above.size() >= portable.size())
        return portable;
    const QString folder = located(above);
    const QString rest = portable.mid(above.size());
    if (QFileInfo::exists(folder + rest))
        return folder + rest;
    return rest.endsWith('/') ? folder + spellingIn(folder, rest.chopped(1)) + '/' : folder + spellingIn(folder, rest);
}

QString fileIn(const QString& folder, const QString& name)
{
    return located(asFolder(folder) + name);
}

bool fileExists(const QString& path)
{
    return QFileInfo(located(path)).isFile();
}

bool folderExists(const QString& path, NamedBy namedBy)
{
    return QFileInfo(placeOf(path, namedBy)).isDir();
}

QStringList filesMatching(const QString& folder, const QString& pattern)
{
    if (!folderExists(folder))
        return {};
    const QString place = located(asFolder(folder));
    const QString literalBrackets = QString(pattern).replace("[", "[[]");
    QStringList paths = QDir(place).entryList({literalBrackets}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString& path : paths)
        path.prepend(place);
    return paths;
}

QString freePath(const QString& path)
{
    const QString wanted = located(path);
    const auto dot = wanted.lastIndexOf('.');
    const auto stemLength = dot > wanted.lastIndexOf('/') ? dot : wanted.size();
    QString free = wanted;
    for (int number = 2; QFileInfo::exists(located(free)); ++number)
        free = QString(wanted).insert(stemLength, QString(" (%1)").arg(number));
    return free;
}

bool isSamePlace(const QString& a, const QString& b)
{
    return resolved(a).compare(resolved(b), diskCase) == 0;
}

bool isInside(const QString& path, const QString& folder)
{
    return resolved(path).startsWith(resolved(folder), diskCase);
}

QByteArray readFile(const QString& path)
{
    QFile file(located(path));
    openToRead(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw unableTo("read", path, file.errorString());
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(located(path));
    requireWritten(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit(),
                   file);
}

void copyFile(const QString& source, const QString& destination)
{
    QFile from(located(source));
    openToRead(from);
    if (const QString folder = folderOf(destination); !folder.isEmpty())
        makeFolder(folder);
    QSaveFile to(located(destination));
    requireWritten(to.open(QFile::WriteOnly), to);
    for (QByteArray block; !(block = from.read(copyBlockSize)).isEmpty();)
        requireWritten(to.write(block) == block.size(), to);
    if (from.error() != QFile::NoError)
        throw unableTo("read", source, from.errorString());
    requireWritten(to.flush() && to.commit(), to);
}

void replaceFile(const QString& source, const QString& destination)
{
    std::error_code failure;
    std::filesystem::rename(standardPath(located(source)), standardPath(located(destination)), failure);
    if (failure)
        throw unableTo("replace", destination, QString::fromLocal8Bit(failure.message().c_str()));
}

void eraseFile(const QString& path)
{
    QFile file(located(path));
    if (file.exists() && !file.remove())
        throw unableTo("erase", path, file.errorString());
}

void eraseFolder(const QString& folder)
{
    if (folderExists(folder) && !QDir(located(folder)).removeRecursively())
        throw unableTo("erase", folder, {});
}

void moveFolder(const QString& source, const QString& destination)
{
    replaceFile(QDir::cleanPath(source), QDir::cleanPath(destination));
}

QString makeFolder(const QString& folder, NamedBy namedBy)
{
    const QString place = placeOf(asFolder(folder), namedBy);
    if (place.isEmpty() || !QDir().mkpath(place))
        throw unableTo("make the folder", folder, {});
    return place;
}

} // namespace qv
