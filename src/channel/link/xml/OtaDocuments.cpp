/*
 * Recognises, reads and writes a small set of OTA hotel messages. A binding decides whether a node
 * is its kind of document and makes empty roots of that kind, which the writers fill and turn into
 * text. The Read functions copy a root into plain structs, taking a missing list as empty and a
 * missing number as -1; they do not look at the root's name, so AtInstance has to be asked first.
 * The tasters work apart from the bindings and sort a reservation notification by its attributes.
 */
#include "channel/link/xml/OtaDocuments.h"

#include "channel/link/xml/XmlErrors.h"

namespace vendrix {

bool TCustomXMLBinding::TasteIt(const TXmlNode&) const
{
    return true;
}

bool TCustomXMLBinding::AtInstance(const TXmlNode* ANode, const QString& ANamespace) const
{
    // A null node raises instead of answering false, so a caller that may hold none has to test
    // first, as TXMLDirector does.
    if (!ANode)
        throw Exception(
            QStringLiteral("%1.AtInstance (Unexpected TCustomXMLBinding.AtInstance = nil)").arg(ClassName()));
    // The payload is never an envelope itself, so one step reaches the document.
    const TXmlNode* document = ANode->Payload();
    // XML names and namespaces are exact: "NotOTA_ErrorRS", or an OTA_ErrorRS of
    // another vocabulary, is not ours to read.
    if (document->LocalName() != TagName()
        || document->NamespaceUri() != (ANamespace.isEmpty() ? TargetNamespace() : ANamespace))
        return false;
    // Name and namespace have matched by now, so an override of TasteIt may rely on both and look
    // at the content only.
    return TasteIt(*document);
}

bool TCustomXMLBinding::AtInstance(const QString& AXml, const QString& ANamespace) const
{
    std::shared_ptr<TXmlNode> root;
    try {
        root = TXmlNode::Parse(AXml);
        // This call stays inside the try because taking the payload can raise EXML as well: an
        // envelope without a usable payload gives false here, while the node overload lets the
        // error through.
        return AtInstance(root.get(), ANamespace);
    } catch (const EXML&) {
        return false;
    }
}

std::shared_ptr<TXmlNode> TCustomXMLBinding::NewEmpty(const QString& ANamespace) const
{
    return std::make_shared<TXmlNode>(TagName(), ANamespace.isEmpty() ? TargetNamespace() : ANamespace);
}

const TOTA_ErrorRSBinding& TOTA_ErrorRSBinding::Instance()
{
    // Built on first use and shared from then on; the language runs this initialisation once even
    // when several threads arrive together.
    static const TOTA_ErrorRSBinding binding;
    return binding;
}

QString TOTA_ErrorRSBinding::UnknownError(const QString& AErrorMessage)
{
    // NewEmpty without an argument puts the root in TargetNamespace, not in the namespace of an
    // account.
    const auto root = Instance().NewEmpty();
    root->SetAttribute(QStringLiteral("Version"), kOTAVersion);
    root->SetAttribute(QStringLiteral("ErrorCode"), QStringLiteral("Unknown"));
    root->SetAttribute(QStringLiteral("Status"), QStringLiteral("NotProcessed"));
    root->SetAttribute(QStringLiteral("Target"), QStringLiteral("Production"));
    root->SetAttribute(QStringLiteral("ErrorMessage"), AErrorMessage);
    root->SetAttribute(QStringLiteral("Severity"), QStringLiteral("Medium"));
    return root->ToDocument();
}

const TOTA_HotelProductRQBinding& TOTA_HotelProductRQBinding::Instance()
{
    static const TOTA_HotelProductRQBinding binding;
    return binding;
}

const TOTA_HotelProductRSBinding& TOTA_HotelProductRSBinding::Instance()
{
    static const TOTA_HotelProductRSBinding binding;
    return binding;
}

namespace {

// The whole trimmed value has to be an int: " 12 " gives 12, while "12a", an empty value and one
// too large for int give -1. A literal "-1" cannot be told from an absent attribute.
int Number(const TXmlNode& ANode, const QString& AName)
{
    bool ok = false;
    const int value = ANode.Attribute(AName).trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Accepts the four spellings of an XML boolean in exact letter case: "1" gives 1, "false" gives 0,
// and "TRUE" gives -1 like an absent attribute.
int Indicator(const TXmlNode& ANode, const QString& AName)
{
    const QString value = ANode.Attribute(AName).trimmed();
    if (value == QLatin1String("true") || value == QLatin1String("1"))
        return 1;
    if (value == QLatin1String("false") || value == QLatin1String("0"))
        return 0;
    return -1;
}

// The texts of the elements AItem below AList of ARoot, in document order.
QStringList Texts(const TXmlNode& ARoot, const QString& AList, const QString& AItem)
{
    // Every item adds one entry, so positions match the document; an item with neither text nor
    // ShortText adds an empty one.
    QStringList texts;
    if (const TXmlNode* list = ARoot.Child(AList))
        for (const TXmlNode* item : list->ChildrenNamed(AItem))
            texts << (item->Text().isEmpty() ? item->Attribute(QStringLiteral("ShortText")) : item->Text());
    return texts;
}

} // namespace

// Text attributes are taken as they stand, untrimmed and unchecked; only the two int fields go
// through a conversion.
TOTAErrorRS TOTAErrorRS::Read(const TXmlNode& ARoot)
{
    TOTAErrorRS e;
    const auto a = [&ARoot](const char* AName) { return ARoot.Attribute(QString::fromLatin1(AName)); };
    e.EchoToken = a("EchoToken");
    e.TimeStamp = a("TimeStamp");
    e.Target = a("Target");
    e.Version = a("Version");
    e.TransactionIdentifier = a("TransactionIdentifier");
    e.SequenceNmbr = Number(ARoot, QStringLiteral("SequenceNmbr"));
    e.TransactionStatusCode = a("TransactionStatusCode");
    e.PrimaryLangID = a("PrimaryLangID");
    e.AltLangID = a("AltLangID");
    e.RetransmissionIndicator = Indicator(ARoot, QStringLiteral("RetransmissionIndicator"));
    e.CorrelationID = a("CorrelationID");
    e.Status = a("Status");
    e.ErrorCode = a("ErrorCode");
    e.Severity = a("Severity");
    e.ErrorMessage = a("ErrorMessage");
    e.DocURL = a("DocURL");
    return e;
}

QString TOTAErrorRS::LogText() const
{
    // Each half is filled by one arg call holding all its values, which substitutes in a single
    // pass. With chained calls a "%2" inside an ErrorMessage would be taken for a placeholder.
    return QStringLiteral("EchoToken: %1. TimeStamp: %2. Target: %3. Version: %4. TransactionIdentifier: %5."
                          " SequenceNmbr: %6.  TransactionStatusCode: %7. PrimaryLangID: %8. AltLangID: %9.")
               .arg(EchoToken, TimeStamp, Target, Version, TransactionIdentifier, QString::number(SequenceNmbr),
                    TransactionStatusCode, PrimaryLangID, AltLangID)
           + QStringLiteral(" RetransmissionIndicator: %1. CorrelationID: %2. Status: %3. ErrorCode: %4. Severity: %5."
                            " ErrorMessage: %6. DocURL: %7.")
                 .arg(QString::number(RetransmissionIndicator), CorrelationID, Status, ErrorCode, Severity,
                      ErrorMessage, DocURL);
}

TOTAHotelProductRS TOTAHotelProductRS::Read(const TXmlNode& ARoot)
{
    // The pairs of all products go into two flat lists, so which product a pair came from is lost:
    // two products that both carry room type DBL give two DBL entries. A missing level adds
    // nothing, and an answer with Errors is still read in full.
    TOTAHotelProductRS rs;
    rs.EchoToken = ARoot.Attribute(QStringLiteral("EchoToken"));
    if (const TXmlNode* products = ARoot.Child(QStringLiteral("HotelProducts")))
        for (const TXmlNode* product : products->ChildrenNamed(QStringLiteral("HotelProduct"))) {
            if (const TXmlNode* rooms = product->Child(QStringLiteral("RoomTypes")))
                for (const TXmlNode* room : rooms->ChildrenNamed(QStringLiteral("RoomType")))
                    rs.RoomTypes << std::pair(room->Attribute(QStringLiteral("RoomTypeCode")),
                                              room->Attribute(QStringLiteral("RoomTypeName")));
            if (const TXmlNode* plans = product->Child(QStringLiteral("RatePlans")))
                for (const TXmlNode* plan : plans->ChildrenNamed(QStringLiteral("RatePlan")))
                    rs.RatePlans << std::pair(plan->Attribute(QStringLiteral("RatePlanCode")),
                                              plan->Attribute(QStringLiteral("RatePlanName")));
        }
    rs.Warnings = Texts(ARoot, QStringLiteral("Warnings"), QStringLiteral("Warning"));
    rs.Errors = Texts(ARoot, QStringLiteral("Errors"), QStringLiteral("Error"));
    return rs;
}

bool TOTAHotelProductRS::IsRefusal(const QString& AXml)
{
    // Searches the raw text, so an answer that does not parse is judged too. The first two phrases
    // count only together, the third is enough alone, and letter case matters.
    return (AXml.contains(QLatin1String("ErrorRS")) && AXml.contains(QLatin1String("316")))
           || AXml.contains(QLatin1String("not defined in RouteInfo"));
}

// The caller supplies the root, in whichever namespace it needs; OTAHotelProductRQ uses the
// binding's own.
void FillOTAHotelProductRQ(TXmlNode& ARoot, const QString& AEchoToken, const QString& AHotelCode)
{
    ARoot.SetAttribute(QStringLiteral("EchoToken"), AEchoToken);
    ARoot.SetAttribute(QStringLiteral("Version"), kOTAVersion);
    TXmlNode& products = ARoot.AddChild(QStringLiteral("HotelProducts"));
    products.SetAttribute(QStringLiteral("HotelCode"), AHotelCode);
    // The schema wants one product in the list; an empty one asks for all of the
    // hotel's.
    products.AddChild(QStringLiteral("HotelProduct"));
}

QString OTAHotelProductRQ(const QString& AEchoToken, const QString& AHotelCode)
{
    const auto root = TOTA_HotelProductRQBinding::Instance().NewEmpty();
    FillOTAHotelProductRQ(*root, AEchoToken, AHotelCode);
    return root->ToDocument();
}

int TXMLTaster::GetIdent(const TXmlNode& ARoot) const
{
    for (const TFunction& function : FFunctions) {
        // Reset for each function, so a value left by one that declined cannot leak into the next.
        // A function that accepts without setting it yields -1, which Check takes as not
        // recognised.
        int ident = -1;
        if (function(ARoot, ident))
            return ident;
    }
    return -1;
}

bool TXMLTaster::Check(const TXmlNode& ARoot, int AIdent) const
{
    // With default ident 1 and a root that no function recognises, GetIdent gives -1, so Check is
    // true for 1 and false for 2. Once a function answers 2, Check is true for 2 and false for 1.
    const int ident = GetIdent(ARoot);
    return ident == AIdent || (ident == -1 && AIdent == FDefaultIdent);
}

bool TXMLTaster::Check(const TXmlNode& ARoot, const QList<int>& AIdents) const
{
    // An empty list gives false. The functions run again for each ident, so they should stay cheap
    // and free of side effects.
    for (const int ident : AIdents)
        if (Check(ARoot, ident))
            return true;
    return false;
}

namespace {

bool Is(const QString& AValue, const char* AText)
{
    return AValue.compare(QLatin1String(AText), Qt::CaseInsensitive) == 0;
}

// The Type of the first modification the notification lists; empty without one.
QString FirstModification(const TXmlNode& ARoot)
{
    // Each step tolerates a missing parent; the empty result equals none of the types that
    // Modified is given below.
    const TXmlNode* extensions = ARoot.Child(QStringLiteral("TPA_Extensions"));
    const TXmlNode* list = extensions ? extensions->Child(QStringLiteral("Modifications")) : nullptr;
    const TXmlNode* first = list ? list->Child(QStringLiteral("Modification")) : nullptr;
    return first ? first->Attribute(QStringLiteral("Type")) : QString();
}

TXMLTaster::TFunction Modified(const char* AType, int AIdent)
{
    // The lambda keeps the pointer AType, not a copy of the text, so the text must outlive the
    // taster. String literals do.
    return [AType, AIdent](const TXmlNode& ARoot, int& AResult) {
        if (!Is(ARoot.Attribute(QStringLiteral("ResStatus")), "Modify") || !Is(FirstModification(ARoot), AType))
            return false;
        AResult = AIdent;
        return true;
    };
}

} // namespace

THotelResNotifTaster::THotelResNotifTaster() : TXMLTaster(kDefault)
{
    // These functions exclude each other, as a root has one ResStatus and one first Type, so their
    // order does not affect the result. ResStatus "modify" with a first Type "CHECKOUT" gives 3;
    // "Modify" with an unlisted Type matches none and falls to the default.
    Add(Modified("CheckIn", kCheckIn));
    Add(Modified("CheckOut", kCheckOut));
    // Looks at ResStatus alone, so the modifications listed do not matter here.
    Add([](const TXmlNode& ARoot, int& AResult) {
        if (!Is(ARoot.Attribute(QStringLiteral("ResStatus")), "Ignore"))
            return false;
        AResult = kIgnore;
        return true;
    });
    Add(Modified("ModifyNameAddress", kModifyNameAddress));
}

const THotelResNotifTaster& THotelResNotifTaster::Instance()
{
    static const THotelResNotifTaster taster;
    return taster;
}

} // namespace vendrix
