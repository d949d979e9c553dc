/*
 * Builds the code-and-name pairs that drop-downs offer. The lists that take a store are read
 * afresh on each call and returned by value, through a helper that takes every row of a range or
 * one that keeps only companies of a type. The rest are fixed lists, made on first use and shared
 * by reference. The decoders look up some of these too, so a change of wording here shows there as
 * well.
 */
#include "library/lists.h"

namespace qv {
namespace {

template <class R> Choices choicesOf(Store& store, const Range<R>& range, auto code, auto name)
{
    Choices choices;
    store.each(range.reading(code, name), [&](const R& row) { choices.push_back({row.*code, row.*name}); });
    return choices;
}

Choices companiesOfType(Store& store, const char* type)
{
    Choices choices;
    // The type is read because the test in the loop needs it, though it does not become part of
    // the choice.
    store.each(QrnNm::byKey().reading(&QrnNm::name, &QrnNm::compType), [&](const QrnNm& company) {
        if (company.compType == type || company.compType == "B")
            choices.push_back({company.nameRef, company.name});
    });
    return choices;
}

} // namespace

Choices customers(Store& store)
{
    return companiesOfType(store, "C");
}

Choices suppliers(Store& store)
{
    return companiesOfType(store, "S");
}

Choices brands(Store& store)
{
    return choicesOf(store, QrnPj::byKey(), &QrnPj::projectNo, &QrnPj::projTitle);
}

Choices currencies(Store& store)
{
    return choicesOf(store, QrnCurr::byKey(), &QrnCurr::code, &QrnCurr::descrip);
}

Choices codeList(Store& store, const Designator& list)
{
    return choicesOf(store, QrnPm::byKey(list), &QrnPm::code, &QrnPm::descrip);
}

const Choices& companyTypes()
{
    static const Choices types{{"C", "Customer"}, {"S", "Supplier"}, {"B", "Both"}};
    return types;
}

const Choices& jobStatuses()
{
    static const Choices statuses{
        {"P", "Pending"}, {"C", "Completed"}, {"D", "Delivered"}, {"I", "Invoiced"}, {"S", "Stopped"}};
    return statuses;
}

const Choices& itemStatuses()
{
    static const Choices statuses{{"P", "Pending"}, {"C", "Completed"}, {"I", "Invoiced"}, {"S", "Stopped"}};
    return statuses;
}

const Choices& jobCarriageTerms()
{
    static const Choices terms{{"N", "None"}, {"A", "At Cost"}, {"T", "To Be Confirmed"}};
    return terms;
}

} // namespace qv
