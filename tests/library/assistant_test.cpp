/*
 * Works two kinds of form as a user would, by typing, pressing buttons and reading notices. The
 * first offers a job's outstanding lines, takes quantities and serials, and hands the accepted
 * ones to a write method, which here stores them in the fixture for the test to inspect. The
 * second lists delivery notes and must keep its cursor on the right row as notes come and go.
 * Small subclasses supply just what the shared base classes ask for, so the checks concern the
 * behaviour of the bases.
 */
#include "library/assistant.h"
#include "library/document_register.h"
#include "support/form_test.h"

namespace qv {
namespace {

// The smallest working assistant: it tells how much of a line is outstanding and where the
// accepted lines go. It keeps a reference to the caller's vector, which therefore has to outlive
// the form.
class Taking : public Assistant<QrnDitem, QrnDids> {
public:
    Taking(App& running, const JobKey& job, std::vector<Offered>& result)
        : Assistant(running,
                    {.form = "TAKING", .qtyHeading = "Taken", .markAllCaption = "Mark All", .destination = "ON NOTE"},
                    despWizard(running.store(), DocumentNo::of(1), job)),
          written(result)
    {
        layOutAssistant({.beneath = serialList()});
    }

private:
    // Works the figure out from the store and not from the shown line, so deliveries made since
    // the form opened count.
    Decimal stillLeft(const QrnDitem& line) override { return getItemOutstandingByJobItem(store(), line.item()); }
    void write(std::vector<Offered> taken) override { written = std::move(taken); }

    std::vector<Offered>& written;
};

struct Assistants : FormTest {
    void open()
    {
        // The form lives inside the lambda and is gone once run returns. Its results survive in
        // written, which belongs to the fixture.
        user.opens([this] { Taking(app, job.job(), written).run(nothingToDespatch); });
    }

    QrnJob job = addJob(addCompany("ACME"));
    std::vector<DeliveryOffer> written;
};

TEST_F(Assistants, WriteOnlyLinesWithAQuantityAndTheirTickedSerials)
{
    addIds(addItem(job, 5), {"A1"});
    addIds(addItem(job, 10), {"B1", "B2"});
    open();
    // Ticks A1 on the first line without giving a quantity, which is not enough to take the line.
    user.grid("Serials").click("Take");
    user.press("Ok").sees("You don't seem to have entered any quantities");
    // Rows count from 0, so this is the second item, with 10 left, and 11 is one too many.
    user.grid().selectRow(1).type("Taken", 11);
    EXPECT_EQ(user.notices().last(), "The QTY. must be >= 0 and not more than the QTY Left");
    user.grid().type("Taken", 4);
    user.grid("Serials").select("B2").click("Take");
    user.press("Ok").answer("Create 1 Items", Yes);

    // The first line is left out together with its ticked serial, because it has no quantity. The
    // second goes through with 10 - 4 = 6 left and with B2, the one serial ticked on it.
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].line.qtyLeft, 6);
    ASSERT_EQ(written[0].serials.size(), 1);
    EXPECT_EQ(written[0].serials[0].idDesc, "B2");
}

TEST_F(Assistants, RefuseWhatAnotherWorkstationHasTakenMeanwhile)
{
    auto item = addItem(job, 10);
    open();
    user.press("Mark All").press("Ok");
    // Changes the item while the question is still open. Of the 10 marked, 3 are now left, so the
    // Yes has to be refused and the grid has to show the new figure.
    change(item, [](QrnItem& row) { row.delivered = 7; });
    user.answer("Create 1 Items", Yes).sees("The QTY. must be more than Zero and no more than the Qty Left");
    EXPECT_EQ(user.grid().cell("Qty. Left"), "3.00");
    EXPECT_TRUE(written.empty());
}

TEST_F(Assistants, HoldEveryButtonWhileAQuantityIsRefusedUntilItIsCorrected)
{
    addItem(job, 5);
    addItem(job, 10);
    open();
    user.grid().type("Taken", 11);
    for (const char* button : {"Mark All", "Ok"}) {
        // The count shows that a press gives exactly one more notice. Comparing the last text
        // alone would not notice a repeated one.
        const auto shown = user.notices().size();
        user.press(button);
        EXPECT_EQ(user.notices().size(), shown + 1) << button;
        EXPECT_EQ(user.notices().last(), "The QTY. must be >= 0 and not more than the QTY Left");
        // The refused text stays as typed, without decimals, and the second line stays at 0.00,
        // which shows that Mark All did nothing.
        EXPECT_THAT(user.grid().column("Taken"), testing::ElementsAre("11", "0.00")) << button;
    }
    EXPECT_EQ(user.grid().cell("Taken"), "11");
    user.grid().type("Taken", 4);
    EXPECT_THAT(user.grid().column("Taken"), testing::ElementsAre("4.00", "0.00"));
    EXPECT_THAT(user.press("Mark All").grid().column("Taken"), testing::ElementsAre("5.00", "10.00"));
    user.press("Ok").answer("Create 2 Items", Yes);
    EXPECT_EQ(written.size(), 2);
}

TEST_F(Assistants, QuitWhileAQuantityIsRefused)
{
    addItem(job, 5);
    open();
    user.grid().type("Taken", -1);
    // Esc gives up what was typed, and then quits.
    EXPECT_EQ(user.escape().grid().cell("Taken"), "0.00");
    EXPECT_EQ(user.press("Mark All").grid().cell("Taken"), "5.00");
    user.grid().type("Taken", 6);
    // The first Esc drops the refused 6 and the second one closes the form.
    user.escape().escape();
    EXPECT_TRUE(user.isDone());

    open();
    user.grid().type("Taken", 6);
    const auto shown = user.notices().size();
    // Unlike the other buttons, Quit works while a quantity is refused, and it gives no notice
    // about it.
    user.press("Quit");
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(user.notices().size(), shown);
    EXPECT_TRUE(written.empty());
}

TEST_F(Assistants, StayShutWhenNothingIsLeft)
{
    // The job has no items at all, so the message appears and the form closes by itself.
    open();
    user.sees("Nothing Left To Despatch", "All items despatched");
    EXPECT_TRUE(user.isDone());
}

// A list of delivery notes whose Add is supplied by the test and whose Edit writes a fixed text,
// so that no further form has to be worked.
class NotesOfJob : public DocumentRegister<QrnDesp> {
public:
    NotesOfJob(App& running, std::function<QrnDesp()> adding)
        : DocumentRegister(
              running,
              {.form = "NOTES", .add = "Add", .edit = "Edit", .remove = "Delete", .deleteQuestion = "Delete Note"}),
          added(std::move(adding))
    {
        documents.column("No.", &QrnDesp::despNo);
        layOutList(store().rows(QrnDesp::byKey()), &QrnDesp::despNo);
    }

private:
    std::optional<QrnDesp> add() override { return added(); }
    void edit(const QrnDesp& note) override
    {
        store().update(note, [](QrnDesp& row) { row.notes = "Edited"; });
    }
    void review(const QrnDesp& note) override { inform("Details of " + note.despNo.trimmed(), "Details"); }
    // Raises no objection, so deletion depends on the user's answer alone.
    void checkCanBeDeleted(const QrnDesp&) override {}

    std::function<QrnDesp()> added;
};

using DocumentLists = FormTest;

TEST_F(DocumentLists, FollowWhatIsAddedEditedAndDeleted)
{
    const auto job = addJob(addCompany("ACME"));
    addDelivery(job);
    addDelivery(job);
    user.opens([&] { NotesOfJob(app, [&] { return addDelivery(job); }).run(); });
    // After Add the cursor is on the new note, number 3, and Edit therefore changes that one
    // without a selection.
    user.press("Add").sees("Details of 3").press("Edit");
    EXPECT_EQ(user.reads("Notes"), "Edited");
    user.grid().select("2");
    user.press("Delete").answer("Delete Note", Yes);
    // Once 2 is deleted, the cursor goes to the row before it.
    EXPECT_EQ(user.grid().cell("No."), "1");
    EXPECT_THAT(user.grid().column("No."), testing::ElementsAre("1", "3"));
    user.escape();
}

} // namespace
} // namespace qv
