/*
 * Turns a list of hotels into ticked department items, and the ticked items back into a list of
 * hotels. The link between the two directions is the department key stored in each item under
 * KeyRole.
 */
#include "wares/ui/DepartmentsCheckListBox.h"

#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"

namespace vendrix {

TDepartmentsCheckListBox::TDepartmentsCheckListBox(QWidget* AParent) : QListWidget(AParent)
{
    setObjectName(QStringLiteral("DepartmentsCheckListBox"));
}

void TDepartmentsCheckListBox::SetCheckedDepartmentsFromHotelNumber(const QString& AValue)
{
    if (AValue.trimmed().isEmpty())
        return;
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login->SignedIn();
    TDepartmentFX departments;
    // The setting decides whose departments are listed, and when it is on AValue only has to be
    // non-blank. With nobody signed in the setting is read for hotel 0 and the user is -1.
    if (THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, signedIn ? login->HotelCustomerNumber() : 0))
        departments.SelectUserRelated(signedIn ? login->UserIDNumber() : -1);
    else
        departments.SelectWithHotels(AValue, false);
    departments.Open();
    // The list is replaced as a whole, so ticks the user removed earlier are lost.
    clear();
    for (departments.First(); !departments.Eof(); departments.Next()) {
        auto* item = new QListWidgetItem(departments.FieldByName(QStringLiteral("Name")).toString(), this);
        item->setData(KeyRole, departments.FieldByName(QStringLiteral("PK_Department")).toInt());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every department the list was read for is ticked.
        item->setCheckState(Qt::Checked);
    }
}

QList<int> TDepartmentsCheckListBox::CheckedKeys() const
{
    QList<int> keys;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            keys << item(i)->data(KeyRole).toInt();
    return keys;
}

QString TDepartmentsCheckListBox::CheckedDepartmentsFromHotelNumber() const
{
    const QList<int> keys = CheckedKeys();
    if (keys.isEmpty())
        return QString();
    // Opened without a selection, so that a key is looked up regardless of the hotels the list was
    // filled for.
    TDepartmentFX every;
    every.Open();
    QStringList hotels;
    for (int key : keys) {
        const QVariant hotel = every.GetFieldValue(key, QStringLiteral("HotelNumber"));
        if (!hotel.isNull())
            hotels << hotel.toString();
    }
    // Sorting as text puts 10 before 9: ticked departments of hotels 9, 10 and 9 give "10,9".
    hotels.sort();
    hotels.removeDuplicates();
    return hotels.join(QLatin1Char(','));
}

} // namespace vendrix
