#pragma once
// A guest letter: a template of the template store (or of the installation's
// Templates folder) merged with the letter's named datasets into an RTF document.
// The letter holds its merge datasets (made on first use with the fields stored
// templates know), its format variables and user functions, and its two work
// files in a private folder of its own that goes with the letter.
//
// Errors go through HandleError: the letter raises an Exception with the text; a
// letter shown to a user overrides it to show the text instead.

#include "data/sets/DataSet.h"
#include "documents/letters/RtfMerge.h"
#include "types/AddressType.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vendrix {

// A merge dataset: a row set that tells the letter when it moved to another row
// (so a dataset can show the rows that belong to its current one), also when a
// template region starts over it.
class TLetterDataSet : public TRowSet {
public:
    using TRowSet::TRowSet;
    std::function<void(TLetterDataSet&)> AfterScroll;

protected:
    void DoEvent(TRowSetEvent AEvent) override
    {
        if (AEvent == reAfterScroll && AfterScroll)
            AfterScroll(*this);
    }
};

class TLetterBase {
public:
    // ATemplate is the template's row (nullptr for a letter that sets its files
    // itself); its language is the letter's, unless ALanguageCode names one.
    TLetterBase(int AHotelCustomerNumber, int AHotelNumber, TDataSet* ATemplate,
                const QString& ALanguageCode = QString());
    virtual ~TLetterBase();
    TLetterBase(const TLetterBase&) = delete;
    TLetterBase& operator=(const TLetterBase&) = delete;

    // Prepares the template file and the file names for one reservation (guest 0 =
    // the whole reservation) and fills every merge dataset of it (TLetterMaster::Fill
    // with the booking sections); false without any work when ATemplate is nullptr,
    // false when the template could not be had (HandleError has been called), when
    // the reservation is not found or when it has no address of the chosen type.
    bool InitData(TDataSet* ATemplate, TAddressType AChosenType, int AReferenceNumber, int AGuestNumber);
    // InitData's preparation alone: the template file and the file names, no
    // dataset filled (for a letter whose datasets are filled otherwise).
    bool PrepareDocument(TDataSet* ATemplate, TAddressType AChosenType, int AReferenceNumber, int AGuestNumber);
    // Merges Infile into OutFile; the file is written only when the whole merge
    // succeeded.
    bool GenerateDocument();
    // OutFile is named and may be (re)written; an earlier one is deleted.
    bool ValidateFiles();
    void MergeForMail();
    // The loyalty welcome letter: the installation's template
    // "Templates/bwr_WelcomeLetter.rtf" (under the current folder) as Infile,
    // merged with the one row of "BW": the member's name, address and loyalty
    // data of a customer, or of a reservation guest's address. False (through
    // HandleError) without the member's row or the template.
    bool Prepare_bwr_Template(const QString& AExtension);
    bool InitWelcomeLetter(int ACustomerNumber);
    bool InitWelcomeLetter(int ACustomerNumber, int AReferenceNumber, int AGuestNumber);
    // The GDPR consent mail's body: the active mail-body template of the guest's
    // country (with AForceEnglish: of English first), else of English, else any,
    // one of the letter's hotel or of no hotel before one of another hotel, as
    // Infile, OutFile named after it and AExtID; merged with the one row of "MB":
    // receiver, sender, the consent link with its date and the hotel's data.
    // False (through HandleError) without a template.
    bool Prepare_MailBodyTemplate(bool AForceEnglish, int AGuestCountry, const QString& AExtID);
    virtual bool InitGDPRMailBody(bool AForceEnglish, int AGuestCountry, const QString& AExtID, const QString& AReciver,
                                  const QString& ASender, const QString& ALink, const QDateTime& ALinkDate);
    virtual void HandleError(const QString& AText);

    // The merge dataset of that name, made with its fields on first use; nullptr
    // for a name no template knows.
    TLetterDataSet* DataSet(const QString& AName);
    // The datasets handed to the engine, in their order (a dataset never made is an
    // empty entry).
    std::vector<TMergeSource> DataSetList() const;
    TRtfMerge& Engine() { return FEngine; }
    const QLocale& Locale() const { return FEngine.Locale; }
    // The language code of a letter of the template row: the template's spoken
    // language, else the language of the template's country (ATemplateCountry),
    // else that of the hotel's own country; empty when none is known.
    static QString TemplateLanguageCode(const TDataSet& ATemplate, int ATemplateCountry, int AHotelCountry);
    // The template row's country, else (when letter data is translated) the
    // default template country; 0 without a template.
    int TemplateCountryNumber() const;
    // The country the letter's queries translate their texts to: the template's
    // country when letter data is translated, else 0 (no translation).
    int TranslationCountryNumber() const;

    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int CustomerNumber = 0;
    int HotelNumber = 0;
    int HotelCustomerNumber = 0;
    TDataSet* Template = nullptr;
    int TemplateNumber = 0;
    TAddressType AddressType() const { return FChosenAddressType; }
    bool NewDocument = false;
    QString SubjectLine;
    QString MailAttachments;
    bool Invoice = false;
    QString MailFile;
    QString MailBox;
    QString CustomerName;
    QString Title;
    int AddressNumber = 0;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    QTime ArrDayChange;
    bool VatSpecified = false;
    bool VatGroups = false;
    bool IsBestWestern = false;
    int CurrencyInt = 0;
    double CurrencyRate = 0;
    double EuroRate = 0;
    bool ForceWPTools = false;
    bool SilentMessages = false;
    QString ErrorMsg;
    QString Infile;
    QString OutFile;
    bool ExecuteSuccessful = false;
    // Where templates not in the store are looked for.
    QString TemplatesFolder;
    // Set once the datasets are filled: from then on they position the rows that
    // belong to their current row.
    bool ArrangementReady = false;

protected:
    // The letter's private folder (made on first use); empty when it cannot be made.
    QString WorkFolder();
    // The work file of the template and reservation: a base name made safe, in the
    // private folder.
    QString WorkFile(const QString& ATemplateName, const QString& AEnding);

private:
    bool PrepareTemplateFile();
    bool FillWelcomeLetter(TDataSet& AMember, const QString& ATag, bool AGuest);

    TRtfMerge FEngine;
    bool FTranslate = false;
    int FDefaultTemplateCountry = 0;
    TAddressType FChosenAddressType = TAddressType(0);
    std::unique_ptr<QTemporaryDir> FWorkFolder;
    std::map<QString, std::unique_ptr<TLetterDataSet>> FDataSets; // by lower-case name
};

} // namespace vendrix
