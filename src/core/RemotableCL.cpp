/*
 * Writes a QObject's stored properties as XML and fills an existing object from such XML, both
 * guided by the meta-object. ObjToXML puts the element made by WriteObject under a Root element;
 * XMLToObj scans the text, parses it, checks the top element and passes its first child to
 * ReadObject. Both walks recurse into properties that hold objects. ValueText and TextValue are a
 * pair: a type written in a special form by one must be understood by the other.
 */
#include "core/RemotableCL.h"

#include "core/ClassNameKey.h"
#include "core/OrvantaException.h"

#include <QDateTime>
#include <QDomDocument>
#include <QMetaProperty>
#include <QXmlStreamReader>

namespace vendrix {

namespace {

const QString RootName = QStringLiteral("Root");
const QString RootNamespace = QStringLiteral("urn:TestNamespace");

QString ObjectNamespace(const QMetaObject* AMeta)
{
    // The search includes the base classes, so a class without a Namespace entry of its own takes
    // the inherited one.
    const int index = AMeta->indexOfClassInfo("Namespace");
    return index >= 0 ? QString::fromUtf8(AMeta->classInfo(index).value()) : QString();
}

// Values in invariant forms, so a log written on one workstation reads the same
// on any other.
QString ValueText(const QVariant& AValue)
{
    switch (AValue.typeId()) {
    case QMetaType::Bool:
        return AValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        // Seventeen significant digits are enough to get the same double back on reading.
        return QString::number(AValue.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        return AValue.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDate:
        return AValue.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return AValue.toTime().toString(Qt::ISODateWithMs);
    default:
        return AValue.toString();
    }
}

QVariant TextValue(const QString& AText, QMetaType AType)
{
    switch (AType.id()) {
    case QMetaType::Bool:
        // Any other text, "True" included, reads as false.
        return AText == QLatin1String("true") || AText == QLatin1String("1");
    case QMetaType::QDateTime:
        return QDateTime::fromString(AText, Qt::ISODateWithMs);
    case QMetaType::QDate:
        return QDate::fromString(AText, Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(AText, Qt::ISODateWithMs);
    default: {
        QVariant value(AText);
        // A text that does not convert still becomes a value of the wanted type, but a cleared
        // one: "abc" for an int gives 0.
        value.convert(AType);
        return value;
    }
    }
}

bool IsObjectProperty(const QMetaProperty& AProperty)
{
    return AProperty.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// The objects must form a tree, since a property that leads back to an object being written would
// make the recursion endless.
QDomElement WriteObject(QDomDocument& ADoc, const QObject* AObject)
{
    const QMetaObject* meta = AObject->metaObject();
    const QString ns = ObjectNamespace(meta);
    const QString name = ClassNameKey(meta);
    QDomElement element = ns.isEmpty() ? ADoc.createElement(name) : ADoc.createElementNS(ns, name);
    // Property 0 is objectName, which belongs to the platform, not to the data.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || !property.isReadable())
            continue;
        const QVariant value = property.read(AObject);
        if (IsObjectProperty(property)) {
            // A null object gets no element at all, so reading the XML back leaves that property
            // as it is.
            if (const QObject* child = value.value<QObject*>()) {
                QDomElement field = ADoc.createElement(QString::fromLatin1(property.name()));
                field.appendChild(WriteObject(ADoc, child));
                element.appendChild(field);
            }
            continue;
        }
        QDomElement field = ADoc.createElement(QString::fromLatin1(property.name()));
        field.appendChild(ADoc.createTextNode(ValueText(value)));
        element.appendChild(field);
    }
    return element;
}

// Changes only the properties that the XML names; the others keep their values. When a plain field
// occurs twice, the later one wins.
void ReadObject(const QDomElement& AElement, QObject* AObject)
{
    const QMetaObject* meta = AObject->metaObject();
    for (QDomElement field = AElement.firstChildElement(); !field.isNull(); field = field.nextSiblingElement()) {
        const QString fieldName = field.localName().isEmpty() ? field.tagName() : field.localName();
        const int index = meta->indexOfProperty(fieldName.toLatin1().constData());
        // An unknown name gives index -1, which this one comparison catches along with the
        // platform's own properties.
        if (index < QObject::staticMetaObject.propertyCount())
            continue; // not a field of this object (or objectName)
        const QMetaProperty property = meta->property(index);
        if (IsObjectProperty(property)) {
            // A nested object is filled in place and never created here, so the owner must already
            // hold one; otherwise the field is skipped. The step to the first child passes over
            // the element named after the class, whose name is not compared.
            if (QObject* child = property.read(AObject).value<QObject*>())
                ReadObject(field.firstChildElement(), child);
            continue;
        }
        if (property.isWritable())
            property.write(AObject, TextValue(field.text(), property.metaType()));
    }
}

} // namespace

namespace TRemotableCL {

QString ObjToXML(const QObject* AObject)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = doc.createElementNS(RootNamespace, RootName);
    doc.appendChild(root);
    // A null object gives a bare Root, which XMLToObj accepts without changing anything.
    if (AObject)
        root.appendChild(WriteObject(doc, AObject));
    return doc.toString(2);
}

bool XMLToObj(const QString& AXML, const QString& ARootNodeName, QObject* AObject)
{
    // The text may come from outside: a document type could expand entities
    // without end and a nesting without bound would build a tree as deep, so both
    // are refused by a stream pass before the tree is made.
    constexpr int maxDepth = 64;
    QXmlStreamReader scan(AXML);
    // Malformed text also ends this loop, without an error; setContent then reports it with line
    // and column.
    for (int depth = 0; !scan.atEnd();) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        if (token == QXmlStreamReader::DTD)
            throw Exception(QStringLiteral("A document type is not accepted"));
        // A nested object takes two levels, one for the property and one for the object: Root is
        // 1, the object 2, its property 3, the child object 4.
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            throw Exception(QStringLiteral("The XML is nested deeper than %1 levels").arg(maxDepth));
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    QDomDocument doc;
    QString error;
    int line = 0;
    int column = 0;
    // The true turns on namespace processing, which the checks of localName and namespaceURI below
    // rely on.
    if (!doc.setContent(AXML, true, &error, &line, &column))
        throw Exception(QStringLiteral("XML parse error at line %1, column %2: %3").arg(line).arg(column).arg(error));
    const QDomElement top = doc.documentElement();
    const QString topName = top.localName().isEmpty() ? top.tagName() : top.localName();
    // Without a given name, both the default root name and its namespace must match. A given name
    // is compared with and without the prefix ("x:Data" is found as "x:Data" or "Data"), and the
    // namespace is then ignored.
    const bool found = ARootNodeName.isEmpty() ? topName == RootName && top.namespaceURI() == RootNamespace
                                               : top.tagName() == ARootNodeName || topName == ARootNodeName;
    if (!found)
        return false;
    const QDomElement data = top.firstChildElement();
    if (!data.isNull() && AObject)
        ReadObject(data, AObject);
    // True says only that the top element matched, even when it was empty or AObject was null.
    return true;
}

} // namespace TRemotableCL

} // namespace vendrix
