#pragma once
// The document tree of the channel link's XML messages: one element with its
// namespace, attributes, text and child elements, read with QXmlStreamReader and
// written with QXmlStreamWriter. Reading is all or nothing: a text that is not
// well-formed XML raises EXML and gives no tree.

#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

class TXmlNode {
public:
    struct TAttribute {
        QString Name; // as written, with its prefix
        QString Value;
        QString NamespaceUri; // of a prefixed name
    };

    TXmlNode() = default;
    TXmlNode(QString ALocalName, QString ANamespace);

    // The element's name as written ("soap:Envelope"), its local name and prefix.
    QString QualifiedName() const;
    const QString& LocalName() const { return FLocalName; }
    const QString& Prefix() const { return FPrefix; }
    const QString& NamespaceUri() const { return FNamespace; }
    // The element's own text (the text children joined).
    const QString& Text() const { return FText; }
    void SetText(const QString& AText) { FText = AText; }

    const QList<TAttribute>& Attributes() const { return FAttributes; }
    bool HasAttribute(const QString& AName) const;
    QString Attribute(const QString& AName) const;
    void SetAttribute(const QString& AName, const QString& AValue);

    const QList<std::shared_ptr<TXmlNode>>& Children() const { return FChildren; }
    // The first child element of that local name; null when none.
    const TXmlNode* Child(const QString& ALocalName) const;
    // The child elements of that local name, in document order.
    QList<const TXmlNode*> ChildrenNamed(const QString& ALocalName) const;
    // A new last child element in this element's namespace.
    TXmlNode& AddChild(const QString& ALocalName);

    // The whole element as XML text (no declaration), with its namespace.
    QString ToXml() const;
    // A document text: the declaration of version 1.0 and the element.
    QString ToDocument() const;

    // The document element of AXml. Raises EXML ("The XML is not well-formed:
    // <reason> (line L, column C)") for a text that is not well-formed, has no
    // element or holds a document type declaration (entities are never expanded).
    static std::shared_ptr<TXmlNode> Parse(const QString& AXml);
    // Whether the element is a SOAP envelope: its name ends with ":Envelope",
    // letter case aside, or its local name is "Envelope".
    bool IsEnvelope() const;
    // The payload of an envelope: the first child element of its child "Body",
    // found by local name whatever its prefix and whether a "Header" comes first.
    // An element that is no envelope is its own payload. Raises EXML for an
    // envelope without "Body", with an empty one or with an envelope as its
    // payload; a payload given is never an envelope.
    const TXmlNode* Payload() const;

private:
    QString FLocalName;
    QString FPrefix;
    QString FNamespace;
    QString FText;
    QList<TAttribute> FAttributes;
    QList<std::shared_ptr<TXmlNode>> FChildren;

    friend class TXmlNodeReader;
};

} // namespace vendrix
