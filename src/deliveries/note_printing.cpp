/*
 * Builds the pages of a delivery note and of its certificates from the stored note and lines. All
 * go through one helper, which takes the rows from the lines and the other values from the note.
 * The copies are printed here, one run after another, whereas the certificates are first stored
 * and then handed back for the caller to print.
 */
#include "deliveries/note_printing.h"

#include "library/lookups.h"

namespace qv {
namespace {

Printout printoutOf(Store& store, const QString& layout, const QString& name, const QrnDesp& note,
                    const std::vector<QrnDitem>& lines)
{
    return {.layout = layout,
            .rows = rowsOf(lines),
            .values = valuesOf(note, {{"BRAND", getBrandByJobNo(store, note.job())}}),
            .name = name + ' ' + note.despNo.trimmed()};
}

// Serves both notes and lines, since both have these two fields. It returns the row as updated, so
// that the pages show what was stored.
template <class R> R certified(Store& store, const R& row, const Certificate& certificate)
{
    return store.update(row, [&](R& edited) {
        edited.qaManager = certificate.qaManager;
        edited.cocNotes = certificate.cocNotes;
    });
}

} // namespace

void printCopies(App& app, Output where, const QrnDesp& note)
{
    Store& store = app.store();
    auto copies = store.rows(QrnPm::byKey(designator::deliveryCopies));
    // One blank row stands in for an empty list, so that the loop still runs once.
    if (copies.empty())
        copies.emplace_back();
    const Printout plain =
        printoutOf(store, "PRNDESP", "Delivery Note", note, store.rows(QrnDitem::byKey(note.despNo)));
    for (int count = 0; const QrnPm& copy : copies) {
        // Each copy starts again from `plain`, so the names do not pile up: note 1234 gives
        // "Delivery Note 1234 copy 1", then "Delivery Note 1234 copy 2".
        Printout printout = plain;
        printout.values["DESCRIP"] = copy.descrip;
        // Legends may be blank or alike, and each copy needs a PDF file of its own.
        if (copies.size() > 1)
            printout.name += " copy " + QString::number(++count);
        if (!print(app, where, printout))
            return;
    }
}

Printout certifyNote(Store& store, const QrnDesp& note, const Certificate& certificate)
{
    return printoutOf(store, "PRNCOC", "Certificate", certified(store, note, certificate),
                      store.rows(QrnDitem::byKey(note.despNo)));
}

Printout certifyLine(Store& store, const QrnDitem& line, const Certificate& certificate)
{
    return store.write([&] {
        const QrnDitem stored = certified(store, line, certificate);
        auto note = store.require<QrnDesp>(line.despNo);
        // A blank `qaManager` is what marks a note as having no certificate of its own. This must
        // be tested before the fields are overwritten below.
        if (getNoDespItems(store, note.despNo) == 1 && note.qaManager.isBlank())
            certified(store, note, certificate);

        // Changes only the copy in memory, so that the page shows this line's certificate even
        // where the stored note keeps a different one.
        note.qaManager = certificate.qaManager;
        note.cocNotes = certificate.cocNotes;
        Printout printout = printoutOf(store, "PRNCOCITEM", "Certificate", note, {stored});
        printout.name += '-' + stored.despItem;
        printout.values["DESPITEM"] = stored.despItem;
        return printout;
    });
}

} // namespace qv
