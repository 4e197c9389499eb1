/*
 * Stores the four filter lists and two sort flags of a report window in one settings section and
 * puts them back. Save and Read must use the same flag for a list: KeysCSV writes the keys with
 * that checked state, and Apply gives that state to the keys it finds and the opposite to the
 * rest.
 */
#include "reports/ReportFilterSettings.h"

namespace vendrix {

namespace ReportFilterSettings {

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

void Save(TIniText& APSFile, const QString& AKey, const QString& AUsersKey, const TReportCheckList& AUsers,
          const TReportCheckList& ADepartments, const TReportCheckList& AWareGroups, const TReportCheckList& AWares,
          bool ASortWareGroupsByName, bool ASortWaresByName)
{
    APSFile.WriteString(AKey, AUsersKey, KeysCSV(AUsers, true));
    // With departments 1, 2 and 3 and only 2 unchecked, this writes "2".
    APSFile.WriteString(AKey, QStringLiteral("Departments"), KeysCSV(ADepartments, false));
    APSFile.WriteString(AKey, QStringLiteral("WareGroups"), KeysCSV(AWareGroups, true));
    APSFile.WriteBool(AKey, QStringLiteral("WareGroupsABC"), ASortWareGroupsByName);
    // Read takes the order from WareGroupsABC alone; this key only mirrors it, as WareNo does for
    // WareABC.
    APSFile.WriteBool(AKey, QStringLiteral("WareGroupsNO"), !ASortWareGroupsByName);
    APSFile.WriteString(AKey, QStringLiteral("Ware"), KeysCSV(AWares, false));
    APSFile.WriteBool(AKey, QStringLiteral("WareABC"), ASortWaresByName);
    APSFile.WriteBool(AKey, QStringLiteral("WareNo"), !ASortWaresByName);
}

void Read(const TIniText& APSFile, const QString& AKey, const TReportFilterSettings& ALists,
          const std::function<void()>& ALoadWareGroups, const std::function<void()>& ALoadWares)
{
    if (!APSFile.SectionExists(AKey))
        return;
    Apply(ALists.Users, Ids(APSFile.ReadString(AKey, ALists.UsersKey, QString())), true);
    Apply(ALists.Departments, Ids(APSFile.ReadString(AKey, QStringLiteral("Departments"), QString())), false);
    Apply(ALists.WareGroups, Ids(APSFile.ReadString(AKey, QStringLiteral("WareGroups"), QString())), true);
    const bool groupsByName = APSFile.ReadBool(AKey, QStringLiteral("WareGroupsABC"), ALists.SortWareGroupsByName);
    // The reload runs after the ware groups got their checks, so a callback that rebuilds the list
    // has to carry them over.
    if (groupsByName != ALists.SortWareGroupsByName) {
        ALists.SortWareGroupsByName = groupsByName;
        ALoadWareGroups();
    }
    ALists.SortWaresByName = APSFile.ReadBool(AKey, QStringLiteral("WareABC"), ALists.SortWaresByName);
    // The wares load once the groups and the sort flag are in place, and get their checks last,
    // because a reload may replace the entries.
    ALoadWares();
    Apply(ALists.Wares, Ids(APSFile.ReadString(AKey, QStringLiteral("Ware"), QString())), false);
}

} // namespace ReportFilterSettings

} // namespace vendrix
