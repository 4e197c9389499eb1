#include "core/net/SoapMessage.h"

#include "core/OrvantaException.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <atomic>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSoapMessage");
const QString kSchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// A message nested deeper than this is not one of ours: the reader refuses it
// rather than recurse without end on a hostile answer.
constexpr int kMaxDepth = 32;

std::atomic<qint64> gLiveMessages{0};

bool IsSimple(const TSoapField& AField)
{
    return AField.Type != TSoapValueType::Message;
}

bool IsNil(const QXmlStreamReader& AXml)
{
    const auto value = AXml.attributes().value(kSchemaInstance, QStringLiteral("nil"));
    return value == QLatin1String("true") || value == QLatin1String("1");
}

QString MemberNamespace(const TSoapTypeDef& AOwner, const TSoapField& AField)
{
    return AField.Namespace.isEmpty() ? AOwner.Namespace : AField.Namespace;
}

QString ItemNamespace(const TSoapTypeDef& AOwner, const TSoapField& AField)
{
    if (!AField.ItemNamespace.isEmpty())
        return AField.ItemNamespace;
    if (AField.MessageType && !AField.MessageType->Namespace.isEmpty())
        return AField.MessageType->Namespace;
    return MemberNamespace(AOwner, AField);
}

void WriteNil(QXmlStreamWriter& AXml, const QString& ANamespace, const QString& AName)
{
    AXml.writeStartElement(ANamespace, AName);
    AXml.writeAttribute(kSchemaInstance, QStringLiteral("nil"), QStringLiteral("true"));
    AXml.writeEndElement();
}

[[noreturn]] void Refuse(const QString& AMethod, const QString& AText)
{
    throw EOrvantaException(kClass, AMethod, AText);
}

} // namespace

struct TSoapMessage::TMember {
    QString Value;
    bool Specified = false;
    std::unique_ptr<TSoapMessage> Child;
    std::vector<std::unique_ptr<TSoapMessage>> Items;
};

QString TSoapField::DefaultText() const
{
    switch (Type) {
    case TSoapValueType::Int:
    case TSoapValueType::Long:
    case TSoapValueType::Decimal:
        return QStringLiteral("0");
    case TSoapValueType::Boolean:
        return QStringLiteral("false");
    case TSoapValueType::Enumeration:
        return EnumValues.isEmpty() ? QString() : EnumValues.first();
    default:
        return {};
    }
}

int TSoapTypeDef::IndexOf(const QString& AName) const
{
    for (int i = 0; i < Fields.size(); ++i)
        if (Fields.at(i).ProgramName() == AName)
            return i;
    return -1;
}

TSoapMessage::TSoapMessage(const TSoapTypeDef& AType) : FType(&AType)
{
    FMembers.reserve(size_t(AType.Fields.size()));
    for (int i = 0; i < AType.Fields.size(); ++i)
        FMembers.push_back(std::make_unique<TMember>());
    ++gLiveMessages;
}

TSoapMessage::~TSoapMessage()
{
    --gLiveMessages;
}

qint64 TSoapMessage::LiveCount()
{
    return gLiveMessages.load();
}

const TSoapField& TSoapMessage::Field(const QString& AName, int& AIndex) const
{
    AIndex = FType->IndexOf(AName);
    if (AIndex < 0)
        Refuse(QStringLiteral("Field"), QStringLiteral("%1 has no member %2").arg(FType->Name, AName));
    return FType->Fields.at(AIndex);
}

QString TSoapMessage::Text(const QString& AName) const
{
    int index = 0;
    const TSoapField& field = Field(AName, index);
    const TMember& member = *FMembers[size_t(index)];
    return member.Specified ? member.Value : field.DefaultText();
}

int TSoapMessage::Int(const QString& AName) const
{
    return Text(AName).trimmed().toInt();
}

qint64 TSoapMessage::Long(const QString& AName) const
{
    return Text(AName).trimmed().toLongLong();
}

bool TSoapMessage::Bool(const QString& AName) const
{
    const QString text = Text(AName).trimmed();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

bool TSoapMessage::Specified(const QString& AName) const
{
    int index = 0;
    Field(AName, index);
    return FMembers[size_t(index)]->Specified;
}

TSoapMessage& TSoapMessage::Set(const QString& AName, const QString& AValue)
{
    int index = 0;
    const TSoapField& field = Field(AName, index);
    if (!IsSimple(field) || field.IsArray())
        Refuse(QStringLiteral("Set"), QStringLiteral("%1.%2 is not a simple member").arg(FType->Name, AName));
    if (field.Type == TSoapValueType::Enumeration && !field.EnumValues.contains(AValue))
        Refuse(QStringLiteral("Set"), QStringLiteral("'%1' is not a value of %2.%3").arg(AValue, FType->Name, AName));
    TMember& member = *FMembers[size_t(index)];
    member.Value = AValue;
    member.Specified = true;
    return *this;
}

TSoapMessage& TSoapMessage::Set(const QString& AName, qint64 AValue)
{
    return Set(AName, QString::number(AValue));
}

TSoapMessage& TSoapMessage::SetBool(const QString& AName, bool AValue)
{
    return Set(AName, AValue ? QStringLiteral("true") : QStringLiteral("false"));
}

const TSoapMessage* TSoapMessage::Child(const QString& AName) const
{
    int index = 0;
    const TSoapField& field = Field(AName, index);
    if (IsSimple(field) || field.IsArray())
        Refuse(QStringLiteral("Child"), QStringLiteral("%1.%2 is not a message member").arg(FType->Name, AName));
    return FMembers[size_t(index)]->Child.get();
}

TSoapMessage& TSoapMessage::MakeChild(const QString& AName)
{
    int index = 0;
    const TSoapField& field = Field(AName, index);
    if (IsSimple(field) || field.IsArray() || !field.MessageType)
        Refuse(QStringLiteral("MakeChild"), QStringLiteral("%1.%2 is not a message member").arg(FType->Name, AName));
    TMember& member = *FMembers[size_t(index)];
    if (!member.Child)
        member.Child = std::make_unique<TSoapMessage>(*field.MessageType);
    member.Specified = true;
    return *member.Child;
}

const std::vector<std::unique_ptr<TSoapMessage>>& TSoapMessage::Items(const QString& AName) const
{
    int index = 0;
    const TSoapField& field = Field(AName, index);
    if (!field.IsArray())
        Refuse(QStringLiteral("Items"), QStringLiteral("%1.%2 is not an array").arg(FType->Name, AName));
    return FMembers[size_t(index)]->Items;
}

const TSoapMessage* TSoapMessage::Item(const QString& AName, qsizetype AIndex) const
{
    const auto& items = Items(AName);
    return AIndex >= 0 && AIndex < qsizetype(items.size()) ? items[size_t(AIndex)].get() : nullptr;
}

TSoapMessage& TSoapMessage::AddItem(const QString& AName)
{
    int index = 0;
    const TSoapField& field = Field(AName, index);
    if (!field.IsArray() || !field.MessageType)
        Refuse(QStringLiteral("AddItem"), QStringLiteral("%1.%2 is not an array").arg(FType->Name, AName));
    TMember& member = *FMembers[size_t(index)];
    member.Items.push_back(std::make_unique<TSoapMessage>(*field.MessageType));
    member.Specified = true;
    return *member.Items.back();
}

void TSoapMessage::WriteMembers(QXmlStreamWriter& AXml) const
{
    const auto& fields = FType->Fields;
    // Attributes must follow the start tag, whatever their place in the table.
    for (int i = 0; i < fields.size(); ++i) {
        const TSoapField& field = fields.at(i);
        const TMember& member = *FMembers[size_t(i)];
        if (field.Place == TSoapPlace::Attribute && (member.Specified || !field.IsOptional()))
            AXml.writeAttribute(field.XmlName, member.Specified ? member.Value : field.DefaultText());
    }
    for (int i = 0; i < fields.size(); ++i) {
        const TSoapField& field = fields.at(i);
        const TMember& member = *FMembers[size_t(i)];
        const bool wanted = member.Specified || !field.IsOptional();
        const bool nillable = (field.Occurs & soNillable) != 0;
        const QString ns = MemberNamespace(*FType, field);
        if (field.Place == TSoapPlace::Attribute)
            continue;
        if (field.Place == TSoapPlace::Text) {
            if (wanted)
                AXml.writeCharacters(member.Specified ? member.Value : field.DefaultText());
            continue;
        }
        if (field.Occurs & soRepeated) {
            for (const auto& item : member.Items)
                item->Write(AXml, ns, field.XmlName);
        } else if (field.Occurs & soWrapped) {
            if (!member.Specified && member.Items.empty()) {
                if (!field.IsOptional() && nillable)
                    WriteNil(AXml, ns, field.XmlName);
                else if (!field.IsOptional())
                    AXml.writeEmptyElement(ns, field.XmlName);
                continue;
            }
            AXml.writeStartElement(ns, field.XmlName);
            for (const auto& item : member.Items)
                item->Write(AXml, ItemNamespace(*FType, field), field.ItemName);
            AXml.writeEndElement();
        } else if (!IsSimple(field)) {
            if (member.Child)
                member.Child->Write(AXml, ns, field.XmlName);
            else if (!field.IsOptional() && nillable)
                WriteNil(AXml, ns, field.XmlName);
        } else if (wanted) {
            AXml.writeTextElement(ns, field.XmlName, member.Specified ? member.Value : field.DefaultText());
        }
    }
}

void TSoapMessage::Write(QXmlStreamWriter& AXml, const QString& ANamespace, const QString& AName) const
{
    AXml.writeStartElement(ANamespace, AName);
    WriteMembers(AXml);
    AXml.writeEndElement();
}

void TSoapMessage::Read(QXmlStreamReader& AXml, int ADepth)
{
    if (ADepth > kMaxDepth)
        Refuse(QStringLiteral("Read"), QStringLiteral("%1 is nested too deep").arg(FType->Name));
    const auto& fields = FType->Fields;
    const QXmlStreamAttributes attributes = AXml.attributes();
    int textField = -1;
    for (int i = 0; i < fields.size(); ++i) {
        const TSoapField& field = fields.at(i);
        if (field.Place == TSoapPlace::Text)
            textField = i;
        if (field.Place != TSoapPlace::Attribute || !attributes.hasAttribute(field.XmlName))
            continue;
        const QString value = attributes.value(field.XmlName).toString();
        // An enumeration value the table does not know leaves the default.
        if (field.Type == TSoapValueType::Enumeration && !field.EnumValues.contains(value))
            continue;
        FMembers[size_t(i)]->Value = value;
        FMembers[size_t(i)]->Specified = true;
    }
    QString text;
    while (!AXml.atEnd()) {
        const auto token = AXml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token == QXmlStreamReader::DTD)
            Refuse(QStringLiteral("Read"), QStringLiteral("A document type is not accepted"));
        if (token == QXmlStreamReader::Characters) {
            if (textField >= 0)
                text += AXml.text();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        int index = -1;
        for (int i = 0; i < fields.size(); ++i) {
            const TSoapField& field = fields.at(i);
            if (field.Place == TSoapPlace::Element && field.XmlName == AXml.name()
                && MemberNamespace(*FType, field) == AXml.namespaceUri()) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            AXml.skipCurrentElement();
            continue;
        }
        const TSoapField& field = fields.at(index);
        TMember& member = *FMembers[size_t(index)];
        if (IsNil(AXml)) {
            // A nil element keeps the member's default.
            AXml.skipCurrentElement();
            continue;
        }
        if (field.Occurs & soRepeated) {
            member.Items.push_back(std::make_unique<TSoapMessage>(*field.MessageType));
            member.Specified = true;
            member.Items.back()->Read(AXml, ADepth + 1);
        } else if (field.Occurs & soWrapped) {
            member.Specified = true;
            const QString itemNamespace = ItemNamespace(*FType, field);
            while (AXml.readNextStartElement()) {
                if (AXml.name() != field.ItemName || AXml.namespaceUri() != itemNamespace || IsNil(AXml)) {
                    AXml.skipCurrentElement();
                    continue;
                }
                member.Items.push_back(std::make_unique<TSoapMessage>(*field.MessageType));
                member.Items.back()->Read(AXml, ADepth + 1);
            }
        } else if (!IsSimple(field)) {
            member.Child = std::make_unique<TSoapMessage>(*field.MessageType);
            member.Specified = true;
            member.Child->Read(AXml, ADepth + 1);
        } else {
            const QString value = AXml.readElementText(QXmlStreamReader::SkipChildElements);
            if (field.Type == TSoapValueType::Enumeration && !field.EnumValues.contains(value))
                continue;
            member.Value = value;
            member.Specified = true;
        }
    }
    if (AXml.hasError())
        Refuse(QStringLiteral("Read"), QStringLiteral("Not XML: %1").arg(AXml.errorString()));
    if (textField >= 0) {
        FMembers[size_t(textField)]->Value = text;
        FMembers[size_t(textField)]->Specified = true;
    }
}

std::unique_ptr<TSoapMessage> SoapMessageFromXml(const TSoapTypeDef& AType, const QByteArray& AText)
{
    QXmlStreamReader xml(AText);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            Refuse(QStringLiteral("Read"), QStringLiteral("A document type is not accepted"));
        if (token == QXmlStreamReader::StartElement) {
            auto message = std::make_unique<TSoapMessage>(AType);
            message->Read(xml);
            return message;
        }
    }
    if (xml.hasError())
        Refuse(QStringLiteral("Read"), QStringLiteral("Not XML: %1").arg(xml.errorString()));
    return nullptr;
}

} // namespace vendrix
