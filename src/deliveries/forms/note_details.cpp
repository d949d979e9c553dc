// The lines of one delivery note, and the assistant that makes them.
#include "deliveries/delivering.h"
#include "deliveries/forms/note_forms.h"
#include "library/assistant.h"
#include "library/document_details.h"
#include "library/lookups/items.h"
#include "library/selection.h"

namespace qv {
namespace {

// Supplies the assistant with what is special to deliveries: which job items are on offer, how
// much of them is left, and how the chosen lines are stored. The note is a copy taken when the
// form opens.
class DespDWiz : public Assistant<QrnDitem, QrnDids> {
public:
    DespDWiz(App& app, const QrnDesp& forNote)
        : Assistant(app, wordsFor(forNote), despWizard(app.store(), forNote.despNo, forNote.job())), note(forNote)
    {
        layOutAssistant({.header = Row{display("Customer", note.nameRef),
                                       jobDisplay(*this, "Work Order No.", note.prefix, note.jobNo), Stretch()},
                         .beneath = serialList()});
    }

private:
    // Static because its result is an argument of the base class constructor, which runs before
    // `note` exists.
    static AssistantWords wordsFor(const QrnDesp& note)
    {
        const QString heading = "Remaining Items on W.O.N.: " + note.job().shown();
        return {.form = "DESPDWIZ",
                .title = heading + " Available for Delivery Note: " + note.despNo.trimmed(),
                .heading = heading,
                .qtyHeading = "Delivery Qty",
                .markAllCaption = "&Mark All Remaining Items as Delivered",
                .destination = "ON DELIVERY NOTE NO.:" + note.despNo};
    }

    // Read afresh from the job item: 10 ordered with 4 delivered leaves 6. `deliver` raises
    // `delivered`, so the figure falls as lines are written, and it is negative when more was
    // delivered than ordered.
    Decimal stillLeft(const QrnDitem& line) override
    {
        const auto item = store().get<QrnItem>(line.item());
        return item.qty - item.delivered;
    }

    qint64 sourceOf(const QrnDitem& line) override { return store().get<QrnItem>(line.item()).recNo; }

    // A serial is taken once a delivery of the same item carries it with the same type and text,
    // whichever note that is on.
    bool isStillFree(const QrnDids& serial) override
    {
        return !store().any(QrnDids::byItem(serial.item(), serial.idType, serial.idDesc));
    }

    // The note may have been deleted since the form opened, and its lines need it for the customer
    // they are booked against, so this is checked first. The offers go one after another, because
    // each takes the first number left free by those before it.
    void write(std::vector<Offered> taken) override
    {
        if (!store().reread(note))
            throw Vanished();
        for (const Offered& offer : taken)
            deliver(store(), offer);
    }

    QrnDesp note;
};

class DespDetl : public DocumentDetails<QrnDitem> {
public:
    DespDetl(App& app, const QrnDesp& shown)
        : DocumentDetails(app, "DESPDETL", "Delivery Note", shown.despNo, &QrnDitem::despItem), note(shown)
    {
        firstColumns("Desp Itm").expands();
        lines.column("WO Item", &QrnDitem::itemNo);
        // A function, so that the serials follow the current line. Entries of another `idType` are
        // left out.
        const auto serials = [this] {
            return getDidsByDespItem(store(), note.despNo, lines.row().despItem, idType::serial);
        };
        layOut(Row{Fields{display("Customer", note.nameRef), jobDisplay(*this, "W.O.N.", note.prefix, note.jobNo),
                          display("Date Raised", note.dateRaised)},
                   Fields{display("Raised By", note.raisedBy), display("Contact", note.contact),
                          display("Cust. P.O.", note.custPo)}},
               Row{lines.lines(10), Column{display(settings().labelSerialNo, serials).width(30).lines(10)}},
               editingTip(), buttons());
    }

private:
    Item buttons()
    {
        // `end` is copied into the action, because the button is pressed after this function has
        // returned.
        const auto move = [this](Towards end) {
            return lines.forCurrent([this, end](const QrnDitem& line) { moveDeliveryLine(store(), line, end); });
        };
        return Buttons{primary("Add &Item", [this] { DespDWiz(app, note).run(nothingToDespatch); }),
                       deleteButton([this](const QrnDitem& line) { deleteDeliveryLine(store(), line); }),
                       button("Print C.O.C. for Item Only",
                              lines.forCurrent([this](const QrnDitem& line) { lineCertificate(app, line); })),
                       Stretch(),
                       pictureButton("up", "Move Up", move(Towards::Top)),
                       pictureButton("down", "Move Down", move(Towards::Bottom)),
                       quit()};
    }

    QrnDesp note;
};

} // namespace

// The lines are not looked at again after the assistant, so the details form must cope with a note
// that still has none.
void despDetails(App& app, const QrnDesp& note)
{
    if (!app.store().any(QrnDitem::byKey(note.despNo)))
        DespDWiz(app, note).run(nothingToDespatch);
    DespDetl(app, note).run();
}

} // namespace qv
