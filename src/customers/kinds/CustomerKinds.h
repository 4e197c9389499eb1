#pragma once
// Conversions of customer kinds and mail rules, and the constant texts the
// customer screens, letters and mails share. The kind captions, keys and gender
// titles are fixed; the location-kind captions and three further captions are
// translated and follow the user's language (TCustomerRAH).

#include "types/ChosenType.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vendrix {

// Appends the members 0-15 of the 16-bit kind set to AText, ascending, each
// preceded by "," when the trimmed text is not empty (for IN conditions).
void ChosenTypeSetToCSV(std::uint16_t ASet, QString& AText);
// Six characters, "1" at position n (1-6) for kinds 1 to 6; other kinds "000000".
void CustomerTypeCopyMask(TChosenType AType, QString& AMask);
// Bit 0 company, bit 1 participant, bit 2 contact person.
int MailRuleFromFlags(bool ACompany, bool AParticipant, bool AContactPerson);
void MailRuleToFlags(int AValue, bool& ACompany, bool& AParticipant, bool& AContactPerson);

namespace TCustomerTexts {
// "Dummy" ... "Not defined", by TChosenType.
QString KindCaption(TChosenType AType);
// "CustomerGuest" ... ; '' for ctDummy and ctNotDefined.
QString KindKey(TChosenType AType);
// The gender title stored as its number in GENDERTITLE; 1 when it is no number.
QString GenderTitle(const QString& AStored);
// The gender title of number 0 ("Hr.") to 6 ("Miss"); empty for any other number.
QString GenderTitleOf(int ANumber);
QString NameOrder();
// 0-15: "Customer Nr." ... "[Blank]".
QString AddressColumnCaption(int AIndex);
// Status 0-9 of a loyalty member: '' for 0-3, then "Active" ... "Temporary".
QString LoyaltyMemberStatus(int AStatus);
// Location kinds 0-5 in the language in use ("Place" ... "Camping").
QString LocationKindCaption(int ALocationType);
// 0-2 in the language in use: "None", "email address", "EAN no.".
QString ElectronicAddressCaption(int AIndex);
// Reads the translated captions again (the language changed).
void ReloadTranslatedTexts();
} // namespace TCustomerTexts

// One hit of the Norwegian telephone directory.
class TNorwegian {
public:
    TNorwegian(const QString& AAbonnementsType, const QString& AFornavn, const QString& AEfternavn,
               const QString& AVejnavn, const QString& AHusnr, const QString& APostnr, const QString& APoststed,
               const QString& ATelefon, const QString& AMobil, const QString& AMail, const QString& AWeb,
               const QString& ACVR);
    const QString& AbonnementsType() const { return FAbonnementsType; }
    const QString& Fornavn() const { return FFornavn; }
    const QString& Efternavn() const { return FEfternavn; }
    const QString& Vejnavn() const { return FVejnavn; }
    const QString& Husnr() const { return FHusnr; }
    const QString& Postnr() const { return FPostnr; }
    const QString& Poststed() const { return FPoststed; }
    QString Telefon;
    QString Mobil;
    QString Mail;
    QString Web;
    QString CVR;

private:
    QString FAbonnementsType, FFornavn, FEfternavn, FVejnavn, FHusnr, FPostnr, FPoststed;
};

} // namespace vendrix
