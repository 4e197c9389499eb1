#pragma once
// The base of every report window: a document window with per-user saved
// settings around a report's logic (TReportFormXX), its hotel list, the menu
// buttons, and the five outputs the main window's Preview, Print, File, Excel and
// Email run on the active report window.

#include "forms/UIsettingForm.h"
#include "reports/ReportFormXX.h"

#include <QList>
#include <functional>
#include <memory>

class QAbstractButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TqxhReportMDIForm_W10 : public TUIsettingForm {
    Q_OBJECT
public:
    // The window of AController's report, its settings kept under the report's name.
    TqxhReportMDIForm_W10(QWidget* AOwner, std::unique_ptr<TReportFormXX> AController);
    ~TqxhReportMDIForm_W10() override;

    TReportFormXX& Controller() const { return *FController; }

    // The outputs (the main window's actions call them by name).
    Q_INVOKABLE bool Preview();
    Q_INVOKABLE bool Print();
    Q_INVOKABLE bool Save2File();
    Q_INVOKABLE bool Excel();
    Q_INVOKABLE bool Email();
    // The report's period, as the main window's calendar sets it.
    Q_INVOKABLE void SetPeriod(const QDate& AFrom, const QDate& ATo);

    // Fills AList, once and only for a signed-in user, with the hotels the user may
    // use, the login hotel checked; each entry keeps its hotel number.
    void SetHotelList(TOrvantaCheckListBox* AList, THotelListKind AKind = hlkPlain);
    // The list as a report reads it (GetHotelNameString).
    static TReportHotelList HotelListOf(const TOrvantaCheckListBox* AList, THotelListKind AKind = hlkPlain);
    // Checks exactly the hotels of ACSV in AList.
    static void CheckHotels(TOrvantaCheckListBox* AList, const QString& ACSV);

    // Brings the product search to the front, or opens it; its chosen products go
    // to ProductMultiSelect.
    void SearchForProduct();
    // What the product search is: the search area installs it.
    using TProductSearch = std::function<void(QWidget* AForm, std::function<void(const QList<int>&)> AMultiSelect)>;
    static void SetProductSearch(TProductSearch ASearch);

    QAbstractButton* MainMenuButton = nullptr;
    QAbstractButton* SubMenuButton = nullptr;

protected:
    // Copies the window's controls into the controller before an output.
    virtual void ControlsToController() {}
    virtual void ProductMultiSelect(const QList<int>& AProducts) { Q_UNUSED(AProducts) }

    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    std::unique_ptr<TReportFormXX> FController;
    bool FHotelListFilled = false;
};

} // namespace vendrix
