/*
 * Turns the words of a style into the fields of a Style, and combines a Style with the lettering
 * around it. Style::add splits the text, and addWord looks each word up among the switches,
 * alignments, colours and shorthands before it tries it as a measure. Words add to what is there:
 * a later size, colour, alignment or width replaces an earlier one.
 */
#include "platform/printing/style.h"

#include "platform/values/refusal.h"

#include <QHash>
#include <QRegularExpression>

namespace qv::banded {
namespace {

/// 40 (wide), h12 (high), 8pt or 2* (shares).
bool addMeasure(Style& style, const QString& word)
{
    static const QRegularExpression measure(R"(^(h?)([0-9]{1,3}(?:\.[0-9]+)?)(pt|\*|)$)");
    const auto match = measure.match(word);
    // A word that does not match gives 0 here, which the range check turns away.
    const double figure = match.captured(2).toDouble();
    // Prefix and suffix are joined, so that a mixture such as "h12pt" becomes "hpt" and is
    // refused.
    const QString unit = match.captured(1) + match.captured(3);
    if (figure < 0.1 || figure > 297)
        return false;
    // Widths and heights are given in mm, but type sizes are kept in tenths of a point: "7.5pt"
    // becomes 75, while "3pt" is refused.
    if (unit.isEmpty())
        style.width = mm(figure);
    else if (unit == "h")
        style.height = mm(figure);
    else if (unit == "*")
        style.share = figure;
    else if (unit == "pt" && figure >= 4 && figure <= 72)
        style.size = qRound(figure * 10);
    else
        return false;
    return true;
}

void addWord(Style& style, const QString& word)
{
    static const QHash<QString, bool Style::*> switches{
        {"bold", &Style::bold},     {"plain", &Style::plain},       {"italic", &Style::italic},
        {"mono", &Style::mono},     {"fit", &Style::fit},           {"box", &Style::box},
        {"shade", &Style::shade},   {"ruled", &Style::ruled},       {"overlined", &Style::overlined},
        {"middle", &Style::middle}, {"bottom", &Style::bottom},     {"tight", &Style::tight},
        {"grid", &Style::grid},     {"optional", &Style::optional}, {"total", &Style::total}};
    static const QHash<QString, Align> alignments{
        {"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}};
    static const QHash<QString, Rgb> colours{
        {"black", ink::text}, {"accent", ink::accent}, {"muted", ink::muted}, {"red", ink::alert}};
    // Written in style words and sent through Style::add again, so a shorthand must not lead back
    // to itself. "title" sets size 180, bold and the accent colour.
    static const QHash<QString, QString> shorthands{
        {"small", "7.5pt"}, {"large", "11pt"}, {"title", "18pt bold accent"}, {"section", "10pt bold accent ruled"}};

    // Switches are just turned on here; no word turns one off again.
    if (switches.contains(word))
        style.*switches[word] = true;
    else if (alignments.contains(word))
        style.align = alignments[word];
    else if (colours.contains(word))
        style.colour = colours[word];
    else if (shorthands.contains(word))
        style.add(shorthands[word]);
    else if (!addMeasure(style, word))
        throw Refusal(QString("there is no style \"%1\"").arg(word.left(40)));
}

} // namespace

void Style::add(const QString& words)
{
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts))
        addWord(*this, word);
}

// What the style sets itself wins over the outer lettering. "plain" drops the outer bold and
// italic but not the style's own, so "plain bold" is bold. Outer mono and fit cannot be undone.
Lettering Style::over(Lettering outer) const
{
    outer.font = {size.value_or(outer.font.size), bold || (outer.font.bold && !plain),
                  italic || (outer.font.italic && !plain), mono || outer.font.mono};
    return {outer.font, colour.value_or(outer.colour), align.value_or(outer.align), fit || outer.fit};
}

} // namespace qv::banded
