// Memo tidying and the small text procedures.
#include "library/memo.h"
#include "library/texts.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Memos, LoseBlankLinesFromTheEndOrFromEverywhere)
{
    const Memo memo = " one \r\ntwo\n  \r\nthree\r\n\r\n  \r\n";

    // Only blank lines at the end go, the one in the middle stays, and the lone line feed becomes
    // a full line break.
    EXPECT_EQ(memoTrim(memo), " one \r\ntwo\r\n  \r\nthree\r\n");
    EXPECT_EQ(memoTrim(memo, {.allBlanks = true}), " one \r\ntwo\r\nthree\r\n");
    // Here each line is trimmed and the last break goes too, but the blank line in the middle is
    // kept.
    EXPECT_EQ(memoTrim(memo, {.trimAll = true}), "one\r\ntwo\r\n\r\nthree");
    EXPECT_EQ(memoTrim(" \r\n"), "");
    EXPECT_EQ(memoTrim(""), "");
}

TEST(Memos, LongLinesBreakBetweenWordsWhereTheyCan)
{
    // A line holds at most 280 characters, so this word fills one exactly.
    const QString full(280, 'x');

    EXPECT_EQ(memoLines(full + " next"), QStringList({full, "next"}));
    // The long word has 282 characters: it moves to a line of its own and, having no space to
    // break at, is cut after 280.
    EXPECT_EQ(memoLines("first " + full + "yz"), QStringList({"first", full, "yz"}));
    // Spaces beyond the limit do not make an extra line.
    EXPECT_EQ(memoLines(full + "   \r\nnext"), QStringList({full, "next"}));
}

TEST(Memos, TheEscapeCarriesLineBreaksAndQuotes)
{
    EXPECT_EQ(encodeText("2\" o'ring"), "2%/Q% o%/L%ring%/C%%/N%");
    EXPECT_EQ(uncodeText("2%/Q% o%/l%ring%/c%%/N%"), "2\" o'ring\r\n");
    // The escapes are decoded before trimming, so the two encoded line breaks are seen as blank
    // lines and come down to one.
    EXPECT_EQ(memoTrim("%/Q%a%/Q%%/C%%/N%%/C%%/N%"), "\"a\"\r\n");
}

TEST(Texts, TheFindersTestIgnoresCase)
{
    using enum FindOption;
    // Ends passes over trailing spaces in the searched text, and an empty target for ExactlyEquals
    // matches whatever is searched.
    const std::tuple<FindOption, QString, QString, bool> cases[] = {
        {Starts, "ABC", "abcd", true},         {Starts, "ABC", "xabc", false},
        {Ends, "ABC", "xabc  ", true},         {Ends, "ABC", "abcd", false},
        {Contains, "ABC", "xabcx", true},      {ExactlyEquals, "ABC", "abc", true},
        {ExactlyEquals, "", "whatever", true}, {ExactlyEquals, "ABC", "ABCD", false}};
    for (const auto& [option, target, searched, expected] : cases)
        EXPECT_EQ(worksOut(option, target, searched), expected) << int(option) << searched.toStdString();
}

TEST(Texts, AreFormedForLayoutsKeysAndFolders)
{
    // Zero is left blank. 999.996 rounds to 1000.00, which needs seven places where six are given,
    // so asterisks are printed. justPast raises the last character by one, from 9 to the colon, to
    // give a key just beyond those starting with A9.
    const std::pair<QString, QString> cases[] = {{zStr(0, 8, 2), ""},
                                                 {zStr(2.495_d, 8, 2), "    2.50"},
                                                 {zStr(999.996_d, 6, 2), "******"},
                                                 {justPast("A9"), "A:"},
                                                 {justPast(""), "\1"},
                                                 {barcode("A 1"), "*A-1*"},
                                                 {yes_("Yes") + yes_("y") + no_("Yes") + no_(""), "YesNNY"},
                                                 {dosFile("J. Smith"), "J__Smith"},
                                                 {dosFile("..."), "   "},
                                                 {dosFile("a/b", "-"), "a-b"}};
    for (const auto& [formed, expected] : cases)
        EXPECT_EQ(formed, expected);
}

} // namespace
} // namespace qv
