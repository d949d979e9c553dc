#include "platform/printing/evaluator.h"

#include "platform/printing/functions.h"

#include <QScopedValueRollback>
#include <ranges>

namespace qv::banded {
namespace {

constexpr qint64 stepsForAnyRun = 1'000'000;
constexpr qint64 stepsForEachRow = 5'000;
constexpr qsizetype lettersToAStep = 8;
constexpr qsizetype stepsForAProcedure = 50;
constexpr int deepestWorking = 200;

const Value* valueIn(const NamedValues* values, const QString& name)
{
    if (!values)
        return nullptr;
    const auto found = values->constFind(name);
    return found == values->cend() ? nullptr : &*found;
}

[[noreturn]] void refuseName(const QString& name)
{
    throw Refusal(QString("there is no field or value \"%1\"").arg(name.left(40)));
}

Value summaryOf(Function::Role role, const std::vector<Value>& values)
{
    if (role == Function::Count)
        return std::ssize(values) - std::ranges::count_if(values, &Value::isBlank);
    if (role == Function::Least || role == Function::Greatest) {
        const auto [least, greatest] = std::minmax_element(values.begin(), values.end());
        return values.empty() ? Value() : role == Function::Least ? *least : *greatest;
    }
    Decimal sum;
    for (const Value& value : values)
        sum += numberOf(value);
    return role == Function::Average ? quotient(sum, values.size()) : sum;
}

} // namespace

Scope Scope::with(const NamedValues& listRow) const
{
    Scope inner = *this;
    inner.listRows.push_back(&listRow);
    return inner;
}

Evaluator::Evaluator(const Definition& layout, const ReportData& data, const NamedValues& pass,
                     const LayoutProcedures& procedures)
    : layout_(layout), data_(data), procedures_(procedures),
      stepsLeft_(stepsForAnyRun + stepsForEachRow * std::ssize(data.rows))
{
    for (const NamedValues* values : {&data.values, &pass}) {
        for (const auto& [name, value] : values->asKeyValueRange())
            values_[name.toUpper()] = value;
    }
    for (const ReportRows& list : data.lists)
        stepsLeft_ += std::ssize(list) * (stepsForEachRow + 20 * std::ssize(data.rows));
}

void Evaluator::spend(qsizetype steps)
{
    if ((stepsLeft_ -= steps) < 0)
        throw Fault(layout_.place, "It asks for too much work");
}

void Evaluator::checkNames() const
{
    const auto showsItsNames = [](const ReportRows& rows) { return !std::ranges::all_of(rows, &NamedValues::isEmpty); };
    const bool namesAreKnown = showsItsNames(data_.rows) && std::ranges::all_of(data_.lists, showsItsNames);
    for (const Template& source : layout_.templates) {
        for (const Template::Piece& piece : source.pieces)
            at(source.place, [&] { checkNames(piece.expression, namesAreKnown); });
    }
}

void Evaluator::checkNames(const Expression& expression, bool namesAreKnown) const
{
    if (expression.form == Expression::Call) {
        if (!expression.function && !procedures_.contains(expression.name))
            throw Refusal(QString("there is no procedure \"%1\"").arg(expression.name));
        for (const Expression& argument : expression.arguments)
            checkNames(argument, namesAreKnown);
    } else if (expression.form != Expression::Constant && namesAreKnown && !isSupplied(expression.name)) {
        refuseName(expression.name);
    }
}

bool Evaluator::isSupplied(const QString& name) const
{
    const auto anyHasIt = [&](const ReportRows& rows) {
        return std::ranges::any_of(rows, [&](const NamedValues& row) { return row.contains(name); });
    };
    return values_.contains(name) || layout_.lets.contains(name) || layout_.defaults.contains(name) || name == "PAGE" ||
           name == "PAGES" || name == "ROWNO" || anyHasIt(data_.rows) || std::ranges::any_of(data_.lists, anyHasIt);
}

Value Evaluator::value(const Template& source, const Scope& scope)
{
    if (!source.isSingleValue())
        return text(source, scope);
    return at(source.place, [&] { return evaluate(source.pieces[0].expression, scope); });
}

QString Evaluator::text(const Template& source, const Scope& scope)
{
    return at(source.place, [&] {
        QString text;
        for (const Template::Piece& piece : source.pieces)
            text += piece.before + piece.format.shown(evaluate(piece.expression, scope));
        text += source.ending;
        spend(text.size() / lettersToAStep);
        return text;
    });
}

bool Evaluator::holds(const Template& condition, const Scope& scope)
{
    return condition.isEmpty() || !value(condition, scope).isBlank();
}

bool Evaluator::isUnfilled(const Template& source, const Scope& scope)
{
    const auto isBlank = [&](const Template::Piece& piece) { return evaluate(piece.expression, scope).isBlank(); };
    return !source.pieces.empty() && at(source.place, [&] { return std::ranges::all_of(source.pieces, isBlank); });
}

std::vector<Scope> Evaluator::scopesOver(const QString& list, const Element& element, const Scope& scope)
{
    const auto rows = data_.lists.constFind(list);
    if (rows == data_.lists.cend())
        throw Fault(element.place, QString("there is no list \"%1\"").arg(list));
    spend(std::ssize(*rows));
    std::vector<Scope> scopes;
    for (const NamedValues& row : *rows) {
        if (Scope inner = scope.with(row); holds(element.where, inner))
            scopes.push_back(std::move(inner));
    }
    return scopes;
}

Value Evaluator::evaluate(const Expression& expression, const Scope& scope)
{
    const QScopedValueRollback deeper(depth_, depth_ + 1);
    if (depth_ > deepestWorking)
        throw Refusal("a value is worked out from itself");
    const Value result = expression.form == Expression::Constant ? expression.constant
                         : expression.form == Expression::Call   ? call(expression, scope)
                                                                 : lookUp(expression.name, expression.form, scope);
    spend(1 + result.text().size() / lettersToAStep);
    return result;
}

Value Evaluator::lookUp(const QString& name, Expression::Form form, const Scope& scope)
{
    if (form != Expression::Name) {
        if (const Value* found = valueIn(form == Expression::RowName ? scope.row : &values_, name))
            return *found;
        refuseName(name);
    }
    if (const auto let = layout_.lets.find(name); let != layout_.lets.end())
        return value(let->second, scope);
    for (const NamedValues* listRow : scope.listRows | std::views::reverse) {
        if (const Value* found = valueIn(listRow, name))
            return *found;
    }
    const NamedValues* run = &values_;
    for (const NamedValues* values : {scope.rowFirst ? scope.row : run, scope.rowFirst ? run : scope.row}) {
        if (const Value* found = valueIn(values, name))
            return *found;
    }
    if (const auto counted = counter(name, scope))
        return *counted;
    if (const auto fallback = layout_.defaults.find(name); fallback != layout_.defaults.end())
        return value(fallback->second, scope);
    refuseName(name);
}

std::optional<Value> Evaluator::counter(const QString& name, const Scope& scope) const
{
    if (scope.page > 0 && (name == "PAGE" || name == "PAGES"))
        return name == "PAGE" ? scope.page : scope.pages;
    if (scope.row && name == "ROWNO")
        return scope.row - data_.rows.data() + 1;
    return std::nullopt;
}

Value Evaluator::call(const Expression& call, const Scope& scope)
{
    const auto argument = [&](size_t index) {
        return index < call.arguments.size() ? evaluate(call.arguments[index], scope) : Value();
    };
    switch (call.function ? call.function->role : Function::Ordinary) {
    case Function::Ordinary:
        return applied(call, scope);
    case Function::If:
        return argument(argument(0).isBlank() ? 2 : 1);
    case Function::And:
        return !argument(0).isBlank() && !argument(1).isBlank();
    case Function::Or:
        return !argument(0).isBlank() || !argument(1).isBlank();
    case Function::Field:
        return lookUp(argument(0).shown().trimmed().toUpper(), Expression::Name, scope);
    default:
        return summarised(call, scope);
    }
}

Value Evaluator::applied(const Expression& call, const Scope& scope)
{
    std::vector<Value> arguments;
    for (const Expression& argument : call.arguments)
        arguments.push_back(evaluate(argument, scope));
    if (call.function)
        return call.function->apply(arguments);
    spend(stepsForAProcedure);
    return procedures_[call.name](arguments);
}

/// Kept once worked out, so that a share of a total on every line does not add the total up again each time.
Value Evaluator::summarised(const Expression& call, Scope scope)
{
    if (call.function->role == Function::Total)
        scope.rows = data_.rows;
    if (call.arguments.empty())
        return scope.rows.size();
    const SummaryKey key{&call, scope.rows.data(), scope.rows.size(), scope.listRows};
    if (const auto known = summaries_.find(key); known != summaries_.end())
        return known->second;

    std::vector<Value> values;
    scope.rowFirst = true;
    for (const NamedValues& row : scope.rows) {
        scope.row = &row;
        values.push_back(evaluate(call.arguments[0], scope));
    }
    return summaries_[key] = summaryOf(call.function->role, values);
}

} // namespace qv::banded
