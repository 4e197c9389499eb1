#pragma once
// Writes a data object as XML text and reads one back; used to log the objects the
// program exchanges with web services. A data object is a QObject whose stored
// properties are its fields (a property holding another QObject is a nested object);
// its element is named after its class, in the namespace of its class info
// "Namespace" when it has one.

#include <QObject>
#include <QString>

namespace vendrix {

namespace TRemotableCL {

// The object as an element below the root element "Root" of namespace
// "urn:TestNamespace", indented one element a line.
QString ObjToXML(const QObject* AObject);
// Reads the first element below the root into the existing AObject: the root is the
// document element named ARootNodeName, or without a name "Root" of
// "urn:TestNamespace". False when there is no such root; text that is not XML
// raises Exception with the parser's message.
bool XMLToObj(const QString& AXML, const QString& ARootNodeName, QObject* AObject);

} // namespace TRemotableCL

} // namespace vendrix
