#pragma once
// What the login needs to know of departments and of the users' department links.
// The wares area owns those tables and installs the implementation at start-up;
// the login asks only through this interface.

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace vendrix {

// The switches of one department that the login and the main window read.
struct TLoginDepartmentFlags {
    bool PinpadLogin = false;
    bool UseQuickLogin = false;
    bool QuickLoginTablet = false;
    bool QuickUserChange = false;
    bool QuickUserChangeTablet = false;
    bool QuickUserChangeSelector = false;
    bool QuickUserChangeSelectorTablet = false;
    bool ForceOnVendrixID = false;
    bool OneClickPosting = false;
    bool OneClickPayment = false;
    QString Name;
    QString DepartmentNumber;
    bool NoteOnFolioOpen = true;
    // A table's folio asks its guest count as it opens when its booking has none.
    bool EnterGuestCountAtCheckin = false;
};

class ILoginDepartments {
public:
    struct TDepartmentHotel {
        int PK_Department = -1;
        int HotelNumber = -1;
    };

    virtual ~ILoginDepartments() = default;
    // The hotel number of a department that is not marked deleted; none when the
    // department is unknown or deleted, or has no hotel.
    virtual std::optional<int> LoginDepartmentHotel(int APK_Department) = 0;
    // The lowest department key of the hotel that is not marked deleted; -1 for none.
    virtual int FirstDepartmentOfHotel(int AHotelNumber) = 0;
    // The hotel's auto-charge department (hotel -1: of any hotel, with its hotel);
    // none when the hotel has no such department.
    virtual std::optional<TDepartmentHotel> DefaultAutoChargeDepartment(int AHotelNumber) = 0;
    // The switches of the department; all off when it is unknown.
    virtual TLoginDepartmentFlags Flags(int APK_Department) = 0;
    // The hotel numbers of the departments the user is linked to.
    virtual QList<int> HotelNumbersOfUser(int AUserIdNumber) = 0;
};

void SetLoginDepartments(std::shared_ptr<ILoginDepartments> ADepartments);
// Raises when none was installed.
std::shared_ptr<ILoginDepartments> LoginDepartments();

} // namespace vendrix
