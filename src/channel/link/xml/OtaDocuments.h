#pragma once
// The OTA 2003/05 documents the till reads and writes itself: the bindings of
// OTA_ErrorRS, OTA_HotelProductRQ and OTA_HotelProductRS (each names its root
// tag and namespace), what the till takes from an error answer and a product
// answer, the product request it writes, and the taster that classifies a
// reservation notification. Nothing here touches the database.

#include "channel/link/xml/XmlNode.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

inline const QString kOTANamespace = QStringLiteral("http://www.opentravel.org/OTA/2003/05");
// The message version the schemas require of every document the till writes.
inline const QString kOTAVersion = QStringLiteral("1.000");

// One document kind: its root tag and namespace. Used through its one instance.
class TCustomXMLBinding {
public:
    virtual ~TCustomXMLBinding() = default;
    virtual QString ClassName() const = 0;
    virtual QString TagName() const = 0;
    virtual QString TargetNamespace() const { return kOTANamespace; }
    // True for any node; a binding looks into the content where the tag name
    // alone does not tell.
    virtual bool TasteIt(const TXmlNode& ANode) const;

    // Whether ANode is a document of this kind: an envelope by its payload,
    // another element when its local name is TagName exactly (whatever its
    // prefix), its namespace is ANamespace (an account's target namespace;
    // TargetNamespace when empty) and TasteIt agrees. A root whose name only ends
    // with the tag, or one of another or no namespace, is another document. A
    // missing node raises "%s.AtInstance (Unexpected TCustomXMLBinding.AtInstance
    // = nil)"; an envelope whose payload cannot be taken (TXmlNode::Payload)
    // raises its EXML.
    bool AtInstance(const TXmlNode* ANode, const QString& ANamespace = {}) const;
    // The same for a text: False for a text that is not well-formed XML.
    bool AtInstance(const QString& AXml, const QString& ANamespace = {}) const;
    // A new empty root element in ANamespace (TargetNamespace when empty).
    std::shared_ptr<TXmlNode> NewEmpty(const QString& ANamespace = {}) const;
};

class TOTA_ErrorRSBinding : public TCustomXMLBinding {
public:
    static const TOTA_ErrorRSBinding& Instance();
    QString ClassName() const override { return QStringLiteral("TOTA_ErrorRSBinding"); }
    QString TagName() const override { return QStringLiteral("OTA_ErrorRS"); }
    // The text of a new OTA_ErrorRS: ErrorCode "Unknown", Status "NotProcessed",
    // Target "Production", Severity "Medium", the message and the Version the
    // schema requires.
    static QString UnknownError(const QString& AErrorMessage);
};

class TOTA_HotelProductRQBinding : public TCustomXMLBinding {
public:
    static const TOTA_HotelProductRQBinding& Instance();
    QString ClassName() const override { return QStringLiteral("TOTA_HotelProductRQBinding"); }
    QString TagName() const override { return QStringLiteral("OTA_HotelProductRQ"); }
};

class TOTA_HotelProductRSBinding : public TCustomXMLBinding {
public:
    static const TOTA_HotelProductRSBinding& Instance();
    QString ClassName() const override { return QStringLiteral("TOTA_HotelProductRSBinding"); }
    QString TagName() const override { return QStringLiteral("OTA_HotelProductRS"); }
};

// The attributes of an OTA_ErrorRS root. SequenceNmbr and
// RetransmissionIndicator are -1 when absent (the indicator 1 for true, 0 for
// false).
struct TOTAErrorRS {
    QString EchoToken, TimeStamp, Target, Version, TransactionIdentifier;
    int SequenceNmbr = -1;
    QString TransactionStatusCode, PrimaryLangID, AltLangID;
    int RetransmissionIndicator = -1;
    QString CorrelationID, Status, ErrorCode, Severity, ErrorMessage, DocURL;

    static TOTAErrorRS Read(const TXmlNode& ARoot);
    // The error the listener logs: every attribute, named.
    QString LogText() const;
};

using TCodeNamePairs = QList<std::pair<QString, QString>>;

// What the till takes from an OTA_HotelProductRS: the room types and rate plans
// of every HotelProduct in document order, duplicates included, and the answer's
// Warnings and Errors texts.
struct TOTAHotelProductRS {
    QString EchoToken;
    TCodeNamePairs RoomTypes;
    TCodeNamePairs RatePlans;
    QStringList Warnings;
    QStringList Errors;

    static TOTAHotelProductRS Read(const TXmlNode& ARoot);
    // The service's answers that stand for "no such hotel at the channel".
    static bool IsRefusal(const QString& AXml);
};

// The product request for one channel hotel code: root OTA_HotelProductRQ with
// EchoToken, the Version the schema requires, and HotelProducts/@HotelCode with
// the one empty HotelProduct the schema requires (all of the hotel's products);
// nothing else (no POS).
void FillOTAHotelProductRQ(TXmlNode& ARoot, const QString& AEchoToken, const QString& AHotelCode);
QString OTAHotelProductRQ(const QString& AEchoToken, const QString& AHotelCode);

// Classifies a root node by the first of its functions that recognises it.
class TXMLTaster {
public:
    using TFunction = std::function<bool(const TXmlNode& ARoot, int& AIdent)>;
    explicit TXMLTaster(int ADefaultIdent) : FDefaultIdent(ADefaultIdent) {}
    void Add(TFunction AFunction) { FFunctions << std::move(AFunction); }
    int DefaultIdent() const { return FDefaultIdent; }
    // The ident of the first function, in the order added, that recognises ARoot;
    // -1 when none does.
    int GetIdent(const TXmlNode& ARoot) const;
    // GetIdent is AIdent, or it is -1 and AIdent is the default ident.
    bool Check(const TXmlNode& ARoot, int AIdent) const;
    bool Check(const TXmlNode& ARoot, const QList<int>& AIdents) const;

private:
    int FDefaultIdent;
    QList<TFunction> FFunctions;
};

// The reservation-notification taster: 2 check-in, 3 check-out, 4 ignore, 5 name
// and address change, by the root's ResStatus and the Type of the first
// TPA_Extensions/Modifications/Modification (letter case aside); 1 for an
// ordinary notification.
class THotelResNotifTaster : public TXMLTaster {
public:
    enum { kDefault = 1, kCheckIn = 2, kCheckOut = 3, kIgnore = 4, kModifyNameAddress = 5 };
    THotelResNotifTaster();
    static const THotelResNotifTaster& Instance();
};

} // namespace vendrix
