/*
 * Asks the channel service for guest profiles and has profile changes written to the outbox. A
 * lookup settles on one account's hotel code, draws an echo token, sends the query through
 * TOTAOrvantaDirectWS, then passes the answer through RepairText and ParseProfiles, in that order.
 * The class declares no data of its own: results travel in the reference arguments, and the
 * profiles count only when the method returns true. Standard exceptions raised once the hotel code
 * is known become an error code and text.
 */
#include "channel/link/OTAProfileLookup.h"

#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAPostLog.h"
#include "channel/link/OTAProfileUpdate.h"
#include "core/Log.h"
#include "channel/link/xml/OtaDocuments.h"
#include "channel/link/xml/XmlErrors.h"
#include "channel/link/xml/XmlNode.h"
#include "data/XState.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "session/LoginSMX.h"

#include <QStringDecoder>
#include <exception>

namespace vendrix {

namespace {

// The one account with the send switch (of that hotel customer when 0 or more).
bool FindProfileAccount(TCustomerOTAFX::TAccountSwitch ASwitch, int ACustomerNumber, QString& AHotelCode,
                        int& AErrorCode, QString& AErrorText)
{
    // AErrorCode is left as it came when an account is found, so callers must go by the result and
    // not by the code.
    AHotelCode.clear();
    AErrorText.clear();
    const QList<TCustomerOTAFX::TAccountRow> rows = TCustomerOTAFX::AccountsWith(ASwitch, ACustomerNumber);
    if (rows.isEmpty()) {
        AErrorCode = 98;
        AErrorText = QStringLiteral("No OTA channel defined.");
        return false;
    }
    if (rows.size() > 1) {
        AErrorCode = 99;
        AErrorText = QStringLiteral("Multiple OTA channels defined. Only one is allowed");
        return false;
    }
    AHotelCode = rows[0].HotelCode;
    return true;
}

QString NextEchoToken()
{
    // A unit of work of its own: the number is committed before the service is called, and this
    // unit is not open while the call waits for its answer.
    TXStateGuard work(QStringLiteral("TOTAProfileLookup.EchoToken"));
    const QString token = TOTAPostLog::NextEchoToken(work.State());
    work.Commit();
    return token;
}

// The Windows-1252 byte of a character; -1 when it has none.
int Cp1252Byte(char32_t AChar)
{
    // The entries stand for the bytes 0x80 to 0x9F in order, so the index gives the byte: 0x20AC
    // comes first and yields 0x80. Positions to which Windows-1252 assigns no character, such as
    // 0x81, hold their own number, so a text that carries such bytes unchanged can still be turned
    // back.
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (AChar < 0x80 || (AChar >= 0xA0 && AChar <= 0xFF))
        return int(AChar);
    for (int i = 0; i < 32; ++i)
        if (high[i] == AChar)
            return 0x80 + i;
    return -1;
}

QString Trimmed(const TXmlNode* ANode)
{
    return ANode ? ANode->Text().trimmed() : QString();
}

// The child elements of that local name in the OTA namespace: an element of
// another vocabulary (an extension's) is never read as the profile's.
QList<const TXmlNode*> OtaChildren(const TXmlNode* ANode, const char* AName)
{
    // A null node gives an empty list, so calls of OtaChild and Trimmed can be nested without a
    // check at each level: a missing parent reads as a missing child, and its text as empty.
    QList<const TXmlNode*> children;
    if (ANode)
        for (const TXmlNode* child : ANode->ChildrenNamed(QLatin1String(AName)))
            if (child->NamespaceUri() == kOTANamespace)
                children << child;
    return children;
}

const TXmlNode* OtaChild(const TXmlNode* ANode, const char* AName)
{
    const QList<const TXmlNode*> children = OtaChildren(ANode, AName);
    return children.isEmpty() ? nullptr : children.first();
}

TProfileInfo Profile(const TXmlNode& AInfo)
{
    TProfileInfo p;
    // When several UniqueID elements carry type 21, a later one overwrites the number, and the
    // site too if it has a CompanyName.
    for (const TXmlNode* id : OtaChildren(&AInfo, "UniqueID"))
        if (id->Attribute(QStringLiteral("Type")) == QLatin1String("21")) {
            p.ExternalCustomerNumber = id->Attribute(QStringLiteral("ID"));
            if (const TXmlNode* company = OtaChild(id, "CompanyName"))
                p.SiteId = company->Text();
        }
    const TXmlNode* customer = OtaChild(OtaChild(&AInfo, "Profile"), "Customer");
    if (!customer)
        return p;
    if (const TXmlNode* name = OtaChild(customer, "PersonName")) {
        p.FirstName = Trimmed(OtaChild(name, "GivenName"));
        p.LastName = Trimmed(OtaChild(name, "Surname"));
    }
    // PhoneTechType 1 fills PhoneNumber and 5 fills MobileNumber; other types are passed over, and
    // the last of a kind wins.
    for (const TXmlNode* phone : OtaChildren(customer, "Telephone")) {
        const QString kind = phone->Attribute(QStringLiteral("PhoneTechType"));
        if (kind == QLatin1String("1"))
            p.PhoneNumber = phone->Attribute(QStringLiteral("PhoneNumber"));
        else if (kind == QLatin1String("5"))
            p.MobileNumber = phone->Attribute(QStringLiteral("PhoneNumber"));
    }
    p.MailAddress = Trimmed(OtaChild(customer, "Email"));
    if (const TXmlNode* address = OtaChild(customer, "Address")) {
        const QList<const TXmlNode*> lines = OtaChildren(address, "AddressLine");
        QString* fields[] = {&p.Address1, &p.Address2, &p.Address3};
        // Both bounds are needed: a single line fills Address1 alone, and a fourth line is dropped
        // for want of a field.
        for (int i = 0; i < 3 && i < lines.size(); ++i)
            *fields[i] = lines[i]->Text();
        p.CityName = Trimmed(OtaChild(address, "CityName"));
        p.ZipCode = Trimmed(OtaChild(address, "PostalCode"));
        p.CountryName = Trimmed(OtaChild(address, "CountryName"));
    }
    return p;
}

// The answer's profiles, or its error: the code and text of an Errors/Error.
bool Read(const QString& AAnswer, QList<TProfileInfo>& AProfiles, int& AErrorCode, QString& AErrorText)
{
    AProfiles.clear();
    // A code set by the call ends the reading here. Parsing an error answer could throw, and the
    // caller's catch would then replace the service's code with 97.
    if (AErrorCode != 0)
        return false;
    AProfiles = TOTAProfileLookup::ParseProfiles(AAnswer);
    return true;
}

} // namespace

QString TOTAProfileLookup::RepairText(const QString& AText)
{
    QByteArray bytes;
    bool multibyte = false;
    // The characters U+00C3 U+00A9 give the bytes C3 A9, which decode to U+00E9. A correct U+00E9
    // before a plain letter gives E9 without its continuation bytes, an error, so the text stays.
    // One character without a Windows-1252 byte also keeps the whole text as it is.
    for (const char32_t c : AText.toUcs4()) {
        const int b = Cp1252Byte(c);
        if (b < 0)
            return AText;
        multibyte = multibyte || b >= 0x80;
        bytes.append(char(b));
    }
    if (!multibyte)
        return AText;
    // Stateless makes a sequence cut off at the end count as an error. The decoder converts only
    // when its result becomes a QString, so decoded must be built, with that type, before hasError
    // is asked.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? AText : decoded;
}

QList<TProfileInfo> TOTAProfileLookup::ParseProfiles(const QString& AXml)
{
    const std::shared_ptr<TXmlNode> root = TXmlNode::Parse(AXml);
    if (root->LocalName() != QLatin1String("OTA_ProfileReadRS") || root->NamespaceUri() != kOTANamespace) {
        // The root is shown as {namespace}name, so one without a namespace appears as
        // {}OTA_ProfileReadRS.
        const QString text = QStringLiteral("The profile answer is no OTA_ProfileReadRS of the namespace %1: {%2}%3")
                                 .arg(kOTANamespace, root->NamespaceUri(), root->LocalName());
        Log().Add(letWarning, QStringLiteral("TOTAProfileLookup.ParseProfiles"), text);
        throw EXML(text);
    }
    QList<TProfileInfo> list;
    // The node pointers lead into the tree that root holds, so root must stay until Profile has
    // copied the texts. An answer without Profiles gives an empty list, not an error.
    for (const TXmlNode* info : OtaChildren(OtaChild(root.get(), "Profiles"), "ProfileInfo"))
        list << Profile(*info);
    return list;
}

bool TOTAProfileLookup::GetHotelCode(QString& AHotelCode, int& AErrorCode, QString& AErrorText)
{
    return FindProfileAccount(TCustomerOTAFX::asProfileRead, GetLoginSMX()->HotelCustomerNumber(), AHotelCode,
                              AErrorCode, AErrorText);
}

bool TOTAProfileLookup::GetHotelCodeCPR(QString& AHotelCode, int& AErrorCode, QString& AErrorText)
{
    return FindProfileAccount(TCustomerOTAFX::asCPRRead, -1, AHotelCode, AErrorCode, AErrorText);
}

bool TOTAProfileLookup::Lookup(const TProfileQuery& AQuery, QList<TProfileInfo>& AProfiles, int& AErrorCode,
                               QString& AErrorText)
{
    AProfiles.clear();
    QString hotelCode;
    if (!GetHotelCode(hotelCode, AErrorCode, AErrorText))
        return false;
    try {
        TOTAOrvantaDirectWS::TProfileSearch search;
        search.CustomerNumber = AQuery.CustomerNumber;
        search.ExternalCustomerNumber = AQuery.ExternalCustomerNumber;
        search.CardNumber = AQuery.CardNumber;
        search.CardType = QString::number(int(AQuery.CardType));
        search.PhoneNumber = AQuery.PhoneNumber;
        search.MailAddress = AQuery.MailAddress;
        search.FirstName = AQuery.FirstName;
        search.LastName = AQuery.LastName;
        search.ZipCode = AQuery.ZipCode;
        search.SegmentNumber = AQuery.SegmentNumber;
        TOTAOrvantaDirectWS client(hotelCode, false);
        QString answer;
        // Cleared after the account check and before the call, because Read takes any other value
        // as a failed call; a code left over from the caller would hide a good answer.
        AErrorCode = 0;
        const bool done = client.OTA_ProfileRead2(search, NextEchoToken(), false, answer, AErrorCode, AErrorText);
        // Read stands before done so that it runs in either case; the profiles may therefore be
        // filled although the result is false.
        return Read(RepairText(answer), AProfiles, AErrorCode, AErrorText) && done;
    } catch (const std::exception& e) {
        AErrorCode = 97;
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

bool TOTAProfileLookup::LookupCPR(const QString& AHotelCode, const QString& ACPR, QList<TProfileInfo>& AProfiles,
                                  int& AErrorCode, QString& AErrorText)
{
    AProfiles.clear();
    QString hotelCode = AHotelCode;
    // A hotel code given by the caller is used without an account check; only an empty one is
    // looked up.
    if (hotelCode.isEmpty() && !GetHotelCodeCPR(hotelCode, AErrorCode, AErrorText))
        return false;
    try {
        TOTAOrvantaDirectWS client(hotelCode, false);
        QString answer;
        AErrorCode = 0;
        const bool done = client.OTA_CPRLookup(ACPR, NextEchoToken(), answer, AErrorCode, AErrorText);
        return Read(RepairText(answer), AProfiles, AErrorCode, AErrorText) && done;
    } catch (const std::exception& e) {
        AErrorCode = 97;
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

bool TOTAProfileLookup::PostCreate(const TProfileUpdate& AUpdate, QString& AExternalNumber, int& AErrorCode,
                                   QString& AErrorText)
{
    AExternalNumber.clear();
    AErrorCode = 0;
    AErrorText.clear();
    try {
        TXStateGuard work(QStringLiteral("TOTAProfileLookup.PostCreate"));
        TOTAProfileUpdate update;
        update.CustomerNumber = AUpdate.CustomerNumber;
        update.CardCreate = AUpdate.CreateFamilyCard || AUpdate.CreateRewardCard;
        const bool sent = update.PostOTASchemaCreate(work.State());
        // The unit is committed even when the producer answered false; an exception skips the
        // commit.
        work.Commit();
        return sent;
    } catch (const std::exception& e) {
        // Here 99 stands for any standard exception, while from FindProfileAccount it means
        // several accounts; the text tells them apart.
        AErrorCode = 99;
        AErrorText = QString::fromUtf8(e.what());
        Log().Add(letError, QStringLiteral("TOTAProfileLookup.PostCreate"), AErrorText);
        return false;
    }
}

bool TOTAProfileLookup::PostModify(const TProfileUpdate& AUpdate)
{
    try {
        TXStateGuard work(QStringLiteral("TOTAProfileLookup.PostModify"));
        TOTAProfileUpdate update;
        update.CustomerNumber = AUpdate.CustomerNumber;
        const bool sent = update.PostOTASchemaModify(work.State());
        work.Commit();
        return sent;
    } catch (const std::exception& e) {
        // There are no error arguments here, so the log is the one place where this method leaves
        // the text.
        Log().Add(letError, QStringLiteral("TOTAProfileLookup.PostModify"), QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace vendrix
