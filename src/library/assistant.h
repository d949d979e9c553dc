// The assistants, through which lines get onto a receipt note, delivery note, invoice or credit note.
//
// An assistant names its words, calls layOutAssistant(), and says what is still left of a line and how the lines
// taken are stored. purchasing/forms/receipt_details.cpp has one.
#pragma once

#include "library/app_form.h"
#include "library/colours.h"
#include "library/offers.h"

namespace qv {

struct AssistantWords {
    QString form;
    QString title;
    QString heading;
    QString itemHeading = "WO Item";
    QString leftHeading = "Qty. Left";
    QString qtyHeading;
    QString markAllCaption;
    /// The last line of the question: "ON INVOICE NO.:" and the number.
    QString destination;
    QString questionTitle = "Are You Sure";
    /// What a quantity may not pass, as in "no more than the Qty Left".
    QString limit = "Left";
};

template <class Line, class Serial> class Assistant : public AppForm {
public:
    using Offered = Offer<Line, Serial>;

    /// With nothing on offer it warns instead. True when lines were stored.
    bool run(const NothingLeft& nothing)
    {
        if (offers.empty())
            warn(nothing.message, nothing.title);
        return !offers.empty() && Form::run();
    }

protected:
    Assistant(App& running, AssistantWords words, std::vector<Offered> offered)
        : AppForm(running, words.form, words.title), offers(std::move(offered)), words_(std::move(words))
    {
    }

    /// What can be taken now, whatever other workstations have done. Asked inside the transaction.
    virtual Decimal stillLeft(const Line& line) = 0;
    virtual bool isStillFree(const Serial&) { return true; }
    /// The identity of the row that the line's item number names now. Once that is no longer the row it was offered
    /// from (items can be moved and renumbered at another workstation), nothing is left of the line.
    virtual qint64 sourceOf(const Line&) { return 0; }
    /// Inside the transaction. Each line's qtyLeft is what stays after it, and only its ticked serials are with it.
    virtual void write(std::vector<Offered> taken) = 0;
    /// These may ask a further question, and refuse(): of a quantity just typed, and before the closing question.
    virtual void checkEntry(const Line&) {}
    virtual void checkTaken(const std::vector<Offered>&) {}

    struct Particulars {
        Item header;
        /// Between the lines and the buttons: serialList(), for one.
        Item beneath;
        /// Follows the mark-all button.
        Item button;
        ItemNo Line::*item = &Line::itemNo;
        /// When set, the column "Delivered".
        Quantity Line::*delivered = nullptr;
    };

    void layOutAssistant(const Particulars& own)
    {
        store().read([this] {
            for (const Offered& offer : offers)
                sources_.push_back(sourceOf(offer.line));
        });
        lines.over(offers);
        lineColumn(words_.itemHeading, own.item);
        if (own.delivered)
            lineColumn("Delivered", own.delivered);
        lineColumn(words_.leftHeading, &Line::qtyLeft);
        lineColumn(words_.qtyHeading, &Line::qty).editable().tinted(colour::cyan).onEdit([this](const Offered& offer) {
            checkTyped(offer.line);
        });
        lineColumn("UOM", &Line::uom);
        lineColumn("Description", &Line::notes).editable().tinted(colour::cyan).expands().width(56);
        qtyColumn_ = own.delivered ? 3 : 2;

        const auto markAll = [this] {
            mark([](const Line& line) { return line.qtyLeft; }, [](const Serial&) { return true; });
        };
        layOut(heading(words_.heading), own.header, lines.lines(10), own.beneath,
               Buttons{button(words_.markAllCaption, markAll), own.button, Stretch(),
                       primary("&Ok - Do It!", [this] { confirmAndWrite(); }), quit()});
        goToQuantity(0);
    }

    /// The current line's serial numbers, each with its tick (the column "Take").
    Control& serialList()
    {
        serials_.over(
            [this]() -> std::vector<Serial>& { return lines.isEmpty() ? noSerials_ : offers[lines.index()].serials; });
        serials_.column(settings().labelSerialNo, &Serial::idDesc);
        serials_.column("Take", &Serial::flag).editable().tinted(colour::cyan);
        lines.onRow([this](const Offered&) { serials_.goToFirst(); });
        return serials_.lines(5);
    }

    /// Gives every line a quantity, unchecked, and ticks the serials that pass.
    void mark(const std::function<Decimal(const Line&)>& qty, const std::function<bool(const Serial&)>& ticked)
    {
        for (Offered& offer : offers) {
            offer.line.qty = qty(offer.line);
            for (Serial& serial : offer.serials)
                serial.flag = serial.flag || ticked(serial);
        }
        goToQuantity(0);
    }

    std::vector<Offered> offers;
    Grid<Offered> lines{*this, "Lines"};

private:
    template <class T> GridColumn<Offered>& lineColumn(const QString& heading, T Line::*member)
    {
        return lines.field(heading, [member](Offered& offer) -> T& { return offer.line.*member; });
    }

    void goToQuantity(int line)
    {
        lines.goToIndex(line);
        lines.goToColumn(qtyColumn_);
        focus(lines);
    }

    static bool fits(const Line& line) { return line.qty >= 0 && line.qty <= line.qtyLeft; }

    void checkTyped(const Line& line)
    {
        if (!fits(line)) {
            notice("The QTY. must be >= 0 and not more than the QTY " + words_.limit, 1);
            refuse();
        }
        checkEntry(line);
    }

    [[noreturn]] void refuseLine(int line)
    {
        goToQuantity(line);
        refuse("The QTY. must be more than Zero and no more than the Qty " + words_.limit);
    }

    /// Refuses when a serial number that was to go has been taken by someone else.
    void bringUpToDate()
    {
        std::optional<int> spoilt;
        for (int at = 0; at < std::ssize(offers); ++at) {
            Offered& offer = offers[at];
            offer.line.qtyLeft = sourceOf(offer.line) == sources_[at] ? larger(stillLeft(offer.line), 0) : Decimal();
            std::erase_if(offer.serials, [&](const Serial& serial) {
                const bool gone = !isStillFree(serial);
                if (gone && serial.flag && offer.line.qty > 0)
                    spoilt = spoilt.value_or(at);
                return gone;
            });
        }
        if (spoilt)
            refuseLine(*spoilt);
    }

    std::vector<Offered> taken()
    {
        std::vector<Offered> found;
        for (int at = 0; at < std::ssize(offers); ++at) {
            if (!fits(offers[at].line))
                refuseLine(at);
            if (offers[at].line.qty == 0)
                continue;
            Offered& offer = found.emplace_back(offers[at]);
            offer.line.qtyLeft -= offer.line.qty;
            std::erase_if(offer.serials, [](const Serial& serial) { return !serial.flag; });
        }
        return found;
    }

    void confirmAndWrite()
    {
        const auto wanted = taken();
        if (wanted.empty()) {
            goToQuantity(0);
            refuse("You don't seem to have entered any quantities");
        }
        checkTaken(wanted);
        if (!confirm("Create " + QString::number(wanted.size()) + " Items" + crlf + crlf + words_.destination,
                     words_.questionTitle))
            return focus(lines);
        store().write([this] {
            bringUpToDate();
            write(taken());
        });
        finish();
    }

    AssistantWords words_;
    std::vector<qint64> sources_; ///< of the offers, when they were made
    Grid<Serial> serials_{*this, "Serials"};
    std::vector<Serial> noSerials_;
    int qtyColumn_ = 0;
};

} // namespace qv
