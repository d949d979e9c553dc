// Paths and files. A path may come with either separator; every path given back has "/", and a folder ends with one.
// What changes the disk throws a Refusal when it fails, and leaves what was there whole.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace qv {

// Paths, as text.

/// With "/" for every separator, and without outer blanks.
QString portablePath(const QString& path);
/// As the user's system writes it, for showing and for other programs.
QString nativePath(const QString& path);
/// Ending with a separator; the empty text stays empty.
QString asFolder(const QString& path);
/// Up to and including the last separator; empty for a bare name.
QString folderOf(const QString& path);
/// The folder that holds this file or folder.
QString folderAbove(const QString& path);
/// The last name in the path of a file or folder.
QString nameOf(const QString& path);
/// Makes a stored value safe as part of a file name: / \ : * ? " < > | % and control characters become %XX.
QString encodedForFileName(const QString& text);

// Looking.

/// Whose name a folder bears. Ours are found whatever their letter case. A folder that the user names is made and
/// found by its own name as spelt, so that it is never taken for another in other letters; the folders above it are
/// found as ever.
enum class NamedBy { Program, User };

/// The path as it is spelt on disk, whatever its letter case; the part that does not exist yet stays as given.
QString located(const QString& path);
/// Where the file of that name is in the folder, whatever its letter case, or where it would be made.
QString fileIn(const QString& folder, const QString& name);
/// Both take the name literally, whatever its letter case.
bool fileExists(const QString& path);
bool folderExists(const QString& path, NamedBy namedBy = NamedBy::Program);
/// The paths of the folder's ordinary files that match a pattern with * and ?, whatever their case, in name order.
QStringList filesMatching(const QString& folder, const QString& pattern);
/// The path itself when nothing is there; otherwise with " (2)", " (3)"... before its extension.
QString freePath(const QString& path);
/// Both compare after resolving links, "." and "..". The paths need not exist.
bool isSamePlace(const QString& a, const QString& b);
/// Also true for the folder itself.
bool isInside(const QString& path, const QString& folder);

// Reading and changing.

QByteArray readFile(const QString& path);
/// Writes a new file and renames it over the old one. The folder must exist.
void writeFile(const QString& path, const QByteArray& bytes);
/// Makes the destination's folder when it is missing, and replaces the destination as writeFile does.
void copyFile(const QString& source, const QString& destination);
/// Renames a finished file over another of the same volume, in one step.
void replaceFile(const QString& source, const QString& destination);
/// A file that is not there is no failure.
void eraseFile(const QString& path);
/// With all that it holds. A folder that is not there is no failure.
void eraseFolder(const QString& folder);
/// In one step, within its volume.
void moveFolder(const QString& source, const QString& destination);
/// With the folders above it. Gives the folder as it is spelt on disk.
QString makeFolder(const QString& folder, NamedBy namedBy = NamedBy::Program);

} // namespace qv
