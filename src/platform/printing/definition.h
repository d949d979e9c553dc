// A layout as read from its file, with its fragments worked in.
#pragma once

#include "platform/printing/expression.h"
#include "platform/printing/style.h"

#include <map>

namespace qv::banded {

struct Element {
    /// An Entry is a column of a Table or a line of Fields: a heading, and its content as the only child.
    enum Sort { Space, Rule, Text, Image, Barcode, Row, Stack, Fields, Table, Entry };

    Sort sort = Space;
    Style style;
    Template value;
    Template heading;
    std::vector<Element> children;
    Template condition;
    QString each;   ///< the list for whose every row the element is repeated
    QString over;   ///< the list that a Table shows
    Template where; ///< which rows of that list
    Place place;

    /// Whether it was left out of the layout.
    bool isAbsent() const { return place.file.isEmpty(); }
};

struct Group {
    Template by;
    Element header;
    Element footer;
    std::optional<Template> totalLabel; ///< none for no totals
    bool newPage = false;
    bool ownPages = false;
    bool headings = false; ///< the table's headings come under this group's header
};

struct LabelSheet {
    int across = 1;
    int down = 1;
    QRectF first;
    double gap = 0;
};

using NamedTemplates = std::map<QString, Template>;

struct Definition {
    QString name;
    Place place;
    bool landscape = false;
    double margin = mm(14);
    Style style;
    NamedTemplates lets;
    NamedTemplates defaults;

    Element header;
    Element opening;
    std::vector<Group> groups;
    Element table;
    Element detail;
    std::optional<Template> totalLabel;
    Element empty;
    Element summary;
    Element closing;
    Element footer;
    std::optional<LabelSheet> labels;

    /// Every text and expression above, so that their names can be checked before any page is made.
    std::vector<Template> templates;
};

} // namespace qv::banded
