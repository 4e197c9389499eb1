#pragma once
// The element writer every UBL document of the e-invoices shares: elements in
// the order they are written, amounts as the invariant text with two decimals
// and the document currency, dates as "YYYY-MM-DD", identifiers with their
// scheme. It never reads the process's locale. No element is ever written empty:
// a text, date, identifier or code without a value writes nothing, and an element
// left without content is left out (the schemas refuse an empty date or
// identifier, the PEPPOL rules any empty element).

#include "core/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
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
    // An element started is written with its first attribute, text or child; one
    // that ends with none is left out.
    void Start(const QString& AName) { FPending << AName; }
    void End();
    void Attribute(const QString& AName, const QString& AValue);
    void Characters(const QString& AText);
    void Text(const QString& AName, const QString& AValue);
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
    // Writes the started elements that wait for their first content.
    void Open();

    QXmlStreamWriter FXml;
    QStringList FPending;
    QString FCurrency;
};

} // namespace vendrix
