// Adding and editing a purchase order's header.
#include "jobs/pickers.h"
#include "library/lists.h"
#include "library/lookups.h"
#include "library/selection.h"
#include "purchasing/forms/order_forms.h"
#include "purchasing/order_rules.h"

namespace qv {
namespace {

// Holds what adding and editing have in common: the working copy `order`, the layout and the
// checks. A derived class fills `order` first, then calls `layOutWith` with its own number,
// supplier and save controls. Its `save()` decides which checks run and in what order.
class OrderDialog : public Dialog<QrnOrder> {
protected:
    using Dialog::Dialog;

    // With `jobIsFixed`, the customer and job number are locked and the job search is hidden, but
    // an item of that job can still be chosen.
    void layOutWith(const PurchasingLinks& links, Control& orderNo, Control& supplier, Control& save,
                    bool jobIsFixed = false)
    {
        // Fetched once for two uses: it fills the Currency list, and when it is empty the box is
        // disabled.
        const Choices money = currencies(store());
        // Runs on leaving the box. A charge of 0 passes, -0.01 is refused.
        const auto checkCarriage = [this] {
            if (order.carriage < 0)
                refuse("The Carriage Charge cannot be negative");
        };
        layOut(Fields{orderNo, choice("Brand", order.brand, brands(store())).typable().upper(), supplier,
                      customerBox(*this, "Customer", customer).enabled(!jobIsFixed),
                      Row{display("Work Order No.", order.prefix),
                          text({}, order.jobNo).named("Job Number").upper().rightAligned().enabled(!jobIsFixed),
                          pictureButton("search", "Jobs", [this] { pickJob(); }).shown(!jobIsFixed),
                          text("Item No.", order.itemNo).digits().tidied(asItemNo).shown(hasItems()),
                          pictureButton("search", "Job Items", [this] { pickItem(); }).shown(hasItems())},
                      text("Contact", order.contact), text("Raised By", order.raisedBy),
                      date("Date Raised", order.dateRaised),
                      Row{number("Carriage Charge", order.carriage).mask("99999.99").onLeave(checkCarriage),
                          text("VAT Band", order.vatBand).upper()},
                      choice("Currency", order.currency, money).typable().upper().required().enabled(!money.empty()),
                      memo("Notes / Comments", order.notes).width(56).lines(5)},
               Group("Documents Required:",
                     Row{tick(settings().labelQaCerts, order.qaCert), tick("C. of Conformity", order.coConform),
                         tick("Matl. Certification", order.matlCert), tick("None", noDocuments)}),
               Buttons{companiesButton(*this, links), Stretch(), save, quit()});
    }

    // A blank number is caught first, so that it gets its own message and is not reported as a job
    // that does not exist.
    void checkJob()
    {
        require(order.jobNo, "You Must Complete the Job Number");
        if (!store().any(QrnJob::byKey(order.job())))
            refuseAt(order.jobNo, "Sorry - That Job Number Does Not Exist, Try Again");
    }

    // Passes when a document is ticked or "None" is. Otherwise the user is asked: Yes goes back to
    // the first tick box, with no message because the question has said enough, and No ticks
    // "None". A later Save in the same dialog then does not ask again, for instance after
    // `checkItem` has sent the user back.
    void checkDocuments()
    {
        if (needsDocuments() || noDocuments)
            return;
        if (confirm("No Documentation Selected." + crlf + crlf + "Do you require any Documentation?",
                    "Is any Documentation Required"))
            refuseAt(order.qaCert, {});
        noDocuments = true;
    }

    // A blank item number is allowed once the user has said that none is wanted, whereas one that
    // was entered must exist. The key comes from the order, job included, so both `save()` methods
    // call `checkJob` first.
    void checkItem()
    {
        if (!hasItems())
            return;
        if (order.itemNo.isBlank()) {
            if (confirm("Do you want to specify an Item No.?", "No Item No. Specified"))
                refuseAt(order.itemNo, {});
        } else if (!store().any(QrnItem::byKey(order.item()))) {
            refuseAt(order.itemNo, "The Item No. specified does not exist", "problem");
        }
    }

    bool needsDocuments() const { return order.qaCert || order.coConform || order.matlCert; }

    QrnOrder order;
    CompanyRef customer;
    // Belongs to the dialog and is not a field of the order, so `EditOrder` has to work it out
    // from the three document ticks.
    bool noDocuments = false;

private:
    bool hasItems() const { return !settings().noOrderItemsOnPos; }

    void pickJob()
    {
        // Cleared before the picker opens, so leaving the picker without a choice leaves the job
        // number blank, and `checkJob` will then ask for one.
        order.jobNo = {};
        if (const auto job = jobPicker(app, customer)) {
            // The customer is replaced along with the job, so the two boxes agree after a pick.
            order.setJob(job->job());
            customer = job->nameRef;
        }
        focus(order.jobNo);
    }

    void pickItem()
    {
        require(order.jobNo, "You must specify a Work Order No. before selecting an Item No.");
        // Leaving the picker without a choice does not keep the earlier entry: the number of an
        // empty `QrnItem` takes its place.
        order.itemNo = jobItemPicker(app, order.job()).value_or(QrnItem()).itemNo;
        focus(order.itemNo);
    }
};

// Fills a new order from the model, today's date and the current user, and stores it only at the
// end of `save()`. What `addNewOrder` gives back is handed to `finish` as the result of the
// dialog.
class AddOrder : public OrderDialog {
public:
    AddOrder(App& app, const PurchasingLinks& links, const QrnOrder& model, const std::optional<QrnJob>& job)
        : OrderDialog(app, "ADDORDER", "Adding New Purchase Order")
    {
        // Only a proposal, since the user can type over it. That is why `save()` checks again that
        // the number is free.
        order.orderNo = nextOrderNo(store());
        order.brand = model.brand;
        order.nameRef = model.nameRef;
        order.vatBand = model.vatBand;
        order.dateRaised = app.today();
        order.raisedBy = app.userName();
        if (job) {
            order.setJob(job->job());
            customer = job->nameRef;
            // The currency starts as that of the job's customer, but leaving the supplier box
            // replaces it with the supplier's.
            order.currency = getCurrencyByRef(store(), customer);
        }
        layOutWith(links, text("Purchase Order No.", order.orderNo).upper().rightAligned(),
                   supplierBox(*this, "Supplier", order.nameRef).required().onLeave([this] { fillFromSupplier(); }),
                   primary("&Save New Order & Start Entering Details Now", [this] { save(); }), job.has_value());
        focus(order.nameRef);
    }

private:
    // Runs each time the supplier box is left and overwrites contact, VAT band and currency,
    // including anything typed there before.
    void fillFromSupplier()
    {
        const auto supplier = store().get<QrnNm>(order.nameRef);
        order.contact = supplier.contact;
        order.vatBand = supplier.vat;
        order.currency = supplier.currency;
    }

    void save()
    {
        // The required fields are checked before the questions about documents and item, so the
        // user answers those only once the rest is in order. Saying No to the last question leaves
        // the dialog open with its entries.
        require(order.brand, "You Must Complete the Brand");
        require(order.nameRef, "You Must Complete the Supplier Code");
        require(order.orderNo, "You Must Complete the Order Number");
        if (isOrderNoTaken(store(), order.orderNo))
            refuseAt(order.orderNo, "Sorry - That Order Number Already Exists Try Again");
        checkJob();
        require(order.dateRaised, "You Must Complete the Date Raised");
        require(order.vatBand, "You Must Complete the VAT Band");
        require(order.raisedBy, "You Must Complete the Raised By");
        checkDocuments();
        checkItem();
        if (confirm("Save New Order Now & Start Entering Details Now"))
            finish(addNewOrder(store(), order));
    }
};

// Changes the header of an existing order. The number is only displayed and the supplier box is
// disabled, so neither can be altered here.
class EditOrder : public OrderDialog {
public:
    EditOrder(App& app, const PurchasingLinks& links, const QrnOrder& stored)
        : OrderDialog(app, "EDITORDER", "Modifying Purchase Order"), original(stored)
    {
        order = original;
        customer = getNameRefByJobNo(store(), order.job());
        // Must come after `order` is filled. An order stored with no document ticked opens with
        // "None" ticked and is saved without the question. One stored with a certificate that is
        // then unticked does bring it up.
        noDocuments = !needsDocuments();
        layOutWith(links, display("Purchase Order No.", order.orderNo),
                   supplierBox(*this, "Supplier", order.nameRef).enabled(false),
                   primary("&Save Order  Details", [this] { save(); }));
    }

private:
    void save()
    {
        require(order.brand, "You Must Complete the Brand");
        require(order.dateRaised, "You Must Complete the Date Raised");
        require(order.raisedBy, "You Must Complete the Raised By");
        checkDocuments();
        checkJob();
        require(order.vatBand, "You Must Complete the VAT Band");
        checkItem();
        if (!confirm("Save Order Details"))
            return;
        // Both versions are passed on: the order as it was when the dialog opened and the order as
        // edited. `original` must therefore stay untouched.
        saveOrder(store(), original, order);
        close();
    }

    QrnOrder original;
};

} // namespace

std::optional<QrnOrder> addOrder(App& app, const PurchasingLinks& links, const QrnOrder& model,
                                 const std::optional<QrnJob>& job)
{
    return AddOrder(app, links, model, job).run();
}

void editOrder(App& app, const PurchasingLinks& links, const QrnOrder& order)
{
    EditOrder(app, links, order).run();
}

} // namespace qv
