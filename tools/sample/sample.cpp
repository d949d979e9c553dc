// What the sample shop is set up with.
#include "sample/sample.h"

#include "database/making.h"

namespace qv {
namespace {

// Each comma followed by a space becomes a line break, so "Foundry Lane, Huddersfield, HD1 6RX"
// gives three lines. A comma without a space after it stays where it is.
QString address(const QString& line)
{
    // QString::replace changes the string it is called on, so it works on a copy of the const
    // argument.
    return QString(line).replace(", ", crlf);
}

// The company rows refer to these codes by their text: company() writes VAT codes S and Z, quality
// code A and nominal code MC. Rename one here and it must change there too.
void addCodes(Store& store)
{
    // V, N and Q have exactly one row marked as default; R, D and E have none. The leading space
    // in " 1" and " 2" is part of the code, so a lookup for "1" would be for a different string.
    const QrnPm rows[] = {
        {.designator = "V", .code = "S", .mappedTo = "T1", .descrip = "Standard", .default_ = true, .paramCurr1 = 20},
        {.designator = "V", .code = "Z", .mappedTo = "T0", .descrip = "Zero rated and export"},
        {.designator = "N", .code = "MC", .descrip = "Machining sales", .default_ = true, .paramText1 = "4000"},
        {.designator = "N", .code = "RP", .descrip = "Repairs", .paramText1 = "4010"},
        {.designator = "Q", .code = "A", .descrip = "Approved, ISO 9001", .default_ = true},
        {.designator = "Q", .code = "B", .descrip = "Approved on past record"},
        {.designator = "R", .code = "LT", .descrip = "Lead time too long"},
        {.designator = "R", .code = "PR", .descrip = "Price too high"},
        {.designator = "D", .code = " 1", .descrip = "Customer Copy"},
        {.designator = "D", .code = " 2", .descrip = "Office Copy"},
        {.designator = "E", .code = "01", .descrip = "Out of tolerance", .paramText1 = "Out of tolerance"},
        {.designator = "E", .code = "02", .descrip = "Poor surface finish", .paramText1 = "Poor surface finish"},
        {.designator = "E", .code = "03", .descrip = "Faulty material", .paramText1 = "Faulty material"},
    };
    for (const auto& row : rows)
        store.insert(row);
}

// A process names another row of the same table: CNC LATHE 1 belongs to TURNING, while TURNING
// itself has an empty process. Operations also pick their machine by this name, so the spelling
// must agree in all these places.
void addMachines(Store& store)
{
    const struct {
        const char *name, *process;
        int rate;
    } machines[] = {{"SAWING", "", 28},
                    {"TURNING", "", 48},
                    {"CNC LATHE 1", "TURNING", 52},
                    {"CNC LATHE 2", "TURNING", 52},
                    {"MILLING", "", 55},
                    {"VMC 3-AXIS", "MILLING", 55},
                    {"VMC 5-AXIS", "MILLING", 75},
                    {"GRINDING", "", 46},
                    {"BENCH", "", 32},
                    {"INSPECTION", "", 38},
                    {"SUB-CONTRACT", "", 0}};
    // Codes come from the position in the table, counted from one: SAWING is 01 and SUB-CONTRACT
    // is 11. A row put in the middle shifts the codes of those after it.
    for (int number = 0; const auto& machine : machines) {
        store.insert(QrnPm{.designator = "M",
                           .code = padLeft(QString::number(++number), 2, '0'),
                           .descrip = machine.name,
                           .paramText1 = padRight(machine.name, 30),
                           .paramCurr1 = machine.rate,
                           .paramText2 = machine.process});
    }
}

// The rates repeat by hand those of the named machines, such as 52 for CNC LATHE 1, so a change in
// one table has to be made in the other. Heat treatment is supplied from outside and has lead days
// in place of a rate and hours.
void addOperations(Store& store)
{
    const QrnOps operations[] = {
        {.desc = "Saw to length", .rate = 28, .leadHours = 0.05_d, .machine = "SAWING"},
        {.desc = "Turn complete to drawing", .rate = 52, .leadHours = 0.4_d, .machine = "CNC LATHE 1"},
        {.desc = "Mill profile, drill and tap", .rate = 55, .leadHours = 0.5_d, .machine = "VMC 3-AXIS"},
        {.desc = "Heat treat", .extSupply = true, .leadDays = 3, .machine = "SUB-CONTRACT"},
        {.desc = "Grind to size", .rate = 46, .leadHours = 0.25_d, .machine = "GRINDING"},
        {.desc = "Deburr and stamp", .rate = 32, .leadHours = 0.1_d, .machine = "BENCH"},
        {.desc = "Final inspection", .doubleHgt = true, .rate = 38, .leadHours = 0.1_d, .machine = "INSPECTION"},
    };
    // The loop takes a copy of each operation because the table is const and the number is still
    // to be filled in.
    for (ItemNo number; QrnOps operation : operations) {
        // The number advances before it is used, so the first operation gets the successor of a
        // default ItemNo, not the default itself.
        operation.opNo = number = number.next();
        store.insert(operation);
    }
}

// Works from time slots that the store already holds; none is made here from nothing. First the
// day shift is marked, then each slot is copied into a flagged row with a shorter day.
void addWorkingTime(Store& store, Date today)
{
    // This has to come before the copying below, since the copies take their shift type from the
    // slots as they stand then.
    store.updateAll(QrnSpat::byKey().startingAt("08:00").endingAt("16:15"),
                    [](QrnSpat& slot) { slot.shiftType = "D"; });
    for (QrnSpat slot : store.rows(allOf<QrnSpat>())) {
        slot.flag = true;
        // In the flagged copy the shift ends earlier: a slot at 13:00 loses the "D" that its
        // unflagged row keeps, while one at 08:00 has it in both.
        if (slot.schedTime >= "13:00")
            slot.shiftType = "";
        store.insert(slot);
    }
    store.insert(QrnPm{.designator = "0", .code = "AS", .descrip = "Friday"});
    // Covers the year before and the year after as well, so that dates near a year's end find
    // their days off. For a day in 2026 this gives nine rows, three for each year from 2025 to
    // 2027.
    for (int year = today.year() - 1; year <= today.year() + 1; ++year)
        for (const Date day : {Date(year, 1, 1), Date(year, 12, 25), Date(year, 12, 26)})
            store.insert(QrnHol{.hDate = day});
}

void addCurrencies(Store& store)
{
    // The pound is the base at 1, and the other rates are amounts of that currency to one pound.
    // The codes must match those given in the firm tables.
    store.insert(QrnCurr{.code = "GBP", .descrip = "Pounds Sterling", .rate = 1, .charCode1 = 163});
    store.insert(QrnCurr{.code = "EUR", .descrip = "Euros", .rate = 1.17_d, .charCode1 = 128});
    store.insert(QrnCurr{
        .code = "USD", .descrip = "US Dollars", .rate = 1.265_d, .charCode1 = 85, .charCode2 = 83, .charCode3 = 36});
}

void addStock(Store& store)
{
    const struct {
        const char *part, *notes, *location, *place;
    } parts[] = {{"QV-BUSH-20", "Bronze bush, 20 bore", "STORES", "BIN A1"},
                 {"QV-DOWEL-10", "Hardened dowel, 10 x 40", "STORES", "BIN A2"},
                 {"QV-SPACER-12", "Spacer, 12 bore", "STORES", "BIN B1"},
                 {"QV-CLAMP-M16", "Step clamp, M16", "MEZZANINE", "RACK 1"}};
    for (const auto& part : parts) {
        // Several parts share a location, so it is added only when first met: STORES goes in with
        // the first part and is found for the next two. Places get no such check, so each part
        // needs its own.
        if (!store.find<QrnLocation>(part.location))
            store.insert(QrnLocation{.location = part.location});
        store.insert(QrnSubloc{.location = part.location, .subLoc = part.place});
        store.insert(QrnStock{.clientDrg = part.part,
                              .revNo = "A",
                              .location = part.location,
                              .subLoc = part.place,
                              .notes = part.notes});
    }
}

struct Firm {
    const char* ref;
    const char* name;
    const char* contact;
    const char* address;
    // Firms that leave the currency out trade in pounds, which company() also takes to mean that
    // they are not abroad.
    const char* currency = "GBP";
};

constexpr Firm customers[] = {
    {"ALDERTON", "Alderton Pumps Ltd", "Helen Marsh", "14 Canal Road, Leeds, LS12 2QT"},
    {"BRACKEN", "Bracken Subsea Ltd", "Iain Forbes", "Harbour Business Park, Aberdeen, AB11 5PW"},
    {"CALDER", "Calder Packaging Machinery", "Priya Shah", "Unit 7, Lowfields Way, Elland, HX5 9DA"},
    {"DUNMORE", "Dunmore Valve Company", "Tom Whitaker", "Foundry Lane, Huddersfield, HD1 6RX"},
    {"ELMFIELD", "Elmfield Aerostructures Ltd", "Sarah Okafor", "Hangar 3, Airfield Road, Preston, PR4 1AX"},
    {"FENWICK", "Fenwick Rail Services", "David Lowe", "Carr Sidings, Doncaster, DN4 5PL"},
    {"HOLTHUIS", "Holthuis Hydrauliek BV", "Anke de Vries", "Havenweg 21, 3089 JH Rotterdam, Netherlands", "EUR"},
    {"LAKELINE", "Lakeline Turbine Inc", "Mark Jensen", "880 Shore Drive, Erie PA 16507, USA", "USD"},
};

constexpr Firm suppliers[] = {
    {"NORTHBAR", "Northern Bar and Billet Ltd", "Gary Stott", "Tinsley Park Road, Sheffield, S9 5DL"},
    {"PENNINE", "Pennine Alloys Ltd", "Joanne Firth", "Spring Mill, Rochdale, OL16 2AB"},
    {"RYBURN", "Ryburn Metal Stockholders", "Asif Khan", "Station Yard, Sowerby Bridge, HX6 3AF"},
};

// Fills in what customers, suppliers and the own company have in common; callers then set the
// rest. The number only varies the telephone number: 0 ends it in 100 and 8 in 108.
QrnNm company(const Firm& firm, const char* type, int number)
{
    // Made into a QString so that the text is compared; two const char pointers would be compared
    // by address. A firm abroad gets the zero VAT code, so Holthuis with EUR has Z and Alderton
    // has S.
    const bool isAbroad = QString(firm.currency) != "GBP";
    return {.nameRef = firm.ref,
            .name = firm.name,
            .invAddress = address(firm.address),
            .delAddress = address(firm.address),
            .contact = firm.contact,
            .tfNo = "01632 960" + QString::number(100 + number),
            .carriage = "T",
            .qa = "A",
            .nominal = "MC",
            .vat = isAbroad ? "Z" : "S",
            .email = "office@" + QString(firm.ref).toLower() + ".example",
            .compType = type,
            .stamping = "Part number and revision",
            .currency = firm.currency};
}

void addCompanies(Store& store)
{
    // One count runs through both tables, so suppliers carry on after the eight customers and no
    // two firms share a telephone number.
    int number = 0;
    for (const Firm& firm : customers) {
        QrnNm customer = company(firm, "C", ++number);
        customer.contPos = "Buyer";
        customer.prefix = firm.ref;
        customer.sageRef = firm.ref;
        store.insert(customer);
    }
    for (const Firm& firm : suppliers) {
        QrnNm supplier = company(firm, "S", ++number);
        supplier.contPos = "Sales";
        supplier.vendor = supplier.rawMatl = true;
        store.insert(supplier);
    }
}

} // namespace

void addSampleRecord(Store& store)
{
    QrnNm own =
        company({"quernvale", "Quernvale Engineering Ltd", "Ruth Hartley", "Mill Lane Works, Halifax, HX3 6TR"}, "", 0);
    own.nameRef = ownCompany;
    own.prefix = "STK";
    own.vatNo = "123456789";
    store.write([&] {
        store.insert(QrnPj{.projectNo = "QV", .projTitle = own.name.str().toUpper(), .default_ = true});
        store.insert(own);
        store.insert(QrnPm{.designator = "0", .code = "BK"});
        store.insert(QrnPm{.designator = "0", .code = "DT", .descrip = "UK"});
    });
}

void addSampleLists(Store& store, Date today)
{
    store.write([&] {
        addCodes(store);
        addMachines(store);
        addOperations(store);
        addWorkingTime(store, today);
        addCurrencies(store);
        addStock(store);
        addCompanies(store);
    });
}

Workshop makeSampleWorkshop(const QString& folder, int jobs, Date today)
{
    Workshop workshop = makeCurrentWorkshop(folder);
    addSampleRecord(workshop.store());
    // With zero or a negative count the shop keeps only its record. Otherwise the lists go in
    // first, as the jobs rely on them, and both get the same day.
    if (jobs > 0) {
        addSampleLists(workshop.store(), today);
        addSampleJobs(workshop.store(), jobs, today);
    }
    return workshop;
}

} // namespace qv
