// The loyalty programme's welcome letter: one row of "BW" from the member's
// customer or reservation-address row and its loyalty row.

#include "core/Folders.h"
#include "customers/CustomerFX.h"
#include "documents/letters/LetterBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace vendrix {

namespace {

// The context is spelled out because this is a free function. AText must match the catalogue entry
// to the character, line breaks included; without a match translate returns the text as given.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TLetterBase", AText);
}

// A column the row lacks reads as empty, just like a blank value, so FillWelcomeLetter can ask a
// customer row and a reservation-address row for the same column names.
QString Text(const TDataSet& ARow, const QString& AName)
{
    return ARow.FieldExists(AName) ? ARow.FieldByName(AName).toString().trimmed() : QString();
}

// The title by the number a customer's GENDERTITLE holds (a text that is no number counts as 1).
QString GenderTitle(const QString& AStored)
{
    // The position is the stored number: "0" gives "Hr.", "3" gives "Mr." and "6" gives "Miss". A
    // number outside 0 to 6, such as "7" or "-1", gives an empty title.
    static const char* const titles[] = {"Hr.", "Fru", "Frk.", "Mr.", "Mrs.", "Ms.", "Miss"};
    bool number = false;
    const int index = AStored.toInt(&number);
    const int at = number ? index : 1;
    return at >= 0 && at < int(std::size(titles)) ? QString::fromLatin1(titles[at]) : QString();
}

// A work file of the welcome letter in the letter's private folder: "bwr_WelcomeLetter-" and the tag.
QString WelcomeFile(const QString& AFolder, const QString& ATag, const char* AEnding)
{
    // Without a folder the name stays empty instead of becoming a path in the root;
    // Prepare_bwr_Template tests for that.
    if (AFolder.isEmpty())
        return {};
    return AFolder + QLatin1Char('/') + SafeFileName(QStringLiteral("bwr_WelcomeLetter-") + ATag)
           + QLatin1String(AEnding);
}

QString StatusText(int AStatus)
{
    static const char* const texts[] = {"Active", "Inactive", "Pending", "Merged", "Restricted", "Temporary"};
    // Status 4 picks index 0, "Active", and 9 picks index 5, "Temporary". Any other number,
    // including the 0 used for a missing column, leaves the text empty. A text added at the end
    // needs a higher upper bound.
    return AStatus >= 4 && AStatus <= 9 ? QString::fromLatin1(texts[AStatus - 4]) : QString();
}

} // namespace

bool TLetterBase::Prepare_bwr_Template(const QString& AExtension)
{
    // The path is taken from the process's current directory, not from the program's own folder,
    // so a changed working directory makes the template unfindable.
    const QString source = QDir::current().filePath(QStringLiteral("Templates/bwr_WelcomeLetter.rtf"));
    if (!QFile::exists(source)) {
        HandleError(Tr("The Zavu Vizidiv Welcome Letter template does not exist\r\n\r\nPlease contact Lumivert "
                       "within office hours"));
        return false;
    }
    Infile = WelcomeFile(WorkFolder(), AExtension, "Tmp.rtf");
    // Tested from left to right: no work folder, an old copy that cannot be removed, a copy that
    // fails. The old file has to go first because QFile::copy does not overwrite.
    if (Infile.isEmpty() || (QFile::exists(Infile) && !QFile::remove(Infile)) || !QFile::copy(source, Infile)) {
        HandleError(Tr("Error copying Zavu Vizidiv Welcome Letter template into working folder"));
        return false;
    }
    return true;
}

bool TLetterBase::InitWelcomeLetter(int ACustomerNumber)
{
    NewDocument = true;
    TCustomerFX member;
    member.SelectBestWestern(ACustomerNumber);
    member.Open();
    if (member.IsEmpty()) {
        HandleError(Tr("Could not generate Zavu Vizidiv Welcome Letter\r\nZavu Vizidiv data for this Customer is not "
                       "stored in Orvanta"));
        return false;
    }
    return FillWelcomeLetter(member, QString::number(ACustomerNumber), false);
}

bool TLetterBase::InitWelcomeLetter(int ACustomerNumber, int AReferenceNumber, int AGuestNumber)
{
    NewDocument = true;
    CustomerNumber = ACustomerNumber;
    ReferenceNumber = AReferenceNumber;
    GuestNumber = AGuestNumber;
    TCustomerFX member;
    member.SelectBestWestern(AReferenceNumber, AGuestNumber);
    member.Open();
    if (member.IsEmpty()) {
        HandleError(Tr("Could not generate Zavu Vizidiv Welcome Letter\r\nZavu Vizidiv data for this Reservation is "
                       "not stored in Orvanta"));
        return false;
    }
    // The tag joins both numbers, reservation 5012 and guest 2 giving "5012_2", so guests of one
    // reservation get separate work files. The last argument selects the reservation-address
    // columns.
    return FillWelcomeLetter(
        member, QString::number(AReferenceNumber) + QLatin1Char('_') + QString::number(AGuestNumber), true);
}

bool TLetterBase::FillWelcomeLetter(TDataSet& AMember, const QString& ATag, bool AGuest)
{
    // The template copy comes first: when it fails, BW gets no row and OutFile keeps its value.
    if (!Prepare_bwr_Template(ATag))
        return false;
    OutFile = WelcomeFile(WorkFolder(), ATag, ".rtf");
    TLetterDataSet& bw = *DataSet(QStringLiteral("BW"));
    bw.Append();
    const auto put = [&bw](const char* AField, const QString& AValue) {
        bw.SetFieldByName(QLatin1String(AField), AValue);
    };
    const auto text = [&AMember](const char* AColumn) { return Text(AMember, QLatin1String(AColumn)); };

    QString nameLine;
    // A guest's row holds the title as text, a customer's row as a number that GenderTitle still
    // has to translate.
    const QString title = AGuest ? text("TITLE") : text("GENDERTITLE");
    if (!title.isEmpty()) {
        nameLine = AGuest ? title : GenderTitle(title);
        put("Gender", nameLine);
    }
    for (const auto& [column, field] :
         {std::pair{"FIRSTNAME", "FName"}, std::pair{"MiddleName", "MName"}, std::pair{"LASTNAME", "LName"}})
        if (const QString value = text(column); !value.isEmpty()) {
            put(field, value);
            nameLine += QLatin1Char(' ') + value;
        }
    if (const QString suffix = text("Suffix"); !suffix.isEmpty()) {
        put("Suffix", suffix);
        nameLine += QStringLiteral(", ") + suffix;
    }
    // Every name part brings its own leading space, so without a title the line starts with one
    // and needs the trim. "Mr.", last name "Smith" and suffix "Jr." give "Mr. Smith, Jr.".
    put("NameLine", nameLine.trimmed());

    QString addressLine;
    if (const QString first = text("ADDRESS1"); !first.isEmpty()) {
        put("Address1", first);
        addressLine = first;
    }
    for (const auto& [column, field] : {std::pair{"ADDRESS2", "Address2"}, std::pair{"ADDRESS3", "Address3"}})
        if (const QString value = text(column); !value.isEmpty()) {
            put(field, value);
            addressLine += QStringLiteral("\r\n") + value;
        }
    put("AddressLine", addressLine);

    // A code and a name, and the line of both.
    const auto pair = [&](const char* ACodeColumn, const char* ANameColumn, const char* ACode, const char* AName,
                          const char* ALine) {
        // The code and name fields are put only when filled, the line field in either case. "NL"
        // and "Netherlands" give "NL Netherlands"; a code alone gives just the code.
        QString line;
        if (const QString code = text(ACodeColumn); !code.isEmpty()) {
            put(ACode, code);
            line = code;
        }
        if (const QString name = text(ANameColumn); !name.isEmpty()) {
            put(AName, name);
            line += QLatin1Char(' ') + name;
        }
        put(ALine, line);
    };
    if (AGuest)
        pair("ZipCode", "City", "PCode", "City", "CityLine");
    else
        pair("ZipCodeOverwrite", "CityOverWrite", "PCode", "City", "CityLine");
    pair("RegionAbbreviation", "RegionName", "RCode", "Region", "RegionLine");
    pair("CountryCode", "CountryName", "CCode", "Country", "CountryLine");

    put("ID", text("BWR_CustomerID"));
    put("Status", StatusText(AMember.FieldExists(QStringLiteral("BWR_Status"))
                                 ? AMember.FieldByName(QStringLiteral("BWR_Status")).toInt()
                                 : 0));
    put("TierLevel", text("BWR_Tier"));
    put("Program", text("BWR_Program"));
    // Completes the row opened by Append, so further fields have to be put above this call.
    bw.Post();
    return true;
}

} // namespace vendrix
