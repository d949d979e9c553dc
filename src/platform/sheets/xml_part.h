// One XML file of a workbook, read element by element and changed in place. Private to Workbook.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <map>

namespace qv {

/// Names are without their prefix.
struct XmlElement {
    QString name;
    QString parent;
    QHash<QString, QString> attributes;
    QString text;
    qsizetype start = 0; ///< of the start tag
    qsizetype end = 0;   ///< just past the end tag

    QString operator[](const QString& attribute) const { return attributes.value(attribute); }
};

class XmlPart {
public:
    XmlPart() = default;
    explicit XmlPart(const QByteArray& utf8);

    /// Visits each element as it ends, so children before their parent. Refuses what is not well formed.
    void read(const std::function<void(const XmlElement&)>& visit) const;
    std::vector<XmlElement> elements(const QString& parent, const QString& name) const;
    QString sourceOf(const XmlElement& element) const { return xml_.mid(element.start, element.end - element.start); }

    /// Takes effect in edited(). The elements that are replaced must not overlap.
    void replace(const XmlElement& element, const QString& source);
    /// The same with more children, which are written without a prefix.
    void append(const XmlElement& element, QString children, std::optional<qsizetype> newCount = {});
    /// Byte for byte as it was read, but for the replacements.
    QByteArray edited() const;

private:
    QString xml_;
    std::map<qsizetype, std::pair<qsizetype, QString>> replacements_; ///< by start: the end, and the new source
};

/// An element's source with one attribute of its start tag set.
QString withAttribute(QString source, const QString& name, qsizetype value);

} // namespace qv
