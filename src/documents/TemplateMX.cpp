#include "documents/TemplateMX.h"

#include "customers/geography/CountryFX.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "documents/TemplateFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kTemplateNumber = QStringLiteral("TemplateNumber");
const QString kName = QStringLiteral("Name");
const QString kBlob = QStringLiteral("Blob");
const QString kHotelNumber = QStringLiteral("HotelNumber");
const QString kCountryNumber = QStringLiteral("CountryNumber");
const QString kMailAttachments = QStringLiteral("MailAttachments");
const QString kInvoice = QStringLiteral("Invoice");
const QString kActive = QStringLiteral("Active");

// The name of a template added without one.
const QString kInsertName = QStringLiteral("<INSERT>");

// How a column of the in-memory table is stored in the template's row.
enum TStoreRule {
    srText,      // the text
    srInteger,   // the integer as it is
    srPositive,  // the integer when 1 or more, else NULL
    srNonZero,   // the integer when not 0 (-1 stays), else NULL
    srBoolean,   // the Boolean
    srNotCopied, // the manager's own (the key, the document marker)
};

struct TMasterField {
    const char* Name;
    TFieldType Type;
    int Size;
    TStoreRule Rule;
};

constexpr TMasterField kFields[] = {
    {"TemplateNumber", ftInteger, 0, srNotCopied},
    {"Name", ftString, 50, srText},
    {"Blob", ftString, 200, srNotCopied},
    {"HotelNumber", ftInteger, 0, srInteger},
    {"CountryNumber", ftInteger, 0, srPositive},
    {"LanguageNumber", ftInteger, 0, srPositive},
    {"Type_", ftInteger, 0, srInteger},
    {"FK_PaymentMethod", ftInteger, 0, srPositive},
    {"FK_KeySystemID", ftInteger, 0, srNonZero},
    {"FK_ProductNumber", ftInteger, 0, srNonZero},
    {"ReservationStatus", ftInteger, 0, srInteger},
    {"SubjectLine", ftString, 200, srText},
    {"MailAttachments", ftString, 2000, srText},
    {"Invoice", ftBoolean, 0, srBoolean},
    {"Active", ftBoolean, 0, srBoolean},
};

// A template's column as the in-memory table shows it: NULL as 0, "" or false.
QVariant Shown(const TMasterField& AField, const QVariant& AValue)
{
    switch (AField.Type) {
    case ftInteger:
        return AValue.isNull() ? 0 : AValue.toInt();
    case ftBoolean:
        return !AValue.isNull() && AValue.toBool();
    default:
        return AValue.isNull() ? QString() : AValue.toString();
    }
}

// The in-memory value as the template's column stores it.
QVariant Stored(const TMasterField& AField, const QVariant& AValue)
{
    const int number = AValue.toInt();
    switch (AField.Rule) {
    case srText:
        return AValue.toString();
    case srInteger:
        return number;
    case srPositive:
        return number >= 1 ? QVariant(number) : QVariant();
    case srNonZero:
        return number != 0 ? QVariant(number) : QVariant();
    case srBoolean:
        return AValue.toBool();
    case srNotCopied:
        break;
    }
    return AValue;
}

// Makes the read-only fields of the table writable while it lives.
class TWritableFields {
public:
    explicit TWritableFields(TRowSet& ARows) : FRows(ARows) { Set(false); }
    ~TWritableFields() { Set(true); }
    TWritableFields(const TWritableFields&) = delete;
    TWritableFields& operator=(const TWritableFields&) = delete;

private:
    void Set(bool AReadOnly)
    {
        for (const QString& name : {kBlob, kMailAttachments})
            FRows.FieldDefs(FRows.FieldIndex(name)).ReadOnly = AReadOnly;
    }
    TRowSet& FRows;
};

} // namespace

void TTemplateMasterRows::DoEvent(TRowSetEvent AEvent)
{
    if (AEvent == reAfterPost && AfterPost)
        AfterPost();
    else if (AEvent == reBeforeDelete && BeforeDelete)
        BeforeDelete();
}

TTemplateMX::TTemplateMX(TTemplateGroup ATemplateGroup) : FTemplateGroup(ATemplateGroup) {}

TTemplateMX::~TTemplateMX() = default;

bool TTemplateMX::Modified() const
{
    const auto pending = [](TTemplateFX* AQuery) {
        return AQuery && AQuery->HasClient() && AQuery->Client().UpdatesPending();
    };
    return pending(FProperties.get()) || pending(FDocuments.get());
}

void TTemplateMX::OpenQuery(std::unique_ptr<TTemplateFX>& AQuery, TDbState* AState, bool AOnlyActive,
                            bool AWithDocuments)
{
    if (!AQuery)
        AQuery = std::make_unique<TTemplateFX>(AState);
    else
        AQuery->Client().Close();
    AQuery->Close();
    if (AWithDocuments)
        AQuery->SelectConfirmationTemplatesForEditor2();
    else
        AQuery->SelectConfirmationTemplatesForEditor();
    AQuery->SelectTemplateByGroup({FTemplateGroup});
    AQuery->SelectMaster();
    AQuery->SelectActive(AOnlyActive);
    AQuery->Client().Open();
}

void TTemplateMX::CreateMaster()
{
    FMaster = std::make_unique<TTemplateMasterRows>();
    QList<TFieldDef> fields;
    for (const TMasterField& f : kFields) {
        TFieldDef def{QString::fromLatin1(f.Name), f.Type, f.Size};
        def.ReadOnly = def.Name == kBlob || def.Name == kMailAttachments;
        fields << def;
    }
    FMaster->SetFields(fields);
}

bool TTemplateMX::RefreshData(TDbState* AState, bool AOnlyActive)
{
    OpenQuery(FProperties, AState, AOnlyActive, false);
    OpenQuery(FDocuments, AState, AOnlyActive, true);
    if (FMaster) {
        FMaster->AfterPost = nullptr;
        FMaster->BeforeDelete = nullptr;
        FMaster->EmptyDataSet();
    } else {
        CreateMaster();
    }
    TBasicClient& templates = FProperties->Client();
    for (templates.First(); !templates.Eof(); templates.Next()) {
        QVariantList row;
        for (const TMasterField& f : kFields)
            row << Shown(f, templates.FieldByName(QString::fromLatin1(f.Name)));
        FMaster->LoadRow(row);
    }
    FMaster->AfterPost = [this] { Synchronise(); };
    FMaster->BeforeDelete = [this] { CarryDelete(); };
    FMaster->First();
    return true;
}

int TTemplateMX::HotelCountry()
{
    const int country = THotelSetupTX::SettingInt(hsCountryCode, 0);
    return country > 0 && TCountryFX::SharedActive().Find(country) ? country : 0;
}

void TTemplateMX::Synchronise()
{
    if (FSynchronising || !FProperties)
        return;
    FSynchronising = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FSynchronising};
    TBasicClient& templates = FProperties->Client();
    if (!templates.Locate(kTemplateNumber, {FMaster->FieldByName(kTemplateNumber).toInt()})) {
        InsertTemplate(FMaster->RecNo());
        return;
    }
    bool editing = false;
    for (const TMasterField& f : kFields) {
        if (f.Rule == srNotCopied)
            continue;
        const QString name = QString::fromLatin1(f.Name);
        // Only what the user changed is written: a NULL shown as 0 stays NULL.
        const QVariant value = FMaster->FieldByName(name);
        if (SameValue(Shown(f, templates.FieldByName(name)), value))
            continue;
        if (!editing)
            templates.Edit();
        editing = true;
        templates.SetFieldByName(name, Stored(f, value));
    }
    if (editing)
        templates.Post();
}

void TTemplateMX::InsertTemplate(int AMasterRow)
{
    TBasicClient& templates = FProperties->Client();
    // A key of its own for every new row: one freed by a deleted row is never
    // given again, so two new templates never share one.
    const int key = FNextTemporaryKey--;
    QString name = FMaster->FieldByName(kName).toString();
    if (name.isEmpty())
        name = kInsertName;
    int hotel = FMaster->FieldByName(kHotelNumber).toInt();
    if (hotel == 0)
        hotel = -1;
    int country = FMaster->FieldByName(kCountryNumber).toInt();
    if (country == 0)
        country = HotelCountry();
    templates.Append();
    templates.SetFieldByName(kTemplateNumber, key);
    templates.SetFieldByName(QStringLiteral("TemplateGroup"), int(FTemplateGroup));
    templates.SetFieldByName(kName, name);
    templates.SetFieldByName(kHotelNumber, hotel);
    if (country > 0)
        templates.SetFieldByName(kCountryNumber, country);
    for (const char* positive : {"LanguageNumber", "Type_", "FK_PaymentMethod", "FK_KeySystemID", "FK_ProductNumber"}) {
        const QString field = QString::fromLatin1(positive);
        const int value = FMaster->FieldByName(field).toInt();
        if (value > 0)
            templates.SetFieldByName(field, value);
    }
    const int status = FMaster->FieldByName(QStringLiteral("ReservationStatus")).toInt();
    if (status >= 0)
        templates.SetFieldByName(QStringLiteral("ReservationStatus"), status);
    for (const QString& text : {QStringLiteral("SubjectLine"), kMailAttachments}) {
        const QString value = FMaster->FieldByName(text).toString();
        if (!value.isEmpty())
            templates.SetFieldByName(text, value);
    }
    templates.SetFieldByName(kInvoice, false);
    templates.SetFieldByName(kActive, true);
    templates.Post();

    FMaster->SetRecNo(AMasterRow);
    FMaster->Edit();
    FMaster->SetFieldByName(kTemplateNumber, key);
    FMaster->SetFieldByName(kName, name);
    FMaster->SetFieldByName(kHotelNumber, hotel);
    FMaster->SetFieldByName(kCountryNumber, country);
    FMaster->SetFieldByName(kInvoice, false);
    FMaster->SetFieldByName(kActive, true);
    FMaster->Post();
}

void TTemplateMX::CarryDelete()
{
    if (!FProperties)
        return;
    const int number = FMaster->FieldByName(kTemplateNumber).toInt();
    TBasicClient& templates = FProperties->Client();
    if (templates.Locate(kTemplateNumber, {number}))
        templates.Delete();
    // A document loaded into the deleted template is not written.
    TBasicClient& documents = FDocuments->Client();
    if (documents.Locate(kTemplateNumber, {number})) {
        const int blob = documents.FieldIndex(kBlob);
        documents.Edit();
        documents.SetFieldValue(blob, documents.OriginalValue(blob));
        documents.Post();
    }
}

bool TTemplateMX::ApplyData()
{
    if (!FProperties)
        return false;
    TDbState* state = FProperties->State();
    TBasicClient& templates = FProperties->Client();
    TBasicClient& documents = FDocuments->Client();
    const TRowSet::TSnapshot templatesBefore = templates.Snapshot();
    const TRowSet::TSnapshot documentsBefore = documents.Snapshot();
    FNewKeys.clear();
    templates.OnNewKey = [this](qint64 ATemporary, qint64 AStored) { FNewKeys.emplace_back(ATemporary, AStored); };
    const bool own = !state->InTransaction();
    bool written = false;
    try {
        if (own)
            state->BeginTrans();
        written = FProperties->ApplyClientUpdates() && FDocuments->ApplyClientUpdates();
        if (own && written)
            state->Commit();
        else if (own)
            state->RollBack();
    } catch (...) {
        templates.OnNewKey = nullptr;
        if (own) {
            try {
                if (state->InTransaction())
                    state->RollBack();
            } catch (const std::exception&) {
            }
        }
        // Nothing was saved: every change stays, to be saved again.
        templates.Restore(templatesBefore);
        documents.Restore(documentsBefore);
        throw;
    }
    templates.OnNewKey = nullptr;
    if (!written) {
        if (own) {
            templates.Restore(templatesBefore);
            documents.Restore(documentsBefore);
        }
        return false;
    }
    // A new template's row goes on under its stored key: a later edit of it
    // changes that template instead of making another.
    const int key = FMaster->FieldIndex(kTemplateNumber);
    for (const auto& [temporary, stored] : FNewKeys)
        FMaster->ReplaceValue(key, int(temporary), int(stored));
    return true;
}

void TTemplateMX::CancelData()
{
    for (TTemplateFX* query : {FProperties.get(), FDocuments.get()})
        if (query && query->HasClient())
            query->Client().CancelUpdates();
}

bool TTemplateMX::Loaded(int ATemplateNumber) const
{
    return FProperties && FProperties->HasClient() && FProperties->Client().Locate(kTemplateNumber, {ATemplateNumber});
}

bool TTemplateMX::MarkLoaded(bool ALoaded)
{
    if (!ALoaded)
        return false;
    if (FMaster->FieldByName(kBlob).toString() != TTemplateFX::LoadedMarker()) {
        TWritableFields writable(*FMaster);
        FMaster->Edit();
        FMaster->SetFieldByName(kBlob, TTemplateFX::LoadedMarker());
        FMaster->Post();
    }
    return true;
}

bool TTemplateMX::SetTemplate(const QString& AFileName, int ATemplateNumber)
{
    return ATemplateNumber > 0 && Loaded(ATemplateNumber)
           && MarkLoaded(FDocuments->SetTemplate(AFileName, ATemplateNumber));
}

bool TTemplateMX::SetTemplateFromStream(QIODevice* AStream, int ATemplateNumber)
{
    return ATemplateNumber > 0 && Loaded(ATemplateNumber)
           && MarkLoaded(FDocuments->SetTemplateFromStream(AStream, ATemplateNumber));
}

bool TTemplateMX::GetTemplate(const QString& AFileName, int ATemplateNumber)
{
    return Loaded(ATemplateNumber) && FDocuments->GetFileFromTemplate(AFileName, ATemplateNumber, FDocuments->State());
}

bool TTemplateMX::GetStreamFromTemplate(QIODevice& AStream, int ATemplateNumber)
{
    return Loaded(ATemplateNumber) && FDocuments->GetStreamFromTemplate(AStream, ATemplateNumber, FDocuments->State());
}

} // namespace vendrix
