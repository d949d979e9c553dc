// BILLNOTES: the notes that go on every invoice, and on every commercial invoice.
#include "invoicing/invoicing.h"
#include "library/app_form.h"
#include "library/memo.h"

namespace qv {

void editInvoiceNotes(App& app)
{
    // The memos edit this copy, so quitting leaves the stored settings as they were.
    Settings edited = loadSettings(app.store());
    Form form("BILLNOTES", "Modifying Invoice Notes");
    const auto box = [&](const QString& caption, Memo& notes) -> Control& {
        return form.memo(caption, notes).monospaced().width(80).lines(9);
    };
    const auto save = [&] {
        // Both notes are saved in one transaction, so one cannot be stored without the other. Each
        // is trimmed on its way to the store, and the form closes only after the write has
        // succeeded.
        app.store().write([&] {
            for (const auto notes : {&Settings::invoiceNotes, &Settings::commercialInvoiceNotes})
                app.changeSetting(notes, memoTrim(edited.*notes));
        });
        form.finish();
    };
    form.layOut(box("Invoice Notes", edited.invoiceNotes),
                box("Commercial Invoice Notes", edited.commercialInvoiceNotes),
                Form::Buttons{form.primary("&Save Invoice Notes", save), form.quit()});
    form.run();
}

} // namespace qv
