#pragma once
// The document templates of the suite (table Templates): the selections the till
// opens its template lists with and the look-ups in the open rows. A master
// template has no FkTemplateMaster; its country variants ("children") carry the
// master's number there and a CountryNumber.

#include "documents/TemplateTL.h"
#include "schema/fx/BaseTemplatesFX.h"

#include <QByteArray>
#include <QHash>

namespace vendrix {

class TTemplateFX : public TBaseTemplatesFX {
public:
    explicit TTemplateFX(TDbState* AState = nullptr);

    // The templates of a view, ordered by name; AWithoutBlob reads the light
    // column list (no documents) instead of every column.
    void SelectTemplateType(TSupportedTemplateViewType AView, bool AWithoutBlob);
    // Replaces the conditions: the templates of the groups (the set must not be empty).
    void SelectTemplateByGroup(TTemplateGroupSet AGroups);
    // Adds a condition: masters only, or country variants only.
    void SelectMaster();
    void SelectChild();

    // Positioning in the open rows (the client when open); false when not found,
    // the position then stays.
    bool Find(int ATemplatePk);
    // Below 1 the master itself; otherwise the master's variant for the country.
    bool LocateByCountry(int ATemplateMasterPk, int ACountryPk);

    // Orders the templates by their master template, then their name.
    void OrderByMasterAndName();

    // The process-wide open list of the till's templates (view sttVendrix) without
    // their documents; LoadBlob reads a document the first time it is asked for.
    static TTemplateFX& SharedVendrix();
    // The process-wide open list of every template, without documents.
    static TTemplateFX& SharedEmptyBlob();
    // Positions on the template named AValue (case-insensitive) and gives its
    // document, read by its number on the first call and kept for the process;
    // false when no template has that name.
    bool LoadBlob(const QString& AValue, QByteArray& ABlob);
    // Positions on the first template of the group and type; false when none.
    bool LocateByGroupAndType(TTemplateGroup AGroup, int AType);

private:
    QHash<int, QByteArray> FBlobs; // documents read, by template number
    // The client when open, else the query's rows.
    TDataSet& OpenRows();
};

} // namespace vendrix
