/*
 * Checks the small look-ups that turn a key into a name, address, number, list or description, and
 * the table of procedures through which print layouts call them by name. Most answers come
 * straight from the store, and many tests concern what is given when a row is missing. Layouts
 * pass loose values, with keys split into parts and last arguments left out, so several functions
 * are tried both directly and through that table.
 */
#include "library/layout_procedures.h"
#include "library/lists.h"
#include "support/workshop_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct LookUps : WorkshopTest {
    Value call(const QString& name, const std::vector<Value>& arguments) { return procedures[name](arguments); }

    QrnNm acme = addCompany("ACME");
    QrnJob job = addJob(acme);
    LayoutProcedures procedures = layoutProcedures(app);
};

TEST_F(LookUps, OnlyAnEightCharacterReferenceIsSought)
{
    EXPECT_EQ(getNameByRef(store(), acme.nameRef), "ACME Ltd");
    EXPECT_EQ(getNameByRef(store(), Company(QString("ACME    "))), "ACME Ltd");
    // A reference shorter than eight characters gives the name of the workshop's own company. One
    // of full length that is unknown gives an empty text.
    EXPECT_EQ(getNameByRef(store(), Company(QString("ACME"))), "TEST ENGINEERING");
    EXPECT_EQ(getNameByRef(store(), CompanyRef("NOBODY")), "");
    EXPECT_EQ(getNameByJobNo(store(), {"ZZZ", no(9)}), "");
}

TEST_F(LookUps, LayoutsReachTheTextProceduresWithOrWithoutTheirLastArguments)
{
    // Without further arguments the spaces stay and one line end is kept. The third argument,
    // true, trims the outer spaces but leaves the blank line inside.
    EXPECT_EQ(procedures["MEMOTRIM"]({" a \r\n\r\n"}).text(), " a \r\n");
    EXPECT_EQ(procedures["MEMOTRIM"]({" a \r\n\r\nb", false, true}).text(), "a\r\n\r\nb");
    EXPECT_EQ(procedures["ZSTR"]({2.5_d, 6, 2}).text(), "  2.50");
}

TEST_F(LookUps, AddressBlocksKeepTheirPaddingAndInnerBlankLines)
{
    change(acme, [](QrnNm& company) { company.delAddress = "Unit 1\r\n\r\nLeeds\r\n\r\n \r\n"; });
    // The blank lines at the end are gone, including the one that held a space, but the one in the
    // middle stays.
    const QString address = "Unit 1\r\n\r\nLeeds\r\n";
    const QString name = padRight("ACME Ltd", 50) + crlf;

    EXPECT_EQ(getDelAddressByRef(store(), acme.nameRef), padRight("Pat Jones", 30) + crlf + name + address);
    EXPECT_EQ(getDelAddressByRef(store(), acme.nameRef, false), name + address);
    // The brand takes the place of the company's name. It is trimmed and, unlike the name, not
    // padded.
    EXPECT_EQ(getDelAddressByRef(store(), acme.nameRef, false, " Brand "), "Brand\r\n" + address);
    EXPECT_EQ(getInvAddressByRef(store(), CompanyRef("NOBODY")), "");
}

TEST_F(LookUps, MissingParameterRowsHaveTheirOwnAnswers)
{
    addCode("V", " 1", "Standard", [](QrnPm& band) { band.mappedTo = "T1"; });
    addCode("V", " 2", "Zero", [](QrnPm& band) { band.default_ = true; });

    // The last argument is the answer for a missing row. The existing row below answers with its
    // own false.
    EXPECT_TRUE(getParamBool1ByRef(store(), "V", "XX", true));
    EXPECT_FALSE(getParamBool1ByRef(store(), "V", " 1", true));
    EXPECT_EQ(getDefault(store(), "V"), " 2");
    EXPECT_EQ(getDefault(store(), "N"), "");
    EXPECT_EQ(getAllDesc(store(), "V"), "[ 1]-Standard, [ 2]-Zero");
    // A band with a mapping gives the mapped code, and an unknown band gives itself.
    EXPECT_EQ(fixTaxCdByBand(store(), " 1"), "T1");
    EXPECT_EQ(fixTaxCdByBand(store(), "XX"), "XX");
    EXPECT_EQ(getRateByCurrency(store(), "XXX"), 1);
    EXPECT_EQ(getCurrSymbol(store(), "XXX"), "£");
}

TEST_F(LookUps, SettingANumberBaseLeavesTheVersionAlone)
{
    // The answer is the value held before the change, so the second call returns the 100 set by
    // the first.
    EXPECT_EQ(setParamInt1ByRef(store(), "0", "-1", 100), 0);
    EXPECT_EQ(setParamInt1ByRef(store(), "0", "-1", 123), 100);
    // The same row carries a version as its description, which setting the number must not touch.
    EXPECT_EQ(getDescByRef(store(), "0", "-1"), "1.74");
}

TEST_F(LookUps, ACurrencySignIsMadeOfItsWindowsCodes)
{
    QrnCurr currency;
    // In the Windows character set 128 is the euro sign and 36 the dollar. The codes left unset
    // add nothing to the result.
    currency.charCode2 = 128;
    currency.charCode4 = 36;
    EXPECT_EQ(symbolOf(currency), "€$");
}

TEST_F(LookUps, DocumentsListWhatTheyCover)
{
    const auto second = addJob(acme, [](QrnJob& raised) { raised.quoteNo = no(7); });
    change(job, [](QrnJob& raised) { raised.quoteNo = no(7); });
    const auto one = addItem(job), two = addItem(job), other = addItem(second);
    const auto note = addDelivery(job);
    const auto invoice = addInvoice(job);
    // Item two is added first, and the list of the note's items keeps that order.
    for (const auto& item : {two, one}) {
        addDeliveryLine(note, item, 1);
        addInvoiceLine(invoice, item, 1);
    }
    // Two of the three lines belong to the same job, whose order number must be listed once.
    for (const auto& item : {one, other, two})
        add<QrnCblin>([&](QrnCblin& line) {
            line.billNo = no(1);
            line.setItem(item.item());
        });

    EXPECT_EQ(quoteJobs(store(), no(7)), "ACM1, ACM2");
    EXPECT_EQ(getJobItemsByDespNo(store(), note.despNo), "002,001");
    EXPECT_EQ(getAllPosByCbillNo(store(), job.custPo, no(1)), job.custPo.padded() + crlf + second.custPo.padded());
    EXPECT_FALSE(getMultiBill(store(), invoice.billNo));
    // The first line of a second job is what makes the invoice cover several.
    addInvoiceLine(invoice, other, 1);
    EXPECT_TRUE(getMultiBill(store(), invoice.billNo));
}

TEST_F(LookUps, NumbersFollowTheHighestNotTheNewest)
{
    EXPECT_EQ(getNextCActionNo(store()), "       1");
    // The lower number is added last, so taking the newest row would give 10 and not 42.
    for (const int number : {41, 9})
        add<QrnNcr>([&](QrnNcr& report) { report.cActionNo = no(number); });
    EXPECT_EQ(getNextCActionNo(store()), "      42");
    // Job numbers run separately for each company: BOLT starts at 1, while ACME already has a job
    // and goes on to 2.
    EXPECT_EQ(addJob(addCompany("BOLT")).jobNo, no(1));
    EXPECT_EQ(addJob(acme).jobNo, no(2));
}

TEST_F(LookUps, AnIdentifierListStopsAtItsLimit)
{
    const auto item = addItem(job);
    addIds(item, {"C", "A", "B"});
    addIds(item, {"TRACE"}, idType::trace);
    const QString firstTwo = padRight("C", 30) + crlf + padRight("A", 30) + crlf;

    // Serials keep the order in which they were added. With a limit of 2 the third becomes a
    // remark, while a limit of 3 is just enough and needs none. The trace identifier is in neither
    // list.
    EXPECT_EQ(getIdsByJobItem(store(), item.item(), "S", 2), firstTwo + "(More than 2)");
    EXPECT_EQ(getIdsByJobItem(store(), item.item(), "S", 3), firstTwo + padRight("B", 30));
    EXPECT_EQ(getIdsByJobItem(store(), item.item(), "L"), "");
}

TEST_F(LookUps, OnlyTheFourMarkersBlankAMaterialSpecification)
{
    auto item = addItem(job);
    // A and N are parts of the markers and must be shown, so a marker has to match as a whole.
    // Spaces around it and its case do not count.
    const std::pair<const char*, const char*> cases[] = {{"n/a", ""}, {" - ", ""}, {"NA", ""},        {".", ""},
                                                         {"A", "A"},  {"N", "N"},  {" En24 ", "En24"}};
    for (const auto& [stored, shown] : cases) {
        change(item, [&](QrnItem& row) { row.matlSpec = stored; });
        EXPECT_EQ(getItemMatlSpecByJobItem(store(), item.item()), shown) << stored;
    }
}

TEST_F(LookUps, OnlyAFullyDeliveredItemIsInvoiceable)
{
    auto item = addItem(job, 4, 100, [](QrnItem& row) { row.delivered = 3; });
    const auto value = [&](bool first) { return getOrderInvoiceableCostByJobNo(store(), item.item(), first); };
    // With 3 of 4 delivered the value is 0 and not 300.
    EXPECT_EQ(value(true), 0);
    change(item, [](QrnItem& row) { row.delivered = 4; });
    EXPECT_EQ(value(true), 400);
    // The same full delivery counts for nothing when first is false.
    EXPECT_EQ(value(false), 0);
    change(item, [](QrnItem& row) { row.fixedPrice = true; });
    // A fixed price is for the whole item, so it is 100 and not 4 times 100.
    EXPECT_EQ(value(true), 100);
}

TEST_F(LookUps, DecodersAnswerForAnyCode)
{
    addCode("R", "PR", "Too dear");
    // Besides known codes these include empty ones, trailing spaces, numbers and codes without a
    // meaning, which must still give a text. Too dear comes from the row added above, found by the
    // letters before the colon.
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"JOBSTATUS", "D", "Delivered"},
        {"JOBSTATUS", "", ""},
        {"DECODETERMS", "", "To Be Confirmed"},
        {"QITEMTYPE", "A ", "Aditional"},
        {"DECODENCRSTATUS", "12R  ", "Rejected"},
        {"DECODECOMPLAINTSTATUS", "OX", "Unknown"},
        {"DECODECOPYNO", 2, "Office Copy"},
        {"DECODECOPYNO", 0, ""},
        {"QUOTETYPE", no(99), "D"},
        {"DECODEQTYPEBYREF", "", "Unconfirmed"},
        {"DECODEQTYPEBYREF", "ok by phone", "Accepted"},
        {"DECODEQTYPEBYREF", "PR: Too dear", "Too dear"},
        {"DECODEQTYPEBYREF", "ZZ", "NO IDEA"},
    };
    for (const auto& [name, code, text] : cases)
        EXPECT_EQ(call(name, {code}).text(), text) << name;
}

TEST_F(LookUps, LayoutsPassKeysInPartsAndMayLeaveArgumentsOut)
{
    addItem(job, 5, 10, [](QrnItem& item) { item.priority = startedPriority; });

    EXPECT_EQ(call("GETITEMPRIORITYBYJOBITEM", {job.prefix, job.jobNo, "001"}), "W.I.P.");
    // An empty last argument is not the same as one left out, which gave W.I.P. above.
    EXPECT_EQ(call("GETITEMPRIORITYBYJOBITEM", {job.prefix, job.jobNo, "001", ""}), "");
    EXPECT_EQ(call("GETINVADDRESSBYREF", {acme.nameRef}), getInvAddressByRef(store(), acme.nameRef));
    // With no argument at all the reference counts as empty, and so the workshop's own name comes
    // back.
    EXPECT_EQ(call("GETNAMEBYREF", {}), "TEST ENGINEERING");
    EXPECT_EQ(call("LATEDAYS", {1, today - 7, Date()}), "  4 Days");
    EXPECT_EQ(call("PERCENTLATE", {8, 1, 1}), 25);
    // Moves to the item's row first, because QRNITEM is given a field name and no key.
    call("GOTOQRNITEM", {job.prefix, job.jobNo, "001"});
    EXPECT_EQ(call("QRNITEM", {"qty"}), 5);
    // Layouts can read parameters, but this procedure, which writes one, is not offered to them.
    EXPECT_FALSE(procedures.contains("SETPARAMINT1BYREF"));
}

TEST_F(LookUps, CompaniesOfBothTypesAreInBothLists)
{
    addCompany("STEEL", "S");
    addCompany("BOTH", "B");
    EXPECT_THAT(customers(store()), ElementsAre(Choice{"ACME", "ACME Ltd"}, Choice{"BOTH", "BOTH Ltd"}));
    EXPECT_THAT(suppliers(store()), ElementsAre(Choice{"BOTH", "BOTH Ltd"}, Choice{"STEEL", "STEEL Ltd"}));
}

} // namespace
} // namespace qv
