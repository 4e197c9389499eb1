/*
 * Runs the department set-up on top of one TDepartmentMX, whose department list is the only copy
 * of the rows being edited. Loading and refreshing ask for the set-up right first and keep the
 * refusal text when it is missing. NewDepartment posts rows into the list, ValidateData walks its
 * changed rows and collects findings, and ApplyData hands the changes to the manager to write.
 */
#include "wares/DepartmentXX.h"

#include "data/DbState.h"
#include "settings/SetUpRight.h"

#include <QCoreApplication>

namespace vendrix {

TDepartmentXX::TDepartmentXX() : TBaseXX(false, QStringLiteral("TDepartmentXX"))
{
    // The manager gets this controller's own state, not the read-only one it falls back to,
    // because its editing mode has to write.
    FMX = std::make_unique<TDepartmentMX>(FState);
}

TDepartmentXX::~TDepartmentXX() = default;

bool TDepartmentXX::LoadSetUp(int AHotelNumber)
{
    FRefusal = SetUpRefusal(srHotelSetUp);
    if (!FRefusal.isEmpty()) {
        FEditable = false;
        return false;
    }
    FHotelNumber = AHotelNumber;
    // Set before RefreshData, which reads the list for this hotel. A number of 0 or less, such as
    // -1, is passed on as empty text.
    FMX->SetHotelNumberStr(AHotelNumber > 0 ? QString::number(AHotelNumber) : QString());
    return RefreshData();
}

bool TDepartmentXX::NewDepartment()
{
    // DepartmentFX() has to be tested before Department(), which would otherwise set the manager
    // up for every hotel when it has no query yet.
    if (!Editable() || !FMX->DepartmentFX() || !FMX->Department().Active())
        return false;
    TBasicClient& rows = FMX->Department();
    rows.Append();
    // A department of no hotel is offered at no hotel's login.
    if (rows.FieldByName(QStringLiteral("HotelNumber")).isNull() && FHotelNumber > 0)
        rows.SetFieldByName(QStringLiteral("HotelNumber"), FHotelNumber);
    rows.Post();
    return true;
}

bool TDepartmentXX::ApplyData()
{
    if (!Editable())
        return false;
    // The departments are every till's sales outlets, whichever window changed them.
    CheckSetUpRight(srHotelSetUp);
    return FMX->ApplyData();
}

void TDepartmentXX::DiscardData()
{
    FMX->DiscardData();
}

bool TDepartmentXX::GetModified()
{
    return Editable() && FMX->Modified();
}

bool TDepartmentXX::RefreshData()
{
    FRefusal = SetUpRefusal(srHotelSetUp);
    if (!FRefusal.isEmpty()) {
        FEditable = false;
        return false;
    }
    return FMX->RefreshData();
}

bool TDepartmentXX::ValidateData()
{
    // Every department added or changed, not only the current one: a new row left
    // without a name would otherwise reach the database. A character left as it
    // was stored is not asked for again.
    FMessages.clear();
    if (!Editable() || !FMX->DepartmentFX() || !FMX->Department().Active())
        return false;
    TBasicClient& rows = FMX->Department();
    TValidateDataSet& errors = FMX->ValidateDataSet();
    // Old findings go first because the result is simply whether the count is still 0 at the end.
    // The first item is taken each time, as the list shrinks under the loop.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    const int character = rows.FieldIndex(QStringLiteral("DepartmentNumber"));
    const int name = rows.FieldIndex(QStringLiteral("Name"));
    const auto empty = [](const QVariant& AValue) { return AValue.isNull() || AValue.toString().trimmed().isEmpty(); };
    for (const int index : rows.ChangedRows()) {
        const TRowSetRow& row = rows.AllRows()[size_t(index)];
        const bool inserted = row.Status == TRowStatus::Inserted;
        const QString shownName = row.Current[name].toString().trimmed();
        // A row loaded without a character and only renamed passes: it is not inserted, and its
        // current and original values are the same. Clearing a stored "B", or inserting a row
        // without a character, is a finding.
        if (empty(row.Current[character])
            && (inserted || !SameValue(row.Current[character], row.Original[character]))) {
            errors.ErrorAdd(QStringLiteral("Departments"), index, TDepartmentMX::kNoDepartmentNumber,
                            QStringLiteral("DepartmentNumber"));
            FMessages << QCoreApplication::translate("TDepartmentXX",
                                                     "The department \"%1\" has no department character: all 35 "
                                                     "are in use.")
                             .arg(shownName);
        }
        // Unlike the character, the name is not compared with its stored value, so a changed row
        // needs one even if it was loaded blank. One row can give both findings.
        if (empty(row.Current[name])) {
            errors.ErrorAdd(QStringLiteral("Departments"), index, TDepartmentMX::kNoName, QStringLiteral("Name"));
            FMessages << QCoreApplication::translate("TDepartmentXX",
                                                     "The department with the character \"%1\" has no name.")
                             .arg(row.Current[character].toString());
        }
    }
    return errors.Count() == 0;
}

} // namespace vendrix
