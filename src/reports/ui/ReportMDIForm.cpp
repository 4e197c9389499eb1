/*
 * Joins a report window to the report logic it owns, so that outputs, period and settings all pass
 * through FController. Values go from the controls to the controller through the virtual
 * ControlsToController, handed over as BeforeOutput and also run before settings are saved. The
 * way back belongs to derived windows, after ReadProperties. Hotel lists carry their numbers in
 * Qt::UserRole, and one installed product search serves every report window.
 */
#include "reports/ui/ReportMDIForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/ServicePoint.h"
#include "session/LoginSMX.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QSet>

namespace vendrix {

namespace {

TServicePoint<TqxhReportMDIForm_W10::TProductSearch> productSearch("reports/ui: product search of a report window",
                                                                   "search");

} // namespace

// AController must not be null. The base is built before FController takes the pointer over, so
// its name can still be read here; the body has to use FController.
TqxhReportMDIForm_W10::TqxhReportMDIForm_W10(QWidget* AOwner, std::unique_ptr<TReportFormXX> AController)
    : TUIsettingForm(AOwner, AController->ReportName()), FController(std::move(AController))
{
    // The arrangement's section is the report's name, the one its logic reads
    // when automation runs it without the window.
    setObjectName(FController->ReportName());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(735, 594);
    // Only stored here: when it runs, the derived window's override is reached, which a call from
    // this constructor would not do.
    FController->BeforeOutput = [this] { ControlsToController(); };
}

TqxhReportMDIForm_W10::~TqxhReportMDIForm_W10() = default;

bool TqxhReportMDIForm_W10::Preview()
{
    return FController->Preview();
}

bool TqxhReportMDIForm_W10::Print()
{
    return FController->Print();
}

bool TqxhReportMDIForm_W10::Save2File()
{
    return FController->Save2File();
}

bool TqxhReportMDIForm_W10::Excel()
{
    return FController->Excel();
}

bool TqxhReportMDIForm_W10::Email()
{
    return FController->Email();
}

void TqxhReportMDIForm_W10::SetPeriod(const QDate& AFrom, const QDate& ATo)
{
    FController->SetFromDate(AFrom);
    FController->SetToDate(ATo);
}

void TqxhReportMDIForm_W10::SetHotelList(TOrvantaCheckListBox* AList, THotelListKind AKind)
{
    TLoginSMX* login = GetLoginSMX();
    // An early return leaves the flag unset, so a call after sign-in can still fill the list. The
    // flag is the window's, not the list's.
    if (!AList || FHotelListFilled || !login || !login->SignedIn())
        return;
    FHotelListFilled = true;
    AList->clear();
    for (const THotelListEntry& hotel : TReportFormXX::SelectHotelList(AKind).Entries) {
        QListWidgetItem* item = AList->AddItem(hotel.Text);
        item->setData(Qt::UserRole, hotel.HotelNumber);
        AList->SetChecked(AList->count() - 1, hotel.Checked);
    }
}

TReportHotelList TqxhReportMDIForm_W10::HotelListOf(const TOrvantaCheckListBox* AList, THotelListKind AKind)
{
    TReportHotelList list;
    list.Kind = AKind;
    // Asks whether the list would show if its window did, so a window not yet shown still counts
    // its lists.
    list.Visible = AList && AList->isVisibleTo(AList->window());
    for (int i = 0; AList && i < AList->count(); ++i)
        list.Entries.push_back({AList->item(i)->data(Qt::UserRole).toInt(), AList->item(i)->text(), AList->Checked(i)});
    return list;
}

void TqxhReportMDIForm_W10::CheckHotels(TOrvantaCheckListBox* AList, const QString& ACSV)
{
    QSet<int> hotels;
    // "3, 7,,x" gives 3, 7 and 0: empty parts are skipped, and text that is no number becomes 0.
    // An empty ACSV unchecks every entry.
    for (const QString& number : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        hotels.insert(number.trimmed().toInt());
    for (int i = 0; AList && i < AList->count(); ++i)
        AList->SetChecked(i, hotels.contains(AList->item(i)->data(Qt::UserRole).toInt()));
}

void TqxhReportMDIForm_W10::SearchForProduct()
{
    if (const TProductSearch search = productSearch.Get())
        search(this, [this](const QList<int>& AProducts) { ProductMultiSelect(AProducts); });
}

void TqxhReportMDIForm_W10::SetProductSearch(TProductSearch ASearch)
{
    productSearch.Install(std::move(ASearch));
}

void TqxhReportMDIForm_W10::SetFormComponents()
{
    FController->SetFormComponents();
}

void TqxhReportMDIForm_W10::SaveProperties(TIniText& APSFile, const QString& AKey)
{
    ControlsToController();
    FController->SaveProperties(APSFile, AKey);
}

void TqxhReportMDIForm_W10::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    // Fills the controller only; a derived window calls this first, then sets its controls from
    // it.
    FController->ReadProperties(APSFile, AKey);
}

void TqxhReportMDIForm_W10::closeEvent(QCloseEvent* AEvent)
{
    FormClose();
    TUIsettingForm::closeEvent(AEvent);
}

} // namespace vendrix
