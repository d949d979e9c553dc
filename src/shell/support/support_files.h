// The files that the program carries within itself and puts where they are needed. None is worth stopping for.
#pragma once

#include "platform/os/places.h"
#include "platform/store/store.h"

namespace qv {

// clang-format off
#define WORDS_FIELDS(F) \
    F(Text<30>, word)
#define WORDS_TAGS(T) \
    T(byText, ("TEXT"), &R::word) \
    T(bySound, ("SOUND"), {&R::word, TagPart::Soundex})
// clang-format on

/// A spell-checking word list.
struct Words : Record {
    DECLARE_TABLE(Words, WORDS_FIELDS, WORDS_TAGS)
};

QString fontsFolder(const Places& places);
/// The updater, and those others of the program folder that are missing.
void writeSupportFiles(const Places& places);
/// For this run. False when the font still cannot be used.
bool registerBarcodeFont(const Places& places);
/// The word lists and folders that every workshop has, where they are missing.
void furnishWorkshop(const QString& folder);

} // namespace qv
