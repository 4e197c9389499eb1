#pragma once
// Typed SOAP messages: each message type is one table of its members in the order
// they travel (attribute, element or text content; XML name; program name; value
// type; required, optional, nillable, repeated or wrapped with its item name; the
// member's namespace). One writer and one reader serve every table:
// - the writer puts every required simple member and, of the optional ones, only
//   those that were set (a required member that was never set travels with its
//   default);
// - the reader sets value and flag of each member present, reads a nil element as
//   the member's default, keeps a decimal's text as it came (unchecked) and leaves
//   an absent enumeration at its first value.
// The tables are built once at start-up and only read afterwards; a message owns
// its whole tree (child messages and array items), freed with it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace vendrix {

enum class TSoapPlace { Attribute, Element, Text };
enum class TSoapValueType { String, Int, Long, Boolean, Decimal, DateTime, Enumeration, Message };

// How often a member occurs; flags combine (optional | nillable, repeated, ...).
enum TSoapOccurs : unsigned {
    soRequired = 0,
    soOptional = 1,
    soNillable = 2,
    // One element per entry, side by side, without a wrapper.
    soRepeated = 4,
    // A wrapper element holding one item element per entry.
    soWrapped = 8,
};

struct TSoapTypeDef;

struct TSoapField {
    TSoapPlace Place = TSoapPlace::Element;
    QString XmlName;
    // The member's name in the program; empty: the XML name.
    QString Name;
    TSoapValueType Type = TSoapValueType::String;
    unsigned Occurs = soOptional;
    // The message type of a message member or of an array's items.
    const TSoapTypeDef* MessageType = nullptr;
    // The values of an enumeration in order; the first is an unset member's.
    QStringList EnumValues;
    // A wrapped array's item element.
    QString ItemName;
    // The element's namespace; empty: the namespace of the type holding it.
    QString Namespace;
    // A wrapped array's items' namespace; empty: the item type's own namespace.
    QString ItemNamespace;

    QString ProgramName() const { return Name.isEmpty() ? XmlName : Name; }
    bool IsArray() const { return (Occurs & (soRepeated | soWrapped)) != 0; }
    bool IsOptional() const { return (Occurs & soOptional) != 0; }
    // The text of a member that was never set or came as nil.
    QString DefaultText() const;
};

struct TSoapTypeDef {
    // The type's name in the program and on the wire.
    QString Name;
    QString XmlName;
    QString Namespace;
    QList<TSoapField> Fields;

    // The index of the member with this program name; -1 when there is none.
    int IndexOf(const QString& AName) const;
};

class TSoapMessage {
public:
    explicit TSoapMessage(const TSoapTypeDef& AType);
    TSoapMessage(const TSoapMessage&) = delete;
    TSoapMessage& operator=(const TSoapMessage&) = delete;
    ~TSoapMessage();

    const TSoapTypeDef& Type() const { return *FType; }

    // A simple member's value as text: an enumeration's XML value, a decimal's text
    // as received; the member's default while unset. An unknown name raises
    // EOrvantaException (a programming fault), as do the other accessors.
    QString Text(const QString& AName) const;
    int Int(const QString& AName) const;
    qint64 Long(const QString& AName) const;
    bool Bool(const QString& AName) const;
    // Whether the member was set or read.
    bool Specified(const QString& AName) const;
    // Sets value and flag. An enumeration takes one of its values only.
    TSoapMessage& Set(const QString& AName, const QString& AValue);
    TSoapMessage& Set(const QString& AName, qint64 AValue);
    TSoapMessage& SetBool(const QString& AName, bool AValue);

    // A message member; null while absent.
    const TSoapMessage* Child(const QString& AName) const;
    // The message member, made when absent.
    TSoapMessage& MakeChild(const QString& AName);

    // An array member's entries (empty when absent).
    const std::vector<std::unique_ptr<TSoapMessage>>& Items(const QString& AName) const;
    qsizetype Count(const QString& AName) const { return qsizetype(Items(AName).size()); }
    const TSoapMessage* Item(const QString& AName, qsizetype AIndex) const;
    // Adds an entry to an array member and returns it.
    TSoapMessage& AddItem(const QString& AName);

    // Writes the message's members inside the element the caller has started
    // (attributes first, then text and elements in the table's order).
    void WriteMembers(QXmlStreamWriter& AXml) const;
    // Writes the message as element AName in ANamespace.
    void Write(QXmlStreamWriter& AXml, const QString& ANamespace, const QString& AName) const;
    // Reads the members of the element at which AXml stands (its start read) up
    // to its end. Raises EOrvantaException on an element nested deeper than the
    // reader allows or on bad XML.
    void Read(QXmlStreamReader& AXml, int ADepth = 0);

    // Counts the message objects alive (tests check that a tree is freed whole).
    static qint64 LiveCount();

private:
    struct TMember;
    const TSoapField& Field(const QString& AName, int& AIndex) const;

    const TSoapTypeDef* FType;
    std::vector<std::unique_ptr<TMember>> FMembers;
};

// Reads one SOAP body element into a message of AType: a reader for a message
// text on its own (tests and fuzzing). AText is the element's XML.
std::unique_ptr<TSoapMessage> SoapMessageFromXml(const TSoapTypeDef& AType, const QByteArray& AText);

} // namespace vendrix
