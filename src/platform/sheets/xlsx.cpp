// The formatted workbook, through libxlsxwriter.
#include "platform/os/files.h"
#include "platform/sheets/cell.h"
#include "platform/sheets/sheet.h"
#include "platform/values/refusal.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <span>
#include <xlsxwriter.h>

namespace qv {
namespace {

constexpr int longestSheetName = 31;

// Indexed by the style's across and down in applyStyle, so the order of the codes has to follow
// the values of those.
constexpr lxw_format_alignments acrossCodes[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
constexpr lxw_format_alignments downCodes[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_TOP};

lxw_color_t colourCode(Rgb colour)
{
    const lxw_color_t code = colour.red << 16 | colour.green << 8 | colour.blue;
    return code ? code : lxw_color_t(LXW_COLOR_BLACK); // to the library, 0 is no colour
}

/// The workbook's XML holds a character that it cannot hold as _xHHHH_, and the library escapes those characters.
/// A text of that look has its underscore escaped as _x005F_ too, so that it reads back as it was. The library's
/// limit is on the escaped text: a text that its escapes take beyond it loses its end, and no escape is cut in two.
QByteArray escapedText(const QString& text)
{
    // Only the underscore is matched and the rest looked ahead at, so that in _x0041_x0042_ both
    // lookalikes are found though they share an underscore.
    static const QRegularExpression lookalike("_(?=x[0-9A-Fa-f]{4}_)");
    constexpr qsizetype escapeSize = 7;
    if (!text.contains(u"_x"))
        return text.toUtf8();
    QString escaped;
    qsizetype done = 0;
    qsizetype end = text.size();
    for (const auto& found : lookalike.globalMatch(text)) {
        const qsizetype at = found.capturedStart();
        // At least 13 more characters are needed: the 7 of the escape and the 6 after the
        // underscore, as _x0041_ turns into _x005F_x0041_. If they do not fit, the text ends
        // before the closing underscore, since without it the rest no longer looks like an escape.
        if (escaped.size() + at - done + 2 * escapeSize - 1 > longestCellText) {
            end = at + escapeSize - 1; // short of the underscore that would make it an escape
            break;
        }
        escaped += QStringView(text).sliced(done, at - done);
        escaped += u"_x005F_";
        done = at + 1;
    }
    return (escaped + cutTo(text.sliced(done, end - done), longestCellText - int(escaped.size()))).toUtf8();
}

uint16_t pixels(int points)
{
    // 72 points make 96 pixels, and 100 make 133. The cap keeps a larger number from wrapping
    // round in 16 bits.
    return uint16_t(std::min(points * 4 / 3, 0xFFFF));
}

void applyStyle(const CellStyle& style, lxw_format* format)
{
    if (!style.font.isEmpty())
        format_set_font_name(format, style.font.toUtf8());
    if (style.fontSize > 0)
        format_set_font_size(format, style.fontSize);
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    if (style.ink)
        format_set_font_color(format, colourCode(*style.ink));
    if (style.fill)
        format_set_bg_color(format, colourCode(*style.fill));
    if (style.wrap)
        format_set_text_wrap(format);
    if (!style.numberFormat.isEmpty())
        format_set_num_format(format, style.numberFormat.toUtf8());
    format_set_align(format, acrossCodes[style.across]);
    format_set_align(format, downCodes[style.down]);
}

// Fills one workbook: add() for each sheet in turn, then finish() once, after which the object is
// spent because the book is gone. The library writes to the draft's path; the destination serves
// only to name the file in messages.
class Writer {
public:
    Writer(const QString& draft, const QString& destination)
        : book_(workbook_new(draft.toUtf8()), lxw_workbook_free), destination_(destination)
    {
        check(book_ ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED);
    }

    void add(const Sheet& sheet)
    {
        lxw_worksheet* page = addPage(sheet.name);
        setColumns(page, sheet);
        // Styles first, so that a cell with no value has its own too.
        for (const auto& [place, style] : sheet.styles())
            check(worksheet_write_blank(page, place.first, place.second, formatFor(style)));
        for (int row = 0; row < std::ssize(sheet.rows()); ++row) {
            for (int column = 0; column < std::ssize(sheet.rows()[row]); ++column) {
                const auto own = sheet.styles().find({row, column});
                // A cell's own style stands in for the sheet's as a whole; the two are not merged.
                const CellStyle& style = own == sheet.styles().end() ? sheet.style : own->second;
                write(page, {row, column}, StoredCell(sheet.rows()[row][column]), style);
            }
        }
        for (const auto& [place, comment] : sheet.comments())
            write(page, place, comment);
    }

    // workbook_close frees the workbook even when it fails, so the pointer is released first, or
    // book_ would free it a second time. When a refusal comes before this, book_ does the freeing.
    void finish() { check(workbook_close(book_.release())); }

private:
    void check(lxw_error outcome) const
    {
        if (outcome != LXW_NO_ERROR)
            throw Refusal("Unable to write " + nativePath(destination_) + '\n' + lxw_strerror(outcome));
    }

    lxw_worksheet* addPage(const QString& wantedName)
    {
        const QByteArray name = cutTo(cellText(wantedName), longestSheetName).toUtf8();
        const bool usable = !name.isEmpty() && workbook_validate_sheet_name(book_.get(), name) == LXW_NO_ERROR;
        // Null makes the library choose a name by position, such as Sheet2. That happens when the
        // wanted name is empty, holds a forbidden character or is already used. The chosen name
        // can itself be taken by an earlier sheet, and then the check below refuses.
        lxw_worksheet* page = workbook_add_worksheet(book_.get(), usable ? name.constData() : nullptr);
        check(page ? LXW_NO_ERROR : LXW_ERROR_SHEETNAME_ALREADY_USED);
        return page;
    }

    void setColumns(lxw_worksheet* page, const Sheet& sheet)
    {
        lxw_format* format = formatFor(sheet.style);
        lxw_col_t column = 0;
        for (const int width : sheet.widths()) {
            check(worksheet_set_column(page, column, column, width, format));
            ++column;
        }
    }

    // The style comes as a copy, so that the value's number format can be put in where the style
    // has none; a style's own one wins. An empty cell writes nothing, which leaves any blank that
    // add() wrote there with its style.
    void write(lxw_worksheet* page, Sheet::Place place, const StoredCell& cell, CellStyle style)
    {
        const auto [row, column] = place;
        if (style.numberFormat.isEmpty())
            style.numberFormat = cell.format;
        if (cell.type == StoredCell::Text)
            check(worksheet_write_string(page, row, column, escapedText(cell.text), formatFor(style)));
        else if (cell.type == StoredCell::Number)
            check(worksheet_write_number(page, row, column, cell.number, formatFor(style)));
        else if (cell.type == StoredCell::Logical)
            check(worksheet_write_boolean(page, row, column, int(cell.number), formatFor(style)));
    }

    void write(lxw_worksheet* page, Sheet::Place place, const CellComment& comment)
    {
        // Needs a variable of its own, since the options hold a bare pointer to its bytes during
        // the call.
        QByteArray font = comment.font.toUtf8();
        lxw_comment_options options{.visible = LXW_COMMENT_DISPLAY_HIDDEN,
                                    .width = pixels(comment.width),
                                    .height = pixels(comment.height),
                                    .font_name = font.isEmpty() ? nullptr : font.data()};
        check(worksheet_write_comment_opt(page, place.first, place.second, escapedText(cellText(comment.text)),
                                          &options));
    }

    // Makes one format for each different style and finds it again by comparing, as every call of
    // workbook_add_format adds another to the book. The formats belong to the book and must not be
    // used after finish().
    lxw_format* formatFor(const CellStyle& style)
    {
        for (const auto& [known, format] : formats_)
            if (known == style)
                return format;
        lxw_format* format = workbook_add_format(book_.get());
        applyStyle(style, format);
        return formats_.emplace_back(style, format).second;
    }

    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> book_;
    QString destination_;
    std::vector<std::pair<CellStyle, lxw_format*>> formats_;
};

void writeWorkbook(const QString& path, std::span<const Sheet> sheets)
{
    const QTemporaryDir drafts;
    if (!drafts.isValid())
        throw Refusal("Unable to write " + nativePath(path) + '\n' + drafts.errorString());
    const QString draft = drafts.filePath("draft.xlsx");
    Writer writer(draft, path);
    for (const Sheet& sheet : sheets)
        writer.add(sheet);
    // The draft is complete only once the book is closed, so it is read after this. The
    // destination is touched last, and a refusal up to here leaves an older file there as it was.
    writer.finish();
    writeFile(path, readFile(draft));
}

} // namespace

void writeXlsx(const QString& path, const Sheet& sheet)
{
    writeWorkbook(path, {&sheet, 1});
}

void writeXlsx(const QString& path, const std::vector<Sheet>& sheets)
{
    writeWorkbook(path, sheets);
}

} // namespace qv
