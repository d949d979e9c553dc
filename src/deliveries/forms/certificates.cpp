// The certificate of conformity of a note or of one line, and the workshop's two narratives.
#include "deliveries/deliveries.h"
#include "deliveries/forms/note_forms.h"
#include "deliveries/note_printing.h"
#include "library/memo.h"
#include "library/output_buttons.h"

namespace qv {
namespace {

// Edits a copy of the QA manager and notes of its subject. `certify` receives the entered values
// and gives back the printout, so the form itself need not know which kind of certificate it is
// making.
class CertificateForm : public AppForm {
public:
    using Certify = std::function<Printout(const Certificate&)>;

    /// `subject` is a note or a line.
    CertificateForm(App& app, const QString& name, const auto& subject, const ItemNo& lineNo, Certify storing)
        : AppForm(app, name, "Modifying Certificate of Conformity"), despNo(subject.despNo),
          itemNo(lineNo), certificate{subject.qaManager, subject.cocNotes}, certify(std::move(storing))
    {
        Item::List buttons =
            outputButtons(*this, {output(Output::Preview), output(Output::Printer), output(Output::Pdf)}).children;
        buttons.push_back(quit());
        // The item number is blank for a whole note, and its field is then hidden.
        layOut(Fields{Row{display("Delivery Note No.", despNo), display("Item No.", itemNo).shown(!itemNo.isBlank())},
                      text("QA Manager", certificate.qaManager)},
               memo("Concessions applied / approved :", certificate.cocNotes).width(64).lines(8),
               Buttons(std::move(buttons)));
        focus(certificate.qaManager);
    }

private:
    // Preview, printer and PDF take the same path: the QA manager must be filled in, the user
    // confirms, then `certify` runs and its printout goes to `where`. A preview therefore runs
    // `certify` as well.
    Action output(Output where)
    {
        return [this, where] {
            require(certificate.qaManager, "You Must Complete the QA Manager");
            if (confirm("Save COC Details & Print"))
                print(app, where, certify(certificate));
        };
    }

    DocumentNo despNo;
    ItemNo itemNo;
    Certificate certificate;
    Certify certify;
};

// Asks up to two questions, and a No to either ends it. The first comes when the customer has
// `cocByItem` set, the second when a line of the note is already certified.
bool isBlanketWanted(Store& store, const QrnDesp& note, const QString& verb)
{
    const QString title = "Are You Sure?";
    const auto customer = store.get<QrnNm>(note.nameRef);
    if (customer.cocByItem &&
        !confirm(customer.name.trimmed() + " Usually requires a C.O.C. for each item." + crlf +
                     "Are you sure you want to " + verb + " a 'BLANKET' one for all items on this Delivery Note?",
                 title))
        return false;
    // A line with a QA manager counts as certified, since the form does not go on to certify
    // without one. One such line is enough, and its number appears in the question.
    const auto certified = store.first(QrnDitem::byKey(note.despNo).where(&QrnDitem::qaManager, Is::NotEqual, ""));
    return !certified ||
           confirm("There is already at least one C.O.C. on an Item on this delivery (Item No. :" +
                       certified->despItem + ")" + crlf + "Are you sure you want to create a 'BLANKET' one as well?",
                   title);
}

} // namespace

void blanketCertificate(App& app, const QrnDesp& note, const QString& verb)
{
    // The captured references stay valid, because run() returns before this function does.
    const auto certify = [&](const Certificate& entered) { return certifyNote(app.store(), note, entered); };
    if (isBlanketWanted(app.store(), note, verb))
        CertificateForm(app, "COCONFORM", note, {}, certify).run();
}

void lineCertificate(App& app, const QrnDitem& line)
{
    const auto certify = [&](const Certificate& entered) { return certifyLine(app.store(), line, entered); };
    CertificateForm(app, "COCONITEMFORM", line, line.despItem, certify).run();
}

void editCocNotes(App& app)
{
    AppForm form(app, "COCNOTES", "Modifying COC Narrative");
    // The memos edit this copy, so quitting leaves the stored narratives as they were.
    Settings edited = loadSettings(app.store());
    const auto box = [&](const QString& howMany, Memo& narrative) -> Control& {
        return form.memo("Narrative used when " + howMany + " concessions applied for/approved", narrative)
            .width(80)
            .lines(8);
    };
    const auto save = [&] {
        // Both narratives go through one write, trimmed, and the form closes after it.
        app.store().write([&] {
            for (const auto narrative : {&Settings::cocNotes, &Settings::cocConcessionNotes})
                app.changeSetting(narrative, memoTrim(edited.*narrative));
        });
        form.finish();
    };
    form.layOut(box("NO", edited.cocNotes), box("SOME", edited.cocConcessionNotes),
                Form::Buttons{form.primary("&Save COC Notes", save), form.quit()});
    form.run();
}

} // namespace qv
