// Ranges and paging.
#include "parts_store.h"

#include <sqlite3.h>

namespace qv {
namespace {

using RecNos = std::vector<qint64>;

RecNos recNos(const std::vector<Part>& rows)
{
    RecNos numbers;
    for (const Part& row : rows)
        numbers.push_back(row.recNo);
    return numbers;
}

const Date day(2026, 1, 10);

class Reading : public PartsStore {
protected:
    Reading()
    {
        // The order of insertion gives the rows the numbers 1 to 7 that the expectations use. Rows
        // 3 and 4 have equal keys in byBin, and rows 3 and 7 have no date.
        for (const Part& part :
             {Part{.bin = "B", .name = "Robert", .price = 5, .due = day, .notes = " Mild STEEL\r\n"},
              Part{.bin = "A", .name = "Rupert", .price = -1, .due = day + 1, .done = "10:00"},
              Part{.bin = "B", .name = "Ash", .price = 10, .default_ = true},
              Part{.bin = "B", .name = "Ash", .price = 9.99_d, .due = day, .done = "09:00"},
              Part{.bin = "B1", .name = "ash", .due = day - 400}, Part{.bin = "  1", .name = "Ashcraft", .due = day},
              Part{.bin = "B", .name = "Ash tray"}})
            store.insert(part);
    }

    // Equal keys follow the record number, upwards in byBin (3, 4) and downwards in newestFirst
    // (6, 4, 1), whose bounds are also given newest first. An end at "B" takes in every name in
    // that bin but not bin "B1", while beginningWith("B") takes in both. A key too long for its
    // field is cut, so "  1 is cut" finds row 6. Blank dates count as the earliest, which is why
    // AtMost finds rows 3 and 7.
    const std::vector<std::pair<Range<Part>, RecNos>> ranges{
        {allOf<Part>(), {1, 2, 3, 4, 5, 6, 7}},
        {Part::byBin(), {6, 2, 3, 4, 7, 1, 5}},
        {Part::byBin("B  "), {3, 4, 7, 1}},
        {Part::byBin("B", "Ash"), {3, 4}},
        {Part::byBin("1"), {}},
        {Part::byBin("  1 is cut"), {6}},
        {Part::byBin().startingAt("A", "S").endingAt("B", "Ash"), {3, 4}},
        {Part::byBin().startingAt("A").endingAt("B"), {2, 3, 4, 7, 1}},
        {Part::byBin().beginningWith("B"), {3, 4, 7, 1, 5}},
        {Part::byBin().beginningWith("B "), {3, 4, 7, 1}},
        {Part::byBin("B").beginningWith("Ash t"), {7}},
        {Part::byBin().where(&Part::price, Is::Less, 10).where(&Part::price, Is::NotEqual, 0), {2, 4, 1}},
        {Part::byBin().where(&Part::default_, true), {3}},
        {allOf<Part>().where(&Part::due, Is::AtMost, day - 1), {3, 5, 7}},
        {allOf<Part>().where(&Part::notes, Match::Ends, "steel"), {1}},
        {allOf<Part>().where(&Part::name, Match::Contains, "%"), {}},
        {Part::byBin().reading(&Part::price), {6, 2, 3, 4, 7, 1, 5}},
        {Part::newestFirst(), {2, 6, 4, 1, 5, 7, 3}},
        {Part::newestFirst().startingAt(day).endingAt(day - 400), {6, 4, 1, 5}},
        {Part::bySound("R163"), {1, 2}},
        {Part::bySound("A261"), {6}},
        {Part::bySound(), {3, 4, 5, 7, 6, 1, 2}},
        {Part::byOpen(), {2, 4, 6, 3, 7, 1, 5}},
        {Part::byOpen("Y", "B"), {3, 7, 1}},
    };
};

TEST_F(Reading, RangesGiveTheirRowsInOrderFromEitherEnd)
{
    for (int at = 0; const auto& [range, expected] : ranges) {
        SCOPED_TRACE(at++);
        EXPECT_EQ(recNos(store.rows(range)), expected);
        // Reversing must turn round rows with equal keys too, so the expectation is the exact
        // mirror image.
        EXPECT_EQ(recNos(store.rows(range.reversed())), RecNos(expected.rbegin(), expected.rend()));
        EXPECT_EQ(store.count(range), std::ssize(expected));
    }
}

TEST_F(Reading, PagesGoOnFromAnyRowInBothDirections)
{
    for (int at = 0; const auto& [range, order] : ranges) {
        SCOPED_TRACE(at++);
        // The iterator place keeps step with the row, so that what remains of the expected order
        // is known at each one.
        for (auto place = order.begin(); const Part& row : store.rows(range)) {
            EXPECT_EQ(recNos(store.page(range, {&row, true}, -1)), RecNos(place, order.end()));
            // The row itself is left out here. A reverse iterator made from place refers to the
            // element before it, so the expectation starts with the nearest earlier row.
            EXPECT_EQ(recNos(store.page(range.reversed(), {&row}, -1)),
                      RecNos(std::reverse_iterator(place), order.rend()));
            // Moves place past the current row, which this page leaves out. The count below relies
            // on that step. For the last row both are empty.
            EXPECT_EQ(recNos(store.page(range, {&row}, -1)), RecNos(++place, order.end()));
            EXPECT_EQ(store.count(range, {&row}, -1), order.end() - place);
        }
    }
}

TEST_F(Reading, APlaceOutlivesItsRowAndStaysInsideTheRange)
{
    const auto gone = store.require<Part>("B", "Ash");
    store.erase(gone);
    // The erased row was number 3. Its key still marks the place, so the page starts with the next
    // row, 4, even though the place itself is asked for.
    EXPECT_EQ(recNos(store.page(Part::byBin(), {&gone, true}, 2)), (RecNos{4, 7}));
    // Rows 4 and 7 are skipped, which leaves row 1.
    EXPECT_EQ(recNos(store.page(Part::byBin(), {&gone, false, 2}, 1)), RecNos{1});
    // The place lies before the range's start, and the page must not reach back to it: only row 5
    // is in bin B1.
    EXPECT_EQ(recNos(store.page(Part::byBin().startingAt("B1"), {&gone}, 9)), RecNos{5});
}

TEST_F(Reading, AMissingRowIsNothingBlankOrARefusal)
{
    EXPECT_FALSE(store.find<Part>("Z"));
    // A record number of 0 marks a blank record that is not in the store.
    EXPECT_EQ(store.get<Part>("Z").recNo, 0);
    EXPECT_THROW(store.require<Part>("Z"), Vanished);
}

TEST_F(PartsStore, LongReadsLetOthersSaveBetweenBatches)
{
    store.write([&] {
        for (int count = 0; count < 1200; ++count)
            store.insert(Part{.bin = "A"});
    });
    Store other(path);
    // With no patience, an insert that meets a held store fails at once instead of waiting until
    // the read is over.
    other.setPatience({});
    RecNos visited;
    // The new rows go into bin B, outside the range being read, so they cannot change the number
    // of visits.
    const auto saveElsewhere = [&] { return other.insert(Part{.bin = "B"}).recNo > 0; };

    store.each(
        Part::byBin("A"), [&](const Part& part) { visited.push_back(part.recNo); }, saveElsewhere);
    EXPECT_EQ(visited.size(), 1200);
    // Looks for a neighbouring pair that does not rise. Finding none proves that no row came twice
    // or out of order.
    EXPECT_TRUE(std::ranges::adjacent_find(visited, std::greater_equal()) == visited.end());
    EXPECT_TRUE(store.any(Part::byBin("B")));

    int calls = 0;
    // A visitor that returns false ends the reading: the third call gives 3 < 3.
    store.each(allOf<Part>(), [&](const Part&) { return ++calls < 3; });
    EXPECT_EQ(calls, 3);
}

/// Counts the instructions that SQLite runs for the stores opened while it lives: a measure of work, not of time.
class WorkMeter {
public:
    // SQLite calls watch for each connection opened from now on, so a store that was open before
    // the meter is not counted.
    WorkMeter() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(watch)); }
    // This clears every automatic extension of the process, not just this one.
    ~WorkMeter() { sqlite3_reset_auto_extension(); }

    int of(auto work)
    {
        steps_ = 0;
        work();
        return steps_;
    }

private:
    static int watch(sqlite3* database, char**, const void*)
    {
        const auto add = [](unsigned, void*, void* statement, void*) {
            // The last argument sets the statement's counter back to zero, so a statement that
            // runs again adds only its new steps.
            steps_ += sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement), SQLITE_STMTSTATUS_VM_STEP, true);
            return 0;
        };
        return sqlite3_trace_v2(database, SQLITE_TRACE_PROFILE, add, nullptr);
    }

    // Static because the callbacks are given no meter, so two meters would share one count.
    static inline int steps_ = 0;
};

TEST_F(PartsStore, APageSeeksItsPlaceRatherThanScanningToIt)
{
    constexpr int rowCount = 4000;
    store.write([&] {
        // Every row has bin A, a name in N, no price and the sound N000, so each range below holds
        // all the rows.
        for (int count = 0; count < rowCount; ++count)
            store.insert(Part{.bin = "A", .name = "N" + QString::number(count), .due = day + count / 20});
    });
    WorkMeter meter;
    Store metered(path);
    // Taken from the middle of byBin, so that reaching it by scanning would pass about 2000 rows.
    const auto middle = store.page(Part::byBin(), {.skipped = rowCount / 2}, 1).at(0);

    const Range<Part> ranges[] = {allOf<Part>(),
                                  Part::byBin(),
                                  Part::byBin("A"),
                                  Part::byBin().startingAt("A").endingAt("B"),
                                  Part::byBin().startingAt("A", "N").endingAt("A", "O"),
                                  Part::byBin("A").startingAt("N").endingAt("O"),
                                  Part::byBin("A").beginningWith("N"),
                                  Part::byBin().where(&Part::price, 0),
                                  Part::newestFirst(),
                                  Part::bySound("N000"),
                                  Part::byOpen("Y")};
    for (int at = 0; const auto& range : ranges) {
        SCOPED_TRACE(at++);
        // A null place starts at the range's own end. The limit of 1000 steps for ten rows is less
        // than one step for each row that a scan would pass.
        for (const auto& directed : {range, range.reversed()})
            for (const Record* place : {static_cast<const Record*>(nullptr), static_cast<const Record*>(&middle)})
                EXPECT_LT(meter.of([&] { EXPECT_EQ(metered.page(directed, {place}, 10).size(), 10); }), rowCount / 4);
    }
}

} // namespace
} // namespace qv
