// The GDPR consent mail's body: a mail-body template of the store chosen by the
// guest's country, English and the hotel, merged with the one row of "MB".

#include "core/Folders.h"
#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "documents/TemplateFX.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterMaster.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <optional>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TLetterBase", AText);
}

struct TMailBodyChoice {
    int Number = 0;
    QString Name;
};

// The number of the country coded "GB" (any case); 0 when there is none.
int EnglishCountry()
{
    TDataSet& countries = TCountryFX::Shared();
    if (!countries.Locate(QStringLiteral("CountryCode"), {QStringLiteral("GB")}, true))
        return 0;
    return countries.FieldByName(QStringLiteral("CountryNumber")).toInt();
}

// A template of no hotel counts as one of every hotel.
int HotelOf(const TDataSet& ATemplates)
{
    const QVariant hotel = ATemplates.FieldByName(QStringLiteral("HotelNumber"));
    return hotel.isNull() ? -1 : hotel.toInt();
}

} // namespace

bool TLetterBase::Prepare_MailBodyTemplate(bool AForceEnglish, int AGuestCountry, const QString& AExtID)
{
    TDataSet& templates = TTemplateFX::SharedMailBodies();
    if (templates.IsEmpty()) {
        HandleError(Tr("No GDPR mail body template found in this database\r\n\r\nPlease contact Lumivert within "
                       "office hours"));
        return false;
    }
    const int english = EnglishCountry();
    // Rank 0 is the best: the guest's country (English first when forced), then
    // the other of the two, then any; a template of another hotel ranks two lower.
    std::array<std::optional<TMailBodyChoice>, 5> ranked;
    for (templates.First(); !templates.Eof(); templates.Next()) {
        const int country = templates.FieldByName(QStringLiteral("CountryNumber")).toInt();
        int rank = country == AGuestCountry ? 0 : country == english ? 1 : 2;
        if (AForceEnglish && rank < 2)
            rank = 1 - rank;
        const int hotel = HotelOf(templates);
        if (HotelNumber != -1 && hotel != -1 && hotel != HotelNumber)
            rank += 2;
        ranked[size_t(rank)] = TMailBodyChoice{templates.FieldByName(QStringLiteral("TemplateNumber")).toInt(),
                                               templates.FieldByName(QStringLiteral("Name")).toString()};
        if (rank == 0)
            break;
    }
    TMailBodyChoice chosen;
    for (const auto& slot : ranked)
        if (slot) {
            chosen = *slot;
            break;
        }

    const QString folder = WorkFolder();
    const QString base = SafeFileName(chosen.Name + QLatin1Char('_') + AExtID);
    Infile = folder.isEmpty() ? QString() : folder + QLatin1Char('/') + base + QStringLiteral("Tmp.rtf");
    OutFile = folder.isEmpty() ? QString() : folder + QLatin1Char('/') + base + QStringLiteral(".rtf");
    for (const QString& file : {Infile, OutFile})
        if (!file.isEmpty())
            QFile::remove(file);

    bool written = false;
    try {
        written = !Infile.isEmpty() && TTemplateFX::GetTemplate2(Infile, chosen.Number);
    } catch (const Exception& e) {
        HandleError(Tr("Generel error initializing template %1").arg(chosen.Name) + QStringLiteral("\r\n")
                    + e.Message());
        return false;
    }
    if (!written)
        HandleError(Tr("A file directory with confirmation templates does not exist"));
    return written;
}

bool TLetterBase::InitGDPRMailBody(bool AForceEnglish, int AGuestCountry, const QString& AExtID,
                                   const QString& AReciver, const QString& ASender, const QString& ALink,
                                   const QDateTime& ALinkDate)
{
    NewDocument = true;
    if (!Prepare_MailBodyTemplate(AForceEnglish, AGuestCountry, AExtID))
        return false;
    TLetterDataSet& mb = *DataSet(QStringLiteral("MB"));
    mb.Append();
    mb.SetFieldByName(QStringLiteral("Receiver"), AReciver);
    mb.SetFieldByName(QStringLiteral("Sender"), ASender);
    mb.SetFieldByName(QStringLiteral("Link"), ALink);
    mb.SetFieldByName(QStringLiteral("LinkDate"), ALinkDate);
    TLetterMaster(*this).FillHotel(mb);
    mb.Post();
    return true;
}

} // namespace vendrix
