/*
 * Pins down how the basic values are read, compared, rounded and shown, with no store involved.
 * Text is cut to its width and compared as if padded with blanks. Decimal calculates without
 * rounding to the field's places; rounding comes with a Number or a given count of places, and a
 * figure too long to hold is refused or, where free text is read, counted as zero. Date tells an
 * empty date from a text that is no date. Most tests run a table of inputs beside their expected
 * results.
 */
#include "platform/values/refusal.h"
#include "platform/values/value.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Text, IsCutToItsWidthAndComparedAsIfPadded)
{
    const Text<3> prefix = "AB  CD";
    EXPECT_EQ(prefix.str(), "AB");
    EXPECT_EQ(prefix.padded(), "AB ");
    EXPECT_EQ(prefix, "AB    ");
    EXPECT_TRUE(prefix.startsWith("AB "));
    // The shorter text counts as followed by blanks, and a blank sorts before "1". So numbers set
    // to the right sort by size, "  9" before " 10", and capitals come before small letters, by
    // code and not by alphabet.
    EXPECT_LT(prefix, Text<8>("AB1"));
    EXPECT_LT(Text<3>("  9"), Text<3>(" 10"));
    EXPECT_LT(Text<3>("Z"), Text<3>("a"));
    EXPECT_EQ("<" + prefix + ">", "<AB>");
}

// Qt's null string starts and ends with nothing that is not null: were an emptied text not null, a blank one
// would fail a criterion that was typed and emptied again.
TEST(Text, AnEmptyTextIsTheSameHoweverItCameToBeEmpty)
{
    Text<8> emptied = "Q1";
    // An empty QString that is not null is the awkward case: it has to be turned into a null one
    // on its way into the field.
    FieldRef(emptied).set(QString(""));
    for (const Text<8>& empty : {emptied, Text<8>("  "), Text<8>(" \t")}) {
        EXPECT_TRUE(empty.trimmed().isNull());
        EXPECT_TRUE(Text<8>().trimmed().startsWith(empty.trimmed()));
    }
    EXPECT_TRUE(emptied.str().isNull());
    for (const Match where : {Match::Starts, Match::Ends, Match::Contains})
        EXPECT_TRUE(matches(QString(), where, "") && matches(" x ", where, ""));
}

TEST(Text, EveryWindows1252ByteComesBack)
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += char(code);
    EXPECT_EQ(toWindows1252(fromWindows1252(bytes)), bytes);
    // A character without a Windows-1252 code becomes one question mark, even the emoji, which
    // takes two UTF-16 units in a QString.
    EXPECT_EQ(toWindows1252("€£Ÿ→😀"), "\x80\xA3\x9F??");
}

TEST(Decimal, RoundsHalvesAwayFromZeroOnlyWhenStored)
{
    using Money = Number<12, 2>;
    // 10.20 * 17.5 / 100 is exactly 1.785, a half that goes to 1.79, and to -1.79 below zero. A
    // third times three comes back as 1.00 because it is rounded only at the end, and -0.004 is
    // shown without a minus sign.
    const std::pair<Decimal, const char*> cases[] = {
        {10.20_d * 17.5_d / 100, "1.79"}, {-10.20_d * 17.5_d / 100, "-1.79"}, {Decimal(1) / 3 * 3, "1.00"},
        {0.004_d - 0.008_d, "0.00"},      {Decimal(2) / -3, "-0.67"},         {0.1_d + 0.2_d, "0.30"}};
    for (const auto& [value, stored] : cases)
        EXPECT_EQ(Money(value).shown(), stored);
    // The exact product ends in 000.0001, so no digit may be lost before it is rounded to two
    // places.
    EXPECT_EQ((99999.99_d * 999999999.99_d).grouped(2), "99,999,989,999,000.00");
    EXPECT_THROW(Decimal(1) / 0, Refusal);
}

TEST(Decimal, FitsItsFieldWithSignAndPoint)
{
    // The width of 8 counts the point and the sign: 99999.99 and -9999.99 fill it, while 99999.995
    // rounds to 100000.00, which is nine.
    EXPECT_TRUE((99999.99_d).fits(8, 2));
    EXPECT_FALSE((99999.995_d).fits(8, 2));
    EXPECT_TRUE((-9999.99_d).fits(8, 2));
    EXPECT_FALSE(Decimal(-10000).fits(8, 2));
}

TEST(Decimal, ReadsWholeTextsOrTheirBeginning)
{
    EXPECT_EQ(Decimal::parse(" -.5 "), -0.5_d);
    for (const char* text : {"", "-", ".", "1.2.3", "12a", "1e3"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
    EXPECT_EQ(Decimal::leading(" 12/05"), 12);
    EXPECT_EQ(Decimal::leading("ABC"), 0);
}

TEST(Decimal, ReadsALongFigureWholeOrRefusesIt)
{
    const QString nines = QString(38, '9');
    // The lengths lie on both sides of what 64 bits hold; 9223372036854775808 is one more than the
    // largest signed value. Leading zeros do not use up digits, and trailing decimals are kept as
    // written.
    const std::pair<QString, QString> whole[] = {{"123456789012345678", "123456789012345678"},
                                                 {"1234567890123456789", "1234567890123456789"},
                                                 {"-1234567890123456789", "-1234567890123456789"},
                                                 {"+12345678901234567890", "12345678901234567890"},
                                                 {"9223372036854775808", "9223372036854775808"},
                                                 {"-12345678901234567.89", "-12345678901234567.89"},
                                                 {"1234567890.1234567890", "1234567890.1234567890"},
                                                 {nines, nines},
                                                 {"-." + nines, "-0." + nines},
                                                 {QString(40, '0') + "12.50", "12.50"}};
    for (const auto& [text, shown] : whole) {
        EXPECT_EQ(Decimal::leading(text + " pieces").shown(), shown) << text.toStdString();
        // The -1 stands for a failed parse; it matches no expected text, so a refusal shows up as
        // a plain mismatch.
        EXPECT_EQ(Decimal::parse(" " + text + " ").value_or(-1).shown(), shown) << text.toStdString();
    }
    // Digits before and after the point count together: the last text has 20 and 21 of them, and
    // it is refused rather than shortened.
    for (const QString& text :
         {nines + "9", "-" + nines + "9", QString("12345678901234567890.123456789012345678901")}) {
        EXPECT_THROW(Decimal::leading(text), Refusal) << text.toStdString();
        EXPECT_THROW(Decimal::parse(text), Refusal) << text.toStdString();
    }
}

TEST(Decimal, ATextOfAnyContentCountsAFigureTooLargeToHoldAsZero)
{
    const QString nines = QString(36, '9');
    // The two places asked for need room as well: 36 nines still fit with them, but a 1 with 37
    // zeros does not and counts as zero.
    const std::pair<QString, QString> cases[] = {{" 12/05", "12.00"},
                                                 {"words", "0.00"},
                                                 {"-12.345 net", "-12.35"},
                                                 {nines + " pieces", nines + ".00"},
                                                 {QString(40, '4') + " reference", "0.00"},
                                                 {"-" + nines + "999", "0.00"},
                                                 {"1" + QString(37, '0'), "0.00"},
                                                 {"0." + QString(40, '0') + "1", "0.00"}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Decimal::leadingOrZero(text, 2).shown(), shown) << text.toStdString();
}

TEST(Date, IsReadAsTyped)
{
    // Two-figure years turn at 60: 59 is 2059 and 60 is 1960. A blank date mask is an empty date,
    // while an impossible day or a three-figure year gives no date at all.
    const std::pair<const char*, std::optional<Date>> cases[] = {
        {"1/2/59", Date(2059, 2, 1)}, {"01.02.60", Date(1960, 2, 1)}, {"01022026", Date(2026, 2, 1)},
        {"010226", Date(2026, 2, 1)}, {"  /  /  ", Date()},           {"29/02/2025", std::nullopt},
        {"1/2/202", std::nullopt},    {"soon", std::nullopt}};
    for (const auto& [text, date] : cases)
        EXPECT_EQ(Date::parse(text), date) << text;
    EXPECT_EQ(Date::parse("2/1/26", DateOrder::MonthFirst), Date(2026, 2, 1));
}

TEST(Date, TheEmptyDateSortsFirstAndStaysEmpty)
{
    EXPECT_LT(Date(), Date(1, 1, 1));
    EXPECT_TRUE((Date() + 5).isEmpty());
    EXPECT_EQ(Date().shown(), "");
    EXPECT_EQ(Date::fromKey(Date(2024, 2, 29).key()) + 1, Date(2024, 3, 1));
}

} // namespace
} // namespace qv
