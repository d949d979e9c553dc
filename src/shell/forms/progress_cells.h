// A bar of twenty cells that turn blue.
#pragma once

#include "platform/forms/form.h"

namespace qv {

class ProgressCells {
public:
    Form::Item on(Form& form)
    {
        Form::Item::List cells;
        for (int cell = 1; cell <= count; ++cell) {
            const auto look = [this, cell] { return Look{cell <= reached_ ? Rgb{0, 0, 255} : Rgb{255, 255, 255}}; };
            cells.push_back(form.display(cell == 1 ? "Progress" : "", [] { return Value(); }).width(1).lookBy(look));
        }
        cells.push_back(Form::Stretch());
        return Form::Row(cells);
    }

    void show(qint64 done, qint64 total) { reached_ = total > 0 ? int(count * done / total) : 0; }

private:
    static constexpr int count = 20;
    int reached_ = 0;
};

} // namespace qv
