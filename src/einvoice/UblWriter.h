#pragma once
// The element writer every UBL document of the e-invoices shares: elements in
// the order they are written, amounts as the invariant text with two decimals
// and the document currency, dates as "YYYY-MM-DD", identifiers with their
// scheme. It never reads the process's locale.

#include "core/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QXmlStreamWriter>

namespace vendrix {

class TUblWriter {
public:
    explicit TUblWriter(QByteArray* AOutput);

    // An amount rounded to two decimals (an exact half away from zero), as "1234.50".
    static QString Number(TCurrency AValue);

    void SetCurrency(const QString& ACurrency) { FCurrency = ACurrency; }
    void StartDocument() { FXml.writeStartDocument(); }
    void EndDocument() { FXml.writeEndDocument(); }
    void Start(const QString& AName) { FXml.writeStartElement(AName); }
    void End() { FXml.writeEndElement(); }
    void Attribute(const QString& AName, const QString& AValue) { FXml.writeAttribute(AName, AValue); }
    void Characters(const QString& AText) { FXml.writeCharacters(AText); }
    void Text(const QString& AName, const QString& AValue) { FXml.writeTextElement(AName, AValue); }
    // Nothing for an empty text.
    void TextIf(const QString& AName, const QString& AValue);
    // The text as one CDATA section.
    void CData(const QString& AName, const QString& AValue);
    void Date(const QString& AName, const QDate& AValue);
    void Amount(const QString& AName, TCurrency AValue);
    // With the attribute schemeID when the scheme is not empty.
    void Id(const QString& AName, const QString& AValue, const QString& AScheme = QString());
    // With schemeID and schemeAgencyID, each when not empty.
    void Id(const QString& AName, const QString& AValue, const QString& AScheme, const QString& AAgency);
    // A code with its list: listID, then listAgencyID when not empty.
    void Code(const QString& AName, const QString& AValue, const QString& AListId, const QString& AAgency = QString());
    void Quantity(const QString& AName, qint64 AValue, const QString& AUnitCode);
    // An element holding one text element: Wrapped("cac:TaxScheme", "cbc:ID", "VAT").
    void Wrapped(const QString& AOuter, const QString& AInner, const QString& AValue);

private:
    QXmlStreamWriter FXml;
    QString FCurrency;
};

} // namespace vendrix
