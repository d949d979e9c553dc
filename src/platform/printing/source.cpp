/*
 * Reads a layout's JSON into a Source, with the fragments it uses merged beneath its own keys.
 * Source::read parses the file, and merge goes through the fragments depth first before it writes
 * the keys of the file itself. Each value is a Node that carries its Place, so that a refusal can
 * name the file and key at fault.
 */
#include "platform/printing/source.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace qv::banded {
namespace {

constexpr qint64 largestFile = 200'000;
// Counted over the whole layout, with repeated uses counted again.
constexpr int mostFragments = 20;

Node parsed(const QString& fileName, const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The line is the number of line breaks before the error plus one.
    if (error.error != QJsonParseError::NoError)
        throw Fault({fileName, QString("line %1").arg(json.left(error.offset).count('\n') + 1)}, error.errorString());
    if (!document.isObject())
        throw Fault({fileName}, "A layout is an object in { }");
    return {document.object(), {fileName}};
}

void merge(Source& source, const Node& layout, int& fragmentsUsed);

void mergeFragment(Source& source, const Node& use, int& fragmentsUsed)
{
    static const QRegularExpression plainName(R"(\A[\w-]+\z)");
    const QString name = use.text();
    // The pattern admits no slash or dot, so a name cannot lead out of the folder of built-in
    // layouts.
    if (!plainName.match(name).hasMatch() || !QFile::exists(builtInLayoutPath(name)))
        use.refuse(QString("there is no fragment \"%1\"").arg(name));
    // Counted before the fragment is merged, which also stops one that uses itself: the 21st use
    // is refused.
    if (++fragmentsUsed > mostFragments)
        use.refuse("too many fragments are used");
    merge(source, parsed(name + ".json", layoutFileContents(builtInLayoutPath(name))), fragmentsUsed);
}

void merge(Source& source, const Node& layout, int& fragmentsUsed)
{
    layout.allowOnly({"about", "use", "let", "defaults", "parts", "page", "margin", "style", "header", "opening",
                      "groups", "table", "detail", "total", "empty", "summary", "closing", "footer", "labels"});
    // Fragments come first because later writes win: the layout overrides its fragments, and a
    // later fragment overrides an earlier one.
    if (const Node use = layout["use"]) {
        for (const Node& name : use.json.isArray() ? use.list() : std::vector{use})
            mergeFragment(source, name, fragmentsUsed);
    }
    // A key is replaced whole, so a layout's "table" discards the fragment's. Entries of "let",
    // "defaults" and "parts" are merged name by name below.
    for (const auto& [key, node] : layout.members())
        source.keys[key] = node;
    // Upper case makes these names independent of case; the names of parts keep theirs.
    for (const auto& [name, node] : layout["let"].members())
        source.lets[name.toUpper()] = node;
    for (const auto& [name, node] : layout["defaults"].members())
        source.defaults[name.toUpper()] = node;
    for (const auto& [name, node] : layout["parts"].members())
        source.parts[name] = node;
}

} // namespace

// A missing value reads as an empty text. In the same way logical() gives false, and list() and
// members() come back empty.
QString Node::text() const
{
    if (*this && !json.isString())
        refuse("a text in quotes was expected");
    return json.toString();
}

bool Node::logical() const
{
    if (*this && !json.isBool())
        refuse("true or false was expected");
    return json.toBool();
}

// Unlike the other readings this one refuses a missing value too, so an optional number has to be
// tested for first. Both limits are allowed.
double Node::number(double least, double most) const
{
    if (!json.isDouble() || json.toDouble() < least || json.toDouble() > most)
        refuse(QString("a number from %1 to %2 was expected").arg(least).arg(most));
    return json.toDouble();
}

std::vector<Node> Node::list() const
{
    if (*this && !json.isArray())
        refuse("a list in [ ] was expected");
    std::vector<Node> nodes;
    for (const QJsonValue member : json.toArray())
        nodes.push_back({member, place / std::ssize(nodes)});
    return nodes;
}

std::map<QString, Node> Node::members() const
{
    if (*this && !json.isObject())
        refuse("an object in { } was expected");
    std::map<QString, Node> nodes;
    for (const QString& key : json.toObject().keys())
        nodes[key] = (*this)[key];
    return nodes;
}

void Node::allowOnly(const QStringList& keys) const
{
    for (const auto& [key, node] : members()) {
        // Refused by the member itself, so that the message points at the unknown key and not at
        // the object around it.
        if (!keys.contains(key))
            node.refuse("this key is not known here; the keys are " + keys.join(", "));
    }
}

Source Source::read(const QString& fileName, const QByteArray& json)
{
    Source source;
    int fragmentsUsed = 0;
    merge(source, parsed(fileName, json), fragmentsUsed);
    return source;
}

QByteArray layoutFileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Fault({path}, "The file cannot be read");
    // One byte beyond the limit is enough to tell that a file is too large: 200,000 bytes pass,
    // 200,001 do not.
    const QByteArray contents = file.read(largestFile + 1);
    if (contents.size() > largestFile)
        throw Fault({path}, "The file is too large to be a layout");
    return contents;
}

QString builtInLayoutPath(const QString& name)
{
    // The leading colon makes it a path into the resources built into the program.
    return ":/layouts/" + name + ".json";
}

} // namespace qv::banded
