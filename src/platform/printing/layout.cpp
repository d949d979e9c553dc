/*
 * Turns the JSON source of a layout into a Definition, and refuses what does not fit, naming its
 * place. Reader walks the nodes recursively: element chooses by the kind of JSON between text,
 * space, list and object, and lists, parts and columns lead back into it. Texts and expressions
 * are parsed through noted, which also keeps each one in the definition's templates. The ways to
 * get a PrintLayout meet in fromJson, which hands over a definition only when it has been read to
 * the end.
 */
#include "platform/printing/layout.h"

#include "platform/printing/definition.h"
#include "platform/printing/source.h"

#include <QFileInfo>

namespace qv {
namespace banded {
namespace {

constexpr int deepestNesting = 30;
constexpr qsizetype largestLayout = 1'000'000;
// Charged for each element besides its text, so 10,000 elements fill largestLayout even if they
// hold no text at all.
constexpr qsizetype sizeOfAnElement = 100;

/// A plain list runs down the page, a list within that across, and so on by turns.
enum class Way { Down, Across };

// A style may be a bare number in the JSON; it is turned into text first, as Style::add takes
// words.
void addStyle(Style& style, const Node& words)
{
    const QString text = words.json.isDouble() ? QString::number(words.json.toDouble()) : words.text();
    at(words.place, [&] { style.add(text); });
}

LabelSheet labelSheet(const Node& node)
{
    node.allowOnly({"across", "down", "left", "top", "width", "height", "gap"});
    // Lengths are in millimetres. The casts drop fractions, so 2.5 labels across count as 2. Only
    // the gap has a value of its own when left out, 0.
    return {int(node["across"].number(1, 20)),
            int(node["down"].number(1, 50)),
            {mm(node["left"].number(0, 297)), mm(node["top"].number(0, 297)), mm(node["width"].number(10, 297)),
             mm(node["height"].number(5, 297))},
            node["gap"] ? mm(node["gap"].number(0, 100)) : 0};
}

// Holds references to the source and the definition, so both must outlive it. One Reader serves
// one reading, since size_ is never set back.
class Reader {
public:
    Reader(const Source& source, Definition& layout) : source_(source), layout_(layout) {}

    void read()
    {
        // Comes first because the page's style supplies the grid that the table takes over below.
        readPage();
        for (const auto& [name, node] : source_.lets)
            layout_.lets[name] = namedValue(node);
        for (const auto& [name, node] : source_.defaults)
            layout_.defaults[name] = namedValue(node);
        // A band that is absent becomes an empty element. The keys are paired with members so that
        // all bands are read alike, with a plain list running down.
        for (const auto& [key, member] : {std::pair{"header", &Definition::header},
                                          {"opening", &Definition::opening},
                                          {"detail", &Definition::detail},
                                          {"empty", &Definition::empty},
                                          {"summary", &Definition::summary},
                                          {"closing", &Definition::closing},
                                          {"footer", &Definition::footer}})
            layout_.*member = element(source_[key], Way::Down);
        for (const Node& node : source_["groups"].list())
            layout_.groups.push_back(group(node));
        if (std::ssize(layout_.groups) > deepestNesting)
            source_["groups"].refuse("there are too many groups");
        if (const Node table = source_["table"])
            layout_.table = {.sort = Element::Table, .children = entries(table), .place = table.place};
        // Must follow the assignment above, which replaces the whole element together with its
        // style.
        layout_.table.style.grid = layout_.style.grid;
        layout_.totalLabel = totalLabel(source_["total"]);
    }

private:
    void readPage()
    {
        const Node page = source_["page"];
        layout_.landscape = page.text() == "landscape";
        // A missing page is accepted and means portrait; any other word is refused.
        if (page && !layout_.landscape && page.text() != "portrait")
            page.refuse("portrait or landscape was expected");
        if (const Node margin = source_["margin"])
            layout_.margin = mm(margin.number(0, 50));
        addStyle(layout_.style, source_["style"]);
        if (const Node labels = source_["labels"])
            layout_.labels = labelSheet(labels);
    }

    Group group(const Node& node)
    {
        node.allowOnly({"by", "header", "footer", "total", "newPage", "ownPages", "headings"});
        if (node["by"].text().isEmpty())
            node.refuse("a group needs \"by\"");
        Group read{expression(node["by"]), element(node["header"], Way::Down), element(node["footer"], Way::Down)};
        read.totalLabel = totalLabel(node["total"]);
        read.ownPages = node["ownPages"].logical();
        // Each setting implies the next: "ownPages" alone also turns on newPage, and newPage turns
        // on headings.
        read.newPage = read.ownPages || node["newPage"].logical();
        read.headings = read.newPage || node["headings"].logical();
        // Only a header that is a single text without a frame gets this look. A colour chosen in
        // the layout is kept, as value_or fills in the accent only where none is set.
        if (read.header.sort == Element::Text && !read.header.style.isFramed()) {
            read.header.style.add("bold ruled");
            read.header.style.colour = read.header.style.colour.value_or(ink::accent);
        }
        return read;
    }

    // Reads whatever may stand in a band. An absent node gives an empty element and costs neither
    // depth nor size.
    Element element(const Node& node, Way way)
    {
        if (!node)
            return {};
        // Counts the levels now open, not the elements read, which is why it is taken back before
        // returning. Without it a part that uses itself would recurse until the stack ran out.
        if (++depth_ > deepestNesting)
            node.refuse("this is nested too deeply, or a part uses itself");
        grow(sizeOfAnElement, node.place);
        Element read = node.json.isString()   ? textElement(node)
                       : node.json.isDouble() ? space(node, way)
                       : node.json.isArray()  ? list(node, way)
                                              : object(node);
        read.place = node.place;
        --depth_;
        return read;
    }

    /// "[bold right] Total {sum(QTY)}"
    Element textElement(const Node& node)
    {
        QString words = node.text();
        // Decided from the whole text, before any style is cut off: "[bold] ---" is a text of
        // three dashes, not a rule.
        Element read{words == "---" ? Element::Rule : Element::Text};
        // In "[bold right] Total" the bracket closes at 11, so "bold right" becomes the style and
        // 13 characters go, one space included. Further spaces stay, and a "[" that is never
        // closed is ordinary text.
        if (const qsizetype end = words.indexOf(']'); words.startsWith('[') && end > 0) {
            addStyle(read.style, {words.mid(1, end - 1), node.place});
            words.remove(0, end + (words.mid(end + 1, 1) == " " ? 2 : 1));
        }
        read.value = text({words, node.place});
        return read;
    }

    /// `way` is how a list would run here, so the space itself runs the other way.
    static Element space(const Node& node, Way way)
    {
        // A 5 within a stack arrives with Across and becomes 5 mm of height; within a row it
        // arrives with Down and becomes width.
        Element read;
        (way == Way::Across ? read.style.height : read.style.width) = mm(node.number(0.1, 297));
        return read;
    }

    // Members receive the opposite way, so ["A", ["B", "C"]] as a band puts A above a row of B and
    // C.
    Element list(const Node& node, Way way)
    {
        Element read{way == Way::Down ? Element::Stack : Element::Row};
        for (const Node& member : node.list())
            read.children.push_back(element(member, way == Way::Down ? Way::Across : Way::Down));
        return read;
    }

    Element object(const Node& node)
    {
        static const QStringList contents{"text", "row", "stack", "fields", "table", "picture", "barcode", "part"};
        // The first key present decides the content. A second one is then refused by allowOnly,
        // which admits only the key found.
        const auto key = std::ranges::find_if(contents, [&](const QString& key) { return bool(node[key]); });
        if (key == contents.end())
            node.refuse("one of these keys was expected: " + contents.join(", "));
        // A table names its list with "over", so "each" is admitted for the other contents only.
        node.allowOnly(QStringList{*key, "style", "heading", "if", "where"} << (*key == "table" ? "over" : "each"));

        Element read = content(*key, node);
        // Added after the content is read, because a text may already have brought a style in
        // brackets, and this adds to it.
        addStyle(read.style, node["style"]);
        if (node["heading"])
            read.heading = text(node["heading"]);
        readConditions(read, node);
        return read;
    }

    // Takes the owner and not just the content, since a table also needs the "over" that stands
    // beside it.
    Element content(const QString& key, const Node& owner)
    {
        const Node node = owner[key];
        if (key == "text")
            return textElement(node);
        if (key == "row" || key == "stack")
            return list(node, key == "row" ? Way::Across : Way::Down);
        if (key == "picture" || key == "barcode")
            return {.sort = key == "picture" ? Element::Image : Element::Barcode, .value = text(node)};
        if (key == "fields")
            return {.sort = Element::Fields, .children = entries(node)};
        if (key == "part")
            return part(node);
        if (!owner["over"])
            owner.refuse("a table within a band needs \"over\", the name of its list");
        // An empty node always gives the "Total" label, never nullopt, so it can be dereferenced
        // here.
        return {.sort = Element::Table,
                .value = *totalLabel({}),
                .children = entries(node),
                .over = owner["over"].text().toUpper()};
    }

    /// A part is written like a band, wherever it is used.
    Element part(const Node& name)
    {
        const auto found = source_.parts.find(name.text());
        if (found == source_.parts.end())
            name.refuse(QString("there is no part \"%1\"").arg(name.text()));
        // The part is read anew at each use. The stack around it receives the style, heading and
        // conditions written beside "part", which leaves those of the part itself untouched.
        return {.sort = Element::Stack, .children = {element(found->second, Way::Down)}};
    }

    // A column is either a bare list or an object that holds the list under "column" together with
    // its conditions.
    std::vector<Element> entries(const Node& node)
    {
        std::vector<Element> read;
        for (const Node& member : node.list()) {
            if (!member.json.isObject()) {
                read.push_back(entry(member));
                continue;
            }
            member.allowOnly({"column", "if", "each", "where"});
            readConditions(read.emplace_back(entry(member["column"])), member);
        }
        return read;
    }

    Element entry(const Node& node)
    {
        std::vector<Node> items = node.list();
        if (items.size() < 2 || items.size() > 4)
            node.refuse("[heading, value, style, condition] was expected, the last two being optional");
        // Fills up with empty nodes, so that a missing style or condition can be read like a given
        // one. ["Qty", "{QTY}"] gains two.
        items.resize(4);
        Element read{.sort = Element::Entry,
                     .heading = text(items[0]),
                     .children = {element(items[1], Way::Down)},
                     .condition = expression(items[3]),
                     .place = node.place};
        addStyle(read.style, items[2]);
        // Can be checked only once the style is known. "{QTY} pcs" is refused, as the text after
        // the value leaves no single value to add up.
        if (read.style.total && !read.children[0].value.isSingleValue())
            node.refuse("only a column of one {value} can have a total");
        return read;
    }

    void readConditions(Element& read, const Node& node)
    {
        // Set only when given, so that the condition in a column's fourth item survives. The other
        // two are assigned in any case.
        if (node["if"])
            read.condition = expression(node["if"]);
        read.each = node["each"].text().toUpper();
        read.where = expression(node["where"]);
    }

    Template namedValue(const Node& node)
    {
        // A bare number or truth value is read as an expression and so keeps its kind; written in
        // quotes it would be text.
        if (node.json.isBool() || node.json.isDouble())
            return expression({node.json.toVariant().toString(), node.place});
        return text(node);
    }

    // Three cases: false means no total line label at all, an absent node means "Total", and
    // anything else is the label itself.
    std::optional<Template> totalLabel(const Node& node)
    {
        if (node.json == false)
            return std::nullopt;
        return text(node ? node : Node{"Total", layout_.place});
    }

    Template text(const Node& node) { return noted(node, Template::ofText); }
    Template expression(const Node& node)
    {
        // An empty expression is not noted, so templates gets no entries for conditions that were
        // never written.
        return node.text().isEmpty() ? Template() : noted(node, Template::ofExpression);
    }

    Template noted(const Node& node, Template (*parse)(const QString&, const Place&))
    {
        // Counted before parsing, so that an oversized text is refused without being worked on.
        grow(node.text().size(), node.place);
        return layout_.templates.emplace_back(parse(node.text(), node.place));
    }

    /// Parts that use parts can multiply a small file without end.
    void grow(qsizetype by, const Place& place)
    {
        // The depth limit alone would not do: when each part uses the next one twice, the elements
        // double at every level.
        if ((size_ += by) > largestLayout)
            throw Fault(place, "the layout is too large");
    }

    const Source& source_;
    Definition& layout_;
    int depth_ = 0;
    qsizetype size_ = 0;
};

} // namespace
} // namespace banded

PrintLayout PrintLayout::named(const QString& name)
{
    // The first argument is only a name for messages and for the definition; the contents come
    // from the built-in path.
    return fromJson(name + ".json", banded::layoutFileContents(banded::builtInLayoutPath(name)));
}

PrintLayout PrintLayout::fromFile(const QString& path)
{
    return fromJson(path, banded::layoutFileContents(path));
}

PrintLayout PrintLayout::fromJson(const QString& fileName, const QByteArray& json)
{
    // The definition is named after the file up to its first dot: "forms/PRNORDER.json" gives
    // PRNORDER.
    banded::Definition definition{QFileInfo(fileName).baseName(), {fileName}};
    banded::Reader(banded::Source::read(fileName, json), definition).read();
    PrintLayout layout;
    // Shared as constant, so copies of a PrintLayout point to one definition and none can alter
    // it.
    layout.definition_ = std::make_shared<banded::Definition>(std::move(definition));
    return layout;
}

} // namespace qv
