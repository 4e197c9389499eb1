#pragma once
// What the "Digital Reports Setup" dialog decides, without its widgets: the report
// types, users, FTP settings, schedules, file formats and hotels it offers, the
// automation it loads, which controls are enabled, the checks on saving (the first
// message stands, the file-format checks run last and win) and the save.
//
// No transaction waits on the person: the dialog's edits stay here and are written
// in one short unit of work by Save. The schedule and FTP sub-dialogs write their
// own short units (SaveSchedule, DeleteSchedule, DeleteFTPSetting), which stay even
// when the set-up is then closed without saving.

#include "conference/recurrence/RecurringPatternTL.h"
#include "core/ReportAutomationTexts.h"
#include "reports/automation/ReportAutomationFX.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vendrix {

class TReportAutomationSetupXX {
public:
    // The fields a refusal puts the focus on.
    enum TField {
        sfNone,
        sfName,
        sfConfMail,
        sfSchedule,
        sfPattern,
        sfExportType,
        sfPrinter,
        sfEmail,
        sfFolder,
        sfFTP,
        sfHotels,
        sfUser,
        sfFileFormat
    };
    struct TChoice {
        int Id = -1;
        QString Text;
    };
    struct TOfferedType {
        int Id = 0;
        QString Module;
        QString Name;
    };
    struct THotel {
        int HotelNumber = 0;
        int CustomerNumber = 0;
        QString Name;
        bool Checked = false;
    };
    struct TRefusal {
        QString Message;
        TField Focus = sfNone;
    };

    TReportAutomationSetupXX();

    // The captions the dialog shows and the messages name.
    static QString Caption(TField AField);
    // The module a type belongs to: "Vendrix", "Marketing", "Management",
    // "Reports", "Digital Export" or "Unknown".
    static QString ModuleName(int AType);

    // The offered types (a row per member, by module and name). Set before loading.
    void SetReportAutomationTypeSet(const TReportAutomationReportTypeSet& ASet);
    const TReportAutomationReportTypeSet& ReportAutomationTypeSet() const { return FTypeSet; }
    // Fills the lists; AInstalledPrinters are the printers the dialog offers.
    void Prepare(const QStringList& AInstalledPrinters);
    // Loads a new automation (an id below 0) or a stored one; false when the id is
    // not stored (the fields stay as for a new one).
    bool Load(int AReportAutomationId);

    // The report type changed: file formats, date types and the print choice follow.
    void ReportTypeChanged();
    void CheckAllHotels();
    // Only the login's hotel is checked.
    void CheckLoginHotelOnly();
    // The lists read again (after a sub-dialog), keeping or taking the choice.
    void ReloadFTPSettings();
    void ReloadPatterns();
    // The program's language changed: the offered names follow, and so does the
    // name of a new automation that still carries its type's name.
    void LanguageChanged();

    // Control rules.
    bool SaveAllowed() const;
    bool PrintAllowed() const;
    bool PatternEnabled() const;
    bool DateTypeEditable() const;
    bool DaysEditable() const;
    bool DateType2Editable() const;
    bool Days2Editable() const;
    bool HotelsShown() const { return !Hotels.isEmpty(); }
    QString Title() const;

    std::optional<TRefusal> Validate() const;
    // Validates and writes the automation and its hotel links in one unit of work
    // of its own; the refusal when validation fails (nothing written). A database
    // error raises and nothing stays written.
    std::optional<TRefusal> Save();

    // The schedule dialog's OK: the old pattern (an id above 0) is replaced by the
    // new one, and every automation of the old one moves to it, in one unit of work
    // of its own. Gives the new pattern's id and selects it.
    int SaveSchedule(const TRecurringPatternRecord& ARecord, const QList<TRecurringRuleValue>& AValues);
    // The selected pattern removed in a unit of its own; the refusal when an
    // automation uses it.
    std::optional<QString> DeleteSchedule();
    std::optional<QString> DeleteFTPSetting();

    // The lists offered.
    QList<TOfferedType> OfferedTypes;
    QList<TChoice> Users;
    QList<TChoice> FTPSettings;
    QList<TChoice> Patterns;
    QList<TChoice> FileFormats;
    QList<TChoice> DateTypes;
    QList<THotel> Hotels;
    QStringList Printers;

    // The automation being edited.
    TReportAutomationRecord Record;
    int ExportType = raetUnknown; // 0: none chosen
    QString PrinterName;
    QString EmailAddress;
    QString FolderName;
    int LoginHotelCustomerNumber = 0;

private:
    void FillUsers();
    void FillHotels(const QList<int>& ACheckedCustomerNumbers);
    void SelectFirstType();
    TReportAutomationReportType Type() const { return TReportAutomationReportType(Record.BasedOnReport); }

    void FillNames();

    TReportAutomationReportTypeSet FTypeSet;
    QString FTypeName; // the name a new automation was given
};

} // namespace vendrix
