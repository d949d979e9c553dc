// Saying where in which layout file something is wrong.
#pragma once

#include "platform/values/refusal.h"

namespace qv::banded {

struct Place {
    QString file;
    QString path;

    Place operator/(const QString& key) const { return {file, path.isEmpty() ? key : path + " > " + key}; }
    /// The members of a list are counted from 1.
    Place operator/(qsizetype index) const { return *this / QString::number(index + 1); }
};

class Fault : public Refusal {
public:
    Fault(const Place& place, const QString& what)
        : Refusal(QString("The layout %1 cannot be printed.\n%2")
                      .arg(place.file, place.path.isEmpty() ? what : "At " + place.path + ": " + what))
    {
    }
};

/// Does the work, and gives the place to any refusal that has none yet.
auto at(const Place& place, const auto& work)
{
    try {
        return work();
    } catch (const Fault&) {
        throw;
    } catch (const Refusal& refusal) {
        throw Fault(place, refusal.message());
    }
}

} // namespace qv::banded
