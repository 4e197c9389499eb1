/*
 * Turns XML text into a tree of shared nodes and back again. Reading runs through a stream reader
 * that keeps a stack of the open elements and hands out the root only after the whole text has
 * passed. The reader reports namespace declarations apart from attributes, so the tree holds none,
 * and writing works them out again from each node's prefix and namespace. Payload steps through an
 * envelope to the message inside, and that node can be written as a document of its own.
 */
#include "channel/link/xml/XmlNode.h"

#include "channel/link/xml/XmlErrors.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

// Deeper documents are refused: no OTA message comes near it, and the tree is
// walked recursively.
constexpr int kMaxDepth = 200;

// Each element declares its own prefix and those of its attributes unless its
// parent has the same prefix for the same namespace: a written part (a payload
// taken out of its envelope) stands alone.
void Write(QXmlStreamWriter& AWriter, const TXmlNode& ANode, const TXmlNode* AParent)
{
    AWriter.writeStartElement(ANode.QualifiedName());
    // Prefixes already declared on this element; declaring one twice would make the start tag
    // malformed.
    QStringList declared;
    // A null parent forces a declaration. With s:Envelope > s:Body > Ping, Envelope declares s,
    // Body inherits it, and Ping declares a default xmlns because its empty prefix differs from s.
    if (!AParent || AParent->Prefix() != ANode.Prefix() || AParent->NamespaceUri() != ANode.NamespaceUri()) {
        AWriter.writeAttribute(ANode.Prefix().isEmpty() ? QStringLiteral("xmlns")
                                                        : QStringLiteral("xmlns:") + ANode.Prefix(),
                               ANode.NamespaceUri());
        declared << ANode.Prefix();
    }
    for (const TXmlNode::TAttribute& attribute : ANode.Attributes()) {
        const qsizetype colon = attribute.Name.indexOf(QLatin1Char(':'));
        // An attribute without a prefix belongs to no namespace, so it needs no declaration.
        if (colon <= 0)
            continue;
        const QString prefix = attribute.Name.left(colon);
        // The xml prefix is predeclared by the XML standard. The last test covers an element that
        // inherited its prefix and so left the declared list empty.
        if (prefix == QLatin1String("xml") || declared.contains(prefix)
            || (prefix == ANode.Prefix() && attribute.NamespaceUri == ANode.NamespaceUri()))
            continue;
        AWriter.writeAttribute(QStringLiteral("xmlns:") + prefix, attribute.NamespaceUri);
        declared << prefix;
    }
    for (const TXmlNode::TAttribute& attribute : ANode.Attributes())
        AWriter.writeAttribute(attribute.Name, attribute.Value);
    // Text goes out ahead of the child elements: a<b/>c is read as the text "ac" and written as
    // ac<b/>.
    if (!ANode.Text().isEmpty())
        AWriter.writeCharacters(ANode.Text());
    for (const auto& child : ANode.Children())
        Write(AWriter, *child, &ANode);
    AWriter.writeEndElement();
}

} // namespace

// A friend of TXmlNode, because it fills the private prefix, attribute, text and child fields
// while the stream advances.
class TXmlNodeReader {
public:
    static std::shared_ptr<TXmlNode> Read(const QString& AXml)
    {
        QXmlStreamReader xml(AXml);
        std::shared_ptr<TXmlNode> root;
        QList<TXmlNode*> open;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            // Thrown on the declaration itself, before any element that could refer to its
            // entities is read.
            case QXmlStreamReader::DTD:
                throw EXML(QStringLiteral("The XML is not well-formed: a document type declaration is not taken"));
            case QXmlStreamReader::StartElement: {
                // The root arrives with the stack at 0, so level 200 is still taken and level 201
                // is refused.
                if (open.size() >= kMaxDepth)
                    throw EXML(
                        QStringLiteral("The XML is not well-formed: elements nested deeper than %1").arg(kMaxDepth));
                auto node = std::make_shared<TXmlNode>(xml.name().toString(), xml.namespaceUri().toString());
                node->FPrefix = xml.prefix().toString();
                for (const QXmlStreamAttribute& a : xml.attributes())
                    node->FAttributes << TXmlNode::TAttribute{a.qualifiedName().toString(), a.value().toString(),
                                                              a.namespaceUri().toString()};
                // The parent's child list or root owns the node; the stack only borrows it, and
                // the address stays valid as lists grow.
                TXmlNode* raw = node.get();
                if (open.isEmpty())
                    root = node;
                else
                    open.last()->FChildren << node;
                open << raw;
                break;
            }
            case QXmlStreamReader::EndElement:
                open.removeLast();
                break;
            case QXmlStreamReader::Characters:
                // Indentation between elements is dropped, as is a text made only of whitespace.
                // Text can arrive in several pieces, so it is appended.
                if (!open.isEmpty() && !xml.isWhitespace())
                    open.last()->FText += xml.text();
                break;
            default:
                break;
            }
        }
        // A parse error also ends the loop, so this check must come before root is returned, or a
        // half-built tree would pass as complete.
        if (xml.hasError())
            throw EXML(QStringLiteral("The XML is not well-formed: %1 (line %2, column %3)")
                           .arg(xml.errorString())
                           .arg(xml.lineNumber())
                           .arg(xml.columnNumber()));
        if (!root)
            throw EXML(QStringLiteral("The XML is not well-formed: it holds no element"));
        return root;
    }
};

TXmlNode::TXmlNode(QString ALocalName, QString ANamespace)
    : FLocalName(std::move(ALocalName)), FNamespace(std::move(ANamespace))
{
}

QString TXmlNode::QualifiedName() const
{
    return FPrefix.isEmpty() ? FLocalName : FPrefix + QLatin1Char(':') + FLocalName;
}

bool TXmlNode::HasAttribute(const QString& AName) const
{
    for (const TAttribute& attribute : FAttributes)
        if (attribute.Name == AName)
            return true;
    return false;
}

// A missing attribute and one with an empty value both give an empty string; HasAttribute tells
// them apart. Names match as written, prefix included.
QString TXmlNode::Attribute(const QString& AName) const
{
    for (const TAttribute& attribute : FAttributes)
        if (attribute.Name == AName)
            return attribute.Value;
    return {};
}

void TXmlNode::SetAttribute(const QString& AName, const QString& AValue)
{
    for (TAttribute& attribute : FAttributes)
        if (attribute.Name == AName) {
            attribute.Value = AValue;
            return;
        }
    FAttributes << TAttribute{AName, AValue, {}};
}

const TXmlNode* TXmlNode::Child(const QString& ALocalName) const
{
    for (const auto& child : FChildren)
        if (child->FLocalName == ALocalName)
            return child.get();
    return nullptr;
}

QList<const TXmlNode*> TXmlNode::ChildrenNamed(const QString& ALocalName) const
{
    QList<const TXmlNode*> named;
    for (const auto& child : FChildren)
        if (child->FLocalName == ALocalName)
            named << child.get();
    return named;
}

// The child takes the namespace but not the prefix: under ota:A it is written unprefixed with its
// own xmlns. The reference survives later additions, since the list holds pointers.
TXmlNode& TXmlNode::AddChild(const QString& ALocalName)
{
    FChildren << std::make_shared<TXmlNode>(ALocalName, FNamespace);
    return *FChildren.last();
}

QString TXmlNode::ToXml() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    Write(writer, *this, nullptr);
    return text;
}

// The declaration names UTF-8, so the string must be encoded as UTF-8 when it becomes bytes.
QString TXmlNode::ToDocument() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + ToXml();
}

std::shared_ptr<TXmlNode> TXmlNode::Parse(const QString& AXml)
{
    return TXmlNodeReader::Read(AXml);
}

// The namespace is not looked at. SOAP:ENVELOPE counts through its prefix, while a bare "envelope"
// in lower case does not.
bool TXmlNode::IsEnvelope() const
{
    return FLocalName == QLatin1String("Envelope")
           || QualifiedName().endsWith(QLatin1String(":Envelope"), Qt::CaseInsensitive);
}

// The result points into this tree and lives only as long as it does. Only the first Body counts,
// and only its first child element; a Body holding just text is treated as empty.
const TXmlNode* TXmlNode::Payload() const
{
    if (!IsEnvelope())
        return this;
    const TXmlNode* body = nullptr;
    for (const auto& child : FChildren)
        if (child->FLocalName.compare(QLatin1String("Body"), Qt::CaseInsensitive) == 0) {
            body = child.get();
            break;
        }
    if (!body)
        throw EXML(QStringLiteral("The envelope %1 has no Body").arg(QualifiedName()));
    if (body->FChildren.isEmpty())
        throw EXML(QStringLiteral("The Body of the envelope %1 is empty").arg(QualifiedName()));
    // A payload is a document: an envelope inside the Body is no message of any
    // channel, and taking it would leave its own Body to be found wanting only
    // when a binding looks into it, after the document was accepted.
    const TXmlNode* payload = body->FChildren.first().get();
    if (payload->IsEnvelope())
        throw EXML(QStringLiteral("The Body of the envelope %1 holds another envelope %2")
                       .arg(QualifiedName(), payload->QualifiedName()));
    return payload;
}

} // namespace vendrix
