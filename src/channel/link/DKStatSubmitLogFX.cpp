/*
 * Writes, trims and lists the submit log, and holds the masking that its texts need before they
 * are stored. Masking works in two layers: MaskSecrets blanks elements by name and then hands the
 * text to MaskPersonalNumbers, which looks for patterns anywhere. MaskAnswer chooses between that
 * and a bare skeleton of element names for answers that carry a profile. Add does not mask, so the
 * caller has to do it first.
 */
#include "channel/link/DKStatSubmitLogFX.h"

#include "core/CardNumberMask.h"
#include "core/net/SoapTransport.h"
#include "data/sets/BaseQuery.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kMask = QStringLiteral("*****");

// The look-ups whose answers are a guest's profile: logged by element names only.
bool AnswersWithAProfile(const QString& AOperation)
{
    return AOperation == QLatin1String("OTA_CPRLookup") || AOperation == QLatin1String("OTA_ProfileRead2")
           || AOperation == QLatin1String("OTA_ProfileCreate");
}

// The elements of AXml with their namespaces, without attributes and text, but
// the text of the elements named in AKept (an outcome or an error code) and, for
// a text that is a document itself (a profile travels escaped), that document's
// element names the same way. Nothing of a text that cannot be read.
QString ElementNamesOnly(const QString& AXml, const QStringList& AKept, bool AInner = false)
{
    QXmlStreamReader in(AXml);
    QString out;
    QXmlStreamWriter w(&out);
    QStringList open;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement:
            w.writeStartElement(in.qualifiedName().toString());
            // The declarations are copied by hand because the element is written under its
            // qualified name, whose prefix would otherwise stand undeclared.
            for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations())
                w.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                       : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                 ns.namespaceUri().toString());
            // The stack holds local names without prefix, so AKept is matched whatever prefix the
            // service uses.
            open << in.name().toString();
            break;
        case QXmlStreamReader::EndElement:
            w.writeEndElement();
            open.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            // Blanks between elements and text outside the root have no element to belong to and
            // are dropped.
            if (in.isWhitespace() || open.isEmpty())
                break;
            // The reader has already resolved the entities, so an escaped document starts with a
            // plain "<" here. It is reduced by one recursive call with nothing kept; AInner stops
            // a further descent. Text that fits neither case is left out.
            const QString text = in.text().toString();
            if (AKept.contains(open.last()))
                w.writeCharacters(MaskPersonalNumbers(text));
            else if (!AInner && text.trimmed().startsWith(QLatin1Char('<')))
                w.writeCharacters(ElementNamesOnly(text, {}, true));
            break;
        }
        default:
            break;
        }
    }
    // After a parse error the part already written is thrown away as well, so a malformed or
    // cut-off document is logged as the mask alone.
    return in.hasError() ? kMask : out;
}

} // namespace

QString MaskPersonalNumbers(const QString& AText)
{
    static const QRegularExpression mail(QStringLiteral("[A-Za-z0-9._%+\\-]+@[A-Za-z0-9\\-]+(?:\\.[A-Za-z0-9\\-]+)+"));
    // A civil-registration number: a day, a month, two digits of the year, a dash
    // or not, and four digits.
    static const QRegularExpression cpr(
        QStringLiteral("(?<![\\d])(?:0[1-9]|[12]\\d|3[01])(?:0[1-9]|1[0-2])\\d{2}-?\\d{4}(?![\\d])"));
    // A phone number in its international form, or grouped by blanks.
    static const QRegularExpression phone(
        QStringLiteral("\\+\\d(?:[ -]?\\d){6,14}(?![\\d])|(?<![\\w])\\d{2,4}(?: \\d{2,4}){2,5}(?![\\w])"));
    // Whatever stands in a phone element or attribute, whatever its form.
    static const QRegularExpression phoneField(
        QStringLiteral("((?:Phone|Telephone|Mobile|Fax)\\w*(?:=\"|=&quot;|&gt;|>))[^\"&<]*"),
        QRegularExpression::CaseInsensitiveOption);
    // Card numbers go first: sixteen digits in groups of four also fit the phone pattern, which
    // would blank them whole and lose the first six and last four digits.
    QString text = MaskCardNumbers(AText);
    text.replace(mail, kMask);
    text.replace(phoneField, QStringLiteral("\\1") + kMask);
    // 311299-1234 and 3112991234 both match as day 31, month 12, year 99 and four digits; the same
    // digits inside a longer run of digits do not.
    text.replace(cpr, kMask);
    // Matches +45 12 34 56 78 as well as 12 34 56 78. Digits without a plus or blanks are left,
    // since they could be any number; in a phone field the earlier step has replaced them.
    text.replace(phone, kMask);
    return text;
}

TDKStatSubmitLogFX::TDKStatSubmitLogFX(TDbState* AState)
    : TBaseDKStatSubmitLogFX(AState, QStringLiteral("TDKStatSubmitLogFX"))
{
}

// Runs in the caller's unit of work and does not commit, so the row stands or falls with the
// caller's other changes.
void TDKStatSubmitLogFX::Add(TDbState* AState, const TDKStatSubmitLogRow& ARow)
{
    TDKStatSubmitLogFX row(AState);
    row.Insert();
    TDKStatSubmitLogAccess& p = row.Properties();
    p.SetDateStamp(QDateTime::currentDateTime());
    p.SetFK_UserIdNumber(ARow.UserIdNumber);
    p.SetFK_HotelCustomerNumber(ARow.HotelCustomerNumber);
    p.SetLogType(ARow.LogType);
    p.SetYear(ARow.Year);
    p.SetMonth(ARow.Month);
    // Both texts are stored as given; pass them through MaskSecrets or MaskAnswer before filling
    // ARow.
    p.SetXML(ARow.XML);
    p.SetResponseXML(ARow.ResponseXML);
    p.SetResultErrorCode(ARow.ResultErrorCode);
    p.SetResultErrorDescription(ARow.ResultErrorDescription);
    p.SetExternalReceiptId(ARow.ExternalReceiptId);
    row.ExecSQL();
}

int TDKStatSubmitLogFX::DeleteOldest(TDbState* AState, const QDateTime& ABefore, int ARows)
{
    TBaseQuery q(AState);
    // The inner select carries the limit and takes the lowest ids first. A row stamped exactly at
    // Before stays.
    q.SetCommand(QStringLiteral("/*TDKStatSubmitLogFX.DeleteOldest*/DELETE FROM DKStatSubmitLog WHERE Id IN"
                                " (SELECT Id FROM DKStatSubmitLog WHERE DateStamp < :Before ORDER BY Id LIMIT :Rows)"));
    q.CommandParams().Set(QStringLiteral("Before"), q.StateDialect().DateTimeParam(ABefore));
    q.CommandParams().Set(QStringLiteral("Rows"), ARows);
    return q.ExecSQL();
}

QString TDKStatSubmitLogFX::MaskSecrets(const QString& AXml)
{
    static const QStringList kSecrets{
        QStringLiteral("password"),       QStringLiteral("Password"),     QStringLiteral("cprNumber"),
        QStringLiteral("ACPRNumber"),     QStringLiteral("cardNumber"),   QStringLiteral("ACardNumber"),
        QStringLiteral("email"),          QStringLiteral("emailAddress"), QStringLiteral("mailAddress"),
        QStringLiteral("oldMailAddress"), QStringLiteral("AEmail"),       QStringLiteral("AMailAddress"),
        QStringLiteral("phoneNumber"),    QStringLiteral("firstName"),    QStringLiteral("lastName"),
        QStringLiteral("address1"),       QStringLiteral("address2")};
    // Elements are blanked by name first, because a name or street address has no pattern that the
    // second step could find. The conversion to UTF-8 and back is there since Masked works on
    // bytes.
    return MaskPersonalNumbers(QString::fromUtf8(TSoapTransport::Masked(AXml.toUtf8(), kSecrets)));
}

QString TDKStatSubmitLogFX::MaskAnswer(const QString& AOperation, const QString& AXml)
{
    // For OTA_CPRLookup the kept texts are those of OTA_CPRLookupResult and errorCode; even these
    // pass through MaskPersonalNumbers.
    if (AnswersWithAProfile(AOperation))
        return ElementNamesOnly(AXml, {AOperation + QStringLiteral("Result"), QStringLiteral("errorCode")});
    return MaskSecrets(AXml);
}

void TDKStatSubmitLogFX::SelectForView(TBaseQuery& AQuery, int AHotelCustomerNumber, TDKStatLogType ALogType)
{
    // A customer number of 0 or below lists all hotels. In both statements the inner join leaves
    // out rows whose user is not in Personel, and Success is worked out from an empty error
    // description, not from the error code.
    if (AHotelCustomerNumber > 0) {
        AQuery.SetCommand(QStringLiteral(
            "/*TDKStatSubmitLogFX.SelectForViewOfHotel*/SELECT DKStatSubmitLog.Id, DKStatSubmitLog.DateStamp,"
            " Personel.UserIdCode, DKStatSubmitLog.Year, DKStatSubmitLog.Month, DKStatSubmitLog.XML,"
            " CASE WHEN COALESCE(ResultErrorDescription, '') = '' THEN 1 ELSE 0 END AS Success, ExternalReceiptId"
            " FROM DKStatSubmitLog INNER JOIN Personel ON Personel.UserIdNumber = DKStatSubmitLog.FK_UserIdNumber"
            " WHERE DKStatSubmitLog.LogType = :LogType"
            " AND DKStatSubmitLog.FK_HotelCustomerNumber = :HotelCustomerNumber"
            " ORDER BY DKStatSubmitLog.Year, DKStatSubmitLog.Month DESC, DKStatSubmitLog.Id"));
        AQuery.CommandParams().Set(QStringLiteral("HotelCustomerNumber"), AHotelCustomerNumber);
    } else {
        AQuery.SetCommand(QStringLiteral(
            "/*TDKStatSubmitLogFX.SelectForView*/SELECT DKStatSubmitLog.Id, DKStatSubmitLog.DateStamp,"
            " Personel.UserIdCode, DKStatSubmitLog.Year, DKStatSubmitLog.Month, DKStatSubmitLog.XML,"
            " CASE WHEN COALESCE(ResultErrorDescription, '') = '' THEN 1 ELSE 0 END AS Success, ExternalReceiptId"
            " FROM DKStatSubmitLog INNER JOIN Personel ON Personel.UserIdNumber = DKStatSubmitLog.FK_UserIdNumber"
            " WHERE DKStatSubmitLog.LogType = :LogType"
            " ORDER BY DKStatSubmitLog.Year, DKStatSubmitLog.Month DESC, DKStatSubmitLog.Id"));
    }
    // Bound after the branch because both statements use it; the caller then opens AQuery.
    AQuery.CommandParams().Set(QStringLiteral("LogType"), int(ALogType));
}

} // namespace vendrix
