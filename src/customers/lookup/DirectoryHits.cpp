#include "customers/lookup/DirectorySearch.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <algorithm>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TDirectoryQuery", AText);
}

QString PhoneNumber(const TDirectoryElement& AListing)
{
    QString number = AListing.ChildText("tlfnr");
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

const TDirectoryElement* TDirectoryElement::Child(const char* AName) const
{
    for (const TDirectoryElement& child : Children)
        if (child.Name == QLatin1String(AName))
            return &child;
    return nullptr;
}

QString TDirectoryElement::ChildText(const char* AName) const
{
    const TDirectoryElement* child = Child(AName);
    return child ? child->AllText() : QString();
}

QString TDirectoryElement::AllText() const
{
    QString text = Text;
    for (const TDirectoryElement& child : Children)
        text += child.AllText();
    return text;
}

bool TDirectoryQuery::ReadReply(const QByteArray& AReply, QList<TNorwegian>& AHits, QString& AError)
{
    // The stream reader decodes the answer before it reports a document type, so
    // one in UTF-16 is seen as well; no answer of the directory declares one, and
    // one that does might expand entities without end. The elements open are held
    // on a stack of bounded depth: an answer nested past it is refused before any
    // of it is kept.
    QXmlStreamReader xml(AReply);
    TDirectoryElement document;
    std::vector<TDirectoryElement*> open;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            AError = Tr("The answer declares a document type");
            return false;
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) >= MaxDepth) {
                AError = Tr("The answer is nested deeper than %1 levels").arg(MaxDepth);
                return false;
            }
            TDirectoryElement* element = &document;
            if (!open.empty()) {
                // Only the innermost open element gains children, so the pointers
                // to its ancestors stay valid.
                open.back()->Children.push_back({});
                element = &open.back()->Children.back();
            }
            element->Name = xml.name().toString();
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back()->Text += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        AError = Tr("The answer is not XML: %1").arg(xml.errorString());
        return false;
    }
    const TDirectoryElement* result = document.Child("result");
    if (!result)
        return true;
    // From the first hit on, every following element of the result is read as a
    // hit until one is not.
    const auto first = std::find_if(result->Children.cbegin(), result->Children.cend(),
                                    [](const TDirectoryElement& AChild) { return AChild.Name == u"hit"; });
    for (auto hit = first; hit != result->Children.cend(); ++hit)
        if (!ReadDirectoryHit(*hit, AHits))
            break;
    return true;
}

bool TDirectoryQuery::ReadDirectoryHit(const TDirectoryElement& AHit, QList<TNorwegian>& AHits)
{
    const TDirectoryElement* outer = AHit.Child("listing");
    const TDirectoryElement* duplicates = outer ? outer->Child("duplicates") : nullptr;
    const TDirectoryElement* first = duplicates ? duplicates->Child("duplicate") : nullptr;
    const TDirectoryElement* listing = first ? first->Child("listing") : nullptr;
    if (!listing)
        return false;
    QString company = listing->ChildText("foretaksnr");
    if (const qsizetype at = company.indexOf(QLatin1Char(';')); at >= 0)
        company = company.left(at);
    const QString number = PhoneNumber(*listing);
    const bool mobile = listing->ChildText("apparattype").toUpper().contains(QLatin1Char('M'));
    TNorwegian hit(listing->ChildText("virkkode"), listing->ChildText("fornavn"), listing->ChildText("etternavn"),
                   listing->ChildText("veinavn"), listing->ChildText("husnr"), listing->ChildText("postnr"),
                   listing->ChildText("poststed"), mobile ? QString() : number, mobile ? number : QString(),
                   listing->ChildText("epost"), listing->ChildText("lenke"), company);
    // The further numbers of the same subscriber fill what is still empty.
    bool past = false;
    for (const TDirectoryElement& more : duplicates->Children) {
        if (more.Name != u"duplicate")
            continue;
        if (!past) {
            past = true; // the first is the hit itself
            continue;
        }
        const TDirectoryElement* other = more.Child("listing");
        if (!other)
            continue;
        const QString type = other->ChildText("apparattype").toUpper();
        const QString otherNumber = PhoneNumber(*other);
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
