// Working out a layout's expressions for one pass.
#pragma once

#include "platform/printing/definition.h"
#include "platform/printing/report.h"

#include <span>

namespace qv::banded {

/// What names mean at one spot of the report.
struct Scope {
    const NamedValues* row = nullptr;
    std::span<const NamedValues> rows; ///< what totals add up: the innermost group, or everything
    bool rowFirst = false;             ///< outside the rows' own bands, a run value hides a field of its name
    int page = 0;                      ///< 0 outside the page header and footer
    int pages = 0;
    std::vector<const NamedValues*> listRows; ///< innermost last

    Scope with(const NamedValues& listRow) const;
};

class Evaluator {
public:
    Evaluator(const Definition& layout, const ReportData& data, const NamedValues& pass,
              const LayoutProcedures& procedures);

    /// Finds misspelt names also where this run's conditions would hide them.
    void checkNames() const;

    /// Of its own kind when it is a single value, else a text.
    Value value(const Template& source, const Scope& scope);
    QString text(const Template& source, const Scope& scope);
    /// No condition holds too.
    bool holds(const Template& condition, const Scope& scope);
    /// Whether it has values in it, and all of them are blank.
    bool isUnfilled(const Template& source, const Scope& scope);
    /// A scope for each row of the named list that the element's `where` lets through.
    std::vector<Scope> scopesOver(const QString& list, const Element& element, const Scope& scope);

    /// Counts work done, and refuses a layout that asks for far more than its data can explain.
    void spend(qsizetype steps);

private:
    Value evaluate(const Expression& expression, const Scope& scope);
    Value lookUp(const QString& name, Expression::Form form, const Scope& scope);
    std::optional<Value> counter(const QString& name, const Scope& scope) const;
    Value call(const Expression& call, const Scope& scope);
    Value applied(const Expression& call, const Scope& scope);
    Value summarised(const Expression& call, Scope scope);
    bool isSupplied(const QString& name) const;
    void checkNames(const Expression& expression, bool namesAreKnown) const;

    using SummaryKey = std::tuple<const Expression*, const NamedValues*, size_t, std::vector<const NamedValues*>>;

    const Definition& layout_;
    const ReportData& data_;
    const LayoutProcedures& procedures_;
    NamedValues values_;
    std::map<SummaryKey, Value> summaries_;
    qint64 stepsLeft_;
    int depth_ = 0;
};

} // namespace qv::banded
