/*
 * Checks what a workshop keeps in its store about itself: settings held as coded rows, the default
 * brand record and the administrator's password. Settings are written through the store or the
 * app, loaded again and compared as a whole with the defaults or with an edited copy. The order in
 * which dates are read and shown comes from those settings and lasts until the workshop is closed.
 */
#include "library/administrator.h"
#include "support/workshop_test.h"

namespace qv {
namespace {

using WorkshopSettings = WorkshopTest;

TEST_F(WorkshopSettings, MissingRowsAndEmptyTextsTakeTheirDefaults)
{
    // An empty text, a zero and a text of nothing but separators all count as no value, so the
    // loaded settings equal the defaults.
    addCode("0", "-2", "");
    addCode("0", "SV", "0");
    addCode("0", "MS", "", [](QrnPm& row) { row.paramText1 = "^^"; });
    EXPECT_EQ(loadSettings(store()).values(), Settings().values());

    // An empty SP row does mean something, unlike the empty rows above: it turns simplePlan off.
    addCode("0", "SP", "");
    EXPECT_FALSE(loadSettings(store()).simplePlan);
}

TEST_F(WorkshopSettings, TheEditorWritesOnlyItsOwnFields)
{
    // This copy is taken before the two changes below, so its invoiceBase and sageVersion are out
    // of date. Saving it must not write them back over 900 and 26.
    Settings edited = app.settings;
    edited.approvalReqd = 250.50_d;
    edited.shortInvoiceItems = true;
    edited.labelSize = "Dia^Length";
    edited.earliestExport = Date(2024, 2, 1);
    app.changeSetting(&Settings::invoiceBase, 900);
    app.changeSetting(&Settings::sageVersion, 26);
    saveEditedSettings(store(), edited);

    edited.invoiceBase = 900;
    edited.sageVersion = 26;
    EXPECT_EQ(loadSettings(store()).values(), edited.values());
    // The caret separates the two headings in the stored row; when read, the first is padded with
    // spaces to its column.
    EXPECT_EQ(edited.values()["LABELSIZE"], "Dia          Length");
    EXPECT_EQ(getDescByRef(store(), "0", "-1"), "1.74");
    EXPECT_EQ(getDescByRef(store(), "0", "SZ"), "Dia^Length");
    EXPECT_EQ(getDescByRef(store(), "0", "SV"), "        26");
    EXPECT_EQ(getDescByRef(store(), "0", "ES"), "01/02/2024");
}

TEST_F(WorkshopSettings, SavingAResourceListLeavesSimplePlanningOn)
{
    app.changeSetting(&Settings::milestoneResources, "LATHE");
    // Saving the list must not leave an empty SP row behind, as that would be read as off.
    EXPECT_TRUE(loadSettings(store()).simplePlan);
}

TEST_F(WorkshopSettings, DatesFollowTheWorkshopsOrderWhichEndsWithIt)
{
    changeParameter(store(), "0", "DT", [](QrnPm& row) { row.descrip = "US"; });
    // Read month first this is 8 May, a week before the test's 15 May. Read day first it would be
    // 5 August.
    changeParameter(store(), "0", "BK", [](QrnPm& row) { row.descrip = "05/08/2024"; });
    app.reloadSettings();
    EXPECT_EQ(app.settings.lastBackup, today - 7);
    EXPECT_EQ(today.shown(), "05/15/2024");

    app.closeWorkshop();
    EXPECT_EQ(today.shown(), "15/05/2024");
    EXPECT_EQ(app.settings.values(), Settings().values());
}

TEST(YearEnd, IsTheThirtiethOrTheEndOfFebruary)
{
    // On 15 September 2024 the September year end is still to come, so the last one is in 2023.
    // December ends on the 30th too, February follows leap years, and a month that is no number
    // gives an empty date.
    const std::tuple<const char*, Date, Date> cases[] = {
        {"09", {2024, 9, 15}, {2023, 9, 30}},   {"09", {2024, 10, 1}, {2024, 9, 30}},
        {"12", {2024, 12, 31}, {2023, 12, 30}}, {"02", {2024, 3, 1}, {2024, 2, 29}},
        {"02", {2024, 2, 1}, {2023, 2, 28}},    {"XX", {2024, 2, 1}, {}},
    };
    for (const auto& [month, today, yearEnd] : cases)
        EXPECT_EQ(Settings{.yearEndMonth = month}.yearEnd(today), yearEnd) << month;
}

TEST_F(WorkshopSettings, AViewOnlyRunCanChangeNoWorkshop)
{
    app.makeViewOnly();
    app.openWorkshop(folder / "SHOP");
    EXPECT_THROW(addCompany("ACME"), Refusal);
}

TEST_F(WorkshopSettings, ATemplateLeavesOneDefaultRecordWithTheEnteredCode)
{
    store().eraseAll(allOf<QrnPj>());
    // The logo repeats the template's code, so it still tells where a record came from once its
    // projectNo has been changed.
    const auto brand = [](const char* code, bool isDefault) {
        return QrnPj{.projectNo = code, .logo = code, .default_ = isDefault};
    };
    createWorkshopRecord(store(), "NEW", "TITLE", {brand("BETA", true), brand("NEW", false), brand("ALPHA", false)});

    const auto rows = all<QrnPj>();
    // Three templates leave two rows. The one already coded NEW gives way, ALPHA becomes the
    // default record, and BETA stays but loses its default mark.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].projectNo, "BETA");
    EXPECT_FALSE(rows[0].default_);
    EXPECT_EQ(workshopRecord(store())->logo, "ALPHA");
    EXPECT_EQ(store().count(QrnNm::byKey(ownCompany)), 1);
    EXPECT_THROW(createWorkshopRecord(store(), "BETA", "AGAIN"), Refusal);
}

TEST_F(WorkshopSettings, ThePasswordIsKeptSaltedAndMustMatchWhole)
{
    // While no password is set, an empty entry does not match either.
    EXPECT_FALSE(isAdministratorPassword(store(), ""));
    setAdministratorPassword(store(), "Secret");
    const Memo first = getParamText1ByRef(store(), "0", "AP");
    EXPECT_THAT(first.toStdString(), testing::MatchesRegex("[0-9a-f]{32}:[0-9a-f]{64}"));
    EXPECT_TRUE(isAdministratorPassword(store(), "SECRET"));
    EXPECT_FALSE(isAdministratorPassword(store(), "SECRETS"));

    setAdministratorPassword(store(), "Secret");
    // Setting the same password again stores another text, because the salt is drawn afresh, so
    // stored texts cannot be compared to see whether a password changed.
    EXPECT_NE(getParamText1ByRef(store(), "0", "AP"), first);
}

} // namespace
} // namespace qv
