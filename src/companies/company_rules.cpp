/*
 * Reads and changes company records through the store, and keeps the review date of the
 * approved-supplier list as a parameter. A new company starts as a proposal copied from a model,
 * is completed by the caller and is then inserted; an existing one is saved against the row it was
 * read as. Adding, saving and renaming each make their test and their change inside one write, so
 * the test concerns the same state that is changed. Renaming reaches furthest: it needs the
 * workshop to itself and covers other tables and attachment files as well.
 */
#include "companies/company_rules.h"

#include "attachments/attachments.h"
#include "library/lookups.h"
#include "library/review_date.h"
#include "platform/values/checks.h"

namespace qv {
namespace {

// The table is deduced from the member pointer, so a table that holds company references in two
// fields needs one call for each.
template <class R> void renameIn(Store& store, CompanyRef R::*field, const CompanyRef& from, const CompanyRef& to)
{
    store.updateAll(allOf<R>().where(field, from).reading(field), [&](R& row) { row.*field = to; });
}

} // namespace

const std::vector<SupplierCategory>& supplierCategories()
{
    using Filter = SupplierFilter;
    // Each row ties a caption to the company's own flag and to the filter's flag for it.
    // selectCompanies() and the dialogs' tick boxes both run through this table, so a category
    // added here reaches both.
    static const std::vector<SupplierCategory> categories{
        {"Vendor - Tier 1", &QrnNm::vendor, &Filter::vendor}, {"Vendor - Tier 2", &QrnNm::vendor2, &Filter::vendor2},
        {"Raw Material", &QrnNm::rawMatl, &Filter::rawMatl},  {"Manufacture", &QrnNm::manufact, &Filter::manufact},
        {"Maintenance", &QrnNm::maint, &Filter::maint},       {"Tooling", &QrnNm::tooling, &Filter::tooling},
        {"Transport", &QrnNm::transport, &Filter::transport}, {"Sub-Contractor", &QrnNm::subCon, &Filter::subCon},
        {"Consumables", &QrnNm::consum, &Filter::consum},     {"Office Supplies", &QrnNm::office, &Filter::office}};
    return categories;
}

QString typeLine(const QrnNm& company)
{
    // Only four of the categories have a letter, always in the order V, S, C, O. A company with
    // none of these four gets no brackets.
    const QString letters = QString(company.vendor ? "V" : "") + (company.subCon ? "S" : "") +
                            (company.consum ? "C" : "") + (company.office ? "O" : "");
    return getCompType(company.compType).trimmed() + (letters.isEmpty() ? "" : " (" + letters + ")");
}

std::vector<QrnNm> selectCompanies(Store& store, CompanyKind kind, const SupplierFilter& filter)
{
    auto companies = store.rows(QrnNm::byKey());
    std::erase_if(companies, [&](const QrnNm& company) {
        // Type "B" counts as both kinds, so it is kept for Customers and for Suppliers alike.
        const bool ofKind = kind == CompanyKind::Any || company.compType == "B" ||
                            company.compType == (kind == CompanyKind::Customers ? "C" : "S");
        const auto isWanted = [&](const SupplierCategory& it) { return filter.*it.wanted && company.*it.field; };
        // One match is enough: a filter for vendor and tooling keeps a company with either. With
        // dontCare off and no category wanted, nothing is kept.
        return !ofKind || !(filter.dontCare || std::ranges::any_of(supplierCategories(), isWanted));
    });
    return companies;
}

QrnNm proposeCompany(Store& store, const QrnNm& model)
{
    QrnNm company = model;
    company.qa = getDefault(store, designator::qaAssessments);
    company.vat = getDefault(store, designator::vatBands);
    company.nominal = getDefault(store, designator::nominalCodes);
    company.carriage = "T";
    // These belong to the model alone and are emptied, while whatever is not set here, such as the
    // addresses and the categories, is carried over.
    company.prefix = {};
    company.sageRef = {};
    company.vatNo = {};
    company.cocByItem = company.flag = false;
    return company;
}

QrnNm addNewCompany(Store& store, const QrnNm& company)
{
    return store.write([&] {
        if (store.find<QrnNm>(company.nameRef))
            refuseAt(company.nameRef, "Company Ref. Already Exists", "Error");
        return store.insert(company);
    });
}

void saveCompany(Store& store, const QrnNm& original, const QrnNm& edited)
{
    store.write([&] {
        const auto stored = store.reread(original);
        // A row that is still there under another reference is refused too, since it was renamed
        // after `original` was read.
        if (!stored || stored->nameRef != original.nameRef)
            refuse("Company Ref. Seems to have Vanished!", "Error");
        store.save(original, edited);
    });
}

void linkToAccounts(Store& store, const QrnNm& company, const Text<8>& sageRef)
{
    const auto account = sageRef.isBlank() ? std::nullopt : store.first(QrnSales::byKey(sageRef));
    const bool changed = sageRef != company.sageRef;
    // Nothing is done for a company not yet stored, nor when the reference is the same and there
    // is no name to fill in. A reference without a matching account is still stored.
    if (company.recNo == 0 || (!changed && !(account && company.name.isBlank())))
        return;
    store.update(company, [&](QrnNm& stored) {
        if (changed)
            stored.sageRef = sageRef;
        // The name is tested again on the stored row, which may have been given one since
        // `company` was read.
        if (account && stored.name.isBlank())
            stored.name = account->cusName;
    });
}

void changeVatBands(Store& store, const Text<2>& from, const Text<2>& to)
{
    store.updateAll(QrnNm::byKey().where(&QrnNm::vat, from), [&](QrnNm& company) { company.vat = to; });
}

void checkNewReference(Store& store, const CompanyRef& from, const CompanyRef& to)
{
    require(to, "A New Company Ref. Must Be Entered", "Error");
    // Tested before the search, which would otherwise find the company itself and report that the
    // reference already exists.
    if (to == from)
        refuseAt(to, "New Company Ref. Needs to be Different to the Old One", "Error");
    if (store.find<QrnNm>(to))
        refuseAt(to, "New Company Ref. Already Exists", "Error");
}

void renameCompany(App& app, const CompanyRef& from, const CompanyRef& to)
{
    const ExclusiveUse alone(app.workshop());
    Store& store = app.store();
    FileMoves moves;
    store.write([&] {
        // Repeated here although the dialog has checked already, because the reference may have
        // been taken while the user was confirming.
        checkNewReference(store, from, to);
        forEachTable([&]<class R>(const R&) {
            // Decided at compile time: each table with a field called nameRef is covered without
            // being listed. A company reference under any other name needs its own line below.
            if constexpr (requires { &R::nameRef; })
                renameIn(store, &R::nameRef, from, to);
        });
        renameIn(store, &QrnDesp::despTo, from, to);
        renameIn(store, &QrnBill::billTo, from, to);
        renameIn(store, &QrnNcr::supplier, from, to);
        renameIn(store, &QrnQitem::supplier, from, to);
        rekeyAttachments(app.workshop(), AttachmentOwner::company(from), AttachmentOwner::company(to), moves);
    });
    // Reached only when the whole write has succeeded. The file moves must not be kept if the
    // tables were not changed.
    moves.keep();
}

// Both go by the stored date format, which another workstation may have changed since this one opened the workshop.
Date approvalReviewDate(Store& store)
{
    // The text and the date format are taken in one read, so that they belong together. Text that
    // is not a date in that format gives an empty date.
    return store.read([&] {
        const QString stored = getParamText1ByRef(store, designator::qaForms, reviewDateCode);
        return Date::parse(stored, loadSettings(store).dateOrder()).value_or(Date());
    });
}

void setApprovalReviewDate(Store& store, Date date)
{
    changeParameter(store, designator::qaForms, reviewDateCode, [&](QrnPm& row) {
        // An empty date is stored as blanks around the slashes, ten characters long like a date
        // with a four-digit year.
        row.paramText1 = date.isEmpty() ? "  /  /    " : date.shown(loadSettings(store).dateOrder());
    });
}

} // namespace qv
