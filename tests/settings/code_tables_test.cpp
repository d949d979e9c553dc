/*
 * Edits the workshop's code lists through their forms: VAT bands, QA assessments, nominal codes,
 * QA form numbers, delivery copies and brands. Apart from the brands, the lists share one table of
 * QrnPm rows, told apart by a designator, so several tests also check that work on one list leaves
 * another alone. Each test opens a form, edits through the grid or a dialog, and then compares the
 * screen with the stored rows.
 */
#include "settings/settings.h"
#include "support/form_test.h"
#include "support/sample_logo.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct CodeTables : FormTest {
    User& open(void (*form)(App&))
    {
        return user.opens([this, form] { form(app); });
    }
    // Reads the stored rows of one list in the order the store returns them, past whatever the
    // form is showing.
    std::vector<QString> codes(const Designator& list)
    {
        std::vector<QString> found;
        for (const QrnPm& row : store().rows(QrnPm::byKey(list)))
            found.push_back(row.code);
        return found;
    }
};

TEST_F(CodeTables, ANewBandStartsAsACopyButTakesNeitherTheDefaultNorTheTaxCode)
{
    addVatBand("A", 5);
    addVatBand("S", 20);
    // Input is filtered while typing: "1t1x" ends up as "T1", and "-175.555" as 17.55, without the
    // sign and the surplus digits.
    open(editVatRates).grid().select("S").click("Default").type("Sage", "1t1x").type("% Rate", "-175.555");
    // The dialog still holds the code S of the band it was copied from, so saving it unchanged is
    // refused.
    user.press("Add Code").in("ADDVCODE").press("Save New VAT Rate").sees("Sorry - Code Already exists", "Error");
    EXPECT_EQ(user.reads("Rate"), "17.55");
    user.type("Code", "r").press("Save New VAT Rate");
    EXPECT_EQ(user.grid().cell("Code"), "R");
    EXPECT_THAT(user.grid().column("Sage"), ElementsAre("", "", "T1"));
    EXPECT_THAT(user.grid().column("Default"), ElementsAre("No", "No", "Yes"));
}

TEST_F(CodeTables, AListHasAtMostOneDefaultAndDeletingMovesUp)
{
    // A default in a different list, there to show that clicking Default below clears marks only
    // within its own list.
    addCode(designator::vatBands, "S", "Standard", [](QrnPm& band) { band.default_ = true; });
    for (const char* code : {"A", "B", "C"})
        addCode(designator::qaAssessments, code, QString("Grade ") + code);
    auto grid = open(editQaAssessments).grid();
    grid.select("A").click("Default").select("B").click("Default");
    EXPECT_THAT(grid.column("Default"), ElementsAre("No", "Yes", "No"));
    EXPECT_THAT(user.press("Print").readsPreview(), AllOf(HasSubstr("Grade C"), Not(HasSubstr("Standard"))));
    // A second click on the default takes the mark away, so a list may have none.
    grid.select("B").click("Default");
    EXPECT_EQ(getDefault(store(), designator::qaAssessments), "");
    EXPECT_EQ(getDefault(store(), designator::vatBands), "S");

    // B is current, so deleting it moves up to A. Nothing stands above A, so the next deletion
    // lands on C.
    user.press("Delete");
    EXPECT_EQ(grid.cell("Code"), "A");
    user.press("Delete");
    EXPECT_EQ(grid.cell("Code"), "C");
    // An empty code is accepted here and sorts before the others.
    user.press("Add Code").in("ADDQCODE").type("Code", "").press("Save New QA Code");
    EXPECT_THAT(codes(designator::qaAssessments), ElementsAre("", "C"));
}

TEST_F(CodeTables, ANominalNumberIsChangedInItsDialog)
{
    // The list is still empty, so there is no row for the dialog to save to.
    open(editNominalCodes).press("Edit Code").press("Save Changes").sees("Code Seems to have Vanished").escape();
    // The letter is dropped and five digits are kept: "40x0019" becomes 40001.
    user.press("Add Code").type("Code", "SA").type("Description", "Sales").type("Nominal", "40x0019").press("Save");
    EXPECT_EQ(user.grid().click("Default").cell("Nominal"), "40001");
    EXPECT_FALSE(user.press("Edit Code").in("EDITNCODE").canUse("Code"));
    user.type("Nominal", "4100").press("Save Changes");
    EXPECT_EQ(getParamText1ByRef(store(), designator::nominalCodes, getDefault(store(), designator::nominalCodes)),
              "4100");
    EXPECT_THAT(user.press("Print").readsPreview(), HasSubstr("4100"));
}

TEST_F(CodeTables, QaFormsSeedThemselvesBesideTheReviewDate)
{
    // Row 00 holds the review date in the field where the other rows hold a form number. Seeding
    // must leave it as it is.
    addCode(designator::qaForms, "00", "", [](QrnPm& row) { row.paramText1 = "01/12/2024"; });
    EXPECT_EQ(open(editQaFormNumbers).reads("Form Number / Label"), "01/12/2024");
    EXPECT_EQ(user.grid().rowCount(), 30);
    user.grid().select("Invoice").doubleClick();
    EXPECT_EQ(user.cursor(), "Form Number / Label");
    // Moving to another row stores what was typed, and so does closing the form with the second
    // number still in the field.
    user.type("Form Number / Label", "QF-07").grid().select("Despatch Note");
    user.type("Form Number / Label", "QF-10").escape();
    EXPECT_EQ(qaForm(store(), "07"), "QF-07");
    EXPECT_EQ(qaForm(store(), "10"), "QF-10");

    // With the tail of the list gone, opening the form fills it in again up to 29.
    store().eraseAll(QrnPm::byKey(designator::qaForms).startingAt("25"));
    open(editQaFormNumbers);
    EXPECT_EQ(getDescByRef(store(), designator::qaForms, "25"), "");
    EXPECT_EQ(getDescByRef(store(), designator::qaForms, "29"), "Late Job Deliveries Report");
}

TEST_F(CodeTables, CopiesAreNumberedOnFromTheHighestAsFarAs99)
{
    // The codes are two characters wide with a leading space, which keeps 1 to 9 ahead of 10 in
    // text order.
    open(editDeliveryCopies).press("Add Recipient").press("Add Recipient").press("Add Recipient");
    user.grid().selectRow(1);
    // Removes 2. The next number is the highest plus one, 3 + 1 = 4, so the gap stays open.
    user.press("Delete").press("Add Recipient");
    EXPECT_THAT(codes(designator::deliveryCopies), ElementsAre(" 1", " 3", " 4"));
    // After 99 there is no further two-digit number, so adding is refused although 2 is free.
    addCode(designator::deliveryCopies, "99", "Last");
    user.press("Add Recipient").sees("no more Recipients");
    EXPECT_EQ(codes(designator::deliveryCopies).size(), 4);
}

TEST_F(CodeTables, ABrandHasItsOwnLogoAndTheWorkshopsOwnCannotBeDeleted)
{
    // Delete does nothing to the workshop's own brand. The new brand's dialog starts with that
    // brand's code, hence the first refusal.
    open(editBrands).press("Delete").press("Add Brand").press("Save").sees("Sorry - Brand Already exists", "Error");
    user.type("Brand", "").press("Save").sees("Sorry - you must enter a new 'Brand'");
    user.type("Brand", "valves").press("Save").grid().type("Title", "Valve Repairs").click("Default");
    EXPECT_THAT(user.grid().column("Default"), ElementsAre("No", "Yes"));
    // The workshop record follows the default brand, while the running program keeps its project
    // code.
    EXPECT_EQ(workshopRecord(store())->projTitle, "Valve Repairs");
    EXPECT_EQ(app.project, "SHOP");

    const QString logo = writeSampleLogo(folder / "logo.bmp");
    writeFile(folder / "letter.bmp", "Dear Sir");
    user.grid().select("VALVES");
    // Picking nothing must leave the logo just chosen, and so must the file below that is not a
    // picture.
    user.press("Change Report Logo").picks(logo).press("Change Report Logo").picks("");
    user.press("Change Report Logo").picks(folder / "letter.bmp").sees("is not a picture");
    EXPECT_EQ(store().get<QrnPj>("VALVES").logo, readFile(logo));
    user.press("Clear Report Logo");
    EXPECT_TRUE(store().get<QrnPj>("VALVES").logo.isEmpty());

    // The question shows the code at its full width of ten characters.
    user.press("Delete").answer("Delete Brand [VALVES    ]", Yes);
    EXPECT_THAT(user.grid().column("Brand"), ElementsAre("SHOP"));
}

} // namespace
} // namespace qv
