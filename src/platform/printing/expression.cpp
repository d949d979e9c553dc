#include "platform/printing/expression.h"

#include "platform/printing/functions.h"

namespace qv::banded {
namespace {

constexpr int mostTerms = 150;

Expression callOf(const QString& name, std::vector<Expression> arguments)
{
    const Function* function = functionNamed(name);
    if (function && (std::ssize(arguments) < function->fewest || std::ssize(arguments) > function->most))
        throw Refusal(QString("%1 cannot take %2 values").arg(name).arg(arguments.size()));
    return {Expression::Call, name, {}, std::move(arguments), function};
}

Format formatNamed(QString name)
{
    static const QHash<QString, Format::Manner> manners{{"", Format::Plain},       {"money", Format::Money},
                                                        {"qty", Format::Quantity}, {"long", Format::LongDate},
                                                        {"tick", Format::Tick},    {"raw", Format::Raw}};
    const bool blankWhenZero = name.endsWith('?');
    name.chop(blankWhenZero ? 1 : 0);
    if (name.size() == 1 && name[0].isDigit())
        return {Format::Decimals, name[0].digitValue(), blankWhenZero};
    if (!manners.contains(name))
        throw Refusal(QString("there is no format \"%1\"").arg(name));
    return {manners[name], 0, blankWhenZero};
}

class Parser {
public:
    explicit Parser(const QString& source) : source_(source) {}

    Template text()
    {
        Template read;
        while (at_ < source_.size()) {
            const QChar next = source_[at_++];
            if (next != '{' || takeHere('{'))
                read.ending += next;
            else
                read.pieces.push_back({std::exchange(read.ending, {}), expression(), formatAndBrace()});
        }
        return read;
    }

    Expression wholeExpression()
    {
        Expression read = expression();
        if (peek() != QChar())
            expected("the end of the expression");
        return read;
    }

private:
    Expression expression()
    {
        terms_ = 0;
        return operation(0);
    }

    Format formatAndBrace()
    {
        const Format format = formatNamed(take(":") ? run([](QChar c) { return c != '}'; }).trimmed() : "");
        require("}");
        return format;
    }

    Expression operation(size_t level)
    {
        static const std::vector<QStringList> loosestFirst{
            {"OR"}, {"AND"}, {"<>", "!=", "<=", ">=", "==", "=", "<", ">"}, {"+", "-"}, {"*", "/"}};
        constexpr size_t comparisons = 2;
        if (level == loosestFirst.size())
            return term();
        if (level == comparisons && take("NOT")) {
            countTerm();
            return callOf("NOT", {operation(level)});
        }
        Expression left = operation(level + 1);
        for (QString sign; !(sign = takeOneOf(loosestFirst[level])).isEmpty();)
            left = callOf(sign, {std::move(left), operation(level + 1)});
        return left;
    }

    Expression term()
    {
        countTerm();
        if (take("-"))
            return callOf("-", {{.constant = 0}, term()});
        if (take("(")) {
            Expression inner = operation(0);
            require(")");
            return inner;
        }
        if (take("'"))
            return {.constant = quoted()};
        if (peek().isDigit())
            return {.constant = number()};
        if (!peek().isLetter())
            expected("a value");
        return named(run(isNameLetter).toUpper());
    }

    Expression named(const QString& name)
    {
        if (take("("))
            return callOf(name, arguments());
        if (name == "TRUE" || name == "FALSE")
            return {.constant = name == "TRUE"};
        if ((name == "ROW" || name == "RUN") && takeHere('.'))
            return {name == "ROW" ? Expression::RowName : Expression::RunName, run(isNameLetter).toUpper()};
        return {Expression::Name, name};
    }

    std::vector<Expression> arguments()
    {
        std::vector<Expression> read;
        if (take(")"))
            return read;
        do
            read.push_back(operation(0));
        while (take(","));
        require(")");
        return read;
    }

    QString quoted()
    {
        QStringList stretches;
        do {
            stretches << run([](QChar c) { return c != '\''; });
            require("'");
        } while (takeHere('\''));
        return stretches.join('\'');
    }

    Decimal number()
    {
        const auto read = Decimal::parse(run([](QChar c) { return c.isDigit() || c == '.'; }));
        if (!read)
            expected("a number");
        return *read;
    }

    static bool isNameLetter(QChar c) { return c.isLetterOrNumber() || c == '_'; }

    QString run(bool (*belongs)(QChar))
    {
        const qsizetype start = at_;
        while (at_ < source_.size() && belongs(source_[at_]))
            ++at_;
        return source_.mid(start, at_ - start);
    }

    QChar letterAt(qsizetype index) const { return index < source_.size() ? source_[index] : QChar(); }

    QChar peek()
    {
        while (letterAt(at_).isSpace())
            ++at_;
        return letterAt(at_);
    }

    bool takeHere(QChar wanted)
    {
        const bool found = letterAt(at_) == wanted;
        at_ += found;
        return found;
    }

    bool take(const QString& token)
    {
        const bool wordGoesOn = peek().isLetter() && isNameLetter(letterAt(at_ + token.size()));
        if (wordGoesOn || !QStringView(source_).mid(at_).startsWith(token, Qt::CaseInsensitive))
            return false;
        at_ += token.size();
        return true;
    }

    QString takeOneOf(const QStringList& tokens)
    {
        const auto found = std::ranges::find_if(tokens, [this](const QString& token) { return take(token); });
        return found == tokens.end() ? QString() : *found;
    }

    void require(const QString& token)
    {
        if (!take(token))
            expected(token);
    }

    void countTerm()
    {
        if (++terms_ > mostTerms)
            throw Refusal("the expression is too long");
    }

    [[noreturn]] void expected(const QString& what) const
    {
        throw Refusal(QString("%1 was expected after \"%2\"").arg(what, source_.left(at_).right(40)));
    }

    const QString& source_;
    qsizetype at_ = 0;
    int terms_ = 0;
};

} // namespace

QString Format::shown(const Value& value) const
{
    if (blankWhenZero && value.isBlank())
        return {};
    if (manner == Tick)
        return value.isBlank() ? "" : "X";
    if (manner == Raw)
        return value.shown();
    if (manner == LongDate && !value.date().isEmpty())
        return value.date().toQDate().toString("d MMMM yyyy");
    if (!isNumeric() || value.kind() != Kind::Number)
        return value.shown().trimmed();
    const Decimal number = value.number();
    return manner == Money ? number.grouped(2) : manner == Quantity ? number.shortest() : number.shown(decimals);
}

Template Template::ofText(const QString& text, const Place& place)
{
    Template read = at(place, [&] { return Parser(text).text(); });
    read.place = place;
    return read;
}

Template Template::ofExpression(const QString& expression, const Place& place)
{
    return {{{.expression = at(place, [&] { return Parser(expression).wholeExpression(); })}}, {}, place};
}

} // namespace qv::banded
