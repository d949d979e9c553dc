/*
 * Makes and checks salted Argon2id digests with libsodium. Making one draws a fresh salt and
 * stores it beside the digest; checking reads that salt back, digests the offered secret under it
 * and compares the two results.
 */
#include "library/digest.h"

#include <QStringList>
#include <sodium.h>
#include <stdexcept>

namespace qv {
namespace {

// Stored digests depend on these three, so they can never change.
constexpr int digestSize = 32;
constexpr int passes = 2;
constexpr size_t memory = 19 * 1024 * 1024;

unsigned char* bytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

// sodium_init() may be called repeatedly, and gives 1 when the library is already running, so only
// a negative result is a failure.
void startSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptographic library cannot start");
}

QByteArray digestOf(const QString& secret, QByteArray salt)
{
    const QByteArray text = secret.toUtf8();
    QByteArray digest(digestSize, 0);
    if (crypto_pwhash(bytesOf(digest), digestSize, text.data(), text.size(), bytesOf(salt), passes, memory,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    return digest;
}

} // namespace

QString saltedDigest(const QString& secret)
{
    startSodium();
    QByteArray salt(crypto_pwhash_SALTBYTES, 0);
    randombytes_buf(salt.data(), salt.size());
    return salt.toHex() + ':' + digestOf(secret, salt).toHex();
}

bool digestMatches(const QString& stored, const QString& secret)
{
    const auto salt = QByteArray::fromHex(stored.section(':', 0, 0).toLatin1());
    const auto digest = QByteArray::fromHex(stored.section(':', 1).toLatin1());
    // The sizes are checked before hashing, because crypto_pwhash reads a full salt whatever the
    // array holds. Empty text decodes to no bytes and ends here.
    if (salt.size() != crypto_pwhash_SALTBYTES || digest.size() != digestSize)
        return false;
    startSodium();
    // sodium_memcmp takes the same time wherever the bytes differ, unlike an ordinary comparison.
    return sodium_memcmp(digest.data(), digestOf(secret, salt).constData(), digestSize) == 0;
}

} // namespace qv
