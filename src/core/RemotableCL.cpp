#include "core/RemotableCL.h"

#include "core/ClassNameKey.h"
#include "core/OrvantaException.h"

#include <QDateTime>
#include <QDomDocument>
#include <QMetaProperty>

namespace vendrix {

namespace {

const QString RootName = QStringLiteral("Root");
const QString RootNamespace = QStringLiteral("urn:TestNamespace");

QString ObjectNamespace(const QMetaObject* meta)
{
    const int index = meta->indexOfClassInfo("Namespace");
    return index >= 0 ? QString::fromUtf8(meta->classInfo(index).value()) : QString();
}

// Values in invariant forms, so a log written on one workstation reads the same
// on any other.
QString ValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs);
    default: return value.toString();
    }
}

QVariant TextValue(const QString& text, QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool: return text == QLatin1String("true") || text == QLatin1String("1");
    case QMetaType::QDateTime: return QDateTime::fromString(text, Qt::ISODateWithMs);
    case QMetaType::QDate: return QDate::fromString(text, Qt::ISODate);
    case QMetaType::QTime: return QTime::fromString(text, Qt::ISODateWithMs);
    default: {
        QVariant value(text);
        value.convert(type);
        return value;
    }
    }
}

bool IsObjectProperty(const QMetaProperty& property)
{
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

QDomElement WriteObject(QDomDocument& doc, const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    const QString ns = ObjectNamespace(meta);
    const QString name = ClassNameKey(meta);
    QDomElement element = ns.isEmpty() ? doc.createElement(name) : doc.createElementNS(ns, name);
    // Property 0 is objectName, which belongs to the platform, not to the data.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || !property.isReadable())
            continue;
        const QVariant value = property.read(object);
        if (IsObjectProperty(property)) {
            if (const QObject* child = value.value<QObject*>()) {
                QDomElement field = doc.createElement(QString::fromLatin1(property.name()));
                field.appendChild(WriteObject(doc, child));
                element.appendChild(field);
            }
            continue;
        }
        QDomElement field = doc.createElement(QString::fromLatin1(property.name()));
        field.appendChild(doc.createTextNode(ValueText(value)));
        element.appendChild(field);
    }
    return element;
}

void ReadObject(const QDomElement& element, QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    for (QDomElement field = element.firstChildElement(); !field.isNull(); field = field.nextSiblingElement()) {
        const QString fieldName = field.localName().isEmpty() ? field.tagName() : field.localName();
        const int index = meta->indexOfProperty(fieldName.toLatin1().constData());
        if (index < QObject::staticMetaObject.propertyCount())
            continue; // not a field of this object (or objectName)
        const QMetaProperty property = meta->property(index);
        if (IsObjectProperty(property)) {
            if (QObject* child = property.read(object).value<QObject*>())
                ReadObject(field.firstChildElement(), child);
            continue;
        }
        if (property.isWritable())
            property.write(object, TextValue(field.text(), property.metaType()));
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
    if (AObject)
        root.appendChild(WriteObject(doc, AObject));
    return doc.toString(2);
}

bool XMLToObj(const QString& XML, const QString& ARootNodeName, QObject* AObject)
{
    QDomDocument doc;
    QString error;
    int line = 0;
    int column = 0;
    if (!doc.setContent(XML, true, &error, &line, &column))
        throw Exception(QStringLiteral("XML parse error at line %1, column %2: %3").arg(line).arg(column).arg(error));
    const QDomElement top = doc.documentElement();
    const QString topName = top.localName().isEmpty() ? top.tagName() : top.localName();
    const bool found = ARootNodeName.isEmpty() ? topName == RootName && top.namespaceURI() == RootNamespace
                                               : top.tagName() == ARootNodeName || topName == ARootNodeName;
    if (!found)
        return false;
    const QDomElement data = top.firstChildElement();
    if (!data.isNull() && AObject)
        ReadObject(data, AObject);
    return true;
}

} // namespace TRemotableCL

} // namespace vendrix
