// Each function gives one table of the TrueType format, as its 16-bit words.
#include "shell/support/barcode_font.h"

#include "platform/printing/code39.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

namespace qv {
namespace {

using Words = std::vector<int>;

constexpr int firstCharacter = ' ';
constexpr int lastCharacter = 'Z';
// 90 - 32 + 2 = 60, with the blank as glyph 1 and "Z" as glyph 59.
constexpr int glyphCount = lastCharacter - firstCharacter + 2; // glyph 0 stands for any other character
constexpr int unitsPerEm = 1024;
constexpr int narrowBar = 40;
// Six narrow elements, three wide ones of three units each and a gap of one: 6 + 9 + 1 = 16 units,
// or 640.
constexpr int advance = 16 * narrowBar; // nine elements, three of them wide, and the gap
constexpr int inkWidth = advance - narrowBar;
constexpr int height = 900;
constexpr int descent = unitsPerEm - height;
constexpr int bars = 5;
constexpr int corners = 4 * bars;
// These two words must be zero in header(), because wholeFile takes its sums before filling them
// in.
constexpr size_t checksumWord = 4; // of the header, and the word after it

Words& operator+=(Words& words, const Words& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

Words split(quint32 number)
{
    return {int(number >> 16), int(number & 0xFFFF)};
}

// Even places are the high halves of 32-bit numbers and odd places the low ones. The sum wraps at
// 32 bits, and an odd last word counts as if a zero followed it.
quint32 checksum(const Words& words)
{
    quint32 sum = 0;
    for (size_t at = 0; at < words.size(); ++at)
        sum += quint32(quint16(words[at])) << (at % 2 ? 0 : 16);
    return sum;
}

/// A rectangle for each bar, as steps from corner to corner.
Words outline(QChar character)
{
    const std::vector<int> elements = banded::code39Character(character);
    if (elements.empty())
        return {};
    // The number of contours, then the box around them: left, bottom, right and top.
    Words glyph{bars, 0, 0, inkWidth, height}, across, up;
    for (int bar = 0; bar < bars; ++bar) {
        // The last corner of each bar: 3, 7, 11, 15 and 19.
        glyph.push_back(4 * bar + 3);
        // Bars stand at the even elements and the spaces between them at the odd ones. Each bar's
        // four steps cross the space, go up, cross the bar and come down, so the next bar starts
        // from the base line.
        across += {bar == 0 ? 0 : elements[2 * bar - 1] * narrowBar, 0, elements[2 * bar] * narrowBar, 0};
        up += {0, height, 0, -height};
    }
    constexpr int noInstructions = 0;
    // The flag marks a point on the curve with full 16-bit steps. With 19 repeats it covers all 20
    // corners, and it fills one word together with its count.
    constexpr int allOnTheOutline = 0x0900 | (corners - 1); // one flag, and how often it repeats
    glyph += {noInstructions, allOnTheOutline};
    glyph += across;
    return glyph += up;
}

Words header()
{
    constexpr int macEpochDate = 0xE200; // any fixed date, so that the bytes never vary
    return {1, 0, 1, 0,        0,      0, 0x5F0F, 0x3CF5, 3, unitsPerEm, 0, 0, macEpochDate, 0, 0, 0, macEpochDate,
            0, 0, 0, inkWidth, height, 0, 8,      2,      0, 0};
}

Words horizontalHeader()
{
    return {1, 0, height, -descent, 0, advance, 0, narrowBar, inkWidth, 1, 0, 0, 0, 0, 0, 0, 0, 1};
}

/// One advance serves every glyph, and none has a margin on its left.
Words horizontalMetrics()
{
    Words metrics{advance};
    // Parentheses, not braces: this makes 60 zeros. The first completes the single full metric
    // that horizontalHeader announces, and the other 59 are the left margins of the remaining
    // glyphs.
    return metrics += Words(glyphCount);
}

Words limits()
{
    return {1, 0, glyphCount, corners, bars, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
}

/// One run of characters, in the order of their glyphs.
Words characterMap()
{
    Words map{0, 1, 3, 1, 0, 12};
    map += {4, 32, 0, 4, 4, 1, 0};
    // The delta turns a character into its glyph: "A" is 65 - 31 = 34. The closing segment maps
    // 0xFFFF to glyph 0, as the sum wraps at 16 bits. These nine words and the seven before them
    // make up the stated 32 bytes.
    return map += {lastCharacter, 0xFFFF, 0, firstCharacter, 0xFFFF, 1 - firstCharacter, 1, 0, 0};
}

Words names()
{
    const QString& face = barcodeFontName;
    const std::map<int, QString> texts{{1, face}, {2, "Regular"}, {3, face}, {4, face}, {5, "Version 1.0"}, {6, face}};
    // Where the texts begin, in bytes: with six records, 6 + 12 * 6 = 78. Lengths and places in
    // the records are doubled because each letter takes two bytes.
    Words table{0, int(texts.size()), 6 + 12 * int(texts.size())}, storage;
    for (const auto& [id, text] : texts) {
        table += {3, 1, 0x409, id, 2 * int(text.size()), 2 * int(storage.size())};
        for (const QChar letter : text)
            storage.push_back(letter.unicode());
    }
    return table += storage;
}

Words windowsMetrics()
{
    Words metrics{1, advance, 400, 5, 0};
    metrics += Words(16); // subscripts, superscripts, strike-out and classification
    metrics += {0, 1, 0, 0, 0, 0, 0, 0, 0x2020, 0x2020};
    return metrics += {0x40, firstCharacter, lastCharacter, height, -descent, 0, height, descent, 0, 1, 0, 0};
}

Words postScript()
{
    return {3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
}

std::map<QByteArray, Words> allTables()
{
    // Places count words, which is the halved byte offset of the short format that header()
    // selects. Glyph 0 runs from 0 to 0 and so is empty, as is a character for which outline
    // returns nothing.
    Words glyphs, starts{0, 0};
    for (int character = firstCharacter; character <= lastCharacter; ++character) {
        glyphs += outline(QChar(character));
        starts.push_back(int(glyphs.size()));
    }
    // The map sorts by tag, which is the order the file's directory requires.
    return {{"OS/2", windowsMetrics()},    {"cmap", characterMap()}, {"glyf", glyphs},   {"head", header()},
            {"hhea", horizontalHeader()},  {"loca", starts},         {"maxp", limits()}, {"name", names()},
            {"hmtx", horizontalMetrics()}, {"post", postScript()}};
}

Words wholeFile(const std::map<QByteArray, Words>& tables)
{
    const int count = int(tables.size());
    // For ten tables this is 8, so the search fields hold 128, 3 and 32.
    const int searched = int(std::bit_floor(tables.size()));
    Words file{1, 0, count, 16 * searched, std::countr_zero(unsigned(searched)), 16 * (count - searched)}, contents;
    size_t headerAt = 0;
    for (const auto& [tag, words] : tables) {
        // Counted in words: six for the file's header and eight for each directory entry. Ten
        // tables put the first at word 86, byte 172.
        const size_t at = 6 + 8 * count + contents.size();
        if (tag == "head")
            headerAt = at;
        file += {tag[0] << 8 | tag[1], tag[2] << 8 | tag[3]};
        for (const quint32 number : {checksum(words), quint32(2 * at), quint32(2 * words.size())})
            file += split(number);
        contents += words;
        // Tables start on four-byte boundaries, so an odd number of words gets a zero after it.
        // windowsMetrics has 43 words: its entry still says 86 bytes, and the next table starts 88
        // bytes on.
        contents += Words(words.size() % 2);
    }
    file += contents;
    // Must come last, since it makes the words of the whole file add up to the constant that the
    // format prescribes.
    std::ranges::copy(split(0xB1B0AFBA - checksum(file)), file.begin() + headerAt + checksumWord);
    return file;
}

} // namespace

QByteArray barcodeFont()
{
    QByteArray bytes;
    // High byte first, as TrueType requires; negative numbers come out in two's complement.
    for (const int word : wholeFile(allTables()))
        bytes.append(char(word >> 8)).append(char(word));
    return bytes;
}

} // namespace qv
