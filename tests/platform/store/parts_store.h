// A store with one table that has every kind of field and tag.
#pragma once

#include "platform/store/store.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace qv {

using Price = Number<6, 2>;

// clang-format off
#define PARTS_FIELDS(F) \
    F(Text<3>, bin) \
    F(Text<12>, name, .widened = 3, .formerWidth = 6) \
    F(Price, price) \
    F(Date, due) \
    F(bool, default_) \
    F(Memo, notes, .widened = 2, .formerWidth = 10) \
    F(Picture, photo) \
    F(Text<5>, done, .since = 2)
// In byOpen a blank done gives the key Y, so byOpen("Y", "B") finds the rows of bin B that are not
// done.
#define PARTS_TAGS(T) \
    T(byBin, ("PARTS1"), &R::bin, &R::name) \
    T(newestFirst, ("PARTS2", 0, true), &R::due) \
    T(bySound, ("PARTS3"), {&R::name, TagPart::Soundex}) \
    T(byOpen, ("PARTS4", 2), {&R::done, TagPart::YesWhenBlank}, &R::bin, &R::name)
// clang-format on

struct Part : Record {
    DECLARE_TABLE(Part, PARTS_FIELDS, PARTS_TAGS)
};

// Several test files include this header, so the definitions have to be inline.
inline DEFINE_TABLE(Part, "PARTS", PARTS_FIELDS, PARTS_TAGS)

    class PartsStore : public testing::Test {
protected:
    // The order of these members matters: each initialiser uses the one before it, and the store
    // is destroyed before its folder.
    ScratchFolder folder;
    const QString path = folder / "PARTS.DBF";
    Store store = Store::freeTable<Part>(path);
};

} // namespace qv
