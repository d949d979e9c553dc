// Renamings of files that go with a transaction, and are taken back when it fails.
#pragma once

#include <QString>
#include <vector>

namespace qv {

/// Make one before the transaction, and keep() it after. Otherwise its end puts every file back.
class FileMoves {
public:
    FileMoves() = default;
    FileMoves(const FileMoves&) = delete;
    ~FileMoves();

    /// Refuses rather than replace a file.
    void move(const QString& from, const QString& to);
    void keep() { done_.clear(); }

private:
    struct Move {
        QString from;
        QString to;
    };
    std::vector<Move> done_;
};

} // namespace qv
