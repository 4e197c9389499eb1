/*
 * Streams a UBL document through a QXmlStreamWriter while holding back start tags until they have
 * content. Start only queues a name; the calls that write content flush the queue through Open,
 * and End either drops a queued name or closes a written element. The value methods test for an
 * empty value before they call Open, so a skipped value does not bring its parents into the
 * document. SetCurrency has to come before the first Amount, which copies the currency into its
 * attribute.
 */
#include "einvoice/UblWriter.h"

#include <QLocale>

namespace vendrix {

// The writer fills the caller's byte array through the pointer, so the array must outlive it.
TUblWriter::TUblWriter(QByteArray* AOutput) : FXml(AOutput)
{
    FXml.setAutoFormatting(true);
    FXml.setAutoFormattingIndent(2);
}

// Writes the queue from the outermost name to the innermost. Afterwards the queue is empty, so
// queued names always lie inside the elements already written.
void TUblWriter::Open()
{
    for (const QString& name : std::as_const(FPending))
        FXml.writeStartElement(name);
    FPending.clear();
}

// A queued name is the innermost open element, so it is dropped first. Start A, Start B, End, End
// writes nothing; with a Text after Start B, both names are already written and both Ends close a
// real element.
void TUblWriter::End()
{
    if (!FPending.isEmpty())
        FPending.removeLast();
    else
        FXml.writeEndElement();
}

void TUblWriter::Attribute(const QString& AName, const QString& AValue)
{
    // The stream writer takes attributes only straight after a start tag, so this call must come
    // before the element's text or children.
    Open();
    FXml.writeAttribute(AName, AValue);
}

void TUblWriter::Characters(const QString& AText)
{
    if (AText.isEmpty())
        return;
    Open();
    FXml.writeCharacters(AText);
}

QString TUblWriter::Number(TCurrency AValue)
{
    // Rounding is done on the currency value, before the conversion to double, so the formatting
    // only has to pad: 1234.5 becomes "1234.50". The C locale gives a point and no group
    // separators.
    return QLocale::c().toString(AValue.Round(2).ToDouble(), 'f', 2);
}

void TUblWriter::Text(const QString& AName, const QString& AValue)
{
    if (AValue.isEmpty())
        return;
    Open();
    FXml.writeTextElement(AName, AValue);
}

void TUblWriter::CData(const QString& AName, const QString& AValue)
{
    if (AValue.isEmpty())
        return;
    Open();
    FXml.writeStartElement(AName);
    FXml.writeCDATA(AValue);
    FXml.writeEndElement();
}

void TUblWriter::Date(const QString& AName, const QDate& AValue)
{
    if (!AValue.isValid())
        return;
    Open();
    FXml.writeTextElement(AName, AValue.toString(QStringLiteral("yyyy-MM-dd")));
}

void TUblWriter::Amount(const QString& AName, TCurrency AValue)
{
    // There is no test for zero: a zero amount is a value and is written as "0.00".
    Open();
    FXml.writeStartElement(AName);
    FXml.writeAttribute(QStringLiteral("currencyID"), FCurrency);
    FXml.writeCharacters(Number(AValue));
    FXml.writeEndElement();
}

void TUblWriter::Id(const QString& AName, const QString& AValue, const QString& AScheme)
{
    if (AValue.isEmpty())
        return;
    Open();
    FXml.writeStartElement(AName);
    if (!AScheme.isEmpty())
        FXml.writeAttribute(QStringLiteral("schemeID"), AScheme);
    FXml.writeCharacters(AValue);
    FXml.writeEndElement();
}

void TUblWriter::Id(const QString& AName, const QString& AValue, const QString& AScheme, const QString& AAgency)
{
    if (AValue.isEmpty())
        return;
    Open();
    FXml.writeStartElement(AName);
    if (!AScheme.isEmpty())
        FXml.writeAttribute(QStringLiteral("schemeID"), AScheme);
    if (!AAgency.isEmpty())
        FXml.writeAttribute(QStringLiteral("schemeAgencyID"), AAgency);
    FXml.writeCharacters(AValue);
    FXml.writeEndElement();
}

void TUblWriter::Code(const QString& AName, const QString& AValue, const QString& AListId, const QString& AAgency)
{
    if (AValue.isEmpty())
        return;
    Open();
    FXml.writeStartElement(AName);
    if (!AAgency.isEmpty())
        FXml.writeAttribute(QStringLiteral("listAgencyID"), AAgency);
    FXml.writeAttribute(QStringLiteral("listID"), AListId);
    FXml.writeCharacters(AValue);
    FXml.writeEndElement();
}

void TUblWriter::Quantity(const QString& AName, qint64 AValue, const QString& AUnitCode)
{
    Open();
    FXml.writeStartElement(AName);
    FXml.writeAttribute(QStringLiteral("unitCode"), AUnitCode);
    FXml.writeCharacters(QLocale::c().toString(AValue));
    FXml.writeEndElement();
}

void TUblWriter::Wrapped(const QString& AOuter, const QString& AInner, const QString& AValue)
{
    // Tested before the outer element is started, which would otherwise stay behind without its
    // child.
    if (AValue.isEmpty())
        return;
    Open();
    FXml.writeStartElement(AOuter);
    FXml.writeTextElement(AInner, AValue);
    FXml.writeEndElement();
}

} // namespace vendrix
