// Reading the accounts package's files in front of the user, who can stop it with Escape.
#include "invoicing/forms/bill_forms.h"
#include "invoicing/invoicing.h"
#include "library/accounts_files.h"

namespace qv {
namespace {

// The reader runs inside opened(), so all the reading takes place during run(). A refusal is kept
// in refusal_ meanwhile, and read() throws it again afterwards.
class AccountsReading : public AppForm {
public:
    using Reader = void (*)(App&, const ReadingProgress&);

    AccountsReading(App& running, const QString& caption, Reader reader)
        : AppForm(running, "READSAGE", caption), reader_(reader)
    {
        layOut(label([this] { return note_; }).width(60), Buttons{cancel("Stop")});
    }

    /// A refusal comes once the form has closed.
    void read()
    {
        run();
        if (refusal_)
            throw *refusal_;
    }

private:
    void opened() override
    {
        try {
            // Each progress call changes the label's text and hands carryOn()'s answer back to the
            // reader, which is how a stop reaches it.
            reader_(app, [this](const QString& note) {
                note_ = note;
                return carryOn();
            });
        } catch (const Refusal& refusal) {
            refusal_ = refusal;
        }
        // Reached after a refusal as well as after success, so the form does not stay open on a
        // failed reading.
        close();
    }

    Reader reader_;
    QString note_ = "Please wait";
    std::optional<Refusal> refusal_;
};

bool readsOrWarns(App& app, const QString& caption, AccountsReading::Reader reader)
{
    try {
        AccountsReading(app, caption, reader).read();
        return true;
    } catch (const Refusal& refusal) {
        warn(refusal.message(), refusal.title());
        return false;
    }
}

} // namespace

void readAccountsCustomers(App& app)
{
    // This one bypasses readsOrWarns, so a refusal goes on to the caller instead of ending as a
    // warning.
    AccountsReading(app, readingSalesCaption, getSageSales).read();
}

void refreshAccountsCustomers(App& app)
{
    readsOrWarns(app, readingSalesCaption, getSageSales);
}

bool readAccountsFiles(App& app)
{
    // The outcome for customers is not looked at: the transactions are read even when the
    // customers could not be, and they alone decide the result.
    refreshAccountsCustomers(app);
    if (readsOrWarns(app, readingTransCaption, getSageTrans))
        return true;
    applyBlockList(app.workshop());
    return false;
}

} // namespace qv
