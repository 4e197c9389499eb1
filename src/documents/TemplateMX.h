#pragma once
// One group of master templates in memory for an editing screen: a flat table of
// the templates' properties that a grid edits (MasterDataSet), the properties
// query and the documents query behind it, the documents moved between files or
// streams and the database, and saving or discarding all changes at once.
//
// Each post of a row of MasterDataSet is copied at once into the properties
// query; a row the query does not hold becomes a new template there, under a
// temporary key of its own (-1, -2, ... never used twice by one manager). A row
// deleted from MasterDataSet is deleted from the template store at the save.
// Nothing reaches the database before ApplyData, which writes both queries in one
// unit of work: all or nothing.

#include "core/TemplateTexts.h"
#include "data/sets/DataSet.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

namespace vendrix {

class TDbState;
class TTemplateFX;

// The in-memory table of the manager: it tells the manager of each post and of
// each delete.
class TTemplateMasterRows : public TRowSet {
public:
    std::function<void()> AfterPost;
    std::function<void()> BeforeDelete;

protected:
    void DoEvent(TRowSetEvent AEvent) override;
};

class TTemplateMX {
public:
    explicit TTemplateMX(TTemplateGroup ATemplateGroup);
    ~TTemplateMX();
    TTemplateMX(const TTemplateMX&) = delete;
    TTemplateMX& operator=(const TTemplateMX&) = delete;

    // Kept for the screen; no operation of the manager reads it.
    int HotelNumber = -1;
    TTemplateGroup TemplateGroup() const { return FTemplateGroup; }
    // Fields, in this order: TemplateNumber, Name (50), Blob (200: the marker of
    // a template that holds a document, else empty), HotelNumber, CountryNumber,
    // LanguageNumber, Type_, FK_PaymentMethod, FK_KeySystemID, FK_ProductNumber,
    // ReservationStatus, SubjectLine (200), MailAttachments (2000), Invoice,
    // Active. A NULL column shows as 0, empty text or false. Blob and
    // MailAttachments are read-only. Null until the first RefreshData.
    TRowSet* MasterDataSet() const { return FMaster.get(); }
    // The properties query (no documents, the marker in its Blob column) and the
    // documents query (Blob NULL until a document is loaded into a row).
    TTemplateFX* TemplateFX() const { return FProperties.get(); }
    TTemplateFX* TemplateFX2() const { return FDocuments.get(); }
    // Either query holds changes not yet saved.
    bool Modified() const;

    // (Re)loads the group's master templates (only the active ones with
    // AOnlyActive) on AState, which the first call keeps; unsaved changes are lost.
    bool RefreshData(TDbState* AState, bool AOnlyActive);
    // Writes the properties, then the documents, in one unit of work (in the
    // caller's when one is open); false before RefreshData. A new template's row
    // of MasterDataSet takes the key the store gave it. A failure passes to the
    // caller, and both queries keep every change.
    bool ApplyData();
    // Both queries go back to what was loaded; MasterDataSet keeps its edits
    // until the next RefreshData.
    void CancelData();

    // Loads the document into the template (a number above 0 among the loaded
    // templates), and marks the current row of MasterDataSet, which the caller
    // keeps on that template, as holding one. False when nothing was loaded.
    bool SetTemplate(const QString& AFileName, int ATemplateNumber);
    bool SetTemplateFromStream(QIODevice* AStream, int ATemplateNumber);
    // The template's document into the file or stream: one loaded since the
    // refresh and not yet saved, else the stored one. False when the template is
    // not among the loaded ones or has no document.
    bool GetTemplate(const QString& AFileName, int ATemplateNumber);
    bool GetStreamFromTemplate(QIODevice& AStream, int ATemplateNumber);

private:
    void OpenQuery(std::unique_ptr<TTemplateFX>& AQuery, TDbState* AState, bool AOnlyActive, bool AWithDocuments);
    void CreateMaster();
    void Synchronise();
    void CarryDelete();
    void InsertTemplate(int AMasterRow);
    bool Loaded(int ATemplateNumber) const;
    bool MarkLoaded(bool ALoaded);
    // The hotel's country (setting hsCountryCode) when the country list has it, else 0.
    static int HotelCountry();

    TTemplateGroup FTemplateGroup;
    std::unique_ptr<TTemplateFX> FProperties;
    std::unique_ptr<TTemplateFX> FDocuments;
    std::unique_ptr<TTemplateMasterRows> FMaster;
    bool FSynchronising = false;
    int FNextTemporaryKey = -1;
    std::vector<std::pair<qint64, qint64>> FNewKeys; // temporary, stored
};

} // namespace vendrix
