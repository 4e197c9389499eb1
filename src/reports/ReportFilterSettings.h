#pragma once
// The staff, department, ware-group and ware lists of a report window as its
// per-user settings keep them: the checked staff and ware groups (ones added
// later come unchecked), the unchecked departments and wares (ones added later
// come checked), and the sort buttons of the ware groups and the wares.

#include "reports/ReportCheckList.h"
#include "uisettings/IniText.h"

#include <functional>

namespace vendrix {

struct TReportFilterSettings {
    TReportCheckList& Users;
    TReportCheckList& Departments;
    TReportCheckList& WareGroups;
    TReportCheckList& Wares;
    bool& SortWareGroupsByName;
    bool& SortWaresByName;
    // The key of the staff list.
    QString UsersKey = QStringLiteral("Users");
};

namespace ReportFilterSettings {

// The lists as the settings keep them; AUsersKey is the staff list's key.
void Save(TIniText& APSFile, const QString& AKey, const QString& AUsersKey, const TReportCheckList& AUsers,
          const TReportCheckList& ADepartments, const TReportCheckList& AWareGroups, const TReportCheckList& AWares,
          bool ASortWareGroupsByName, bool ASortWaresByName);
// Restores staff, departments and ware groups, reloads the ware groups
// (ALoadWareGroups) when their sort changed, the wares (ALoadWares) always, then
// restores the wares. Nothing when the section is missing.
void Read(const TIniText& APSFile, const QString& AKey, const TReportFilterSettings& ALists,
          const std::function<void()>& ALoadWareGroups, const std::function<void()>& ALoadWares);

} // namespace ReportFilterSettings

} // namespace vendrix
