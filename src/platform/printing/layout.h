// A printed layout, read from its JSON file. docs/layouts.md describes the format.
#pragma once

#include <QString>
#include <memory>

namespace qv {

namespace banded {
struct Definition;
}

/// A file that is missing or faulty is a Refusal that names the file and the place.
class PrintLayout {
public:
    /// One of the program's own: "PRNORDER".
    static PrintLayout named(const QString& name);
    static PrintLayout fromFile(const QString& path);
    static PrintLayout fromJson(const QString& fileName, const QByteArray& json);

    const banded::Definition& definition() const { return *definition_; }

private:
    std::shared_ptr<const banded::Definition> definition_;
};

} // namespace qv
