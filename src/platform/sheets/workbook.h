// The active sheet of an .xlsx workbook that another program wrote: reading its cells, and colouring some of them.
#pragma once

#include "platform/sheets/sheet.h"
#include "platform/sheets/xml_part.h"

namespace qv {

class ZipReader;

/// Rows and columns count from 0.
class Workbook {
public:
    /// Refuses a file that is missing, of another kind, damaged or too large.
    explicit Workbook(const QString& path);

    /// A number is a date when its format shows one. An empty cell gives the empty text.
    Value cell(int row, int column) const;
    /// Saves the file with those of the cells filled that are not empty, and all else as it was.
    void saveWithFill(const std::vector<Sheet::Place>& places, Rgb colour) const;

private:
    struct Cell {
        Value value;
        int style = 0;
        qsizetype start = 0;
        qsizetype end = 0;
    };

    void open(const ZipReader& zip);
    void readCells(const QStringList& sharedStrings, Date dayZero);
    /// The changed files by which a workbook that had no styles is given ours.
    QHash<QString, QByteArray> announceStyles() const;

    QString path_;
    QString bookPath_;
    QString sheetPath_;
    QString stylesPath_; ///< empty when it has none
    XmlPart sheet_;
    XmlPart styles_;
    std::map<Sheet::Place, Cell> cells_;
};

} // namespace qv
