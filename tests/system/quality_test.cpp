/*
 * Follows one non-conformance through the forms: it is recorded against a job item, given an
 * attachment, rejected, answered by a corrective action request and closed, then found again by
 * searching and counted in the reports. It is a single test whose steps feed one another, so the
 * error code must exist before the NCR can choose it, and the NCR's details must be typed before
 * the request can take them over. The colour of the grid row is checked as the state changes, and
 * the previews show that the same data reaches paper.
 */
#include "library/colours.h"
#include "support/sheet_reader.h"
#include "support/shell_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using QualityDay = ShellTest;

TEST_F(QualityDay, ARejectedNcrLeadsToARequestThatIsClosed)
{
    const QrnNm acme = addCompany("ACME");
    addItem(addJob(acme), 4, 50, [](QrnItem& item) { item.revNo = "B"; });
    // The very first request of a workshop looks for no NCR, so this one has had a request before.
    store().insert(QrnNcr{.ncrNo = no(1), .nameRef = "ACME", .ncrType = "C", .cActionNo = no(1)});
    addCode(designator::qaForms, "15", "Non-Conformance Report", [](QrnPm& row) { row.paramText1 = "QF-15"; });

    user.press("Other Utilities").press("NCR Error Codes").in("ECODES");
    user.press("Add Code").type("Description", "material fault").press("Add Code").type("Description", "tool wear");
    // The row added last is the current one, so Move Up puts tool wear ahead of material fault and
    // it prints as code 01.
    EXPECT_THAT(user.press("Move Up").press("Print").readsPreview(), HasSubstr("01 TOOL WEAR"));
    user.escape().escape();

    user.press("Job Register").press("NCRs/C.A.s").in("JOBNCR").press("Add NCR").type("Customer", "ACME");
    user.press("Jobs").press("Select").type("Item", "1").tick("Final Inspection");
    // Picking the job and item fills three fields, which are compared as one string: PO-1,
    // PART-001 and revision B from the item set up above.
    EXPECT_EQ(user.reads("Cust. Ref. No.") + user.reads("Part/Drawing No.") + user.reads("Rev."), "PO-1PART-001B");
    user.type("Non-Conformance Details", "Bore 0.05 mm oversize").type("Person Responsible", "J Smith");
    user.type("Recommended Action", "Sleeve and re-bore").type("Recommended By", "K Lee").type("Approved By", "M Cole");
    user.choose("Error Code", "TOOL WEAR").type("Cost of NCR", "1250.50").press("Next");
    user.press("Save New NCR").answer("Save New NCR", Yes);

    writeFile(folder / "bore.jpg", "photograph");
    user.press("Attachments").in("NCRATTS").press("Add Attachment").press("Choose File").picks(folder / "bore.jpg");
    EXPECT_EQ(user.press("Save & Return").escape().reads("Attachments"), "Attachments *");
    user.press("Edit NCR")
        .type("Acc'd/Rejected By:", "M Cole")
        .press("Save Changes")
        .answer("Save Changes to NCR", Yes);
    EXPECT_EQ(user.grid().colour(), colour::red);

    EXPECT_EQ(user.press("Add C.A. Request").cursor(), "1. Investigation Team");
    // The problem is filled in from the NCR's details, so the cursor can start at the team. The
    // text is trimmed because the field may hold white space round it.
    EXPECT_EQ(user.reads("2. Problem").trimmed(), "Bore 0.05 mm oversize");
    user.type("1. Investigation", "K Lee, J Smith")
        .type("3. Investigation", "Insert checked")
        .type("4. Root", "Worn insert");
    user.type("5. Actions", "Change inserts every 40 parts").type("6. Verification", "Three batches in tolerance");
    // Filling in the closing date is what this save adds to a finished request; the row, red since
    // the rejection, is cyan afterwards.
    user.type("Closed / Approved", today).press("Save").answer("Save New C.Action", Yes);
    EXPECT_EQ(user.grid().colour(), colour::cyan);
    user.escape().escape();

    user.press("NCR / C.A. Request")
        .press("Find NCR")
        .type("Has an Details with", "oversize")
        .press("Search From First");
    EXPECT_THAT(user.press("Preview").readsPreview(),
                AllOf(HasSubstr("Rejected By M Cole"), HasSubstr("1,250.50"), HasSubstr("QF-15")));
    // Searching on from the current match reaches the request, which holds the word oversize
    // because its problem was copied from the NCR.
    EXPECT_THAT(user.press("Find NCR").press("Search From Current").press("Preview").readsPreview(),
                AllOf(HasSubstr("Corrective Action Request"), HasSubstr("Worn insert")));

    user.escape().press("Reports").press("NCR Analysis").press("All NCRs");
    // One rejected NCR makes 100.0%, so the row inserted at the start with type C is not part of
    // this count.
    EXPECT_THAT(user.press("Preview").readsPreview(), HasSubstr("Rejected 1 100.0%"));
    user.answer("Create and view as Excel Sheet", Yes).escape();
    EXPECT_THAT(columnOf(readSheet(desktop.opened.last()), "NCRCOST"), ElementsAre("1250.5", "1"));
    EXPECT_THAT(user.press("Complaint Analysis").press("Preview").readsPreview(), HasSubstr("Closed 1 100.0%"));
    EXPECT_THAT(user.escape().press("Corrective Actions Register").press("Preview").readsPreview(),
                HasSubstr("2 NCR 1 15/05/2024 ACME ACM1 / 001"));
}

} // namespace
} // namespace qv
