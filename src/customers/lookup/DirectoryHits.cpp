#include "customers/lookup/DirectorySearch.h"

#include <QCoreApplication>
#include <QDomDocument>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TDirectoryQuery", AText);
}

QString ChildText(const QDomElement& AListing, const char* AName)
{
    return AListing.firstChildElement(QLatin1String(AName)).text();
}

QString PhoneNumber(const QDomElement& AListing)
{
    QString number = ChildText(AListing, "tlfnr");
    const qsizetype dk = number.indexOf(QLatin1String("00 45 "));
    if (dk >= 0)
        number.remove(dk, 6);
    const qsizetype se = number.indexOf(QLatin1String("00 46 "));
    if (se >= 0)
        number.remove(se, 6);
    number.remove(QLatin1Char(' '));
    return number;
}

} // namespace

bool TDirectoryQuery::ReadReply(const QByteArray& AReply, QList<TNorwegian>& AHits, QString& AError)
{
    // No answer of the directory declares a document type; one that does might
    // expand entities without end.
    if (AReply.toUpper().contains("<!DOCTYPE")) {
        AError = Tr("The answer declares a document type");
        return false;
    }
    QDomDocument document;
    QString error;
    if (!document.setContent(AReply, &error)) {
        AError = Tr("The answer is not XML: %1").arg(error);
        return false;
    }
    const QDomElement result = document.documentElement().firstChildElement(QStringLiteral("result"));
    for (QDomElement hit = result.firstChildElement(QStringLiteral("hit")); !hit.isNull();
         hit = hit.nextSiblingElement())
        if (!ReadDirectoryHit(hit, AHits))
            break;
    return true;
}

bool TDirectoryQuery::ReadDirectoryHit(const QDomElement& AHit, QList<TNorwegian>& AHits)
{
    const QDomElement duplicates = AHit.firstChildElement(QStringLiteral("listing"))
                                       .firstChildElement(QStringLiteral("duplicates"));
    const QDomElement first = duplicates.firstChildElement(QStringLiteral("duplicate"));
    const QDomElement listing = first.firstChildElement(QStringLiteral("listing"));
    if (listing.isNull())
        return false;
    QString company = ChildText(listing, "foretaksnr");
    if (const qsizetype at = company.indexOf(QLatin1Char(';')); at >= 0)
        company = company.left(at);
    const QString number = PhoneNumber(listing);
    const bool mobile = ChildText(listing, "apparattype").toUpper().contains(QLatin1Char('M'));
    TNorwegian hit(ChildText(listing, "virkkode"), ChildText(listing, "fornavn"), ChildText(listing, "etternavn"),
                   ChildText(listing, "veinavn"), ChildText(listing, "husnr"), ChildText(listing, "postnr"),
                   ChildText(listing, "poststed"), mobile ? QString() : number, mobile ? number : QString(),
                   ChildText(listing, "epost"), ChildText(listing, "lenke"), company);
    // The further numbers of the same subscriber fill what is still empty.
    for (QDomElement more = first.nextSiblingElement(QStringLiteral("duplicate")); !more.isNull();
         more = more.nextSiblingElement(QStringLiteral("duplicate"))) {
        const QDomElement other = more.firstChildElement(QStringLiteral("listing"));
        if (other.isNull())
            continue;
        const QString type = ChildText(other, "apparattype").toUpper();
        const QString otherNumber = PhoneNumber(other);
        if (type.contains(QLatin1Char('M'))) {
            if (hit.Mobil.isEmpty())
                hit.Mobil = otherNumber;
        } else if (!type.isEmpty()) {
            if (hit.Telefon.isEmpty())
                hit.Telefon = otherNumber;
        } else if (hit.Telefon.isEmpty()) {
            hit.Telefon = otherNumber;
        } else if (hit.Mobil.isEmpty()) {
            hit.Mobil = otherNumber;
        }
    }
    AHits.append(hit);
    return true;
}

} // namespace vendrix
