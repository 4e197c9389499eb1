#pragma once
// The SMS templates a template dialog edits: the templates of its kinds read once
// into memory, changed there while the dialog is open (no unit of work waits on
// the person), and written in one short unit of work when the person saves.
// Besides, the pick lists of the dialog's combos: the languages, the hotels and
// the key systems.

#include <QList>
#include <QString>

namespace vendrix {

struct TSMSTemplateRow {
    int TemplateNumber = 0; // below 1: not stored yet
    QString Name;
    int TemplateType = 0;
    int Type_ = 0;
    int CountryNumber = 0; // 0: the default language (stored as NULL)
    bool Active = true;
    int HotelNumber = -1;
    int KeySystemID = -1;
    QString Text;
    // Changed since it was read or last saved.
    bool Changed = false;
    // Inserted or edited since the last save, so the save checks it first.
    bool NeedsValidation = false;
};

// One entry of a pick list: the value stored and the text shown.
struct TSMSPickItem {
    int Value = 0;
    QString Text;
};

class TSMSTemplateListMX {
public:
    // AKinds: the TemplateType values listed; the first is the one a template
    // written here gets.
    explicit TSMSTemplateListMX(const QList<int>& AKinds);

    // Reads the SMS templates of the kinds, by name; edits not saved are dropped.
    void Load();
    int Count() const { return int(FRows.size()); }
    const TSMSTemplateRow& Row(int AIndex) const { return FRows.at(AIndex); }
    // Replaces a row; a row that differs is marked changed and to be validated.
    void SetRow(int AIndex, const TSMSTemplateRow& ARow);
    // A new active template of the dialog's kind at the end; its index.
    int Append();
    // Some row changed since the last load or save.
    bool Modified() const;
    // Writes every changed row in one unit of work ("TSMSTemplateDialog.Save"): a
    // new row is inserted and takes the number the store gave it. Raises what the
    // database raises; then nothing is written and the rows keep their changes.
    void Save();

    QList<int> Kinds() const { return FKinds; }

    // "Default" (0), then each active country as "Name (Code)".
    static QList<TSMSPickItem> Languages();
    // An empty entry (-1), then each hotel of the hotel list by its name.
    static QList<TSMSPickItem> Hotels();
    // No key system (-1), then every key system by its name.
    static QList<TSMSPickItem> KeySystems();

private:
    QList<int> FKinds;
    QList<TSMSTemplateRow> FRows;
};

} // namespace vendrix
