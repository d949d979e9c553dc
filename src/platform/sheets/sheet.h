// A spreadsheet in memory, and the two kinds of file that it is written to.
//
//     Sheet::of(stockItems, {"CLIENTDRG", "REVNO", "STOCK"})
//
//     Sheet loading({"MACHINE", "ESTHOURS"});
//     loading.add({machine, hours});
#pragma once

#include "platform/store/table.h"
#include "platform/values/colour.h"

#include <map>

namespace qv {

struct CellStyle {
    enum Across { Natural, Left, Centre, Right };
    enum Down { Bottom, Middle, Top };

    QString font;     ///< empty for the usual one
    int fontSize = 0; ///< 0 for the usual one
    bool bold = false;
    bool italic = false;
    std::optional<Rgb> ink;
    std::optional<Rgb> fill;
    bool wrap = false;
    Across across = Natural;
    Down down = Bottom;
    QString numberFormat; ///< such as "#,##0.00"; when empty, a number shows the decimals that it has

    bool operator==(const CellStyle&) const = default;
};

/// Shown while the pointer rests on its cell. Sizes are in points; 0 and empty leave the usual ones.
struct CellComment {
    QString text;
    int width = 0;
    int height = 0;
    QString font;
};

/// Rows and columns count from 0. Text is always text, never a formula; the empty text and date leave a cell empty.
/// A column is as wide as its contents unless it is given a width.
class Sheet {
public:
    using Row = std::vector<Value>;
    using Place = std::pair<int, int>;

    Sheet() = default;
    explicit Sheet(const QStringList& headings);

    /// The fields' names, then a row for each record, its texts as stored. Unless fields are named: all but memos and
    /// pictures.
    template <std::derived_from<Record> R>
    static Sheet of(const std::vector<R>& records, const QStringList& fields = plainFields(R::table()))
    {
        Sheet sheet(fields);
        const auto columns = fieldsNamed(R::table(), fields);
        for (const R& record : records)
            sheet.addRecord(record, columns);
        return sheet;
    }
    /// The same from values by name, such as storedValuesOf(record) with more added.
    static Sheet of(const std::vector<NamedValues>& rows, const QStringList& fields);
    static QStringList plainFields(const TableDef& table);

    /// A field as a sheet holds it: a text as stored, with the blanks that make up its width.
    static Value storedValue(const FieldDef& field, const Record& record);
    /// All of a record's fields so, by name.
    template <std::derived_from<Record> R> static NamedValues storedValuesOf(const R& record)
    {
        NamedValues values;
        for (const FieldDef& field : R::table().fields)
            values.insert(field.name, storedValue(field, record));
        return values;
    }

    /// Each gives the number of the new row. An empty row sets groups apart.
    int add(Row row);
    /// Under the headings that bear the values' names; a heading that has no value gets an empty cell.
    int addNamed(const NamedValues& values);
    void set(int row, int column, Value value);

    const std::vector<Row>& rows() const { return rows_; }
    int columnCount() const;
    bool hasHeadings() const { return !headings_.isEmpty(); }

    /// In characters.
    void setWidth(int column, int width) { widths_[column] = width; }
    std::vector<int> widths() const;

    // Only a formatted workbook has the rest.

    QString name; ///< on the sheet's tab
    CellStyle style;
    /// One cell's own style, which starts as a copy of the sheet's.
    CellStyle& styleOf(int row, int column) { return styles_.try_emplace({row, column}, style).first->second; }
    void embolden(int row);
    void setComment(int row, int column, CellComment comment) { comments_[{row, column}] = std::move(comment); }

    const std::map<Place, CellStyle>& styles() const { return styles_; }
    const std::map<Place, CellComment>& comments() const { return comments_; }

private:
    static std::vector<const FieldDef*> fieldsNamed(const TableDef& table, const QStringList& names);
    void addRecord(const Record& record, const std::vector<const FieldDef*>& columns);

    QStringList headings_;
    std::vector<Row> rows_;
    std::map<int, int> widths_;
    std::map<Place, CellStyle> styles_;
    std::map<Place, CellComment> comments_;
};

// Both replace a file only with a whole new one, and refuse when they cannot.

/// A plain table in the binary 97-2003 format. Rows beyond its limit go on to further sheets, under the same headings.
void writeXls(const QString& path, const Sheet& sheet);
/// A formatted workbook.
void writeXlsx(const QString& path, const Sheet& sheet);
void writeXlsx(const QString& path, const std::vector<Sheet>& sheets);

} // namespace qv
