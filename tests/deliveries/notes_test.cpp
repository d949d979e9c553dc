// Delivery notes: their headers, lines, copies and certificates.
#include "deliveries/deliveries.h"
#include "deliveries/delivering.h"
#include "library/item_renumbering.h"
#include "support/form_test.h"
#include "support/refusals.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Drives the delivery register, its wizard, its previews and its certificates through a scripted
// user, then checks what the store holds. Each test starts from one job of ACME with a shaft and a
// flange on it. Tests about dialogs press buttons, while several about stock and printing use
// deliverAll to put a line on a note without the wizard. Rows kept in a test are copies, so
// results are read again from the store. A change made between a button and the answer to its
// question plays the part of another workstation.
struct DeliveryNotes : FormTest {
    User& openRegister()
    {
        return user.opens([this] { showDeliveries(app); }).in("DESPNOTE");
    }
    QrnDitem deliverAll(const QrnDesp& note, const QrnItem& item)
    {
        // The line comes from the list of what the job can still deliver, so the item must belong
        // to the note's job and have something left. The result of the search is used directly.
        auto offers = despWizard(store(), note.despNo, note.job());
        auto offer = *std::ranges::find(offers, item.itemNo, [](const auto& each) { return each.line.itemNo; });
        // std::exchange returns the old quantity while it sets the new one, so an offer with 3
        // left becomes a line of 3 with 0 left.
        offer.line.qty = std::exchange(offer.line.qtyLeft, 0);
        deliver(store(), offer);
        return store().require(QrnDitem::byItem(item.item()));
    }
    QrnStock addPartFor(const QrnItem& item)
    {
        // The drawing number ties the part to the item. The three levels differ, so a movement on
        // the wrong one shows.
        return store().insert(QrnStock{.clientDrg = item.clientDrg, .stock = 20, .onOrder = 30, .allocated = 40});
    }
    QString levels(const QrnStock& part)
    {
        // The caller's row dates from before the movement, so the stored one is read. The order is
        // stock, on order, allocated, which gives 20/30/40 for an untouched part.
        const QrnStock now = fresh(part);
        return QStringList{now.stock.shortest(), now.onOrder.shortest(), now.allocated.shortest()}.join('/');
    }
    QStringList storedSerials()
    {
        QStringList serials;
        // Gives delivery line, number within the line and serial, as in "002/ 01/S2". The number
        // keeps its leading space.
        for (const QrnDids& row : all<QrnDids>())
            serials << QStringList{row.despItem, row.idNo, row.idDesc}.join('/');
        return serials;
    }

    // These rows are made in the order of their declaration, and each needs the one above it: the
    // job its company, the items their job.
    QrnNm acme = addCompany("ACME");
    QrnJob job = addJob(acme, [](QrnJob& row) { row.notes = "Pack in oil"; });
    QrnItem shaft = addItem(job, 3, 100, [](QrnItem& item) {
        item.notes = "Drive shaft";
        item.matlSpec = "EN24T";
    });
    QrnItem flange = addItem(job, 2, 50, [](QrnItem& item) { item.notes = "Flange"; });
};

TEST_F(DeliveryNotes, TheHeaderIsCheckedAndAPickedJobKeepsItsPrefix)
{
    // The job was added under the earlier prefix, so from here on the company and its job
    // disagree.
    change(acme, [](QrnNm& row) { row.prefix = "NEW"; });
    // Reports 1 and 3 count as open, because white space and line ends are no result. Report 2 has
    // one and must not be asked about.
    for (const char* results : {" \r\n", "Reworked", ""})
        add<QrnNcr>([&](QrnNcr& report) {
            report.ncrNo = no(store().count(QrnNcr::byKey()) + 1);
            report.setJob(job.job());
            report.results = results;
        });
    openRegister().press("Add Delivery").tab();
    EXPECT_EQ(user.cursor(), "Customer");
    EXPECT_EQ(user.press("Stock").reads("Customer"), "________");
    user.type("Customer", "acme").press("Save").sees("You Must Complete the Job Number");
    user.type("Work Order No.", "1").press("Save").sees("That Job Number Does Not Exist");
    user.press("Jobs").press("Select Job").type("Customer", "acme").type("Work Order No.", "1");
    // Answering No to the first report gives up the save, so the next Save asks about report 1
    // again.
    user.press("Save").answer("NCR No.        1 is still 'Open'", No);
    user.press("Save").answer("NCR No.        1", Yes).answer("NCR No.        3", Yes, "NCR Still 'Open'");
    // Takes the number that the open dialog was offering, after its checks have passed and before
    // the last question is answered.
    addDelivery(job);
    user.answer("Save New Delivery Note", Yes).sees("Note Number Already Exists, Try Again");
    user.press("Save").sees("Already Exists Try Again").type("Delivery Note No.", "12").press("Save");
    // The changed number sends the save through all its checks again, so both open reports are
    // asked about a second time.
    user.answer("NCR", Yes).answer("NCR", Yes).answer("Save New", Yes).in("DESPDWIZ").escape().in("DESPDETL").escape();
    const auto note = store().require<QrnDesp>(no(12));
    // The job keeps ACM although the company now has NEW. The order number and the packing note
    // have been copied from the job.
    EXPECT_EQ(note.job().shown() + note.custPo + note.notes, "ACM1PO-1Pack in oil");

    user.press("Edit Delivery").type("Raised By", "").press("Save").sees("You Must Complete the Raised By");
    user.type("Raised By", "Kim").press("Save").answer("Save Delivery Note Details", Yes).in("DESPNOTE");
    EXPECT_EQ(fresh(note).raisedBy, "Kim");
    user.press("Delete Delivery").answer("Delete Delivery", Yes);
    // What remains is note 1, the one that was added behind the dialog.
    EXPECT_THAT(user.grid().column("Del. No."), ElementsAre("1"));
}

TEST_F(DeliveryNotes, StockMovesByWhoseNoteItIsAndComesBack)
{
    const struct {
        CompanyRef customer;
        bool fromStock, itemRemoved;
        // Each item is for 5. A note to the own company brings 5 in from what is on order, so
        // 20/30/40 becomes 25/25/40. A customer's item from stock takes 5 from both stock and
        // allocated, giving 15/30/35. A customer's item that is not from stock moves nothing.
        const char *delivered, *undone;
    } cases[] = {{ownCompany, false, false, "25/25/40", "20/30/40"},
                 {"ACME", true, false, "15/30/35", "20/30/40"},
                 {"ACME", false, false, "20/30/40", "20/30/40"},
                 {ownCompany, false, true, "25/25/40", "20/25/40"},
                 {"ACME", true, true, "15/30/35", "20/30/35"}};
    for (const auto& each : cases) {
        const QrnItem item = addItem(job, 5, 1, [&](QrnItem& row) { row.stock = each.fromStock; });
        const QrnStock part = addPartFor(item);
        const auto line = deliverAll(addDelivery(job, [&](QrnDesp& note) { note.nameRef = each.customer; }), item);
        EXPECT_EQ(levels(part), each.delivered);
        // With the item gone, undoing the line still corrects the stock, but the amount on order
        // or allocated stays as the delivery left it: 20/25/40 and 20/30/35.
        if (each.itemRemoved)
            store().erase(item);
        deleteDeliveryLine(store(), line);
        // A second delete of the same line must be refused. The levels are compared after it, so
        // they also show that the stock was not moved twice.
        EXPECT_NE(refusalOf([&] { deleteDeliveryLine(store(), line); }), "");
        EXPECT_EQ(levels(part), each.undone);
        // Clears the way for the next case, whose part starts again at 20/30/40.
        store().erase(part);
    }
}

TEST_F(DeliveryNotes, ADeleteThatFailsPartWayChangesNothing)
{
    change(shaft, [](QrnItem& item) { item.stock = true; });
    QrnStock part = addPartFor(shaft);
    const auto line = deliverAll(addDelivery(job), shaft);
    // Giving back the 3 delivered would make the stock 1000000002. The delete is refused at that
    // step, and the item's delivered quantity and the line must both be as before.
    change(part, [](QrnStock& row) { row.stock = 999999999; });
    EXPECT_NE(refusalOf([&] { deleteDeliveryLine(store(), line); }), "");
    EXPECT_EQ(fresh(shaft).delivered, 3);
    EXPECT_EQ(all<QrnDitem>().size(), 1u);
}

TEST_F(DeliveryNotes, LinesMoveWithTheirSerialsAndGapsAreFilled)
{
    // The serials are entered out of order on purpose, to show that they keep the order of entry
    // and are not sorted.
    addIds(shaft, {"S2", "S1"});
    addIds(flange, {"F1"});
    addDelivery(job);
    openRegister().press("Review").press("Mark All").press("Ok").answer("ON DELIVERY NOTE NO.:       1", Yes);
    // The shaft starts on the first line, so the first move and the last have nowhere to go and
    // change nothing. The cursor stays with the shaft as it moves down.
    user.press("Move Up").press("Move Down").press("Move Down");
    EXPECT_EQ(user.grid().cell("WO Item"), "001");
    EXPECT_EQ(user.reads("Serial").simplified(), "S2 S1");
    EXPECT_THAT(storedSerials(), ElementsAre("001/ 01/F1", "002/ 01/S2", "002/ 02/S1"));
    user.press("Add Item").sees("Nothing Left To Despatch", "All items despatched");

    user.grid().selectRow(0);
    // Row 0 is the flange after the move. Its line number 001 becomes free while the shaft stays
    // on 002.
    user.press("Delete Item").answer("Delete Item 001 from Delivery Note", Yes);
    addItem(job);
    user.press("Add Item").press("Mark All").press("Ok").answer("Create 2 Items", Yes).escape();
    EXPECT_EQ(user.grid().cell("W.O. Items"), "002,001,003");
    user.press("Delete Delivery").sees("Items Exist - Cannot Delete");
}

TEST_F(DeliveryNotes, NothingIsWrittenWhenAnotherWorkstationGotThereFirst)
{
    const QString noFit = "The QTY. must be more than Zero and no more than the Qty Left";
    addIds(shaft, {"S1", "S2"});
    addDelivery(job);
    openRegister().press("Review").press("Mark All").press("Ok");
    // The flange had 2 left when the wizard read it and has 1 now. The wizard must compare with
    // the stored item at the moment of writing, not with its own list.
    change(flange, [](QrnItem& item) { item.delivered = 1; });
    user.answer("Create 2 Items", Yes).sees(noFit).grid().type("Delivery Qty", 1);
    // Records S1 as delivered after the wizard has offered it. The next attempt is refused as
    // well, and the list then shows S2 alone.
    add<QrnDids>([&](QrnDids& taken) {
        taken.setItem(shaft.item());
        taken.idType = idType::serial;
        taken.idDesc = "S1";
    });
    user.press("Ok").answer("Create 2 Items", Yes).sees(noFit);
    EXPECT_THAT(user.grid("Serials").column("Serial"), ElementsAre("S2"));
    // Both items were asked for together, so a refusal of one must leave the other unwritten too.
    EXPECT_TRUE(all<QrnDitem>().empty());
    EXPECT_EQ(fresh(shaft).delivered, 0);
}

TEST_F(DeliveryNotes, ALineNeverLandsOnAnotherItemOrNoteThatHasTakenItsNumber)
{
    const QrnDesp note = addDelivery(job);
    openRegister().press("Review").grid().type("Delivery Qty", 1);
    // The two items exchange numbers while the wizard is open. If a line were matched by item
    // number alone, the quantity typed for one would be delivered on the other.
    swapItems(store(), job.job(), shaft.itemNo, flange.itemNo);
    user.press("Ok").answer("Create 1 Items", Yes).sees("no more than the Qty Left").escape();

    user.press("Add Item").press("Mark All").press("Ok");
    // The note is replaced by one for another job while the question is open. The lines must be
    // tied to the note that was opened, not to whichever note has its number now.
    store().erase(note);
    addDelivery(addJob(acme));
    user.answer("Create 2 Items", Yes).sees("That record no longer exists");
    EXPECT_TRUE(all<QrnDitem>().empty());
}

TEST_F(DeliveryNotes, ANoteShowsItsAddressAndObeysTheCommentsSwitch)
{
    addCompany("DEPOT", "C", [](QrnNm& row) { row.delAddress = "Dock 9\r\nHull"; });
    addIds(shaft, {"S1", "S2", "S3"});
    addCode(designator::qaForms, "10", "Despatch Note", [](QrnPm& row) { row.paramText1 = "QF-010"; });
    const QrnDesp note = addDelivery(job, [](QrnDesp& row) {
        row.despTo = "DEPOT";
        row.notes = "Gate 3 only";
    });
    deliverAll(note, shaft);
    deliverAll(note, flange);
    app.workstation.acrobat = pdfFilePrinter;
    // The note's own comments stay off the print until printDeliveryComments is switched on below.
    EXPECT_THAT(openRegister().press("Preview").readsPreview(),
                AllOf(HasSubstr("Dock 9"), HasSubstr("S1, S2, S3"), HasSubstr("QF-010"), Not(HasSubstr("Gate 3"))));

    app.changeSetting(&Settings::printDeliveryComments, true);
    // Three codes make three copies, each with its own preview. Reading the first one closes it
    // and brings up copy 2, so two escapes lead back to the register.
    for (const char* code : {" 1", " 2", " 3"})
        addCode(designator::deliveryCopies, code, "File Copy");
    user.press("Preview").in("PREVIEW");
    EXPECT_THAT(user.title().toStdString(), HasSubstr("Delivery Note 1 copy 1"));
    EXPECT_THAT(user.readsPreview(), AllOf(HasSubstr("Gate 3 only"), HasSubstr("File Copy")));
    EXPECT_THAT(user.title().toStdString(), HasSubstr("Delivery Note 1 copy 2"));
    user.escape().escape().in("DESPNOTE");
    // The file name is asked for copy by copy. Giving none for the second copy ends the run, and
    // the first file stays.
    user.press("PDF").picks(folder / "first.pdf").picks("").in("DESPNOTE");
    EXPECT_THAT(textOfPdf(readFile(folder / "first.pdf")), HasSubstr("File Copy"));
}

TEST_F(DeliveryNotes, CertificatesAreForALineOrForTheNote)
{
    // The two forms run one after the other: saving the narratives closes the first and brings up
    // the job's deliveries.
    user.opens([this] {
        editCocNotes(app);
        showJobDeliveries(app, job);
    });
    change(acme, [](QrnNm& row) { row.cocByItem = true; });
    addCode(designator::qaForms, "08", "Certificate", [](QrnPm& row) { row.paramText1 = "QF-008"; });
    const QrnDesp note = addDelivery(job);
    const QrnDitem line = deliverAll(note, shaft);
    user.type("Narrative used when NO", "The goods conform in all respects.\n\n");
    user.type("Narrative used when SOME", "The goods conform except as stated.").press("Save COC Notes");
    // Of the two line ends typed, one is stored, and in the form of carriage return and line feed.
    EXPECT_EQ(loadSettings(store()).cocNotes, "The goods conform in all respects.\r\n");

    user.press("Review").press("Print C.O.C. for Item").in("COCONITEMFORM");
    user.press("Preview").sees("You Must Complete the QA Manager").type("QA Manager", "R. Okafor");
    user.press("Preview").answer("Save COC Details & Print", No);
    // Answering No neither prints nor keeps the name typed.
    EXPECT_EQ(fresh(line).qaManager, "");
    EXPECT_THAT(
        user.press("Preview").answer("Save COC", Yes).readsPreview(),
        AllOf(HasSubstr("in all respects"), HasSubstr("R. Okafor"), HasSubstr("QF-008"), Not(HasSubstr("We certify"))));
    user.type("QA Manager", "J. Lindqvist").type("Concessions", "C-17: bore 0.02 over").press("Preview");
    EXPECT_THAT(user.answer("Save COC", Yes).readsPreview(),
                AllOf(HasSubstr("except as stated"), HasSubstr("C-17"), HasSubstr("J. Lindqvist")));
    // The note took its manager from the first certificate. The later name and the concession
    // belong to the line and must not reach the note.
    EXPECT_EQ(fresh(note).qaManager + fresh(note).cocNotes, "R. Okafor");

    // Answering No to the blanket question ends the request, so the button is pressed again. In
    // the next test, where cocByItem is not set and no line has been certified, the same button
    // goes straight to COCONFORM.
    user.escape().escape().press("Print C.O.C.").answer("you want to create a 'BLANKET' one for all", No);
    user.press("Print C.O.C.").answer("ACME Ltd Usually requires", Yes).answer("(Item No. :001)", Yes).in("COCONFORM");
    EXPECT_EQ(user.reads("QA Manager"), "R. Okafor");
}

TEST_F(DeliveryNotes, WithoutNarrativesACertificateStillStatesThatTheGoodsConform)
{
    const QrnDesp note = addDelivery(job);
    deliverAll(note, shaft);
    const auto certify = [this](const char* concessions) {
        user.type("QA Manager", "R. Okafor").type("Concessions", concessions);
        user.press("Print").answer("Save COC Details & Print", Yes);
        std::string text = desktop.printed.back().text();
        // The statement may be broken over several printed lines, so line ends become spaces
        // before it is searched for.
        std::ranges::replace(text, '\n', ' ');
        return text;
    };
    const auto statement = HasSubstr("We certify that the goods listed above conform to the requirements of the "
                                     "order, except as stated under concessions.");

    // No narratives are stored here, so the standard statement must appear for the note and for a
    // line, with and without concessions. The form stays open after printing, which lets certify
    // run twice on it.
    user.opens([this] { showJobDeliveries(app, job); }).press("Print C.O.C.").in("COCONFORM");
    EXPECT_THAT(certify(""), AllOf(statement, HasSubstr("All items of delivery note")));
    EXPECT_THAT(certify("C-17: bore 0.02 over"), AllOf(statement, HasSubstr("C-17")));
    user.escape().press("Review").press("Print C.O.C. for Item").in("COCONITEMFORM");
    EXPECT_THAT(certify(""), AllOf(statement, HasSubstr("Item 001 of delivery note")));
    EXPECT_THAT(certify("C-18: finish"), AllOf(statement, HasSubstr("C-18")));
}

} // namespace
} // namespace qv
