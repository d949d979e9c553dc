// Salted digests, so that a password or pass code can be checked without being kept.
#pragma once

#include <QString>

namespace qv {

/// A new random salt and the Argon2id digest of the secret under it, in hexadecimal with a colon between.
QString saltedDigest(const QString& secret);
/// False as well when `stored` is empty or damaged.
bool digestMatches(const QString& stored, const QString& secret);

} // namespace qv
