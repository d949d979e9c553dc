// The register of customers and suppliers, and the picker that looks like it.
#include "attachments/attachments.h"
#include "companies/companies.h"
#include "companies/company_rules.h"
#include "companies/forms/company_forms.h"
#include "library/colours.h"
#include "library/dialogs.h"
#include "library/forms/administrator_prompt.h"
#include "library/lookups.h"

namespace qv {
namespace {

/// What the two have in common: the list, finding by reference, and the current company's details.
class CompanyList : public Picker<QrnNm> {
protected:
    // The list runs in key order, which the find box depends on: it jumps to the first key with
    // the typed beginning.
    CompanyList(App& app, const QString& name, const CompanyRef& start) : Picker(app, name, "Customers & Suppliers")
    {
        rows.over(store(), QrnNm::byKey());
        rows.column("Ref.", &QrnNm::nameRef);
        rows.column("Name", &QrnNm::name).width(34);
        rows.column("Description", &QrnNm::desc).width(22);
        rows.colouredBy(compColour);
        rows.captioned([] { return "&Grid"; });
        rows.goTo(store().find<QrnNm>(start));
        keepCursorIn(rows);
    }

    Control& findBox()
    {
        // Each change of the text moves the list, so typing "AB" goes first to the first reference
        // with A and then to the first with AB. The box is upper case because it is compared with
        // stored references.
        return text("&Find", wanted).upper().onChange([this] {
            rows.goTo(store().first(QrnNm::byKey().beginningWith(wanted)));
        });
    }

    // The two forms differ in how they word the company's type, so that wording is passed in. The
    // boxes themselves read whichever row the list is on.
    Item contactDetails(std::function<QString(const QrnNm&)> describeType)
    {
        const auto detail = [this](const QString& caption, auto member, int width) -> Control& {
            return display(caption, rows.shows(member)).width(width);
        };
        // An empty list has no row to describe, so the heading falls back to a fixed text before
        // row() is called.
        const auto type = [this, describeType] { return rows.isEmpty() ? "Comp Type" : describeType(rows.row()); };
        return Fields{heading(type),
                      Row{detail("Ref.", &QrnNm::nameRef, 11), detail({}, &QrnNm::name, 30).named("Name")},
                      detail("Contact", &QrnNm::contact, 30),
                      detail("Position", &QrnNm::contPos, 30),
                      Row{detail("Telephone", &QrnNm::tfNo, 19), detail("or", &QrnNm::tfNo2, 19)},
                      Row{detail("Mobile Tel. No.", &QrnNm::mobNo, 19), detail("or", &QrnNm::mobNo2, 19)},
                      detail("Fax No.", &QrnNm::faxNo, 19),
                      detail("E-Mail", &QrnNm::email, 30)};
    }

    Control& address(const QString& caption, Memo QrnNm::*member)
    {
        return display(caption, rows.shows(member)).width(26).lines(6);
    }

private:
    CompanyRef wanted;
};

class CompanyPicker : public CompanyList {
public:
    CompanyPicker(App& app, const CompanyRef& start) : CompanyList(app, "COMPANYPICKER", start)
    {
        layOut(Row{rows.width(92),
                   Column{contactDetails([](const QrnNm& company) { return getCompType(company.compType); }),
                          Row{address("Invoice Address", &QrnNm::invAddress),
                              address("Delivery Address", &QrnNm::delAddress)}}},
               Buttons{findBox(), Stretch(), selectButton("&Select Company"), quit()});
    }
};

// Adds editing to the shared list. The boxes for the Sage reference and the VAT bands are not
// bound to the list: onRow fills them from the current company, and their own handlers store what
// is typed.
class CompanyRegister : public CompanyList {
public:
    CompanyRegister(App& app, const CompanyLinks& links, const CompanyRef& start) : CompanyList(app, "COMPANY", start)
    {
        addEditableColumns();
        // Runs as the list comes to a row. Both band boxes start with that company's band, so
        // normally just the second has to be typed over, and anything typed there is lost on
        // moving to another row.
        rows.onRow([this](const QrnNm& company) {
            shown = company;
            sageRef = company.sageRef;
            fromBand = toBand = company.vat;
        });
        // Picking nothing leaves the text in the box as it was. The button is enabled only when
        // `links.pickSageRef` is set, because calling an empty std::function would throw.
        const auto pickAccount = [this, links] {
            sageRef = links.pickSageRef(sageRef).value_or(sageRef);
            linkToAccounts(store(), shown, sageRef);
            focus(sageRef);
        };

        fillScreen();
        layOut(rows,
               Row{contactDetails(typeLine),
                   Column{Row{copyableAddress("Invoice Address", &QrnNm::invAddress),
                              copyableAddress("Delivery Address", &QrnNm::delAddress)},
                          Row{text("&Sage Ref:", sageRef).upper().onLeave([this] {
                                  // Stores against `shown` and not the list's current row, so the
                                  // reference goes to the company whose details filled the box
                                  // even if the list has moved on.
                                  linkToAccounts(store(), shown, sageRef);
                              }),
                              pictureButton("search", "Find Sage Ref.", pickAccount).enabled(bool(links.pickSageRef)),
                              Stretch(), text("Change ALL Default VAT Bands From", fromBand).upper(),
                              text("To", toBand).upper(), button("Do It!", [this] { changeBands(); })}}},
               Buttons{findBox(), Stretch(), primary("&Add", [this] { rows.goTo(addComp(this->app, rows.row())); }),
                       button("&Edit", rows.forCurrent([this](auto& company) { editComp(this->app, company); })),
                       button("&Delete", rows.forCurrent([this](auto& company) { remove(company); })),
                       button("&Change Ref. Code", rows.forCurrent([this](auto& company) { rename(company); })),
                       attachmentsButton(*this, rows, "&Attachments"),
                       pictureButton("print", "Print", [this] { prnComp(this->app, rows.row()); }), quit()});
    }

private:
    // These columns are edited in the list itself, apart from the currency, which is for reading
    // only.
    void addEditableColumns()
    {
        // The ink and the typeface answer separate questions about the same reference:
        // sageColour() gives the colour, while sageFont() decides bold and italic together.
        rows.column("SageRef", &QrnNm::sageRef).editable().upper().plain().lookBy([this](const QrnNm& company) {
            const bool unknown = sageFont(store(), company.sageRef);
            return Look{.ink = sageColour(store(), company.sageRef), .bold = unknown, .italic = unknown};
        });
        rows.column("Ind. COC", &QrnNm::cocByItem).editable();
        // Pairs each heading with the yes/no field behind it, and the order here is the order of
        // the columns. The print form takes its ticks from supplierCategories(), so a category
        // added here does not appear there by itself.
        const std::pair<const char*, bool QrnNm::*> categories[] = {
            {"Vnd.1", &QrnNm::vendor},        {"Sub-Contractor", &QrnNm::subCon}, {"Consumables", &QrnNm::consum},
            {"Office/Admin", &QrnNm::office}, {"Vnd.2", &QrnNm::vendor2},         {"Raw Matl", &QrnNm::rawMatl},
            {"Manufact", &QrnNm::manufact},   {"Maint", &QrnNm::maint},           {"Tooling", &QrnNm::tooling},
            {"Transport", &QrnNm::transport}};
        for (const auto& [heading, field] : categories)
            rows.column(heading, field).editable().plain();
        rows.column("Currency", &QrnNm::currency);
    }

    // The name goes on the first line with the address below it, ready to paste as a whole. The
    // register closes once the text has been copied.
    Item copyableAddress(const QString& caption, Memo QrnNm::*member)
    {
        const auto copy = [this, member](const QrnNm& company) {
            app.desktop.copyText(company.name + crlf + company.*member);
            close();
        };
        return Column{address(caption, member), Buttons{button("Copy to Clipboard", rows.forCurrent(copy))}};
    }

    // The workshop's own record is the customer of stock work, so it must stay. No else follows
    // the check: the method relies on refuse() not returning.
    void remove(const QrnNm& company)
    {
        if (company.nameRef == ownCompany)
            refuse("Unable to delete WorkShop Address", "This Item Relates To The Current WorkShop");
        if (confirm("Delete Company", "Delete"))
            store().erase(company);
    }

    // The own company's reference is a fixed constant that other code compares with, so it is
    // turned away before the form opens. As in remove(), refuse() must not return.
    void rename(const QrnNm& company)
    {
        if (company.nameRef == ownCompany)
            refuse("The WorkShop code can only be changed from the Utilities Menu", "Error");
        modiComp(app, company);
    }

    // Changes every company that has the first band, not just the one on show, hence both a
    // confirmation and a password.
    void changeBands()
    {
        // The bands are copied before the first prompt because the boxes are refilled whenever the
        // list changes row. The pair that was confirmed is then the pair that is changed.
        const Text<2> from = fromBand;
        const Text<2> to = toBand;
        // The password is asked for only after the confirmation, and a no to either leaves the
        // store alone. Padding keeps both characters of a band visible, so a one-letter band A is
        // shown as [A ].
        if (confirm("Change the Default VAT Band of ALL Companies from [" + from.padded() + "] to [" + to.padded() +
                    "]") &&
            askAdministratorPassword(app)) {
            changeVatBands(store(), from, to);
            rows.goToFirst();
        }
    }

    QrnNm shown; ///< the company that the boxes were filled from
    // What the Sage box holds. It reaches the store through linkToAccounts(), when the box is left
    // or an account is picked.
    Text<8> sageRef;
    Text<2> fromBand;
    Text<2> toBand;
};

} // namespace

void showCompanies(App& app, const CompanyLinks& links, const CompanyRef& start)
{
    CompanyRegister(app, links, start).run();
}

std::optional<QrnNm> pickCompany(App& app, const CompanyRef& start)
{
    return CompanyPicker(app, start).run();
}

} // namespace qv
