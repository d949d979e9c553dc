// The form that lists the lines of one order, receipt note, delivery note, invoice or credit note.
#pragma once

#include "library/app_form.h"
#include "library/forms/stepping_back.h"

namespace qv {

template <class Line> class DocumentDetails : public AppForm {
protected:
    /// `kind` is "Delivery Note" or the like, and `lineNo` the field that numbers its lines.
    DocumentDetails(App& running, const QString& name, const QString& kind, const DocumentNo& number,
                    ItemNo Line::*lineNo)
        : AppForm(running, name, kind + " No.: " + number.trimmed() + " Details"), kind_(kind),
          range_(Line::byKey(number)), lineNo_(lineNo)
    {
        lines.over(store(), range_);
        keepCursorIn(lines);
    }

    /// The four columns with which every list begins. Gives the last, the description.
    GridColumn<Line>& firstColumns(const QString& lineNoHeading)
    {
        lines.column(lineNoHeading, lineNo_);
        lines.column("Qty.", &Line::qty);
        lines.column("UOM", &Line::uom);
        return lines.column("Description", &Line::notes).width(56);
    }

    /// It asks first. `erase` deletes the line, with all that follows from that.
    Control& deleteButton(std::function<void(const Line&)> erase)
    {
        const auto remove = [this, erase](const Line& line) {
            if (!confirm("Delete Item " + line.*lineNo_ + " from " + kind_))
                return;
            erase(line);
            stepBackFrom(lines, store(), range_, line);
        };
        return button("&Delete Item", lines.forCurrent(remove));
    }

    /// For a document whose lines come only through an assistant.
    Control& editingTip()
    {
        return label("Tip: to 'Edit' an item, delete it and use the 'Add Item' button to reselect it.")
            .look({.italic = true});
    }

    Grid<Line> lines{*this, "Lines"};

private:
    QString kind_;
    Range<Line> range_;
    ItemNo Line::*lineNo_;
};

} // namespace qv
