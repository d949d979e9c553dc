/*
 * Finds the brand that stands for a workshop and sets up the first rows of a new one. Creation
 * checks the code, builds the main record from the template's brands, then does its inserts inside
 * one store.write() call. The main record is marked as default, the mark that workshopRecord()
 * looks for first.
 */
#include "library/workshop_record.h"

#include "library/lookups/parameters.h"
#include "library/settings.h"

#include <QRegularExpression>

namespace qv {
namespace {

void addOwnCompany(Store& store, const Text<80>& title)
{
    if (store.any(QrnNm::byKey(ownCompany)))
        return;
    QrnNm company;
    company.nameRef = ownCompany;
    company.name = title;
    store.insert(company);
}

void addFirstSettings(Store& store)
{
    const Settings settings = loadSettings(store);
    saveSetting(store, &Settings::backupWarning, settings.backupWarning);
    saveSetting(store, &Settings::dateFormat, settings.dateFormat);
}

} // namespace

std::optional<QrnPj> workshopRecord(Store& store)
{
    const auto coded = QrnPj::byKey().where(&QrnPj::projectNo, Is::NotEqual, "");
    const auto marked = store.first(coded.where(&QrnPj::default_, true));
    return marked ? marked : store.first(coded);
}

Text<10> workshopCode(const QString& typed)
{
    static const QRegularExpression awkward(R"([ &/\\+.])");
    // Trailing blanks go first, or they would turn into underscores: "ab 1/2 " gives "AB_1_2".
    return trimRight(typed).toUpper().replace(awkward, "_");
}

QrnPj createWorkshopRecord(Store& store, const Text<10>& code, const Text<80>& title, std::vector<QrnPj> templateBrands)
{
    if (code.isBlank())
        throw Refusal("WorkShop Must Be Entered", "Error");
    std::ranges::stable_sort(templateBrands, {}, &QrnPj::projectNo);
    // The brand with the lowest code lends its other fields to the new record: brands B and A with
    // the new code X give X, made from A, and an unmarked B.
    QrnPj record = templateBrands.empty() ? QrnPj() : templateBrands.front();
    record.projectNo = code;
    record.projTitle = title;
    record.default_ = true;

    return store.write([&] {
        if (store.any(QrnPj::byKey(code)))
            throw Refusal("WorkShop Already Exists", "Error");
        record = store.insert(record);
        for (QrnPj& brand : templateBrands | std::views::drop(1)) {
            brand.default_ = false;
            // The new record already holds this code.
            if (brand.projectNo != code)
                store.insert(brand);
        }
        addOwnCompany(store, title);
        addFirstSettings(store);
        return record;
    });
}

} // namespace qv
