/*
 * Merges a reservation's data into an RTF template and owns the working files and datasets for it.
 * InitData has PrepareDocument read the settings and copy the template to a private folder, then
 * fills the datasets through TLetterMaster and TLetterSections; GenerateDocument merges them into
 * OutFile. VatSpecified shapes the fields of a dataset when it is first asked for, so it must be
 * read before that. Failures go to the virtual HandleError, which throws here but may return in a
 * descendant; that is why a return false follows so many of its calls.
 */
#include "documents/letters/LetterBase.h"

#include "core/Folders.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "customers/profile/SpokenLanguageFX.h"
#include "data/sets/BasicClient.h"
#include "documents/TemplateFX.h"
#include "documents/letters/LetterFormats.h"
#include "documents/letters/LetterMaster.h"
#include "documents/letters/LetterQRCode.h"
#include "documents/letters/LetterSections.h"
#include "reports/engine/MergeDataSets.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vendrix {

namespace {

// The datasets of a reservation letter, in the order they are handed to the engine.
const QStringList& LetterDataSetOrder()
{
    static const QStringList order = {
        QStringLiteral("Master"),          QStringLiteral("Hall"),
        QStringLiteral("NLHalls"),         QStringLiteral("Meeting"),
        QStringLiteral("Extras"),          QStringLiteral("ArrangementNoExtras"),
        QStringLiteral("Notes"),           QStringLiteral("ArrangementDate"),
        QStringLiteral("Arrangement"),     QStringLiteral("HallDiscount"),
        QStringLiteral("MeetingDiscount"), QStringLiteral("ExtrasNoTechnic"),
        QStringLiteral("Technic"),         QStringLiteral("ArrangementNoTechnic"),
        QStringLiteral("Address"),         QStringLiteral("HallSubtotal"),
        QStringLiteral("MeetingSubtotal"), QStringLiteral("Room"),
        QStringLiteral("RoomDiscount"),    QStringLiteral("RoomSubtotal"),
        QStringLiteral("RoomSubtype"),     QStringLiteral("Product"),
        QStringLiteral("Deposit"),         QStringLiteral("SubRes"),
        QStringLiteral("DiscountAll"),     QStringLiteral("ArrangementWellness"),
        QStringLiteral("cdRidIzavud"),     QStringLiteral("VATSpec"),
        QStringLiteral("Payment"),
    };
    return order;
}

// The arrangement lines share one field list under several names.
const QStringList& ArrangementLineSets()
{
    // ArrangementDate belongs here although InitArrangementData fills only its Date: the name
    // decides which field list DataSet gives it.
    static const QStringList names = {
        QStringLiteral("Arrangement"),
        QStringLiteral("ArrangementWellness"),
        QStringLiteral("Extras"),
        QStringLiteral("ArrangementNoExtras"),
        QStringLiteral("ArrangementNoTechnic"),
        QStringLiteral("ExtrasNoTechnic"),
        QStringLiteral("Technic"),
        QStringLiteral("ArrangementDate"),
    };
    return names;
}

QString TemplateName(const TDataSet& ATemplate)
{
    return ATemplate.FieldByName(QStringLiteral("Name")).toString();
}

// A column that a selection of the template store may leave out.
QVariant Column(const TDataSet& ATemplate, const QString& AName)
{
    // An absent column yields an invalid QVariant, which reads as 0, false or empty text, the same
    // as NULL does.
    return ATemplate.FieldExists(AName) ? ATemplate.FieldByName(AName) : QVariant();
}

// The hotel's own country, from the hotel's customer row; 0 when unknown.
int HotelCountryNumber(int AHotelNumber)
{
    TDataSet& hotels = TCustomerFX::SharedHotels().Client();
    if (!hotels.Locate(QStringLiteral("HotelNumber"), {AHotelNumber}))
        return 0;
    return hotels.FieldByName(QStringLiteral("CountryNumber")).toInt();
}

} // namespace

TLetterBase::TLetterBase(int AHotelCustomerNumber, int AHotelNumber, TDataSet* ATemplate, const QString& ALanguageCode)
    : HotelNumber(AHotelNumber), HotelCustomerNumber(AHotelCustomerNumber), Template(ATemplate)
{
    QString code = ALanguageCode;
    // A template row means a database: the hotel's letter translation is read here.
    if (ATemplate) {
        // The default country must be known before the language is worked out below, since
        // TemplateCountryNumber falls back on it. It is read only when the hotel translates its
        // letters.
        FTranslate = THotelSetupTX::SettingBool(hsTranslateLetterData, AHotelCustomerNumber);
        if (FTranslate)
            FDefaultTemplateCountry = THotelSetupTX::SettingInt(hsLetterTemplateDefaultCountryNumber,
                                                                AHotelCustomerNumber);
        // A language given by the caller wins over that of the template.
        if (code.isEmpty())
            code = TemplateLanguageCode(*ATemplate, TemplateCountryNumber(), HotelCountryNumber(AHotelNumber));
    }
    // The format variables are derived from the locale, so it is set first. When no language was
    // found, the code is empty and the program's default locale is offered as the fallback.
    FEngine.Locale = LetterFormats::LocaleOfLanguage(code, QLocale());
    FEngine.AddFunction(LetterQRCode::Function(*this));
    FEngine.ClearVariables();
    for (const auto& [name, value] : LetterFormats::FormatVariables(FEngine.Locale))
        FEngine.CreateVariable(name, value);
    TemplatesFolder = VendrixDataFolder() + QStringLiteral("/Templates");
    // A region starts on the first row, where the dataset may already be.
    FEngine.OnScanBefore = [](const QString&, TDataSet& AData) {
        // Datasets of another class have no AfterScroll and are passed over, as are empty ones.
        // Without this call the details tied to a first row could still be those of another row.
        auto* data = dynamic_cast<TLetterDataSet*>(&AData);
        if (data && data->AfterScroll && !data->Eof())
            data->AfterScroll(*data);
    };
}

TLetterBase::~TLetterBase()
{
    // Whatever these three names point to at the end is deleted, so a file that must outlive the
    // letter has to be copied before.
    for (const QString& file : {Infile, OutFile, MailFile})
        if (!file.isEmpty())
            QFile::remove(file);
}

// Tries the template's own language, then its country, then the hotel's, and takes the first that
// gives a code. With LanguageNumber 0, template country 0 and hotel country 5, only country 5 is
// asked. A language without an ISO code falls through to the countries too. Empty when none
// answers.
QString TLetterBase::TemplateLanguageCode(const TDataSet& ATemplate, int ATemplateCountry, int AHotelCountry)
{
    const int language = Column(ATemplate, QStringLiteral("LanguageNumber")).toInt();
    if (language != 0) {
        TSpokenLanguageFX& languages = TSpokenLanguageFX::Shared();
        if (languages.Locate(QStringLiteral("ID"), {language})) {
            const QString code = languages.FieldByName(QStringLiteral("ISO_639_1")).toString().trimmed();
            if (!code.isEmpty())
                return code;
        }
    }
    for (const int country : {ATemplateCountry, AHotelCountry}) {
        const QString code = country > 0 ? TCountryFX::GetLanguageCode(country).trimmed() : QString();
        if (!code.isEmpty())
            return code;
    }
    return {};
}

int TLetterBase::TemplateCountryNumber() const
{
    if (!Template)
        return 0;
    const int country = Column(*Template, QStringLiteral("CountryNumber")).toInt();
    // NULL, 0 and negative numbers all mean that the template names no country.
    return country > 0 ? country : FDefaultTemplateCountry;
}

int TLetterBase::TranslationCountryNumber() const
{
    // InitData hands this on as the sections' Country, and from there it reaches the query of the
    // arrangement lines; 0 stands for a hotel that does not translate.
    return FTranslate ? TemplateCountryNumber() : 0;
}

TLetterDataSet* TLetterBase::DataSet(const QString& AName)
{
    // Names are kept in lower case, so "Room" and "room" find the same dataset.
    const QString key = AName.toLower();
    const auto it = FDataSets.find(key);
    if (it != FDataSets.end())
        return it->second.get();
    const bool arrangementLines = ArrangementLineSets().contains(AName, Qt::CaseInsensitive);
    for (const TMergeDataSet& set : MergeDataSets()) {
        // The list shared by the arrangement views is the definition with an empty name, so for
        // those views every named definition is skipped; for another name only an equal one will
        // do.
        if (arrangementLines ? !set.Name.isEmpty() : set.Name.compare(AName, Qt::CaseInsensitive) != 0)
            continue;
        QList<TFieldDef> fields;
        // The fields are fixed here: a later change of VatSpecified does not reach a dataset
        // already made.
        set.Define(fields, VatSpecified);
        auto data = std::make_unique<TLetterDataSet>(fields);
        TLetterDataSet* out = data.get();
        FDataSets[key] = std::move(data);
        return out;
    }
    // An unknown name gives null, which callers that use the result directly must rule out by
    // asking for defined names.
    return nullptr;
}

std::vector<TMergeSource> TLetterBase::DataSetList() const
{
    const auto made = [this](const QString& AName) -> TDataSet* {
        const auto it = FDataSets.find(AName.toLower());
        return it == FDataSets.end() ? nullptr : it->second.get();
    };
    std::vector<TMergeSource> out;
    // Either of these sets, once made, is handed over alone and the reservation's sets are left
    // out; BW goes first if both exist.
    for (const QString& single : {QStringLiteral("BW"), QStringLiteral("MB")})
        if (made(single))
            return {{single, made(single)}};
    for (const QString& name : LetterDataSetOrder()) {
        // SubRes is missing from the list until it is made, while other names keep their place
        // with a null dataset.
        if (name == QLatin1String("SubRes") && !made(name))
            continue;
        out.push_back({name, made(name)});
    }
    return out;
}

QString TLetterBase::WorkFolder()
{
    // Made at the first request and then kept, so the template copy and the merged document lie in
    // the same folder. An empty result means that no folder could be made.
    if (!FWorkFolder) {
        const QString parent = PrivateTemporaryFolder(QStringLiteral("letters"));
        if (parent.isEmpty())
            return {};
        FWorkFolder = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/letter-XXXXXX"));
    }
    return FWorkFolder->isValid() ? FWorkFolder->path() : QString();
}

QString TLetterBase::WorkFile(const QString& ATemplateName, const QString& AEnding)
{
    const QString folder = WorkFolder();
    if (folder.isEmpty())
        return {};
    // Reference and guest number are part of the name, so both must be set before a file is asked
    // for. For a template "Offer" the name starts with "Offer-" and the number; the endings
    // "Tmp.rtf" and ".rtf" keep the template copy and the result apart.
    const QString number = TString::FormatCompleteNumber(ReferenceNumber, GuestNumber, false, QLatin1Char('-'));
    return folder + QLatin1Char('/') + SafeFileName(ATemplateName.trimmed() + QLatin1Char('-') + number) + AEnding;
}

bool TLetterBase::InitData(TDataSet* ATemplate, TAddressType AChosenType, int AReferenceNumber, int AGuestNumber)
{
    if (!PrepareDocument(ATemplate, AChosenType, AReferenceNumber, AGuestNumber))
        return false;
    // The sections run inside Fill because they need its reservation row. Country is set before
    // they fill, as their queries use it, and the totals come last, when the sums are complete.
    return TLetterMaster(*this).Fill([this](TDataSet& AReservation) {
        TLetterSections sections(*this, AReservation);
        sections.Country = TranslationCountryNumber();
        sections.Fill();
        sections.PutTotals();
    });
}

bool TLetterBase::PrepareDocument(TDataSet* ATemplate, TAddressType AChosenType, int AReferenceNumber, int AGuestNumber)
{
    if (!ATemplate)
        return false;
    // Template and the two numbers come before PrepareTemplateFile, which reads the template's
    // name and number through the one and names its file by the others.
    Template = ATemplate;
    NewDocument = true;
    FChosenAddressType = AChosenType;
    ReferenceNumber = AReferenceNumber;
    GuestNumber = AGuestNumber;
    // The hotel's letter settings are read here, where the letter first reads the
    // database, rather than when it is made.
    ArrDayChange = THotelSetupTX::SettingTime(hsArr24HoursStarts, HotelCustomerNumber);
    VatSpecified = THotelSetupTX::SettingBool(hsLetterVatSpecified, HotelCustomerNumber);
    VatGroups = THotelSetupTX::SettingBool(hsLetterVatGroups, HotelCustomerNumber);
    if (!PrepareTemplateFile())
        return false;
    OutFile = WorkFile(TemplateName(*ATemplate), QStringLiteral(".rtf"));
    SubjectLine = Column(*ATemplate, QStringLiteral("SubjectLine")).toString();
    MailAttachments = Column(*ATemplate, QStringLiteral("MailAttachments")).toString();
    Invoice = Column(*ATemplate, QStringLiteral("Invoice")).toBool();
    TemplateNumber = ATemplate->FieldByName(QStringLiteral("TemplateNumber")).toInt();
    return true;
}

// Puts a copy of the template at Infile: the stored document when there is one, else the file of
// the same name in TemplatesFolder. The merge reads only this copy.
bool TLetterBase::PrepareTemplateFile()
{
    const QString name = TemplateName(*Template);
    Infile = WorkFile(name, QStringLiteral("Tmp.rtf"));
    if (Infile.isEmpty()) {
        HandleError(QStringLiteral("Error copying confirmation template into working folder"));
        return false;
    }
    // A leftover from an earlier call would make QFile::copy fail, as it does not overwrite.
    QFile::remove(Infile);
    bool obtained = false;
    try {
        obtained = TTemplateFX::GetTemplate2(Infile, Template->FieldByName(QStringLiteral("TemplateNumber")).toInt());
    } catch (const Exception& e) {
        HandleError(QStringLiteral("Generel error initializing template %1").arg(name) + QStringLiteral("\r\n")
                    + e.Message());
        return false;
    }
    // Reached when the store has no document for the number; an exception from the store has
    // already ended the method above.
    if (!obtained) {
        if (!QFileInfo(TemplatesFolder).isDir()) {
            HandleError(QStringLiteral("A file directory with confirmation templates does not exist"));
            return false;
        }
        // Only a base name of the templates folder: a stored name never leads out of it.
        const QString source = TemplatesFolder + QLatin1Char('/') + SafeFileName(name.trimmed())
                               + QStringLiteral(".rtf");
        if (!QFileInfo::exists(source)) {
            HandleError(QStringLiteral(
                            "The file %1 is not found on hard disk\r\n\r\nPlease contact Lumivert within office hours")
                            .arg(source));
            return false;
        }
        if (!QFile::copy(source, Infile)) {
            HandleError(QStringLiteral("Error copying confirmation template into working folder"));
            return false;
        }
    }
    // The file is read whole and closed before it is reopened for writing, which empties it, and
    // is rewritten only if a font was repaired. One that cannot be opened is not reported here but
    // by GenerateDocument, which opens it again.
    QFile file(Infile);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray text = file.readAll();
        file.close();
        if (LetterFormats::RepairCyrillicFonts(text) && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }
    return true;
}

bool TLetterBase::ValidateFiles()
{
    // Removing the old result doubles as the test for a lock: a file that cannot be removed could
    // not be replaced by the merge either. An empty name skips this test and is reported below.
    if (!OutFile.isEmpty() && QFileInfo::exists(OutFile) && !QFile::remove(OutFile)) {
        HandleError(QStringLiteral("The confirmation file ") + OutFile
                    + QStringLiteral(" is locked by another user or program and cannot be generated")
                    + QStringLiteral("\r\n") + QStringLiteral("Please release the lock and try again"));
        return false;
    }
    if (OutFile.isEmpty()) {
        HandleError(QStringLiteral("The file name of the confirmation file is not set")
                    + QCoreApplication::translate("TSystemCL", "Contact your System Administrator"));
        return false;
    }
    return true;
}

bool TLetterBase::GenerateDocument()
{
    // Cleared first, so that a failed merge does not leave the success of an earlier one standing.
    ExecuteSuccessful = false;
    try {
        QFile in(Infile);
        if (!in.open(QIODevice::ReadOnly))
            throw ERtfMergeError(in.errorString());
        const QByteArray merged = FEngine.Merge(in.readAll(), DataSetList());
        QFile out(OutFile);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(merged) != merged.size()) {
            // The reason is taken before close and remove can change it. A partly written document
            // is deleted so that nobody takes it for a finished letter.
            const QString reason = out.errorString();
            out.close();
            QFile::remove(OutFile);
            throw ERtfMergeError(reason);
        }
        ExecuteSuccessful = true;
    } catch (const Exception& e) {
        HandleError(QStringLiteral("Error merging data into document\r\n") + e.Message());
        return false;
    }
    return ExecuteSuccessful;
}

// With the base HandleError a failed merge already throws inside GenerateDocument; the general
// text is used only where a descendant's HandleError returns.
void TLetterBase::MergeForMail()
{
    if (!GenerateDocument())
        HandleError(QCoreApplication::translate("TLetterBase", "Template doesn't fit Orvanta data"));
}

void TLetterBase::HandleError(const QString& AText)
{
    // Stored before the throw, so the text can still be read from the letter after the exception
    // is caught.
    ErrorMsg = AText;
    throw Exception(AText);
}

} // namespace vendrix
