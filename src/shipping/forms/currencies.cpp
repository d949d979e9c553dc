// The list of currencies, with the dialog that adds or changes one.
#include "library/colours.h"
#include "library/forms/code_list.h"
#include "shipping/shipping.h"

namespace qv {
namespace {

// Shared by the grid and the dialog, so that a rate is typed in the same form in both places.
constexpr const char* rateMask = "999.999";

class Currencies : public AppForm {
public:
    explicit Currencies(App& running);

    Grid<QrnCurr> rows{*this, "Currencies"};
    /// They stand in the order in which they were added until a dialog has looked a code up.
    bool inCodeOrder = false;

private:
    // Worked out anew on each call. Setting inCodeOrder therefore changes the order at the next
    // reading, without the grid having to be set up again.
    Range<QrnCurr> range() const { return inCodeOrder ? QrnCurr::byKey() : allOf<QrnCurr>(); }
};

// Edits a copy of the row under the cursor and leaves the list alone until save(). An added
// currency starts from that row's values too.
class CurrencyDialog : public AppForm {
public:
    enum Purpose { Adding, Editing };

    CurrencyDialog(Currencies& owner, Purpose purpose)
        : AppForm(owner.app, purpose == Adding ? "ADDCURRENCY" : "EDITCURRENCY",
                  purpose == Adding ? "Add Currency" : "Edit Currency"),
          list(owner), adding(purpose == Adding), original(owner.rows.row()), currency(original)
    {
        // The code can be typed only when adding. When editing it is the key by which write()
        // finds the stored row, so it must stay as it was.
        layOut(heading(adding ? "Add Currency Code" : "Edit Currency Code"),
               Fields{text("Code", currency.code).upper().enabled(adding), text("Description", currency.descrip),
                      number("Rate", currency.rate).mask(rateMask), symbolBoxes()},
               Group({}, chart()), Buttons{primary("&Save Currency Code", [this] { save(); }), quit()});
    }

private:
    // The pointers lead into `currency` itself, so the boxes that edit the codes and the check in
    // save() work on the same four fields.
    std::array<SmallInteger*, 4> symbolCodes()
    {
        return {&currency.charCode1, &currency.charCode2, &currency.charCode3, &currency.charCode4};
    }

    Item symbolBoxes()
    {
        constexpr Rgb blue{0, 0, 255};
        Item::List boxes;
        // The size is read before the new box goes in. The first box sees 0, takes the caption and
        // is named "Symbol Code 1"; the later ones get an empty caption and the names 2 to 4.
        for (SmallInteger* code : symbolCodes())
            boxes.push_back(number(boxes.empty() ? "Symbol Codes" : "", *code)
                                .named(QString("Symbol Code %1").arg(boxes.size() + 1))
                                .mask("999")
                                .digits());
        boxes.push_back(heading([this] { return symbolOf(currency); }).named("Sign").look({.ink = blue, .bold = true}));
        return Row(std::move(boxes));
    }

    Item chart()
    {
        // Writes one line per character with its code in front, as in "65 - A", so that the user
        // can read off the number to type into a symbol box.
        const auto entries = [this](const QString& characters) {
            QStringList lines;
            for (const QChar character : characters)
                lines << QString("%1 - %2").arg(int(character.unicode())).arg(character);
            return Column{label(lines.join('\n')), Stretch()};
        };
        return Tiles(4, {entries("$£"), entries("ABCDEFGHI"), entries("JKLMNOPQR"), entries("STUVWXYZ")});
    }

    void save()
    {
        // The mask lets three digits through, so 256 to 999 can be typed and have to be stopped
        // here. 255 itself passes. This comes before the list or the store is touched.
        for (const SmallInteger* code : symbolCodes())
            if (*code > 255)
                refuseAt(*code, "Sorry - A Symbol Code Cannot Be Above 255");
        // Set before write() runs, because write() may send the grid to its first row and then
        // refuse. The list is in code order from then on, even if nothing was saved.
        list.inCodeOrder = true;
        list.rows.goTo(store().write([this] { return write(); }));
        finish();
    }

    QrnCurr write()
    {
        // Looked up inside the same store write that saves, so the answer still holds when the row
        // is inserted or changed.
        const auto stored = store().find<QrnCurr>(currency.code);
        // One comparison catches both bad cases: adding a code that is found, and editing one that
        // is not.
        if (stored.has_value() == adding) {
            list.rows.goToFirst();
            refuse(adding ? "Sorry - Code Already exists" : "Sorry - Code Has Vanished!", "Error");
        }
        if (adding) {
            // The copy came from an existing row and may carry that row's flag, so a new currency
            // has it cleared.
            currency.flag = false;
            return store().insert(currency);
        }
        // Only what was changed here, so that a rate set meanwhile at another workstation stays.
        original.recNo = currency.recNo = stored->recNo;
        // Both copies now carry the record number just found, so the changes go to the row that
        // holds the code at this moment.
        store().save(original, currency);
        return currency;
    }

    Currencies& list;
    bool adding;
    QrnCurr original;
    QrnCurr currency;
};

Currencies::Currencies(App& running) : AppForm(running, "CURRENCIES", "Currency Codes")
{
    rows.over(store(), [this] { return range(); });
    rows.column("Code", &QrnCurr::code);
    rows.column("Description", &QrnCurr::descrip).editable().tinted(colour::cyan);
    rows.column("Rate (to GBP)", &QrnCurr::rate).editable().mask(rateMask).tinted(colour::cyan);
    rows.column("Symbol", symbolOf).width(8);
    keepCursorIn(rows);
    // range() is called at the moment of deletion, so it gives the order the list has by then and
    // not the one it had when the form was built.
    const auto remove = [this](const QrnCurr& currency) { deleteFromList(store(), rows, range(), currency); };
    layOut(heading("Currency Codes"), rows.lines(14),
           Buttons{primary("&Add", [this] { CurrencyDialog(*this, CurrencyDialog::Adding).run(); }),
                   button("&Edit Currency", [this] { CurrencyDialog(*this, CurrencyDialog::Editing).run(); }),
                   button("&Delete Currency", rows.forCurrent(remove)), Stretch(), quit()});
}

} // namespace

void editCurrencies(App& app)
{
    Currencies(app).run();
}

} // namespace qv
