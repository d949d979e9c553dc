/*
 * Drives the register of NCRs and corrective action requests, its dialogs, a job's own list,
 * printing and the two analyses, and checks the results on screen, in the store, in print or in an
 * exported sheet. Rows are put straight into the store, with a type of "N" or "C" that is part of
 * the key, so an N and a C may share a number. Several tests change the store while a dialog or a
 * question is open, to prove that saving looks at the stored rows again. The numbering and
 * filtering rules are also called directly, without a form.
 */
#include "quality/analyses.h"
#include "quality/ncr_rules.h"
#include "quality/quality.h"
#include "support/form_test.h"
#include "support/sheet_reader.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

struct Quality : FormTest {
    QrnNcr addRow(const char* type, int number, const More<QrnNcr>& more = {})
    {
        // Assigns the whole row, so it has to run before `more`; the other way round it would wipe
        // out what the caller set.
        const auto fill = [&](QrnNcr& row) {
            row = {.ncrNo = no(number), .nameRef = "ACME", .dateRaised = today, .raisedBy = "Sam", .ncrType = type};
            row.ncrDetls = "Bore oversize\r\n";
        };
        return add<QrnNcr>(fill, more);
    }
    User& opens(void (*form)(App&))
    {
        return user.opens([this, form] { form(app); });
    }
    // Gives type and number run together, such as "N13". The number is stored right-aligned in
    // eight characters, hence the trimming.
    QString currentRow() { return user.grid().cell("Type") + user.grid().cell("NCR / C.A. Req").trimmed(); }

    QrnNm acme = addCompany("ACME");
    QrnNm bolt = addCompany("BOLT");
};

TEST_F(Quality, ANewNcrIsCheckedInOrderAndItsNumberAgainOnSaving)
{
    addRow("N", 9);
    addRow("C", 12);
    // The next number is counted within the type: 10 follows N9, and C12 plays no part.
    EXPECT_EQ(opens(showNcrs).press("Add NCR").in("ADDNCR").reads("NCR No.").trimmed(), "10");
    user.type("NCR No.", "9").press("Save New NCR").sees("Sorry - That NCR Number Already Exists Try Again");
    // Number 12 is free for an N although a C has it, so the number passes and the checks move on
    // to the two boxes emptied here.
    user.type("NCR No.", "12").type("Date Raised", "").type("Raised By", "");
    // The pairs are in the order in which the form checks its boxes. Each press names the first
    // box still empty and puts the cursor in it, and filling that box lets the next press reach
    // the next pair, so a change in the order of checks fails here.
    for (const auto& [message, box] : {std::pair{"Date Raised", "Date Raised"},
                                       {"Raised By", "Raised By"},
                                       {"Drawing / Part Number", "Part/Drawing No."},
                                       {"Revision", "Rev."},
                                       {"NCR Details", "Non-Conformance Details"},
                                       {"'Person Responsible for", "Person Responsible for Non-Conformance:"},
                                       {"'Recommended Action'", "Recommended Action:"},
                                       {"'Recommended By'", "Recommended By"},
                                       {"'Approved By'", "Approved By"},
                                       {"'Error Code'", "Error Code"}}) {
        EXPECT_EQ(user.press("Save New NCR").sees(QString("You Must Complete the ") + message).cursor(), box);
        // The date box needs a real date; any text will do for the others.
        user.type(box, QString(box) == "Date Raised" ? "01/05/2024" : "x");
    }
    user.press("Save New NCR");
    // The number was free when Save was pressed and is taken while the question waits. It is
    // therefore checked a second time after the answer, with a slightly different message, and the
    // form stays open for another number.
    addRow("N", 12);
    user.answer("Save New NCR", Yes).sees("Already Exists, Try Again");
    user.type("NCR No.", "13").press("Save New NCR").answer("Save New NCR", Yes);
    EXPECT_EQ(currentRow(), "N13");
    // The details were typed as "x" and are stored with a line end added.
    EXPECT_EQ(store().get<QrnNcr>("N", no(13)).ncrDetls, "x\r\n");
}

TEST_F(Quality, NumberBoxesShowTheirNumbersAtTheRightWhenProposedTypedAndReopened)
{
    const QrnNcr row = addRow("N", 7, [](QrnNcr& stored) { stored.jobNo = no(12); });
    const auto numbersAtRight = [&](std::initializer_list<const char*> boxes) {
        for (const char* box : boxes)
            EXPECT_EQ(user.sideOf(box), Qt::AlignRight) << box;
    };
    opens(showNcrs).press("Add NCR").in("ADDNCR");
    numbersAtRight({"NCR No."});
    // Tabbing out of a box is what finishes the typing, so the side is looked at after that.
    user.type("Work Order No.", "0012").tab().type("C. Action No.", "4").tab();
    numbersAtRight({"Work Order No.", "C. Action No."});
    EXPECT_EQ(user.sideOf("Raised By"), Qt::AlignLeft);
    // Nothing is saved here, which leaves N7 as the one row for the edit that follows.
    user.escape().answer("Quit without saving", Yes);

    user.press("Edit NCR").in("EDITNCR");
    numbersAtRight({"NCR No.", "Work Order No."});
    user.type("C. Action No.", "5").tab().press("Save").answer("Save Changes", Yes);
    // Three fields of eight characters joined together: 7, 12 and 5, each padded with blanks on
    // the left. The job number came from the stored row and passes through the edit unchanged.
    EXPECT_EQ(fresh(row).ncrNo + fresh(row).jobNo + fresh(row).cActionNo, "       7      12       5");
    user.press("Edit NCR").in("EDITNCR");
    numbersAtRight({"C. Action No."});
}

TEST_F(Quality, AnEditKeepsTheContactUnlessTheCustomerChangesAndSaysWhenTheRowHasGone)
{
    for (const char* type : {"N", "C"}) {
        const QrnNcr row = addRow(type, 1, [](QrnNcr& stored) {
            stored.contact = "Former Buyer";
            stored.prefix = "OLD";
        });
        // Tabbing through the customer without changing it must not fetch the contact again, so
        // the old contact and prefix survive the save.
        opens(showNcrs).press("Edit NCR").tab().press("Save").answer("Save Changes", Yes);
        EXPECT_EQ(fresh(row).contact + fresh(row).prefix, "Former BuyerOLD");
        user.press("Edit NCR").type("Customer", "BOLT").press("Save").answer("Save Changes", Yes);
        // Another customer replaces both fields with those of the BOLT company.
        EXPECT_EQ(fresh(row).contact + fresh(row).prefix, "Pat JonesBOL");
        user.press("Edit NCR");
        // The row goes while its dialog is open. Saving reports this and returns to the register,
        // and the final escape closes that so the second type can start with a register of its
        // own.
        store().erase(row);
        user.press("Save").answer("Save Changes", Yes).sees("That NCR Number has vanished").in("NCREPORTS").escape();
    }
}

TEST_F(Quality, ARequestIsNumberedInEitherModeAndTakesTheDetailsOfItsNcr)
{
    // Sums up a proposal as "number:contact"; nothing after the colon means that no NCR supplied
    // its details.
    const auto proposed = [&](const QrnNcr& selected, bool matchNumbers) {
        const QrnNcr request = proposeRequest(store(), selected, matchNumbers).request;
        return request.ncrNo.trimmed() + ':' + request.contact;
    };
    const auto carrying = [](int action, const char* contact) {
        return [=](QrnNcr& row) {
            row.cActionNo = no(action);
            row.contact = contact;
        };
    };
    const QrnNcr ncr = addRow("N", 17, carrying(1, "First"));
    addRow("N", 19, carrying(5, "Higher"));
    addRow("N", 18, carrying(5, "Lower"));
    // With no request stored the number starts at 1, and no contact is taken even though N17
    // carries action 1.
    EXPECT_EQ(proposed(ncr, false), "1:");
    const QrnNcr request = addRow("C", 4);
    // 5 follows C4, and both N18 and N19 carry action 5. The lower number supplies the details
    // although it was added later, so the choice does not rest on the order of adding.
    EXPECT_EQ(proposed(ncr, false), "5:Lower");
    addRow("C", 7);
    EXPECT_EQ(proposed(request, false), "8:");
    // With matching on, the selected row decides. C4 leads to 5 in spite of C7, and N17 leads to
    // its own number 17, which no NCR carries as its action, so the contact stays blank. An empty
    // selection gives neither number nor contact.
    EXPECT_EQ(proposed(request, true), "5:Lower");
    EXPECT_EQ(proposed(ncr, true), "17:");
    EXPECT_EQ(proposed({}, true), ":");
}

TEST_F(Quality, TheRegisterSortsByItsHeadingsAndIsSearchedInThatOrder)
{
    addRow("N", 1, [](QrnNcr& row) { row.nameRef = "BOLT"; });
    addRow("N", 2, [](QrnNcr& row) { row.ncrDetls = "Burrs\r\n"; });
    addRow("C", 2);
    addRow("N", 3);
    opens(showNcrs).grid().clickHeading("Customer");
    EXPECT_EQ(currentRow(), "N3");
    EXPECT_THAT(user.grid().column("Customer"), ElementsAre("ACME", "ACME", "ACME", "BOLT"));
    // Sorting by NCR in between replaces the customer order, so the key press has to bring it back
    // by itself.
    user.grid().clickHeading("NCR").click("Customer");
    user.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_THAT(user.grid().column("Customer"), ElementsAre("ACME", "ACME", "ACME", "BOLT"));

    // The stored details end in a line end after "oversize", and still count as ending with that
    // word.
    user.press("Find NCR").in("FINDNCR").type("Has an Details with", "oversize").choose("Match Has an Details", "Ends");
    user.press("Search From First");
    EXPECT_EQ(currentRow(), "C2");
    // The finder keeps its earlier criteria, so the details must still end in "oversize" and N2,
    // with its "Burrs", is passed over. The next search from N3 finds nothing, as it does not
    // start again from the top to reach C2.
    user.press("Find NCR").type("For Customer", "ACME").press("Search From Current");
    EXPECT_EQ(currentRow(), "N3");
    user.press("Find NCR").press("Search From Current").sees("Cannot Locate Any NCRs", "Error");
    // A failed search leaves the finder open, so the criteria can be changed on the spot. "BO" is
    // enough to match BOLT.
    user.type("For Customer", "BO").type("NCR / Corrective", "1").press("Search From First");
    EXPECT_EQ(currentRow(), "N1");

    user.press("Delete").answer("Delete NCR", Yes);
    EXPECT_EQ(user.grid().rowCount(), 3);
}

TEST_F(Quality, AJobsListKeepsWhatWasAddedThereUntilItCloses)
{
    const JobKey job = addJob(acme).job();
    addRow("N", 1, [&](QrnNcr& row) { row.setJob(job); });
    const auto open = [&]() -> User& { return user.opens([&] { showJobNcrs(app, job); }).in("JOBNCR"); };
    EXPECT_FALSE(open().has("PDF"));
    EXPECT_THAT(user.grid().cell("W.O.N").toStdString(), testing::MatchesRegex("ACM +1"));
    user.press("Add C.A. Request").press("Save").sees("You Must Complete the Problem");
    user.type("2. Problem", "Late paperwork").press("Save").answer("Save New C.Action", Yes);
    // The new request shows in the list as long as this form stays open. Opening the list again
    // gathers the job's rows afresh and the request is no longer among them.
    EXPECT_THAT(user.grid().column("Type"), ElementsAre("C", "N"));
    user.escape();
    EXPECT_THAT(open().grid().column("Type"), ElementsAre("N"));
    EXPECT_EQ(user.press("Delete").answer("Delete NCR", Yes).grid().rowCount(), 0);
    // The list is now empty, and neither button may open anything or leave the form.
    user.press("Edit NCR").press("Preview").in("JOBNCR");
}

TEST_F(Quality, LongTextsFlowOverPages)
{
    addRow("N", 1, [](QrnNcr& row) {
        // Ninety lines need more than one page. The results are printed along with them, so
        // finding their text shows that it was not lost when the details ran over.
        row.ncrDetls = QString("The bore is oversize.\r\n").repeated(90);
        row.results = "Sleeved at last";
    });
    EXPECT_THAT(opens(showNcrs).press("Preview").readsPreview(),
                AllOf(HasSubstr("Page 2 of"), HasSubstr("Sleeved at last")));
}

TEST_F(Quality, PrintAsksForAPrinterAndPdfOnlyWhileNoneIsSet)
{
    addRow("C", 1);
    opens(showNcrs).press("Print").in("PRINTER").press("OK");
    // Printing to the Office Laser does not settle the printer for PDF, which asks the first time.
    // The choice made there is kept, so the second PDF goes straight to the Label Printer and
    // three jobs are printed in all.
    user.press("PDF").choose("Printer", "Label Printer").press("OK").press("PDF").in("NCREPORTS");
    EXPECT_THAT(desktop.printed,
                ElementsAre(Field(&PrintedJob::printer, "Office Laser"), Field(&PrintedJob::printer, "Label Printer"),
                            Field(&PrintedJob::printer, "Label Printer")));
    EXPECT_THAT(desktop.printed.at(0).text(), HasSubstr("Corrective Action Request"));
}

TEST_F(Quality, TheNcrAnalysisFiltersAndTallies)
{
    // Up to the 7th the reporting month is still the previous one, so 7 January 2024 gives 1
    // December 2023; from the 8th it is the current one.
    EXPECT_EQ(startOfReportingMonth({2024, 1, 7}), Date(2023, 12, 1));
    EXPECT_EQ(startOfReportingMonth({2024, 1, 8}), Date(2024, 1, 1));
    addRow("N", 1, [](QrnNcr& row) {
        row.dateRaised = {};
        row.ncrPerson = "JO SMITH";
    });
    addRow("N", 2, [](QrnNcr& row) {
        row.acceptedBy = "QA";
        row.errorCode = "BURRS";
    });
    addRow("N", 3, [](QrnNcr& row) {
        row.accepted = row.subContract = true;
        row.supplier = "STEEL";
        row.ncrCost = 40;
    });
    addRow("N", 4, [](QrnNcr& row) {
        row.accepted = true;
        row.acceptedBy = "QA";
        row.ncrCost = 2.5_d;
    });
    // Falls before the first day of this month and so outside the period used below. N1, which has
    // no date at all, is kept in.
    addRow("N", 5, [](QrnNcr& row) { row.dateRaised = today - 15; });
    addRow("C", 6);
    // The expected text is the row numbers run together in the order of the result. N2, with a
    // name in acceptedBy but not accepted, is missing from the default filter and present among
    // the unaccepted. NotReviewed goes by acceptedBy instead, so it takes N3, which is accepted
    // without a name. A supplier matches by its beginning, and a person by a part of the name in
    // either case.
    const std::pair<NcrFilter, const char*> cases[] = {{{}, "341"},
                                                       {{.status = NcrFilter::Unaccepted}, "21"},
                                                       {{.status = NcrFilter::NotReviewed}, "31"},
                                                       {{.supplier = "ST"}, "3"},
                                                       {{.status = NcrFilter::All, .errorCode = "BURRS"}, "2"},
                                                       {{.person = "smi"}, "1"}};
    for (const auto& [filter, expected] : cases) {
        QString numbers;
        for (const QrnNcr& row : analyseNcrs(store(), {.period = {firstDay(today)}}, filter).rows)
            numbers += row.ncrNo.trimmed();
        EXPECT_EQ(numbers, expected);
    }

    opens(ncrAnalysis).type("NCRs for Customer", "BOLT").press("Preview").sees("No NCRs Found", "Problem");
    // The rows are N3, N4 and N1. Their costs of 40, 2.50 and 0 make 42.50, N3 alone is
    // sub-contract, and two accepted out of three give 66.7%.
    EXPECT_THAT(user.type("NCRs for Customer", "AC").press("Preview").readsPreview(),
                AllOf(HasSubstr("Sub-Contract NCRs (1) 40.00"), HasSubstr("All NCRs (3) 42.50"), HasSubstr("66.7%")));
    user.answer("Create and view as Excel Sheet", Yes, "Export");
    // Each cell as the row is stored: a tally's number ends in a blank, and a text left empty is all blanks.
    const SheetRows sheet = readSheet(desktop.opened.last());
    // RAISEDBY is 30 characters wide: "Sam" and 27 blanks, or in a tally row a percentage of 12
    // characters and 18 blanks.
    const QString sam = "Sam" + QString(27, ' '), blank8(8, ' ');
    // The last two entries of each column are tally rows, which reuse the fields of an NCR.
    // NCRCOST then holds a count, 2 accepted and 1 unaccepted, and RAISEDBY the share of the three
    // rows.
    const std::pair<const char*, QStringList> columns[] = {
        {"NCRNO", {"       3", "       4", "       1", "______A ", "______U "}},
        {"NAMEREF", {"ACME    ", "ACME    ", "ACME    ", blank8, blank8}},
        {"RAISEDBY", {sam, sam, sam, "    66.66667" + QString(18, ' '), "    33.33333" + QString(18, ' ')}},
        {"NCRTYPE", {"N", "N", "N", " ", " "}},
        {"NCRCOST", {"40", "2.5", "0", "2", "1"}},
        {"ACCEPTED", {"1", "1", "0", "0", "0"}}};
    for (const auto& [heading, expected] : columns)
        EXPECT_EQ(columnOf(sheet, heading), expected) << heading;
}

TEST_F(Quality, OpenComplaintsComeBeforeClosedOnes)
{
    addRow("C", 2);
    opens(complaintAnalysis).press("Preview").sees("No Records Extracted", "Nothing to Report");
    // The approval date is what closes a complaint. C2 has none and so comes first, ahead of the
    // lower number.
    addRow("C", 1, [](QrnNcr& row) { row.approvedDt = today; });
    const Analysis all = analyseComplaints(store(), {}, ComplaintStatus::All, today);
    EXPECT_EQ(all.rows.at(0).ncrNo, no(2));
    EXPECT_EQ(all.tallies.at(0).ncrNo, "______C");
}

} // namespace
} // namespace qv
