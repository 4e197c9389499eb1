#include "einvoice/UblWriter.h"

#include <QLocale>

namespace vendrix {

TUblWriter::TUblWriter(QByteArray* AOutput) : FXml(AOutput)
{
    FXml.setAutoFormatting(true);
    FXml.setAutoFormattingIndent(2);
}

QString TUblWriter::Number(TCurrency AValue)
{
    return QLocale::c().toString(AValue.Round(2).ToDouble(), 'f', 2);
}

void TUblWriter::TextIf(const QString& AName, const QString& AValue)
{
    if (!AValue.isEmpty())
        FXml.writeTextElement(AName, AValue);
}

void TUblWriter::CData(const QString& AName, const QString& AValue)
{
    FXml.writeStartElement(AName);
    FXml.writeCDATA(AValue);
    FXml.writeEndElement();
}

void TUblWriter::Date(const QString& AName, const QDate& AValue)
{
    FXml.writeTextElement(AName, AValue.toString(QStringLiteral("yyyy-MM-dd")));
}

void TUblWriter::Amount(const QString& AName, TCurrency AValue)
{
    FXml.writeStartElement(AName);
    FXml.writeAttribute(QStringLiteral("currencyID"), FCurrency);
    FXml.writeCharacters(Number(AValue));
    FXml.writeEndElement();
}

void TUblWriter::Id(const QString& AName, const QString& AValue, const QString& AScheme)
{
    FXml.writeStartElement(AName);
    if (!AScheme.isEmpty())
        FXml.writeAttribute(QStringLiteral("schemeID"), AScheme);
    FXml.writeCharacters(AValue);
    FXml.writeEndElement();
}

void TUblWriter::Id(const QString& AName, const QString& AValue, const QString& AScheme, const QString& AAgency)
{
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
    FXml.writeStartElement(AName);
    if (!AAgency.isEmpty())
        FXml.writeAttribute(QStringLiteral("listAgencyID"), AAgency);
    FXml.writeAttribute(QStringLiteral("listID"), AListId);
    FXml.writeCharacters(AValue);
    FXml.writeEndElement();
}

void TUblWriter::Quantity(const QString& AName, qint64 AValue, const QString& AUnitCode)
{
    FXml.writeStartElement(AName);
    FXml.writeAttribute(QStringLiteral("unitCode"), AUnitCode);
    FXml.writeCharacters(QLocale::c().toString(AValue));
    FXml.writeEndElement();
}

void TUblWriter::Wrapped(const QString& AOuter, const QString& AInner, const QString& AValue)
{
    FXml.writeStartElement(AOuter);
    FXml.writeTextElement(AInner, AValue);
    FXml.writeEndElement();
}

} // namespace vendrix
