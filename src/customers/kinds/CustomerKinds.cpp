/*
 * Turns the numbers stored for customers into captions, keys, masks and flags, and back for the
 * mail rule. Most texts come from fixed tables through one range-checked lookup, which gives an
 * empty text for an unknown number. Location kinds and electronic addresses are translated
 * instead: they are loaded on first use, kept under a lock and stay as they are until
 * ReloadTranslatedTexts is called.
 */
#include "customers/kinds/CustomerKinds.h"

#include <QCoreApplication>
#include <QMutex>
#include <array>

namespace vendrix {

namespace {

// Indexed by the numeric value of TChosenType, as is the key table below, so both must keep the
// same order and length. The first and last kinds have a caption but an empty key.
const char* const kKindCaptions[] = {"Dummy",  "Guest",         "Company",        "Agency",        "Company corp",
                                     "Agency corp", "Agent", "Sales channel", "Contact person", "Not defined"};
const char* const kKindKeys[] = {"",
                                 "CustomerGuest",
                                 "CustomerCompany",
                                 "CustomerAgency",
                                 "CustomerCompanyCorp",
                                 "CustomerAgencyCorp",
                                 "CustomerAgent",
                                 "CustomerSalesChannel",
                                 "CustomerContact",
                                 ""};
const char* const kGenderTitles[] = {"Hr.", "Fru", "Frk.", "Mr.", "Mrs.", "Ms.", "Miss"};
const char* const kAddressColumns[] = {"Customer Nr.", "FirstName", "LastName", "Full name", "Title", "Address 1",
                                       "Address 2",    "Address 3", "Country code", "Country name", "Zipcode",
                                       "City",         "Phone",     "Email",    "WebSite", "[Blank]"};
// The first four entries are empty to keep the positions: status 4 is "Active" and 0 to 3 give an
// empty text.
const char* const kLoyaltyStatus[] = {"", "", "", "", "Active", "Inactive", "Pending", "Merged", "Restricted",
                                      "Temporary"};
const char* const kLocationKinds[] = {QT_TRANSLATE_NOOP("CustomerKL", "Place"),
                                      QT_TRANSLATE_NOOP("CustomerKL", "Bed & Breakfast"),
                                      QT_TRANSLATE_NOOP("CustomerKL", "Hotel"),
                                      QT_TRANSLATE_NOOP("CustomerKL", "Summer house/Cottage"),
                                      QT_TRANSLATE_NOOP("CustomerKL", "Region"),
                                      QT_TRANSLATE_NOOP("CustomerKL", "Camping")};
const char* const kElectronicAddresses[] = {QT_TRANSLATE_NOOP("CustomerKL", "None"),
                                            QT_TRANSLATE_NOOP("CustomerKL", "email address"),
                                            QT_TRANSLATE_NOOP("CustomerKL", "EAN no.")};

// N is taken from the table itself, so a longer table needs no change here.
template <size_t N>
QString Entry(const char* const (&ATable)[N], int AIndex)
{
    return AIndex >= 0 && AIndex < int(N) ? QString::fromUtf8(ATable[AIndex]) : QString();
}

// The translated captions as last loaded.
struct TTranslated {
    // Taken by the callers around both loading and reading. Load does not lock, because its
    // callers already hold this non-recursive mutex.
    QMutex Lock;
    // The array sizes drive the loops in Load, so they must match the lengths of the two caption
    // tables.
    std::array<QString, 6> Locations;
    std::array<QString, 3> Electronic;
    bool Loaded = false;

    void Load()
    {
        for (size_t i = 0; i < Locations.size(); ++i)
            Locations[i] = QCoreApplication::translate("CustomerKL", kLocationKinds[i]);
        for (size_t i = 0; i < Electronic.size(); ++i)
            Electronic[i] = QCoreApplication::translate("CustomerKL", kElectronicAddresses[i]);
        Loaded = true;
    }
};

TTranslated& Translated()
{
    static TTranslated texts;
    return texts;
}

} // namespace

// Appends the numbers of the set bits to the text already there. ASet 10 has bits 1 and 3 set: an
// empty text becomes "1,3" and "7" becomes "7,1,3".
void ChosenTypeSetToCSV(std::uint16_t ASet, QString& AText)
{
    for (int i = 0; i < 16; ++i) {
        if (!(ASet & (1u << i)))
            continue;
        // A text of blanks only counts as empty and gets no leading comma.
        if (!AText.trimmed().isEmpty())
            AText += QLatin1Char(',');
        AText += QString::number(i);
    }
}

void CustomerTypeCopyMask(TChosenType AType, QString& AMask)
{
    // Whatever the mask held is replaced. A type with value 2 gives "010000"; one outside guest to
    // agent leaves six zeros.
    AMask = QStringLiteral("000000");
    if (AType >= ctGuest && AType <= ctAgent)
        AMask[int(AType) - 1] = QLatin1Char('1');
}

int MailRuleFromFlags(bool ACompany, bool AParticipant, bool AContactPerson)
{
    // One bit per recipient: company 1, participant 2, contact person 4. Company and contact
    // person together give 5.
    return (ACompany ? 1 : 0) | (AParticipant ? 2 : 0) | (AContactPerson ? 4 : 0);
}

void MailRuleToFlags(int AValue, bool& ACompany, bool& AParticipant, bool& AContactPerson)
{
    ACompany = AParticipant = AContactPerson = false;
    // Zero and negative values clear all three flags. Without this return a negative number would
    // set flags through its sign bits.
    if (AValue < 1)
        return;
    // For the values MailRuleFromFlags makes, 0 to 7, above 3 means that the 4 is included. So 6
    // gives contact person and participant, but not company.
    AContactPerson = AValue > 3;
    AParticipant = (AValue & 2) != 0;
    ACompany = (AValue & 1) != 0;
}

namespace TCustomerTexts {

QString KindCaption(TChosenType AType) { return Entry(kKindCaptions, AType); }
QString KindKey(TChosenType AType) { return Entry(kKindKeys, AType); }

QString GenderTitle(const QString& AStored)
{
    bool ok = false;
    const int index = AStored.trimmed().toInt(&ok);
    // A text that is not a number, an empty one included, falls back to title 1, "Fru". A number
    // outside the table, such as 7, gives an empty title instead.
    return GenderTitleOf(ok ? index : 1);
}

QString GenderTitleOf(int ANumber) { return Entry(kGenderTitles, ANumber); }

QString NameOrder() { return QStringLiteral("L, F"); }
QString AddressColumnCaption(int AIndex) { return Entry(kAddressColumns, AIndex); }
QString LoyaltyMemberStatus(int AStatus) { return Entry(kLoyaltyStatus, AStatus); }

QString LocationKindCaption(int ALocationType)
{
    TTranslated& texts = Translated();
    QMutexLocker locker(&texts.Lock);
    // The first caller of either caption method loads both tables, so the other finds them ready.
    if (!texts.Loaded)
        texts.Load();
    return ALocationType >= 0 && ALocationType < int(texts.Locations.size()) ? texts.Locations[ALocationType]
                                                                              : QString();
}

QString ElectronicAddressCaption(int AIndex)
{
    TTranslated& texts = Translated();
    QMutexLocker locker(&texts.Lock);
    if (!texts.Loaded)
        texts.Load();
    return AIndex >= 0 && AIndex < int(texts.Electronic.size()) ? texts.Electronic[AIndex] : QString();
}

void ReloadTranslatedTexts()
{
    TTranslated& texts = Translated();
    QMutexLocker locker(&texts.Lock);
    // Loads even when the texts were loaded before, which is how a changed translation reaches the
    // kept captions.
    texts.Load();
}

} // namespace TCustomerTexts

// Stores the texts as given, without trimming or checking. All twelve parameters have the same
// type, so the compiler does not notice two swapped arguments.
TNorwegian::TNorwegian(const QString& AAbonnementsType, const QString& AFornavn, const QString& AEfternavn,
                       const QString& AVejnavn, const QString& AHusnr, const QString& APostnr,
                       const QString& APoststed, const QString& ATelefon, const QString& AMobil,
                       const QString& AMail, const QString& AWeb, const QString& ACVR)
    : Telefon(ATelefon), Mobil(AMobil), Mail(AMail), Web(AWeb), CVR(ACVR), FAbonnementsType(AAbonnementsType),
      FFornavn(AFornavn), FEfternavn(AEfternavn), FVejnavn(AVejnavn), FHusnr(AHusnr), FPostnr(APostnr),
      FPoststed(APoststed)
{
}

} // namespace vendrix
