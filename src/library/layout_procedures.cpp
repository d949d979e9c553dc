/*
 * Builds the table of procedures that print layouts call by name. Each group function adds its
 * procedures to a Registry, which wraps them so that they all take a list of Values and return one
 * Value. On a call, the wrapper lets Arguments turn the list into the types in the procedure's own
 * signature, then applies it. Some procedures share state that lives as long as the table, such as
 * the footer switch and the item last reached.
 */
#include "library/layout_procedures.h"

#include "library/dates.h"
#include "library/lookups.h"
#include "library/memo.h"
#include "library/texts.h"

namespace qv {
namespace {

// Lets take() recognise a parameter that may be left out, and fill its inner type when it is not.
template <class T> constexpr bool isOptional = false;
template <class T> constexpr bool isOptional<std::optional<T>> = true;

/// Hands out a call's values as the types that its procedure takes.
class Arguments {
public:
    Arguments(App& app, const std::vector<Value>& values) : app_(app), values_(values) {}

    // One parameter may use up no value, one or several. Store comes from the App and uses none,
    // while an ItemKey takes three: the job's prefix, its number and the item number, in that
    // order because braces evaluate from left to right. The optional and Company cases must ask
    // whether values are left before taking one, since takeSingle() does not tell a missing value
    // from a default one.
    template <class T> decltype(auto) take()
    {
        if constexpr (std::same_as<T, Store>)
            return app_.store();
        else if constexpr (isOptional<T>)
            return areUsedUp() ? T() : T(take<typename T::value_type>());
        else if constexpr (std::same_as<T, Company>)
            return Company(areUsedUp() ? ownCompany : take<CompanyRef>());
        else if constexpr (std::same_as<T, JobKey>)
            return JobKey{take<JobPrefix>(), take<DocumentNo>()};
        else if constexpr (std::same_as<T, ItemKey>)
            return ItemKey{take<JobKey>(), take<ItemNo>()};
        else
            return takeSingle<T>();
    }

private:
    bool areUsedUp() const { return next_ >= values_.size(); }

    template <class T> T takeSingle()
    {
        // A call with too few values is no error: what is missing stays at T{}, so a missing bool
        // is false and a missing text empty. Values beyond the last parameter are never looked at.
        T taken{};
        if (!areUsedUp()) {
            if constexpr (std::same_as<T, Decimal>)
                taken = values_[next_++].number();
            else
                FieldRef(taken).set(values_[next_++]);
        }
        return taken;
    }

    App& app_;
    // Only referred to, so an Arguments must not outlive the call whose values it hands out.
    const std::vector<Value>& values_;
    size_t next_ = 0;
};

class Registry {
public:
    explicit Registry(App& app) : app(app) {}

    // std::function deduces the signature here, so a procedure must have exactly one. An
    // overloaded name or a lambda with `auto` parameters does not compile.
    void add(const char* name, auto procedure) { addFunction(name, std::function(procedure)); }

    App& app;
    LayoutProcedures procedures;

private:
    template <class Result, class... Parameters>
    void addFunction(const char* name, std::function<Result(Parameters...)> procedure)
    {
        // The App is captured by reference in its own right, not through the Registry, which is
        // gone once layoutProcedures() returns. The App must therefore outlive the table. Names
        // are kept in capitals, and a second procedure under the same name replaces the first.
        procedures[QString(name).toUpper()] = [&app = app, procedure](const std::vector<Value>& values) -> Value {
            // Made anew for each call, so that counting starts at the first value. The tuple below
            // takes its element types from take() itself, so that what comes back as a reference,
            // like the Store, is passed on as one and not copied.
            [[maybe_unused]] Arguments arguments(app, values);
            // Braces, so that the arguments are taken from left to right.
            std::tuple<decltype(arguments.take<std::decay_t<Parameters>>())...> taken{
                arguments.take<std::decay_t<Parameters>>()...};
            return std::apply(procedure, taken);
        };
    }
};

// The name is the C++ identifier as it is spelt, so renaming such a function also changes the name
// that layouts must use.
#define BY_OWN_NAME(procedure) registry.add(#procedure, procedure)

void addCompanies(Registry& registry)
{
    BY_OWN_NAME(getNameByRef);
    BY_OWN_NAME(getVatNoByRef);
    BY_OWN_NAME(getVatCodeByRef);
    BY_OWN_NAME(getCurrencyByRef);
    BY_OWN_NAME(getTelNoByRef);
    BY_OWN_NAME(getFaxNoByRef);
    BY_OWN_NAME(getEmailByRef);
    BY_OWN_NAME(getStampByRef);
    BY_OWN_NAME(getContRevwByRef);
    BY_OWN_NAME(getNominalCodeByRef);
    // A plain bool that is left out would be false, so the optional is needed to make it true.
    // GETINVADDRESSBYREF with one value thus gives that company's address with the contact and an
    // empty brand, and with no value at all that of the own company.
    const auto withContactByDefault = [](auto block) {
        return [block](Store& store, const Company& company, std::optional<bool> withContact, const QString& brand) {
            return block(store, company, withContact.value_or(true), brand);
        };
    };
    registry.add("GETINVADDRESSBYREF", withContactByDefault(getInvAddressByRef));
    registry.add("GETDELADDRESSBYREF", withContactByDefault(getDelAddressByRef));
}

void addParameters(Registry& registry)
{
    BY_OWN_NAME(getDescByRef);
    BY_OWN_NAME(getMapByRef);
    BY_OWN_NAME(getFlagByRef);
    BY_OWN_NAME(getParamText1ByRef);
    BY_OWN_NAME(getParamText2ByRef);
    BY_OWN_NAME(getParamInt1ByRef);
    BY_OWN_NAME(getParamInt2ByRef);
    BY_OWN_NAME(getParamCurr1ByRef);
    BY_OWN_NAME(getParamCurr2ByRef);
    BY_OWN_NAME(getParamBool1ByRef);
    BY_OWN_NAME(getParamBool2ByRef);
    BY_OWN_NAME(getDefault);
    BY_OWN_NAME(getAllDesc);
    BY_OWN_NAME(getQuoteNotes);
    BY_OWN_NAME(getVatRateByBand);
    BY_OWN_NAME(fixTaxCdByBand);
    BY_OWN_NAME(getRateByCurrency);
    BY_OWN_NAME(getCurrSymbol);
    BY_OWN_NAME(qaForm);
}

void addDocuments(Registry& registry)
{
    BY_OWN_NAME(getNameRefByJobNo);
    BY_OWN_NAME(getNameByJobNo);
    BY_OWN_NAME(getDateByJobNo);
    BY_OWN_NAME(getCustPoByJobNo);
    BY_OWN_NAME(getBrandByJobNo);
    BY_OWN_NAME(getCarriageTermsByJobNo);
    BY_OWN_NAME(getNameRefByDespNo);
    BY_OWN_NAME(getDateByDespNo);
    BY_OWN_NAME(getJobItemsByDespNo);
    BY_OWN_NAME(getNoDespItems);
    BY_OWN_NAME(getNameRefByOrderNo);
    BY_OWN_NAME(getMultiBill);
    BY_OWN_NAME(getCbItemDesc);
    BY_OWN_NAME(getAllPosByCbillNo);
    BY_OWN_NAME(getNextCActionNo);
    registry.add("QUOTE_JOBS", quoteJobs);
}

void addItems(Registry& registry)
{
    BY_OWN_NAME(getItemNotesByJobItem);
    BY_OWN_NAME(getItemDateReqdByJobItem);
    BY_OWN_NAME(getPoItemByJobItem);
    BY_OWN_NAME(getMatlDueByJobItem);
    BY_OWN_NAME(getItemQtyByJobItem);
    BY_OWN_NAME(getItemDeliveredByJobItem);
    BY_OWN_NAME(getItemOutstandingByJobItem);
    BY_OWN_NAME(getItemMatlSpecByJobItem);
    BY_OWN_NAME(getOrderUnitCostByJobNo);
    BY_OWN_NAME(getOrderFixedPriceByJobNo);
    BY_OWN_NAME(getOrderInvoiceableCostByJobNo);
    BY_OWN_NAME(getIdsByJobItem);
    BY_OWN_NAME(getDidsByDespItem);
    BY_OWN_NAME(getBidsByBillItem);
    BY_OWN_NAME(getOidsByOrderItem);
    BY_OWN_NAME(getCidsByBillLine);
    // These two are second names for procedures that are also registered above under their own.
    registry.add("GETORDERQTYBYJOBNO", getItemQtyByJobItem);
    registry.add("GETORDERDELIVEREDBYJOBNO", getItemDeliveredByJobItem);
    // Only a value left out stands for workInProgress. An empty text that is passed goes on as it
    // is.
    registry.add("GETITEMPRIORITYBYJOBITEM", [](Store& store, const ItemKey& item, std::optional<QString> whenStarted) {
        return getItemPriorityByJobItem(store, item, whenStarted.value_or(workInProgress));
    });
    registry.add("NO_JOBITEMS", noJobItems);
    registry.add("IS_ROUTE", isRoute);
    registry.add("IS_IDSBYJOBITEM", isIdsByJobItem);
    registry.add("IS_OIDSBYORDERITEM", isOidsByOrderItem);
    registry.add("IS_SUBLOC", isSubLoc);
    registry.add("IS_STKLOC", isStkLoc);
}

void addDecoders(Registry& registry)
{
    BY_OWN_NAME(jobStatus);
    BY_OWN_NAME(getCompType);
    BY_OWN_NAME(decodeTerms);
    BY_OWN_NAME(getCarriageDesc);
    BY_OWN_NAME(getIdType);
    BY_OWN_NAME(qItemType);
    BY_OWN_NAME(jobAnalysisSection);
    BY_OWN_NAME(decodeCopyNo);
    BY_OWN_NAME(decodeNcrStatus);
    BY_OWN_NAME(decodeComplaintStatus);
    BY_OWN_NAME(quoteType);
    BY_OWN_NAME(decodeQTypeByRef);
}

void addDates(Registry& registry)
{
    BY_OWN_NAME(betweenDates);
    BY_OWN_NAME(addDateTime);
    BY_OWN_NAME(stod);
    BY_OWN_NAME(btod);
    BY_OWN_NAME(zDate);
    BY_OWN_NAME(dtotc);
    BY_OWN_NAME(dtocb);
    BY_OWN_NAME(dtol);
    BY_OWN_NAME(timeStamp);
    BY_OWN_NAME(minToTime);
    BY_OWN_NAME(timeToMin);
    BY_OWN_NAME(machineUtilisation);
    BY_OWN_NAME(shiftPattern);
    BY_OWN_NAME(percentLate);
    registry.add("FIRST_DAY", firstDay);
    registry.add("PREV_MONDAY", prevMonday);

    // Read once, when the table is built, and shared by the three procedures below. Days off that
    // are changed later count only in a table built after that.
    const auto days = std::make_shared<WorkingDays>(registry.app.workingDays());
    // The clock is copied but not read here, so the time and date are those of each call and not
    // those at which the table was built.
    const Clock clock = registry.app.clock;
    registry.add("PREV15MINS", [clock] { return prev15Mins(clock); });
    registry.add("GETDATE", [days](Date date, int count) { return days->getDate(date, count); });
    registry.add("WORKDAYS", [days](Date one, Date other) { return days->workDays(one, other); });
    // An empty date of issue stands for today, so lateness goes on growing until there is one.
    registry.add("LATEDAYS", [days, clock](int allowed, Date received, Date issued) {
        return days->lateDays(allowed, received, issued.isEmpty() ? clock.today() : issued);
    });
}

void addTexts(Registry& registry)
{
    BY_OWN_NAME(uncodeText);
    BY_OWN_NAME(encodeText);
    BY_OWN_NAME(zStr);
    BY_OWN_NAME(barcode);
    BY_OWN_NAME(q);
    BY_OWN_NAME(yes_);
    BY_OWN_NAME(no_);
    registry.add("JUST_PAST", justPast);
    registry.add("MEMOTRIM", [](const Memo& memo, bool allBlanks, bool trimAll) {
        return memoTrim(memo, {allBlanks, trimAll});
    });
    registry.add("WORKS_OUT", [](int option, const QString& target, const QString& searched) {
        return worksOut(FindOption(option), target, searched);
    });
}

/// These are called for their effect on what a later expression reads.
void addSwitches(Registry& registry)
{
    // Shared by the three closures, since each is copied into the table and a plain bool would be
    // copied with it. It starts as false, so the footer is off until GROUPITEM is called.
    const auto showFooter = std::make_shared<bool>(false);
    // The outer lambda may capture by reference because it is called only within this function.
    // The one it returns outlives the function and so holds its own copy of the pointer.
    const auto setFooter = [&](bool shown) {
        return [showFooter, shown] {
            *showFooter = shown;
            return QString();
        };
    };
    registry.add("DETAILITEM", setFooter(false));
    registry.add("GROUPITEM", setFooter(true));
    registry.add("SHOWFOOTER", [showFooter] { return *showFooter; });

    const auto reached = std::make_shared<NamedValues>();
    // Keeps all the item's fields, so that a layout reaches an item once and then reads field
    // after field without going back to the store. The values are those at that moment, and the
    // next call replaces them.
    registry.add("GOTOQRNITEM", [reached](Store& store, const ItemKey& item) {
        *reached = valuesOf(store.get<QrnItem>(item));
        return true;
    });
    // Gives the field of the item last reached, so GOTOQRNITEM has to be called first. The name
    // may be written in either case, as it is put in capitals for the lookup.
    registry.add("QRNITEM", [reached](const QString& field) { return reached->value(field.toUpper()); });
}

} // namespace

LayoutProcedures layoutProcedures(App& app)
{
    Registry registry(app);
    for (const auto addGroup :
         {addCompanies, addParameters, addDocuments, addItems, addDecoders, addDates, addTexts, addSwitches})
        addGroup(registry);
    // The procedures are copied out of the local Registry, but copies of one table still share the
    // footer switch and the reached item. Each call of layoutProcedures() makes new ones, so
    // separately built tables do not disturb each other.
    return registry.procedures;
}

} // namespace qv
