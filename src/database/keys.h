// The kinds of number and key that the workshop's tables share.
#pragma once

#include "platform/store/table.h"

#include <array>

namespace qv {

using Quantity = Number<8, 2>; ///< also hours and days
using Money = Number<12, 2>;
using LargeQuantity = Number<12, 2>;
using Percentage = Number<6, 2>;
using SmallInteger = Number<3, 0>;
using StandardRate = Number<8, 2>;
using ExchangeRate = Number<7, 3>;
using ParameterAmount = Number<14, 2>;
using ParameterInteger = Number<10, 0>;
using AccountsMoney = Number<11, 2>;
using AccountsRate = Number<8, 4>;

using CompanyRef = Text<8>;
using JobPrefix = Text<3>;

/// The workshop itself, which is the customer of work made for stock.
inline const CompanyRef ownCompany = "________";

/// The number of a job, quotation, order, note, invoice or report: right-aligned in 8 characters.
/// Constructing one takes the text as it is stored; of() and typed() align it.
struct DocumentNo : Text<8> {
    using Text::Text;

    /// Refuses more than eight digits.
    static DocumentNo of(qint64 number);
    static DocumentNo typed(const QString& text);
    /// 0 when blank.
    qint64 number() const;
    /// A blank number is followed by 1.
    DocumentNo next() const { return of(number() + 1); }
};

/// The number of an item, line or operation: "001" to "999".
struct ItemNo : Text<3> {
    using Text::Text;

    /// Refuses more than three digits.
    static ItemNo of(qint64 number);
    /// Zero-filled, unless it is blank.
    static ItemNo typed(const QString& text);
    int number() const;
    ItemNo next() const { return of(number() + 1); }
};

/// "  1", "  2"...: how identifiers and the lines of a timesheet are numbered. Refuses more than three digits.
Text<3> runningNo(int number);
/// " 01" to " 09", "010"...: how the serial numbers on a delivery or invoice line are numbered.
Text<3> lineSerialNo(int number);

struct JobKey {
    JobPrefix prefix;
    DocumentNo jobNo;

    std::array<Value, 2> parts() const { return {prefix, jobNo}; }
    /// The work order number: job 12 of prefix AB is "AB12".
    QString shown() const { return prefix.trimmed() + jobNo.trimmed(); }
    bool isBlank() const { return prefix.isBlank() && jobNo.isBlank(); }
    auto operator<=>(const JobKey&) const = default;
};

struct ItemKey {
    JobKey job;
    ItemNo itemNo;

    std::array<Value, 3> parts() const { return {job.prefix, job.jobNo, itemNo}; }
    bool isBlank() const { return job.isBlank() && itemNo.isBlank(); }
    auto operator<=>(const ItemKey&) const = default;
};

/// A part number with its revision.
struct PartKey {
    Text<40> clientDrg;
    Text<2> revNo;

    std::array<Value, 2> parts() const { return {clientDrg, revNo}; }
};

/// The base of a record that names a job.
template <class R> struct JobRecord : Record {
    JobKey job() const { return {row().prefix, row().jobNo}; }
    void setJob(const JobKey& key)
    {
        row().prefix = key.prefix;
        row().jobNo = key.jobNo;
    }

protected:
    const R& row() const { return static_cast<const R&>(*this); }
    R& row() { return static_cast<R&>(*this); }
};

/// The base of a record that names a job item: in jobItem where it has that field, or else in itemNo.
template <class R> struct ItemRecord : JobRecord<R> {
    ItemKey item() const { return {this->job(), this->row().*itemField()}; }
    void setItem(const ItemKey& key)
    {
        this->setJob(key.job);
        this->row().*itemField() = key.itemNo;
    }

    static constexpr auto itemField()
    {
        if constexpr (requires { &R::jobItem; })
            return &R::jobItem;
        else
            return &R::itemNo;
    }
};

} // namespace qv
