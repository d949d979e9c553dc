// Adding and editing a company, and changing its reference.
#include "companies/company_rules.h"
#include "companies/forms/company_forms.h"
#include "library/app_form.h"
#include "library/lists.h"

namespace qv {
namespace {

const char* const typeIsMissing = "You must specify whether this is a Customer, Supplier or Both";

// The part that adding and editing share. The controls are bound to the fields of `company`, a
// copy of the record given, so the user's changes stay in this dialog until the save button passes
// the copy on.
class CompanyDialog : public Dialog<QrnNm> {
protected:
    // Lays nothing out. A derived class must call layOutWith() from its own constructor, when
    // `company` exists for its reference control to be bound to.
    CompanyDialog(App& app, const QString& name, const QString& title, const QrnNm& start)
        : Dialog(app, name, title), company(start)
    {
    }

    void layOutWith(Control& reference, Control& save)
    {
        // One tick box for each entry of supplierCategories(), bound to that category's flag in
        // the company.
        Item::List categories;
        for (const auto& category : supplierCategories())
            categories.push_back(tick(category.caption, company.*category.field));
        layOut(Row{Fields{reference, text("Name", company.name).upper().maxLength(30).width(40),
                          text("Description", company.desc).upper().maxLength(30),
                          choice("Customer / Supplier", company.compType, companyTypes())},
                   Tiles(3, categories)},
               Pages{Page("Address & Contacts", addresses(), contacts()), Page("Other Details", otherDetails())},
               Buttons{save, quit()});
    }

    QrnNm company;

private:
    Item addresses()
    {
        // Replaces whatever the delivery address held. It copies once, so later changes to the
        // invoice address do not follow.
        const auto copy = [this] { company.delAddress = company.invAddress; };
        return Column{Row{memo("Invoice Address", company.invAddress).lines(6),
                          memo("Delivery Address", company.delAddress).lines(6)},
                      Buttons{button("Copy Invoice Address to Delivery Address", copy)}};
    }

    Item contacts()
    {
        return Fields{Row{text("Telephone", company.tfNo), text("or", company.tfNo2)},
                      Row{text("Mobile No.", company.mobNo), text("or", company.mobNo2)},
                      text("Fax. No.", company.faxNo),
                      Row{text("Contact", company.contact), text("Position", company.contPos)},
                      text("E-Mail", company.email),
                      text("Stamp. Detail", company.stamping),
                      text("Contract Revw", company.contRevw)};
    }

    Item otherDetails()
    {
        // The control goes on using `field` after this call, so it has to be a member of `company`
        // and not a local value. The user may pick from the code list or type a code.
        const auto code = [this](const QString& caption, Text<2>& field, const Designator& list) -> Control& {
            return choice(caption, field, codeList(store(), list)).typable().upper();
        };
        // proposeCompany() sets "T", so a new company starts with "TBA".
        const Choices carriageTerms{{"E", "Extra at Cost"}, {"I", "Inclusive"}, {"T", "TBA"}};
        return Fields{code("QA Assessment", company.qa, designator::qaAssessments),
                      code("VAT Band", company.vat, designator::vatBands),
                      code("A/C Nominal Code", company.nominal, designator::nominalCodes),
                      choice("Carriage Terms", company.carriage, carriageTerms),
                      text("Prefix for Orders", company.prefix).upper(),
                      text("Sage Accounts Code", company.sageRef).upper(),
                      text("VAT Reg No.", company.vatNo).upper(),
                      choice("Currency", company.currency, currencies(store())).typable().upper().required()};
    }
};

// Starts from a proposal that still carries the model's reference. If the model is a stored
// company, the user has to change it, or addNewCompany() refuses it as already existing.
class AddComp : public CompanyDialog {
public:
    AddComp(App& app, const QrnNm& model)
        : CompanyDialog(app, "ADDCOMP", "Adding Customer / Supplier Details", proposeCompany(app.store(), model))
    {
        layOutWith(text("Ref. Code", company.nameRef).upper(), primary("&Save", [this] { save(); }));
    }

private:
    // A missing detail and a missing reference or type are both reported, one after the other.
    void save()
    {
        // Stops at the first missing detail, so with both addresses blank only the invoice address
        // is reported. The result is kept, not acted on at once, so that the reference and the
        // type are still tested below.
        const bool detailsGiven = isGiven(company.name, "You Must Complete the Company Name") &&
                                  isGiven(company.invAddress, "You Must Complete the Invoice Address") &&
                                  isGiven(company.delAddress, "You Must Complete the Delivery Address") &&
                                  isGiven(company.stamping, "You Must Complete the Stamping Details");
        if (company.nameRef.isBlank())
            refuse("Company Ref. Must Be Entered", "Error");
        if (company.compType.isBlank())
            refuse(typeIsMissing);
        // The dialog closes with the row that addNewCompany() returns. A duplicate reference is
        // refused inside that call, before finish() is reached.
        if (detailsGiven)
            finish(addNewCompany(store(), company));
    }

    // Warns and answers false instead of refusing, because a refusal would end save() before its
    // remaining tests. The focus goes to the field that needs filling in.
    bool isGiven(const auto& field, const QString& message)
    {
        if (!isBlank(field))
            return true;
        warn(message);
        focus(field);
        return false;
    }
};

// The reference is only displayed here, as changing it means changing other tables too, which is
// the work of ModiComp. Unlike AddComp, this dialog does not insist on a name, addresses or
// stamping details.
class EditComp : public CompanyDialog {
public:
    EditComp(App& app, const QrnNm& original)
        : CompanyDialog(app, "EDITCOMP", "Modifying Customer / Supplier Details", original)
    {
        // `original` is captured by value because the button is pressed long after the constructor
        // has returned. saveCompany() needs it unchanged, to compare the stored row with what was
        // read before the editing.
        layOutWith(display("Ref. Code", company.nameRef), primary("&Save Changes", [this, original] {
                       // The company whose reference is ownCompany may be saved without a type;
                       // for the others a type is required.
                       if (company.nameRef != ownCompany)
                           require(company.compType, typeIsMissing);
                       saveCompany(store(), original, company);
                       finish(company);
                   }));
    }
};

class ModiComp : public AppForm {
public:
    // The new reference starts as the old one, for the user to alter. Pressing the button without
    // altering it is refused by checkNewReference().
    ModiComp(App& app, const CompanyRef& reference)
        : AppForm(app, "MODICOMP", "Changing Company Reference"), oldRef(reference), newRef(reference)
    {
        layOut(heading("Changing Company Reference"),
               Fields{text("New Company Ref.", newRef).upper(), display("Old Company Ref.", oldRef)},
               Buttons{primary("&Change Company Reference", [this] { change(); }), quit()});
    }

private:
    void change()
    {
        // Checked before the question, so that the user is not asked to confirm a change that
        // cannot be made. renameCompany() checks once more within its write.
        checkNewReference(store(), oldRef, newRef);
        if (!confirm("Change Company Ref.", "Confirm"))
            return;
        renameCompany(app, oldRef, newRef);
        // Reached only after the rename has gone through. The record that the caller passed in
        // still has the old reference, and the program ends before it can be used again.
        warn("Sorry, but you must exit " + systemName + " now and reload", "Sorry");
        endProgram();
    }

    CompanyRef oldRef;
    CompanyRef newRef;
};

} // namespace

std::optional<QrnNm> addComp(App& app, const QrnNm& model)
{
    return AddComp(app, model).run();
}

// Nothing is handed back and `company` is not altered, so a caller that goes on showing the record
// has to read it again.
void editComp(App& app, const QrnNm& company)
{
    EditComp(app, company).run();
}

void modiComp(App& app, const QrnNm& company)
{
    ModiComp(app, company.nameRef).run();
}

} // namespace qv
