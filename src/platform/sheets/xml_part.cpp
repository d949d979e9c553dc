/*
 * Keeps the text of one XML file whole and finds where its elements begin and end, so that an edit
 * changes only those stretches. A stream reader walks the text and hands each closed element to a
 * visitor, from which lists of elements are gathered. Replacements are stored by start position
 * and spliced in only when the edited text is asked for, so positions keep referring to the text
 * as first read.
 */
#include "platform/sheets/xml_part.h"

#include "platform/values/refusal.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace qv {
namespace {

constexpr size_t deepest = 64;

QRegularExpressionMatch startTagOf(const QString& source)
{
    static const QRegularExpression tag(
        R"(^<(?<name>(?<prefix>[^\s:/>]+:)?[^\s/>]+)(?<attributes>(?:\s+[^\s=]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(?<empty>/?)>)");
    return tag.match(source);
}

} // namespace

XmlPart::XmlPart(const QByteArray& utf8) : xml_(QString::fromUtf8(utf8)) {}

void XmlPart::read(const std::function<void(const XmlElement&)>& visit) const
{
    QXmlStreamReader reader(xml_);
    std::vector<XmlElement> open;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD || open.size() > deepest) {
            // The raised error makes atEnd() true, which ends the loop and leads to the refusal
            // below.
            reader.raiseError("No workbook has such XML");
        } else if (token == QXmlStreamReader::StartElement) {
            XmlElement element{reader.name().toString(), open.empty() ? QString() : open.back().name};
            for (const auto& attribute : reader.attributes())
                element.attributes.insert(attribute.name().toString(), attribute.value().toString());
            // The reader stands just past the start tag. An attribute may not hold a bare opening
            // bracket, so the last one before that point is the tag's own.
            element.start = xml_.lastIndexOf('<', reader.characterOffset() - 1);
            open.push_back(std::move(element));
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            open.back().text += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            open.back().end = reader.characterOffset();
            visit(open.back());
            open.pop_back();
        }
    }
    if (reader.hasError())
        throw Refusal("It is damaged");
}

std::vector<XmlElement> XmlPart::elements(const QString& parent, const QString& name) const
{
    std::vector<XmlElement> found;
    read([&](const XmlElement& element) {
        if (element.parent == parent && element.name == name)
            found.push_back(element);
    });
    return found;
}

void XmlPart::replace(const XmlElement& element, const QString& source)
{
    replacements_[element.start] = {element.end, source};
}

void XmlPart::append(const XmlElement& element, QString children, std::optional<qsizetype> newCount)
{
    static const QRegularExpression unprefixed(R"(<(/?)(?=\w+[\s/>]))");
    QString source = sourceOf(element);
    const auto tag = startTagOf(source);
    // The captured prefix includes its colon: inside x:fonts, a child written as font becomes
    // x:font, in its start and end tags alike.
    children.replace(unprefixed, "<\\1" + tag.captured("prefix"));
    // An element closed within its own start tag has no place for children, so its last two
    // characters give way to a plain bracket, the children and an end tag.
    if (tag.captured("empty").isEmpty())
        source.insert(source.lastIndexOf('<'), children);
    else
        source = source.chopped(2) + ">" + children + "</" + tag.captured("name") + ">";
    replace(element, newCount ? withAttribute(source, "count", *newCount) : source);
}

QByteArray XmlPart::edited() const
{
    QString result;
    qsizetype done = 0;
    // The map runs in order of start, so one pass forward is enough.
    for (const auto& [start, replacement] : replacements_) {
        result += xml_.mid(done, start - done) + replacement.second;
        done = replacement.first;
    }
    return (result + xml_.mid(done)).toUtf8();
}

QString withAttribute(QString source, const QString& name, qsizetype value)
{
    static const QRegularExpression attribute(R"(\s+([^\s=]+)\s*=\s*(?:"[^"]*"|'[^']*'))");
    const auto tag = startTagOf(source);
    QString attributes;
    // An attribute that already has this name is dropped and the new one put last, so that it
    // cannot occur twice.
    for (const auto& found : attribute.globalMatch(tag.captured("attributes")))
        if (found.captured(1) != name)
            attributes += found.captured();
    attributes += QString(" %1=\"%2\"").arg(name).arg(value);
    return source.replace(tag.capturedEnd("name"), tag.capturedLength("attributes"), attributes);
}

} // namespace qv
