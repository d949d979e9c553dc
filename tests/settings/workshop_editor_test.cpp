/*
 * Covers the form for the workshop's details and settings, and the one for the mail program. A
 * test opens the form, changes fields and saves, then compares the stored rows with the settings
 * the running program holds, since the two can differ after a save. Several settings share one
 * row, so a save must write its own fields and keep the rest. Dates are stored as text in the
 * chosen format, and shifts as one row for each quarter hour and pattern.
 */
#include "library/administrator.h"
#include "settings/settings.h"
#include "support/form_test.h"

namespace qv {
namespace {

struct WorkshopEditor : FormTest {
    User& open()
    {
        return user.opens([this] { editWorkshopDetails(app); }).in("EDITPROJ");
    }
    User& save() { return user.press("Save WorkShop Details"); }
    // Fetches a settings row afresh from the store by its code, so it shows what was really saved.
    QrnPm row(const Code& code) { return store().get<QrnPm>(designator::settings, code); }
};

TEST_F(WorkshopEditor, TheFirstSaveStoresTheProposalsAndLeavesOtherWritersFields)
{
    open();
    EXPECT_EQ(user.reads("Serial Numbers"), "Serial Numbers");
    EXPECT_EQ(user.reads("Cust. PO. No."), "Cust. Ref. No.");
    EXPECT_EQ(user.reads("Normal Working Days"), "5");
    // Simple planning is on at first, and the shift cells and the alternate day cannot be used
    // until it is unticked. The "or" inside EXPECT_FALSE demands that neither is usable.
    EXPECT_FALSE(user.canUse("Normal 08:00") || user.canUse("Alternate Shift Applies on"));

    const QrnPm version = row("-1");
    // Stored while the form is open, as another workstation might do. Saving must not put back the
    // older values the form was opened with.
    saveSetting(store(), &Settings::invoiceBase, 700);
    saveSetting(store(), &Settings::orderNotes, "Deliver to the rear");
    user.type("Require Approval", "2500.50").tick("Hide PO Item Numbers");
    save();
    EXPECT_EQ(row("-1").descrip, version.descrip);
    EXPECT_EQ(row("-1").paramInt1, 700);
    EXPECT_EQ(row("-1").paramCurr1.shown(2), "2500.50");
    EXPECT_EQ(row("PO").paramText1, "Deliver to the rear");
    EXPECT_TRUE(row("PO").paramBool1);
    EXPECT_EQ(row("-2").descrip, "SUN,SAT,");
    // The proposed date is three months before today, 15 May 2024.
    EXPECT_EQ(row("ES").descrip, "15/02/2024");
    // Two patterns of 96 quarter hours each.
    EXPECT_EQ(all<QrnSpat>().size(), 192);
}

TEST_F(WorkshopEditor, SavingTakesEffectAtOnceSaveForTheDaysAndTheWarning)
{
    open().type("Title", "New Name").tick("Sun").tick("Sat").type("Serial Numbers", "").type("Log Numbers", "");
    user.tick("Display warning").type("'Size' Label", "A^B");
    // The month is held between 1 and 12 and filled up to two digits: an empty entry becomes 01,
    // and 13 becomes 12.
    for (const auto& [typed, month] : {std::pair{"", "01"}, {"13", "12"}, {"7", "07"}})
        EXPECT_EQ(user.type("Financial Year End", typed).tab().reads("Financial Year End"), month);
    save();
    EXPECT_EQ(app.projTitle, "New Name");
    EXPECT_EQ(row("-2").descrip, "NONE");
    // The empty label is stored as typed, and the running program falls back on the standard
    // wording.
    EXPECT_EQ(row("LG").descrip, "");
    EXPECT_EQ(app.settings.labelLogNo, "Log Numbers");
    EXPECT_EQ(app.settings.labelSerialNo, "Serial Numbers");
    EXPECT_EQ(app.settings.labelSize.shown(), "A          B");
    // Today is in May 2024, so the latest year end in month 07 lies in 2023.
    EXPECT_EQ(app.yearEnd(), Date(2023, 7, 30));
    EXPECT_FALSE(app.settings.backupWarning);
    // The program goes on with the old days although row -2 already says NONE.
    EXPECT_EQ(app.settings.inhibitDays, "SAT,SUN,");
}

TEST_F(WorkshopEditor, ARefusedSaveStoresNothing)
{
    const auto rows = all<QrnPm>().size();
    open().type("Title", "New Name");
    // Saturday and Sunday are off already, so this leaves no working day at all.
    for (const char* day : {"Mon", "Tue", "Wed", "Thu", "Fri"})
        user.tick(day, false);
    save().sees("You will need to set some days of the week as being 'Working Days'.", "Error");
    EXPECT_EQ(all<QrnPj>().at(0).projTitle, "TEST ENGINEERING");

    store().eraseAll(QrnPj::byKey());
    user.tick("Mon");
    save().sees("WorkShop Has Vanished", "Error").in("EDITPROJ");
    // A first save normally adds settings rows, so the same count shows that the refused one left
    // none behind.
    EXPECT_EQ(all<QrnPm>().size(), rows);
}

TEST_F(WorkshopEditor, StoredDatesKeepTheirMeaningInAnotherFormat)
{
    // 3 May, which must read 05/03 once the months come first.
    saveSetting(store(), &Settings::lastBackup, Date(2024, 5, 3));
    const QrnPm review = addCode(designator::qaForms, "00", "", [](QrnPm& row) { row.paramText1 = "01/12/2024"; });
    // Typed before the format changes, so it means 4 February and is stored as 02/04/2024.
    open().type("Earliest Sage", "04/02/2024").choose("Date Format", "US Format");
    save();
    EXPECT_EQ(row("DT").descrip, "US");
    EXPECT_EQ(row("ES").descrip, "02/04/2024");
    EXPECT_EQ(row("BK").descrip, "05/03/2024");
    EXPECT_EQ(fresh(review).paramText1, "12/01/2024");
    EXPECT_EQ(today.shown(), "05/15/2024");

    // A second save in the same format must not swap day and month again.
    open();
    save();
    EXPECT_EQ(row("BK").descrip, "05/03/2024");
}

TEST_F(WorkshopEditor, UntickingAGuardedBoxAndChangingThePasswordNeedThePassword)
{
    setAdministratorPassword(store(), "OLD");
    open();
    for (const char* box : {"Lock Orders after Printing", "Hide 'Details'"}) {
        // Ticking needs no password, but unticking asks for it, and cancelling leaves the box
        // ticked.
        user.tick(box).tick(box, false).in("ADMNSIGN").escape();
        EXPECT_EQ(user.reads(box), "Yes");
        // Capitals make no difference: "old" is accepted for "OLD", and "new" below is checked as
        // "NEW".
        user.tick(box, false).type("Password", "old").press("Ok");
        EXPECT_EQ(user.reads(box), "No");
    }
    user.press("Set Administrator Password").in("ADMNSIGN").escape().in("EDITPROJ");
    user.press("Set Administrator Password").type("Password", "old").press("Ok");
    user.type("New Password", "new").type("Confirm", "knew").press("Save").sees("not the same");
    user.type("Confirm", "new").press("Save");
    EXPECT_TRUE(isAdministratorPassword(store(), "NEW"));
}

TEST_F(WorkshopEditor, ShiftCellsCycleAndASlotWithoutARowGetsOne)
{
    // Takes the last quarter hour out of both patterns. The form must treat it as no shift and
    // write both rows when saving, which brings the count back to 192.
    store().eraseAll(QrnSpat::byKey("23:45"));
    open().tick("Use 'Simple'", false);
    // Three presses lead from no shift through day and night back to no shift, so 00:00 is blank
    // again when saved.
    for (const Rgb colour : {Rgb{255, 255, 255}, Rgb{255, 128, 255}, Rgb{128, 128, 255}})
        EXPECT_EQ(user.press("Normal 00:00").colourOf("Normal 00:00"), colour);
    // Two presses make a night, the N at the end of the first line; one makes a day, the D in
    // second place of the other.
    user.press("Normal 23:45").press("Normal 23:45").press("Alternate 00:15");
    user.choose("Alternate Shift Applies on", "Monday").tick("Use 'Simple'");
    save();
    EXPECT_EQ(shiftPattern(store()), QString(95, ' ') + "N" + crlf + padRight(" D", 96));

    // This press would clear the night, but closing without saving drops it.
    open().tick("Use 'Simple'", false).press("Normal 23:45").escape();
    open();
    EXPECT_EQ(user.colourOf("Normal 23:45"), (Rgb{255, 128, 255}));
    save();
    EXPECT_EQ(all<QrnSpat>().size(), 192);
}

TEST_F(WorkshopEditor, TheMailProgramIsKeptBetweenRuns)
{
    const auto openMail = [this]() -> User& { return user.opens([this] { editMailLocation(app); }).in("MAILLOC"); };
    // An empty file is enough: the form proposes the program because it exists in the program
    // folder.
    writeFile(app.places.programFile("MAILSEND"), "");
    EXPECT_EQ(openMail().reads("File Name"), executableName("MAILSEND"));
    user.type("SMTP Server", "forgotten").escape();
    EXPECT_EQ(openMail().reads("SMTP Server"), "");

    writeFile(folder / "POST.BAT", "");
    user.press("Find the Program").picks(folder / "POST.BAT");
    user.type("SMTP Server", "mail.example.com ").type("Sender", "pat@example.com").press("Save");
    // A second workstation object reads the settings file from scratch, which shows that the
    // values do not live only in memory. The space typed after the server name is gone.
    Workstation nextRun(app.places);
    nextRun.readIniFile({});
    EXPECT_EQ(nextRun.smtpProg, nativePath(folder / "POST.BAT"));
    EXPECT_EQ(nextRun.smtpServer, "mail.example.com");
    EXPECT_EQ(nextRun.smtpName, "pat@example.com");
}

} // namespace
} // namespace qv
