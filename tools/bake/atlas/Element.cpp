/*
 * Reads an SVG file into a tree of elements and writes such a tree back out; text between the tags
 * is not kept.
 */
#include "bake/atlas/Element.h"

#include "bake/Bake.h"

#include <QXmlStreamReader>

namespace outland::bake {
namespace {

Element readElement(QXmlStreamReader& xml) {
    // Names lose their namespace prefix, so `xlink:href` is found as `href`.
    Element element{xml.name().toString()};
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes[attribute.name().toString()] = attribute.value().toString();
    // Ends at this element's own end tag, which leaves the reader ready for the caller's next
    // sibling.
    while (xml.readNextStartElement())
        element.children.push_back(readElement(xml));
    return element;
}

void writeElement(QXmlStreamWriter& xml, const Element& element) {
    xml.writeStartElement(element.tag);
    for (const auto& [name, value] : element.attributes.asKeyValueRange())
        xml.writeAttribute(name, value);
    for (const Element& child : element.children)
        writeElement(xml, child);
    xml.writeEndElement();
}

} // namespace

Element Element::read(const QString& path) {
    QXmlStreamReader xml(readFile(path));
    xml.readNextStartElement();
    Element root = readElement(xml);
    // An error ends the loops early, so one check after the whole tree is enough.
    if (xml.hasError())
        fail(QString("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    return root;
}

bool Element::lists(const QString& name, const QString& word) const {
    return attribute(name).split(' ').contains(word);
}

QByteArray Element::toXml() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    writeElement(xml, *this);
    return bytes;
}

} // namespace outland::bake
