// The three stamps of a job item's operation, and what their buttons are called.
#pragma once

#include "database/tables.h"

namespace qv {

// One kind of stamp, as pointers to its time and date fields in QrnRout plus the words for its
// buttons. It holds nothing of an operation itself, so the constants below serve operations
// through the same methods.
struct OperationStamp {
    struct Words {
        const char* toSet;
        const char* whenSet;
        const char* name;
    };

    Text<5> QrnRout::*time;
    Date QrnRout::*date;
    Words inHouse;
    Words boughtIn;

    // The time alone decides: a date without a time counts as not stamped, and calling set with a
    // blank time leaves the stamp off.
    bool isOn(const QrnRout& operation) const { return !(operation.*time).isBlank(); }
    void set(QrnRout& operation, Date day, const Text<5>& at) const
    {
        operation.*date = day;
        operation.*time = at;
    }
    void clear(QrnRout& operation) const { set(operation, {}, {}); }

    // For startStamp an in-house operation reads "Started Now..." and then "Started!", a bought-in
    // one "Confirm Now..." and then "Confirmed!".
    const Words& wordsFor(const QrnRout& operation) const { return operation.extSupply ? boughtIn : inHouse; }
    QString caption(const QrnRout& operation) const
    {
        return isOn(operation) ? wordsFor(operation).whenSet : wordsFor(operation).toSet;
    }
    // workshopStamp on a bought-in operation gives "Clear Ordered".
    QString clearCaption(const QrnRout& operation, const QString& verb = "Clear") const
    {
        return verb + " " + wordsFor(operation).name;
    }
};

inline constexpr OperationStamp workshopStamp{&QrnRout::wshopTime,
                                              &QrnRout::wshopDate,
                                              {"With Workshop Now...", "With Workshop!", "Workshop"},
                                              {"Ordered Now...", "Ordered!", "Ordered"}};
inline constexpr OperationStamp startStamp{&QrnRout::startTime,
                                           &QrnRout::startDate,
                                           {"Started Now...", "Started!", "Started"},
                                           {"Confirm Now...", "Confirmed!", "Confirmed"}};
inline constexpr OperationStamp completionStamp{&QrnRout::complTime,
                                                &QrnRout::complDate,
                                                {"Completed Now...", "Completed!", "Completed"},
                                                {"Received Now...", "Received!", "Received"}};

} // namespace qv
