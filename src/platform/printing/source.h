// The JSON of a layout: values that know their place, and the merging of shared fragments.
#pragma once

#include "platform/printing/fault.h"

#include <QJsonValue>
#include <QStringList>
#include <map>
#include <vector>

namespace qv::banded {

/// Each reading refuses a value of another type.
struct Node {
    QJsonValue json = QJsonValue::Undefined;
    Place place;

    explicit operator bool() const { return !json.isUndefined(); }
    Node operator[](const QString& key) const { return {json[key], place / key}; }

    QString text() const;
    bool logical() const;
    double number(double least, double most) const;
    std::vector<Node> list() const;
    std::map<QString, Node> members() const;
    void allowOnly(const QStringList& keys) const;
    [[noreturn]] void refuse(const QString& why) const { throw Fault(place, why); }
};

/// A layout's keys over those of the fragments that it uses.
struct Source {
    std::map<QString, Node> keys;
    std::map<QString, Node> lets;
    std::map<QString, Node> defaults;
    std::map<QString, Node> parts;

    static Source read(const QString& fileName, const QByteArray& json);
    Node operator[](const QString& key) const { return keys.contains(key) ? keys.at(key) : Node(); }
};

QByteArray layoutFileContents(const QString& path);
QString builtInLayoutPath(const QString& name);

} // namespace qv::banded
