#include "platform/printing/typeface.h"

#include "platform/values/text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <map>

namespace qv::banded {
namespace {

constexpr int smallestSize = 30;

/// Without kerning or hinting a line is as wide as the sum of its letters, so each is measured only once.
class Typeface {
public:
    explicit Typeface(const Font& font) : font_(font.mono ? "Liberation Mono" : "Liberation Sans")
    {
        font_.setStyleHint(font.mono ? QFont::Monospace : QFont::SansSerif, QFont::PreferNoShaping);
        font_.setPixelSize(font.size);
        font_.setBold(font.bold);
        font_.setItalic(font.italic);
        font_.setKerning(false);
        font_.setHintingPreference(QFont::PreferNoHinting);
    }

    const QFont& font() const { return font_; }

    double advance(char32_t letter)
    {
        auto known = advances_.constFind(letter);
        if (known == advances_.cend())
            known = advances_.insert(letter, QFontMetricsF(font_).horizontalAdvance(QString::fromUcs4(&letter, 1)));
        return *known;
    }

private:
    QFont font_;
    QHash<char32_t, double> advances_;
};

/// The letter that starts at `at`. One beyond the first 65,536 is a pair of halves, measured whole as it is drawn.
char32_t letterAt(QStringView text, qsizetype at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

qsizetype sizeOf(char32_t letter)
{
    return QChar::requiresSurrogates(letter) ? 2 : 1;
}

Typeface& typefaceOf(const Font& font)
{
    // Never destroyed, since a font must not be released after the application has gone.
    static auto& typefaces = *new std::map<Font, Typeface>;
    return typefaces.try_emplace(font, font).first->second;
}

/// How many letters from the start of `rest` go on one line; never none.
qsizetype lineLength(QStringView rest, Typeface& typeface, double width)
{
    qsizetype afterBlank = 0;
    qsizetype afterPunctuation = 0;
    for (qsizetype at = 0, next = 0; at < rest.size(); at = next) {
        const char32_t letter = letterAt(rest, at);
        next = at + sizeOf(letter);
        width -= typeface.advance(letter);
        if (rest[at] == ' ')
            afterBlank = at + 1;
        else if (width < 0 && at > 0)
            return afterBlank ? afterBlank : afterPunctuation ? afterPunctuation : at;
        else if (rest[at] == ',' || rest[at] == '-' || rest[at] == '/')
            afterPunctuation = at + 1;
    }
    return rest.size();
}

} // namespace

const QFont& qtFont(const Font& font)
{
    return typefaceOf(font).font();
}

double lineHeight(const Font& font)
{
    return font.size * 1.25;
}

double baseline(const Font& font)
{
    return font.size * 0.96;
}

double textWidth(QStringView text, const Font& font)
{
    Typeface& typeface = typefaceOf(font);
    double width = 0;
    for (qsizetype at = 0; at < text.size();) {
        const char32_t letter = letterAt(text, at);
        width += typeface.advance(letter);
        at += sizeOf(letter);
    }
    return width;
}

QStringList wrapped(const QString& paragraph, const Font& font, double width)
{
    Typeface& typeface = typefaceOf(font);
    QStringList lines;
    qsizetype at = 0;
    do {
        const qsizetype length = lineLength(QStringView(paragraph).mid(at), typeface, width);
        lines << trimRight(paragraph.mid(at, length));
        at += length;
    } while (at < paragraph.size());
    return lines;
}

Font shrunkToFit(const QString& line, Font font, double width)
{
    if (const double wanted = textWidth(line, font); wanted > width)
        font.size = std::max(smallestSize, int(font.size * width / wanted));
    return font;
}

} // namespace qv::banded
