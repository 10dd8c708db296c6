#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

namespace outland::bake {

/// An SVG element and everything in it, as a value.
struct Element {
    QString tag;
    QMap<QString, QString> attributes;
    std::vector<Element> children;

    /// The root element of a file.
    static Element read(const QString& path);

    QString attribute(const QString& name, const QString& fallback = {}) const {
        return attributes.value(name, fallback);
    }

    /// Whether `word` is one of the words of that attribute.
    bool lists(const QString& name, const QString& word) const;

    QByteArray toXml() const;
};

} // namespace outland::bake
