// The OTA documents the till reads and writes, without a database: the official
// OTA_ErrorRS sample read attribute by attribute, a product answer's codes and
// names, the error document the till writes checked by xmllint against the
// official schema, the product request's shape and its 2014B schema, a binding
// claiming only its own root in its own namespace, envelopes with and without
// Header, with other prefixes, without Body and with an envelope in it, text
// that is not well-formed refused whole, and the reservation-notification taster.

#include "OtaSchema.h"
#include "channel/link/xml/OtaDocuments.h"
#include "channel/link/xml/XmlErrors.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Gives an empty string when the file cannot be opened, without failing by itself. A caller either
// checks for that or lets TXmlNode::Parse raise, since an empty text is not well-formed.
QString Sample(const char* AName)
{
    QFile file(SchemaFile(kOtaSchemaFolder, QStringLiteral("OTA2011B/samples/") + QLatin1String(AName)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(OtaDocuments, TheOfficialErrorSampleIsReadAttributeByAttribute)
{
    const auto root = TXmlNode::Parse(Sample("OTA_ErrorRS.xml"));
    // ASSERT, because reading a root the binding does not claim would make the checks below
    // meaningless. The product binding must leave the same root alone although both documents
    // share a namespace.
    ASSERT_TRUE(TOTA_ErrorRSBinding::Instance().AtInstance(root.get()));
    EXPECT_FALSE(TOTA_HotelProductRSBinding::Instance().AtInstance(root.get()));
    const TOTAErrorRS e = TOTAErrorRS::Read(*root);
    // Each pair holds the value read and the value in the sample. They are compared as text,
    // exactly as written: the version keeps its zeros in 2.000 and the time stamp is not
    // converted.
    const std::pair<QString, QString> expected[] = {
        {e.EchoToken, "a"},
        {e.Severity, "a"},
        {e.DocURL, "http://www.altova.com"},
        {e.ErrorCode, "SessionFailure-100"},
        {e.CorrelationID, "a"},
        {e.TransactionIdentifier, "a"},
        {e.Status, "NotProcessed"},
        {e.TransactionStatusCode, "Start"},
        {e.TimeStamp, "2001-12-17T09:30:47.0Z"},
        {e.Version, "2.000"},
        {e.Target, "Test"},
        {e.ErrorMessage, "OTA version not supported"},
        {e.PrimaryLangID, "en-us"},
        {e.AltLangID, "en-us"},
    };
    for (const auto& [got, want] : expected)
        EXPECT_EQ(got, want);
    // These two are read as numbers and not as text. The sample has 1 for both; in the next test
    // both read as -1.
    EXPECT_EQ(e.SequenceNmbr, 1);
    EXPECT_EQ(e.RetransmissionIndicator, 1);
    // The log text is compared whole, down to the two blanks after SequenceNmbr, so a change of
    // order, label or spacing in LogText shows up here.
    EXPECT_EQ(e.LogText(),
              "EchoToken: a. TimeStamp: 2001-12-17T09:30:47.0Z. Target: Test. Version: 2.000. TransactionIdentifier: a."
              " SequenceNmbr: 1.  TransactionStatusCode: Start. PrimaryLangID: en-us. AltLangID: en-us."
              " RetransmissionIndicator: 1. CorrelationID: a. Status: NotProcessed. ErrorCode: SessionFailure-100."
              " Severity: a. ErrorMessage: OTA version not supported. DocURL: http://www.altova.com.");
}

TEST(OtaDocuments, TheErrorDocumentTheTillWritesPassesTheOfficialSchema)
{
    // The ampersand and angle brackets have to be escaped when written. Unescaped, the text would
    // break the document; escaped twice, it would not come back as the same ErrorMessage below.
    const QString xml = TOTA_ErrorRSBinding::UnknownError(QStringLiteral("Room & rate <unknown>"));
    // An empty answer means that the schema found nothing. Both sides are compared as plain text,
    // so a failure prints the schema's messages.
    EXPECT_EQ(OtaSchemaErrors(QStringLiteral("OTA2011B/xsd/OTA_ErrorRS.xsd"), xml).toStdString(), "");
    const TOTAErrorRS e = TOTAErrorRS::Read(*TXmlNode::Parse(xml));
    EXPECT_EQ(e.ErrorCode, "Unknown");
    EXPECT_EQ(e.Status, "NotProcessed");
    EXPECT_EQ(e.Target, "Production");
    EXPECT_EQ(e.Severity, "Medium");
    EXPECT_EQ(e.ErrorMessage, "Room & rate <unknown>");
    // The document carries no number for these two, and -1 tells that apart from a real 0 or 1.
    EXPECT_EQ(e.SequenceNmbr, -1);
    EXPECT_EQ(e.RetransmissionIndicator, -1);
}

TEST(OtaDocuments, TheProductRequestNamesTheEchoTokenAndTheHotelCodeOnlyAndPassesTheSchema)
{
    // The first argument becomes the echo token on the root, the second the hotel code on
    // HotelProducts.
    const QString xml = OTAHotelProductRQ(QStringLiteral("41"), QStringLiteral("DK-ODE"));
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_HotelProductRQ"), xml).toStdString(), "");
    const auto root = TXmlNode::Parse(xml);
    EXPECT_EQ(root->LocalName(), "OTA_HotelProductRQ");
    EXPECT_EQ(root->NamespaceUri(), kOTANamespace);
    EXPECT_EQ(root->Attribute("EchoToken"), "41");
    EXPECT_EQ(root->Attribute("Version"), "1.000");
    // Exactly EchoToken and Version; the namespace declaration is not counted as an attribute. The
    // counts here and below make an attribute or element too many fail, which the schema alone
    // might allow.
    EXPECT_EQ(root->Attributes().size(), 2);
    ASSERT_EQ(root->Children().size(), 1);
    const TXmlNode* products = root->Child(QStringLiteral("HotelProducts"));
    // ASSERT, since the pointer is used on the next lines and Child gives null for a name it does
    // not find.
    ASSERT_TRUE(products);
    EXPECT_EQ(products->NamespaceUri(), kOTANamespace);
    EXPECT_EQ(products->Attribute("HotelCode"), "DK-ODE");
    // The one product the schema wants, empty: all of the hotel's.
    ASSERT_EQ(products->Children().size(), 1);
    EXPECT_EQ(products->Children().first()->LocalName(), "HotelProduct");
    EXPECT_TRUE(products->Children().first()->Attributes().isEmpty());
    EXPECT_TRUE(TOTA_HotelProductRQBinding::Instance().AtInstance(root.get()));
}

TEST(OtaDocuments, AProductAnswerGivesTheCodesAndNamesOfEveryProductInOrder)
{
    // Two products that share the room type DBL but have different rate plans, and a warning
    // beside them.
    const QString xml = QStringLiteral(
        "<OTA_HotelProductRS xmlns='http://www.opentravel.org/OTA/2003/05' EchoToken='7' Version='1.000'>"
        "<Warnings><Warning Type='1'>Rate plan BAR closed</Warning></Warnings>"
        "<HotelProducts>"
        "<HotelProduct><RoomTypes><RoomType RoomTypeCode='DBL' RoomTypeName='Double'/>"
        "<RoomType RoomTypeCode='SGL' RoomTypeName='Single'/></RoomTypes>"
        "<RatePlans><RatePlan RatePlanCode='BAR' RatePlanName='Best available'/></RatePlans></HotelProduct>"
        "<HotelProduct><RoomTypes><RoomType RoomTypeCode='DBL' RoomTypeName='Double'/></RoomTypes>"
        "<RatePlans><RatePlan RatePlanCode='NR' RatePlanName='Non-refundable'/></RatePlans></HotelProduct>"
        "</HotelProducts></OTA_HotelProductRS>");
    const auto root = TXmlNode::Parse(xml);
    ASSERT_TRUE(TOTA_HotelProductRSBinding::Instance().AtInstance(root.get()));
    const TOTAHotelProductRS rs = TOTAHotelProductRS::Read(*root);
    EXPECT_EQ(rs.EchoToken, "7");
    // The codes of both products run into one list in document order. DBL stands in both and stays
    // twice: Read removes no duplicates.
    EXPECT_EQ(rs.RoomTypes, (TCodeNamePairs{{"DBL", "Double"}, {"SGL", "Single"}, {"DBL", "Double"}}));
    EXPECT_EQ(rs.RatePlans, (TCodeNamePairs{{"BAR", "Best available"}, {"NR", "Non-refundable"}}));
    // A warning goes to its own list and does not make the answer an error.
    EXPECT_EQ(rs.Warnings, QStringList{"Rate plan BAR closed"});
    EXPECT_TRUE(rs.Errors.isEmpty());

    // IsRefusal looks at the answer as text, without parsing it. Error code 316 counts and 317
    // does not; the phrase about RouteInfo counts only in this letter case, so the capitalised one
    // is no refusal.
    struct TRefusal {
        const char* Text;
        bool Refused;
    };
    for (const TRefusal& c :
         {TRefusal{"<OTA_ErrorRS ErrorCode='316'/>", true}, TRefusal{"<OTA_ErrorRS ErrorCode='317'/>", false},
          TRefusal{"<x>Hotel DK-ODE not defined in RouteInfo</x>", true},
          TRefusal{"<x>Hotel DK-ODE Not Defined In RouteInfo</x>", false}})
        EXPECT_EQ(TOTAHotelProductRS::IsRefusal(QString::fromLatin1(c.Text)), c.Refused) << c.Text;
}

TEST(OtaDocuments, ThePayloadIsTheChildOfBodyWhateverThePrefixAndHeader)
{
    const QString payload = QStringLiteral("<OTA_HotelProductRS xmlns='http://www.opentravel.org/OTA/2003/05'/>");
    // With Error null the text parses and the binding answers Claimed. With Error set the text
    // must be refused with a message containing it, and Claimed is False.
    struct TCase {
        const char* Name;
        QString Xml;
        bool Claimed;
        const char* Error; // a part of the refusal, or null
    };
    // The envelope is known by its local name: any prefix or namespace will do, and S:ENVELOPE
    // passes too. The payload's root is compared strictly, so ota_hotelproductrs is not claimed
    // although its namespace is right.
    const TCase cases[] = {
        {"soap with header",
         "<soap:Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'><soap:Header/><soap:Body>" + payload
             + "</soap:Body></soap:Envelope>",
         true, nullptr},
        {"soap without header",
         "<soap:Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'><soap:Body>" + payload
             + "</soap:Body></soap:Envelope>",
         true, nullptr},
        {"another prefix",
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV='http://www.w3.org/2003/05/soap-envelope'><SOAP-ENV:Header><x/>"
         "</SOAP-ENV:Header><SOAP-ENV:Body>"
             + payload + "</SOAP-ENV:Body></SOAP-ENV:Envelope>",
         true, nullptr},
        {"no prefix, another letter case", "<S:ENVELOPE xmlns:S='urn:e'><S:Body>" + payload + "</S:Body></S:ENVELOPE>",
         true, nullptr},
        {"default namespace", "<Envelope xmlns='urn:e'><Body>" + payload + "</Body></Envelope>", true, nullptr},
        {"another document",
         "<soap:Envelope xmlns:soap='urn:e'><soap:Body><OTA_ErrorRS xmlns='http://www.opentravel.org/OTA/2003/05'/>"
         "</soap:Body></soap:Envelope>",
         false, nullptr},
        {"prefixed root", "<ota:OTA_HotelProductRS xmlns:ota='http://www.opentravel.org/OTA/2003/05'/>", true, nullptr},
        {"root in another letter case", "<ota_hotelproductrs xmlns='http://www.opentravel.org/OTA/2003/05'/>", false,
         nullptr},
        {"without Body", "<soap:Envelope xmlns:soap='urn:e'><soap:Header/></soap:Envelope>", false, "has no Body"},
        {"empty Body", "<soap:Envelope xmlns:soap='urn:e'><soap:Body/></soap:Envelope>", false, "is empty"},
        {"an envelope in the Body",
         "<soap:Envelope xmlns:soap='urn:e'><soap:Body><soap:Envelope><soap:Body>" + payload
             + "</soap:Body></soap:Envelope></soap:Body></soap:Envelope>",
         false, "holds another envelope soap:Envelope"},
        // The fuzz target's finding: the inner Body holds only text, so its envelope was
        // taken as a payload and raised only when a binding looked into it.
        {"an envelope with a Body of text in the Body",
         QString::fromUtf8("<soap:Envelope xmlns:soap='http://sc'><sr/><soap:Body>\xc7yttp://<soap:Envelope "
                           "xmlns:soap='http:-/sc'><sr/><soap:Body>\xc7yttp://eaer/></soap:Body></soap:Envelope>"
                           "<soap:Heaer/></soap:Body></soap:Envelope>"),
         false, "holds another envelope"},
        {"not well-formed", "<soap:Envelope xmlns:soap='urn:e'><soap:Body>" + payload, false, "not well-formed"},
        {"undeclared prefix", "<a:OTA_HotelProductRS/>", false, "not well-formed"},
        {"a document type", "<!DOCTYPE x [<!ENTITY e 'y'>]><OTA_HotelProductRS>&e;</OTA_HotelProductRS>", false,
         "document type"},
        {"empty", "", false, "not well-formed"},
    };
    const TCustomXMLBinding& binding = TOTA_HotelProductRSBinding::Instance();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Given text, the binding answers for every case, also for those that cannot be read: they
        // are just not claimed.
        EXPECT_EQ(binding.AtInstance(c.Xml), c.Claimed);
        // The same document given as a tree must get the same answer as the text above.
        if (!c.Error) {
            const auto root = TXmlNode::Parse(c.Xml);
            EXPECT_EQ(binding.AtInstance(root.get()), c.Claimed);
            continue;
        }
        // The refusal may come from either call: Parse raises for text that is not well-formed,
        // Payload for a tree without a usable Body. One try covers both.
        try {
            TXmlNode::Parse(c.Xml)->Payload();
            // Reached only when neither call raised; without this line a text taken by mistake
            // would pass.
            ADD_FAILURE() << "taken";
        } catch (const EXML& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Error))) << e.what();
        }
        // A tree that reads raises the same refusal from the binding, never anything else.
        std::shared_ptr<TXmlNode> root;
        // Parsed again to tell the two sorts of refusal apart. Where Parse itself raises there is
        // no tree to give to the binding, and the case ends here.
        try {
            root = TXmlNode::Parse(c.Xml);
        } catch (const EXML&) {
            continue;
        }
        // Given a tree, the binding raises where the text form above answers False: 'without Body'
        // is False as text and an EXML as a tree.
        EXPECT_THROW(binding.AtInstance(root.get()), EXML);
    }
    try {
        // A null tree raises and does not count as 'not claimed'. The cast picks the overload for
        // trees, since a bare nullptr could also become a QString.
        binding.AtInstance(static_cast<const TXmlNode*>(nullptr));
        ADD_FAILURE() << "taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TOTA_HotelProductRSBinding.AtInstance (Unexpected TCustomXMLBinding.AtInstance = nil)");
    }
}

TEST(OtaBindingNamespace, ABindingClaimsOnlyItsOwnRootInItsOwnOrTheAccountsNamespace)
{
    const QString sample = Sample("OTA_ErrorRS.xml");
    // An unreadable sample would otherwise show up as two confusing failures among the cases
    // below.
    ASSERT_FALSE(sample.isEmpty());
    const QString chain = QStringLiteral("urn:vendrix-chain:ota");
    struct TCase {
        const char* Name;
        QString Xml;
        QString AccountNamespace; // empty: an account that sets none
        bool Claimed;
    };
    // The account's namespace replaces the OTA one and is not added to it: the official sample is
    // claimed without an account namespace and refused with chain, and the chain document the
    // other way round. The local name is compared whole and in its letter case, so NotOTA_ErrorRS
    // and OTA_ERRORRS are both refused.
    const TCase cases[] = {
        {"the official sample", sample, {}, true},
        {"a foreign namespace", "<OTA_ErrorRS xmlns='urn:other:errors' ErrorCode='1'/>", {}, false},
        {"no namespace", "<OTA_ErrorRS ErrorCode='1'/>", {}, false},
        {"a root that only ends with the tag",
         "<NotOTA_ErrorRS xmlns='http://www.opentravel.org/OTA/2003/05'/>",
         {},
         false},
        {"the tag in another letter case", "<OTA_ERRORRS xmlns='http://www.opentravel.org/OTA/2003/05'/>", {}, false},
        {"a prefix of its own", "<o:OTA_ErrorRS xmlns:o='http://www.opentravel.org/OTA/2003/05'/>", {}, true},
        {"a foreign namespace in an envelope",
         "<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body><OTA_ErrorRS xmlns='urn:other'/>"
         "</s:Body></s:Envelope>",
         {},
         false},
        {"the account's namespace", "<OTA_ErrorRS xmlns='urn:vendrix-chain:ota'/>", chain, true},
        {"the OTA namespace where the account sets its own", sample, chain, false},
        {"the account's namespace without the account", "<OTA_ErrorRS xmlns='urn:vendrix-chain:ota'/>", {}, false},
    };
    const TCustomXMLBinding& binding = TOTA_ErrorRSBinding::Instance();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(binding.AtInstance(c.Xml, c.AccountNamespace), c.Claimed);
        // Text and tree must give the same answer. Each text here is well-formed, so Parse does
        // not raise.
        EXPECT_EQ(binding.AtInstance(TXmlNode::Parse(c.Xml).get(), c.AccountNamespace), c.Claimed);
    }
}

TEST(OtaDocuments, APayloadWrittenOutOfItsEnvelopeStandsAlone)
{
    // The prefix xsi is declared on the envelope only, but the payload uses it. Written out
    // without that declaration, the payload would have an undeclared prefix, and Parse would
    // refuse it as not well-formed.
    const auto root = TXmlNode::Parse(QStringLiteral(
        "<s:Envelope xmlns:s='urn:e' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'><s:Body>"
        "<o:OTA_ErrorRS xmlns:o='http://www.opentravel.org/OTA/2003/05' xsi:schemaLocation='x' ErrorCode='1'>"
        "<o:Text>a &amp; b</o:Text></o:OTA_ErrorRS></s:Body></s:Envelope>"));
    // Written out and read again, so whatever the payload took from its envelope has to be in its
    // own text now.
    const auto again = TXmlNode::Parse(root->Payload()->ToXml());
    EXPECT_EQ(again->LocalName(), "OTA_ErrorRS");
    EXPECT_EQ(again->NamespaceUri(), kOTANamespace);
    EXPECT_EQ(again->Attribute("ErrorCode"), "1");
    ASSERT_TRUE(again->Child(QStringLiteral("Text")));
    // The ampersand is unescaped when read, escaped when written and unescaped again; a step left
    // out would break the document or leave 'amp;' in the text.
    EXPECT_EQ(again->Child(QStringLiteral("Text"))->Text(), "a & b");
}

TEST(OtaDocuments, TheReservationNotificationTasterKnowsTheFourKinds)
{
    // Builds a notification with the given status. With a modification it writes two of them, the
    // given one first and CheckOut after it; with null it leaves out the whole extension.
    const auto notification = [](const char* AStatus, const char* AModification) {
        QString xml = QStringLiteral("<OTA_HotelResNotifRQ xmlns='http://www.opentravel.org/OTA/2003/05'"
                                     " ResStatus='%1'>")
                          .arg(QLatin1String(AStatus));
        if (AModification)
            xml += QStringLiteral("<TPA_Extensions><Modifications><Modification Type='%1'/>"
                                  "<Modification Type='CheckOut'/></Modifications></TPA_Extensions>")
                       .arg(QLatin1String(AModification));
        return TXmlNode::Parse(xml + QStringLiteral("</OTA_HotelResNotifRQ>"));
    };
    struct TCase {
        const char* Status;
        const char* Modification;
        int Ident;
    };
    // The first modification decides: Modify with CheckIn gives 2 although a CheckOut, which would
    // be 3, follows it. Ignore gives 4 with or without a modification. Status and type are
    // compared without regard to letter case, and a pair that fits no kind gives -1.
    const TCase cases[] = {
        {"Modify", "CheckIn", 2}, {"modify", "CHECKIN", 2},  {"Modify", "CheckOut", 3},
        {"Ignore", nullptr, 4},   {"IGNORE", "CheckIn", 4},  {"Modify", "ModifyNameAddress", 5},
        {"Modify", nullptr, -1},  {"Commit", "CheckIn", -1}, {"Modify", "Cancel", -1},
    };
    const THotelResNotifTaster& taster = THotelResNotifTaster::Instance();
    EXPECT_EQ(taster.DefaultIdent(), 1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Status) + " " + (c.Modification ? c.Modification : "-"));
        const auto root = notification(c.Status, c.Modification);
        EXPECT_EQ(taster.GetIdent(*root), c.Ident);
        // GetIdent says -1 for an ordinary notification, but Check knows it by the default ident
        // 1, so -1 is turned into 1 here. For Modify with CheckIn, Check is True for 2 and False
        // for 1.
        EXPECT_TRUE(taster.Check(*root, c.Ident == -1 ? 1 : c.Ident));
        EXPECT_EQ(taster.Check(*root, 1), c.Ident == -1);
        // The list form is True when one of its idents fits. None of the cases gives 9, so the
        // second entry has to be the match.
        EXPECT_TRUE(taster.Check(*root, QList<int>{9, c.Ident == -1 ? 1 : c.Ident}));
    }
    // The official sample is an ordinary notification.
    const auto sample = TXmlNode::Parse(Sample("OTA_HotelResNotifRQ.xml"));
    EXPECT_EQ(taster.GetIdent(*sample), -1);
    EXPECT_TRUE(taster.Check(*sample, THotelResNotifTaster::kDefault));
}

} // namespace vendrix
