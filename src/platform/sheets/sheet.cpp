// Filling a sheet.
#include "platform/sheets/sheet.h"

namespace qv {
namespace {

constexpr int narrowestColumn = 4;
constexpr int widestColumn = 80;
constexpr int columnMargin = 2;
constexpr int usualFontSize = 10;

int longestLine(const QString& text)
{
    qsizetype longest = 0;
    for (const auto line : QStringView(text).tokenize(u'\n'))
        longest = std::max(longest, line.size());
    return int(longest);
}

// Capitals, in which most of a shop's data is kept, are wider than the digits that widths are counted in.
int roomFor(const Value& value)
{
    // Widths are estimates in characters. The blanks that pad a stored text are not counted, and
    // ten letters get room for twelve.
    switch (value.kind()) {
    case Kind::Text:
        return longestLine(trimRight(value.text())) * 6 / 5;
    case Kind::Number:
        return int(value.number().grouped(value.number().decimals()).size());
    case Kind::Logical:
        // The size includes the closing zero, so this is 6.
        return int(std::size("FALSE"));
    default:
        return int(value.shown().size());
    }
}

} // namespace

// The headings are row 0 of the rows themselves, so the first row added after them is number 1.
Sheet::Sheet(const QStringList& headings) : headings_(headings), rows_{Row(headings.begin(), headings.end())} {}

Sheet Sheet::of(const std::vector<NamedValues>& rows, const QStringList& fields)
{
    Sheet sheet(fields);
    for (const NamedValues& row : rows)
        sheet.addNamed(row);
    return sheet;
}

QStringList Sheet::plainFields(const TableDef& table)
{
    QStringList names;
    for (const FieldDef& field : table.fields)
        if (!field.type.isMemo() && field.type.kind != Kind::Picture)
            names << field.name;
    return names;
}

int Sheet::add(Row row)
{
    rows_.push_back(std::move(row));
    return int(rows_.size()) - 1;
}

int Sheet::addNamed(const NamedValues& values)
{
    Row row;
    for (const QString& heading : std::as_const(headings_))
        row.push_back(values.value(heading));
    return add(std::move(row));
}

void Sheet::set(int row, int column, Value value)
{
    // Rows and cells are added up to the place asked for, and existing ones stay. Rows may
    // therefore differ in length, and neither number may be negative.
    rows_.resize(std::max<size_t>(rows_.size(), row + 1));
    Row& cells = rows_.at(row);
    cells.resize(std::max<size_t>(cells.size(), column + 1));
    cells.at(column) = std::move(value);
}

int Sheet::columnCount() const
{
    size_t count = 0;
    for (const Row& row : rows_)
        count = std::max(count, row.size());
    return int(count);
}

std::vector<int> Sheet::widths() const
{
    std::vector<int> widths(columnCount(), narrowestColumn);
    // The lower bound is the width reached so far, so a column can only grow, up to the widest. A
    // text of ten letters asks for 12 + 2 = 14.
    for (const Row& row : rows_)
        for (size_t column = 0; column < row.size(); ++column)
            widths[column] = std::clamp(roomFor(row[column]) + columnMargin, widths[column], widestColumn);
    // Scaling comes after the limit, so a large font may exceed it. The result is rounded up: 14
    // at size 12 becomes 17.
    if (style.fontSize > 0)
        for (int& width : widths)
            width = (width * style.fontSize + usualFontSize - 1) / usualFontSize;
    // Widths that were set come last and replace the estimate unscaled. One for a column beyond
    // the contents is passed over.
    for (const auto& [column, width] : widths_)
        if (column < std::ssize(widths))
            widths.at(column) = width;
    return widths;
}

void Sheet::embolden(int row)
{
    // This reaches the cells that the row has now, not later ones. Each new style is copied from
    // the sheet's, which must therefore be set first.
    for (int column = 0; column < std::ssize(rows_.at(row)); ++column)
        styleOf(row, column).bold = true;
}

Value Sheet::storedValue(const FieldDef& field, const Record& record)
{
    // The padding makes a text as wide as its field. Memos are left as they are, having no such
    // width to fill.
    Value value = field.of(record);
    if (field.type.kind == Kind::Text && !field.type.isMemo())
        return padRight(value.text(), field.type.width);
    return value;
}

std::vector<const FieldDef*> Sheet::fieldsNamed(const TableDef& table, const QStringList& names)
{
    std::vector<const FieldDef*> fields;
    for (const QString& name : names) {
        fields.push_back(table.field(name));
        // An unknown name is an error in the calling code, hence a logic_error and not a refusal.
        if (!fields.back())
            throw std::logic_error((table.name + " has no field " + name).toStdString());
    }
    return fields;
}

void Sheet::addRecord(const Record& record, const std::vector<const FieldDef*>& columns)
{
    Row row;
    row.reserve(columns.size());
    for (const FieldDef* field : columns)
        row.push_back(storedValue(*field, record));
    add(std::move(row));
}

} // namespace qv
