// Small text procedures.
#include "library/texts.h"

#include "platform/values/text.h"

namespace qv {

QString zStr(const Decimal& number, int width, int decimals)
{
    if (number.isZero())
        return {};
    // The number 1234 in a width of 3 gives "***", not a cut-off figure that could be misread.
    return number.fits(width, decimals) ? number.shown(width, decimals) : QString(width, '*');
}

QString justPast(QString text)
{
    // An empty text has no last character to raise, and 0xFFFF would wrap round to zero, so a
    // character is added instead. Otherwise the last one goes up by one: "AB" gives "AC".
    if (text.isEmpty() || text.back() == QChar(0xFFFF))
        return text + QChar(1);
    ++text.back().unicode();
    return text;
}

bool worksOut(FindOption option, const QString& target, const QString& searched)
{
    if (target.isEmpty())
        return true;
    switch (option) {
    case FindOption::Starts:
        return searched.startsWith(target, Qt::CaseInsensitive);
    case FindOption::Ends:
        // Trailing blanks would otherwise hide the ending; the target itself is not trimmed.
        return trimRight(searched).endsWith(target, Qt::CaseInsensitive);
    case FindOption::Contains:
        return searched.contains(target, Qt::CaseInsensitive);
    default:
        return searched.compare(target, Qt::CaseInsensitive) == 0;
    }
}

QString barcode(QString text)
{
    return '*' + text.replace(' ', '-') + '*';
}

QString q(const QString& text)
{
    return '"' + text + '"';
}

QString yes_(const QString& text)
{
    return text.startsWith('Y') ? text : "N";
}

QString no_(const QString& text)
{
    return text.startsWith('Y') ? "N" : "Y";
}

QString dosFile(const QString& text, const QString& replacement)
{
    QString name;
    for (const QChar letter : text)
        name += QStringView(u" .,\\/|><").contains(letter) ? replacement : letter;
    // With the default replacement, "a.b" gives "a_b", while "..." becomes "___", has nothing left
    // once those are removed, and gives three blanks.
    return QString(name).remove(replacement).isEmpty() ? QString(name.size(), ' ') : name;
}

} // namespace qv
