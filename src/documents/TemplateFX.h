#pragma once
// The document templates of the suite (table Templates): letters, mail bodies, SMS
// texts and report layouts, shared by every module. The selections only build the
// statement (the caller opens); the look-ups work on the open rows; documents move
// in and out byte for byte. A master template has no FkTemplateMaster; its country
// variants ("children") carry the master's number there and a CountryNumber.
//
// Documents read by LoadBlob are kept per instance up to a bound, and dropped, and
// the shared lists reloaded, when this program writes a template: by SaveBlob, by
// ExecSQL of this class, or by its ApplyClientUpdates (after the commit of the unit
// that wrote). A template changed by another program is seen after a reload.

#include "documents/TemplateTL.h"
#include "schema/fx/BaseTemplatesFX.h"

#include <QByteArray>
#include <QHash>
#include <QList>

class QIODevice;

namespace vendrix {

class TTemplateFX : public TBaseTemplatesFX {
public:
    explicit TTemplateFX(TDbState* AState = nullptr);

    // Selections, each ordered by name. AWithoutBlob reads the light column list (no
    // documents) instead of every column.
    void SelectTemplateType(TSupportedTemplateViewType AView, bool AWithoutBlob);
    // The template editor's list: every column but the document, which is shown as a
    // marker ("<Template loaded to database>", or NULL when it has none).
    void SelectConfirmationTemplatesForEditor();
    // The marker the editor's list shows for a template that holds a document.
    static QString LoadedMarker();
    // The template editor's short list; its Blob column is empty, to be filled.
    void SelectConfirmationTemplatesForEditor2();
    // Every template, light columns.
    void SelectWithEmptyBlob();
    // The number and document of templates (by the TemplateNumber criterion).
    void SelectBlob();
    // The active letter templates with their letter conditions, by name and then by
    // number; only ATemplateNumber when it is above 0.
    void SelectForReservation(int ATemplateNumber);
    // The active mail bodies of automatic mails.
    void SelectForMailBody();
    // The letter masters, every column.
    void SelectLetterTemplates();
    // The provision-export report layouts, every column.
    void SelectForProvisionReport();
    // The SMS templates of the kinds the program sends by itself.
    void SelectAutoSMSTemplates();
    // Replaces the conditions: the templates of the groups (the set must not be
    // empty). The conditions below add to it, so they are called after it.
    void SelectTemplateByGroup(TTemplateGroupSet AGroups);
    // Masters only, or country variants only.
    void SelectMaster();
    void SelectChild();
    // Active templates only, or inactive ones too.
    void SelectActive(bool AOnlyActive);
    // The gift-certificate kinds of the set; an empty set adds nothing.
    void SelectByTemplateTypeGiftCertificate(TTemplateTypeGiftCertificateSet ATypes);
    // Replaces the conditions: the course-certificate layouts of the kind.
    void SelectByCourseCertificateType(TTemplateTypeCourseCertificate AType);
    // Orders the templates by their master template, then their name.
    void OrderByMasterAndName();

    // Positioning in the open rows (the client when open); false when not found,
    // the position then stays.
    bool Find(int ATemplatePk);
    // Below 1 the master itself; otherwise the master's variant for the country.
    bool LocateByCountry(int ATemplateMasterPk, int ACountryPk);
    // The first template of the group and type.
    bool LocateByGroupAndType(TTemplateGroup AGroup, int AType);
    // The SMS template of the kind for a guest: among the active templates of the
    // hotel and key system (AKeySystem 0: any but -1, the rooms without a key
    // puncher), else among all, the first of the kind for the country, then for
    // country 0, then for no country; stInformational also takes a template of no
    // kind. The caller checks that the found row is active.
    bool LocateSMSTemplate(TSMSType AType, int AHotelNumber, int AKeySystem, int ACountryNumber);

    // The process-wide open lists, by component name ("TTemplateFX_SharedSMS"):
    // the till's templates (view sttVendrix) and every template, both without
    // documents; the active letter templates with their conditions; the active mail
    // bodies; the SMS templates with every column.
    static TTemplateFX& SharedVendrix();
    static TTemplateFX& SharedEmptyBlob();
    static TTemplateFX& SharedConfirmation();
    static TTemplateFX& SharedMailBodies();
    static TTemplateFX& SharedSMS();
    // Drops every kept document and reloads the shared lists that are open.
    static void TemplatesChanged();

    // Positions on the template named AValue (case-insensitive) and gives its
    // document, read by its number on the first call and then kept; false when no
    // template has that name.
    bool LoadBlob(const QString& AValue, QByteArray& ABlob);
    // Writes the document of the template to the file (replacing it); false, and no
    // file of that name left, when the template is missing or its document has
    // fewer than 2 bytes.
    static bool GetTemplate2(const QString& AFileName, int ATemplateNumber);
    // The document of a template among the open rows (read on AState when the rows
    // hold none) into the stream, which is then at its start, or into the file;
    // false, and nothing written, when the template is not among the rows or its
    // document has fewer than 2 bytes.
    bool GetStreamFromTemplate(QIODevice& AStream, int ATemplateNumber, TDbState* AState = nullptr);
    bool GetFileFromTemplate(const QString& AFileName, int ATemplateNumber, TDbState* AState = nullptr);
    // Puts the document from the file or the stream (from its start) into the
    // template's row of the client; the database is written by ApplyClientUpdates.
    // False when the template is not among the client's rows or the file cannot be read.
    bool SetTemplate(const QString& AFileName, int ATemplateNumber);
    bool SetTemplateFromStream(QIODevice* AStream, int ATemplateNumber);
    // Writes the document of a template on AState, in its unit of work; false when
    // there is no such template or the file cannot be read.
    static bool SaveBlob(TDbState* AState, int ATemplateNumber, const QByteArray& ABlob);
    static bool SaveBlob(TDbState* AState, int ATemplateNumber, QIODevice& AStream);
    static bool SaveBlobFromFile(TDbState* AState, int ATemplateNumber, const QString& AFileName);

    // The send-schedule kind of a template: Type_ + 100 for a letter, Type_ for any
    // other group, 0 when it does not exist.
    static int GetTemplateType(int ATemplateNumber);
    static bool IsTemplateActive(int ATemplateNumber);

    // Writes, as the base does, and then lets kept documents and the shared lists
    // follow (after the unit's commit).
    int ExecSQL(bool AExecDirect = false) override { return ExecSQL(AExecDirect, true); }
    int ExecSQL(bool AExecDirect, bool ADoReset);
    bool ApplyClientUpdates();

    // The most bytes of documents an instance keeps.
    static constexpr qsizetype kBlobCacheBytes = 8 * 1024 * 1024;

    // Opening and closing drop the kept documents.
    void SetActive(bool AValue) override;

    // The open rows: the client when open, else the query's rows.
    TDataSet& OpenRows();

private:
    void KeepBlob(int ATemplateNumber, const QByteArray& ABlob);
    void DropBlobs();
    bool PutBlob(int ATemplateNumber, const QByteArray& ABlob);
    static void TemplatesWritten(TDbState* AState);

    QHash<int, QByteArray> FBlobs; // documents read, by template number
    QList<int> FBlobOrder;         // oldest first
    qsizetype FBlobBytes = 0;
    quint64 FBlobsGeneration = 0; // the writes that the kept documents follow
};

} // namespace vendrix
