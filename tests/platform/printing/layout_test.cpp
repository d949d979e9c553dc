// What expressions give, and how faulty and hostile layouts are refused.
#include "platform/printing/report.h"
#include "platform/values/refusal.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::HasSubstr;

/// The first text on the page, or the refusal.
QString outcomeOf(const QString& json)
{
    // One row, one value for the whole run and one list of 20 rows, enough for the cases to reach
    // each kind of name.
    const ReportData data{{{{"QTY", 2.50_d}, {"NAME", "  Acme"}, {"DUE", Date(2024, 2, 28)}, {"NONE", ""}}},
                          {{"MEMO", "one\r\n\r\nthree"}},
                          {{"LIST", ReportRows(20, {{"X", 1}})}}};
    const LayoutProcedures procedures{{"TWICE", [](const std::vector<Value>& of) { return of[0].number() * 2; }}};
    try {
        // Parsing and layout are both inside the try, so a fault may show up in either. Anything
        // thrown other than a Refusal escapes and fails the test.
        const auto pages = layOutPages(PrintLayout::fromJson("OWN.json", json.toUtf8()), data, procedures).pages;
        return pages[0].empty() ? "" : pages[0][0].text;
    } catch (const Refusal& refusal) {
        return refusal.message();
    }
}

TEST(Layout, Expressions)
{
    // Figures are exact decimals: 10.20 * 17.5 / 100 is 1.785 and rounds to 1.79, where binary
    // fractions could fall just short, and 19 digits survive number(). Dividing by zero gives 0.
    // Two days after 28 February 2024 is 1 March, as that year has a 29th. An [optional] text
    // whose value is empty vanishes along with its words.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - -1}", "8"},
        {"{(1 + 2) / 4} {1 / 0}", "0.75 0"},
        {"{10.20 * 17.5 / 100:2}", "1.79"},
        {"{QTY} {qty:qty} {QTY * 1000:money} <{0:2?}>", "2.50 2.5 2,500.00 <>"},
        {"<{NAME}> <{NAME:raw}> {{x}", "<Acme> <  Acme> {x}"},
        {"{DUE + 2} {DUE + 2 - DUE} {DUE:long}", "01/03/2024 2 28 February 2024"},
        {"{if(QTY > 2 and not NONE, 'it''s }', 'no')}", "it's }"},
        {"{not QTY = 1 or false} {QTY:tick}", "Yes X"},
        {"{join(' / ', NAME, NONE, QTY)} {first(NONE, 'x')}", "Acme / 2.50 x"},
        {"{line(MEMO, 3)}; {oneline(MEMO)}", "three; one, three"},
        {"{twice(QTY)} {ROWNO}", "5.00 1"},
        {"[optional] Serials: {NONE}", ""},
        {"{number('1234567890123456789 off')} {number('-12345678901234567.891')}",
         "1234567890123456789 -12345678901234567.891"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(outcomeOf(QString(R"({"detail": "%1"})").arg(text)), expected) << text;
}

TEST(Layout, AFaultNamesTheFileAndThePlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"detail\": \"x\",\n}", "At line 3:"},
        {"[]", "A layout is an object"},
        {R"({"detial": "x"})", "At detial: this key is not known"},
        {R"({"detail": ["x", {"text": "y", "widht": 3}]})", "At detail > 2 > widht: this key is not known"},
        {R"({"detail": "[blod] x"})", R"(At detail: there is no style "blod")"},
        {R"({"detail": "{QTY:mony}"})", R"(there is no format "mony")"},
        {R"({"detail": "{QTY +}"})", R"(a value was expected after "{QTY +")"},
        {R"({"detail": "{QTY"})", "} was expected"},
        {R"({"table": [["A", "{QTY}"], ["B", "{QYT}"]]})", R"(At table > 2 > 2: there is no field or value "QYT")"},
        {R"({"detail": {"if": "false", "text": "{QYT}"}})", R"(there is no field or value "QYT")"},
        {R"({"detail": "{system('ls')}"})", R"(there is no procedure "SYSTEM")"},
        {R"({"detail": "{left(NAME)}"})", "LEFT cannot take 1 values"},
        {R"({"detail": "{NAME * 2}"})", "is not a number"},
        {R"({"detail": "{number('999999999999999999999999999999999999999')}"})", "The figure is too large"},
        {R"({"table": [["A", "x", "total"]]})", "At table > 1: only a column of one"},
        {R"({"detail": {"each": "LOST", "text": "x"}})", R"(there is no list "LOST")"},
        {R"({"detail": {"part": "lost"}})", R"(there is no part "lost")"},
        {R"({"use": "../../etc/passwd"})", "At use: there is no fragment"},
        {R"({"labels": {"across": 0}})", "At labels > across: a number from 1 to 20"},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_THAT(outcomeOf(json).toStdString(), AllOf(HasSubstr("OWN.json"), HasSubstr(expected))) << json;
    EXPECT_THROW(PrintLayout::named("NOSUCH"), Refusal);
}

/// Each of 25 named things holds the next one twice.
QString doubling(const QString& pattern, const QString& last)
{
    QString json;
    // The first arg() fills %1 and the second %2, so the start is A0 holding A1 twice. Expanded in
    // full, the last one would appear 2^25 or 33,554,432 times, from a source of a few hundred
    // characters. Each entry ends in a comma, so the caller supplies the final one.
    for (int n = 0; n < 25; ++n)
        json += pattern.arg(n).arg(n + 1) + ',';
    return json + last;
}

TEST(Layout, AHostileOneNeitherCrashesNorHangs)
{
    // These go too deep, go round in circles, grow too large or leave no room on the page. The
    // nine nested lists of 20 rows would give 20^9, or 512,000,000,000 texts, so the work has to
    // be limited as it is done, not measured afterwards.
    const QString cases[] = {
        QString("[").repeated(100'000),
        R"({"detail": )" + QString("[").repeated(500) + QString("]").repeated(500) + "}",
        R"({"detail": "{)" + QString("(").repeated(50'000) + R"(}"})",
        R"({"detail": "{)" + QString("not ").repeated(20'000) + R"(1}"})",
        R"({"detail": "{1)" + QString("+1").repeated(50'000) + R"(}"})",
        R"({"detail": "{1)" + QString("*99999999999").repeated(20) + R"(}"})",
        R"({"let": {"A": "{B}", "B": "{A}"}, "detail": "{A}"})",
        R"({"parts": {"a": {"part": "a"}}, "detail": {"part": "a"}})",
        R"({"detail": "{A0}", "let": {)" + doubling(R"("A%1": "{A%2}{A%2}")", R"("A25": "abcdefgh"}})"),
        R"({"detail": {"part": "0"}, "parts": {)" +
            doubling(R"("%1": [{"part": "%2"}, {"part": "%2"}])", R"("25": "x"}})"),
        R"({"detail": )" + QString(R"({"each": "LIST", "stack": [)").repeated(9) + "297" + QString("]}").repeated(9) +
            "}",
        R"({"header": "[h290] x", "detail": "x"})",
        R"({"detail": {"barcode": "X", "style": "h297"}})",
    };
    for (const QString& json : cases)
        EXPECT_THAT(outcomeOf(json).toStdString(), HasSubstr("OWN.json")) << json.left(60).toStdString();
}

} // namespace
} // namespace qv
