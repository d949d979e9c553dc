/*
 * Turns text into the alternating widths of bars and spaces of a Code 39 symbol. code39()
 * normalises the text, frames it with the start and stop character, and joins the elements that
 * code39Character() looks up for each character. One unknown character makes the whole result
 * empty, so a partial symbol is not returned.
 */
#include "platform/printing/code39.h"

#include <array>

namespace qv::banded {
namespace {

// A character's position here is its index in patterns, so the two must keep the same order and
// length.
constexpr QStringView alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";

/// Nine elements to a character, the first in the highest bit; a set bit is a wide one.
constexpr std::array patterns{0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064, 0x109,
                              0x049, 0x148, 0x019, 0x118, 0x058, 0x00D, 0x10C, 0x04C, 0x01C, 0x103, 0x043,
                              0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016, 0x181, 0x0C1, 0x1C0,
                              0x091, 0x190, 0x0D0, 0x085, 0x184, 0x0C4, 0x0A8, 0x0A2, 0x08A, 0x02A, 0x094};
constexpr int narrow = 1;
constexpr int wide = 3;

} // namespace

std::vector<int> code39Character(QChar character)
{
    const qsizetype index = alphabet.indexOf(character);
    std::vector<int> widths;
    // Goes from the highest of nine bits down to the lowest. An unknown character has index -1,
    // which ends the loop before patterns is touched.
    for (int bit = 8; index >= 0 && bit >= 0; --bit)
        widths.push_back(patterns[index] >> bit & 1 ? wide : narrow);
    return widths;
}

std::vector<int> code39(QString text)
{
    // Removes a pair that the caller supplied, since one is added below. A lone "*" is kept and
    // then refused, as is one within the text.
    if (text.size() > 1 && text.startsWith('*') && text.endsWith('*'))
        text = text.mid(1, text.size() - 2);
    if (text.isEmpty() || text.contains('*'))
        return {};
    std::vector<int> widths;
    for (const QChar character : QString('*' + text.toUpper() + '*')) {
        const std::vector<int> elements = code39Character(character);
        if (elements.empty())
            return {};
        widths.insert(widths.end(), elements.begin(), elements.end());
        // A narrow space parts two characters. As a character begins and ends with a bar, this
        // tenth element keeps bars at the even positions; the one after the last character is
        // taken off again.
        widths.push_back(narrow);
    }
    widths.pop_back();
    return widths;
}

} // namespace qv::banded
