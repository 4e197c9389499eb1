#pragma once
// The reservation search window: My Search over the reservation's fields (with
// more options), the classic edits that close each other, the status and type
// filters, the recent reservations, the checks of a typed room or hall number and
// the search by a read room key card. Its controller is the reservation search's.

#include "folio/client/TableRoomSearch.h"
#include "search/ReservationSearchCL.h"
#include "search/SearchCriteriaCardRead.h"
#include "search/SearchReservationXX.h"
#include "search/ui/BaseSearchCriteriaForm.h"
#include "session/Notification.h"

#include <QHash>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace vendrix {

class TfrmSearchCriteriaRes : public TformBaseSearchCriteria, public TNotifySubscriberBase {
    Q_OBJECT
public:
    TfrmSearchCriteriaRes(QWidget* AOwner, const QString& APropSaverName, TFindFunction AFindFunction);
    ~TfrmSearchCriteriaRes() override;

    TFindFunction FindFunction() const { return FFindFunction; }
    TSearchReservationXX* ResXX() const { return FResXX.get(); }
    TSearchReservationCriteria* Criteria() const { return FResXX->MX()->Criteria(); }

    // The statuses Default and clearing switch on (rsNone left out); the Default
    // button is shown when there are any.
    void SetDefaultStatus(const QList<TReservationStatus>& AValues);
    TReservationStatusSet DefaultStatus() const { return FDefaultStatus; }
    TReservationStatusSet StatusSet() const;
    void SetStatusSet(TReservationStatusSet AValue);
    TReservationTypeSet TypeSet() const;
    void SetTypeSet(TReservationTypeSet AValue);
    void SetPosibleToChangeStatus(bool AValue);
    bool SearchForGroupsOnly() const { return FSearchForGroupsOnly; }
    void SetSearchForGroupsOnly(bool AValue);

    // The typed room's number as text when such a room (or side house) exists,
    // else the room select dialog's choice; empty below 1 or when cancelled.
    QString CheckRoomNumber(int ARoomNumber);
    QString CheckHallNumber(int AHallNumber);
    // Reads a room key card and searches the in-house guests of its room.
    void actKeycardExecute();

    TSlideToggle* Toggle(TResSearchToggle AToggle) const { return FToggles.value(AToggle); }
    TSlideToggle* StatusToggle(TReservationStatus AStatus) const { return FStatusToggles.value(AStatus); }
    QLineEdit* ClassicEdit(TClassicEdit AEdit) const { return FEdits.value(AEdit); }
    QComboBox* cbCountry() const { return FCountry; }
    // The "Search for:" choice: 0 reservations, 1 serials.
    QButtonGroup* SearchFor() const { return FSearchFor; }
    QPushButton* sbStatusDefault() const { return FStatusDefault; }
    QPushButton* sbKeyCard() const { return FKeyCard; }
    QString ClassName() const override { return QStringLiteral("TfrmSearchCriteriaRes"); }
    // A swiped Roger key card opens its reservation in the reception module.
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    const TSearchCriteriaCardRead& CardRead() const { return FCardRead; }

protected:
    QString ObjectName() const override;
    void ClearCriteria() override;
    void FillCriteria(TBaseCriteria* ACriteria) override;
    void AfterClassicSearch() override;
    int DefaultCriteriaMode() const override { return 1; }
    TSlideGroups DefaultSlideGroups(const QString& AToggleName) const override;
    bool SearchWithoutCriteria() const override;
    QString RecentLabelText(int ATag) const override;
    void RecentObjectSelected() override;
    void RecentObjectOpened() override;
    void SetFormComponents() override;
    void RetranslateTexts() override;
    // Other hotels: the room and hall typed for the former ones are emptied.
    void HotelBoxChanged() override;
    virtual void AfterKeyCardSearch() {}

    bool FExactRoomOnly = false;

private:
    void ClassicEditChanged(TClassicEdit AEdit);
    void FocusFirstClassicField();
    void RoomEditLeft();
    void HallEditLeft();
    void FillCountries();
    // The number of the listed country of that name (case ignored), else -1.
    int CountryNumber(const QString& AName) const;

    TFindFunction FFindFunction;
    std::unique_ptr<TSearchReservationXX> FResXX;
    TReservationStatusSet FDefaultStatus;
    TReservationTypeSet FDefaultType;
    bool FSearchForGroupsOnly = false;
    QHash<int, TSlideToggle*> FToggles;
    QHash<int, TSlideToggle*> FStatusToggles;
    QHash<int, TSlideToggle*> FTypeToggles;
    QHash<int, QLineEdit*> FEdits;
    QWidget* FStatusPanel = nullptr;
    QPushButton* FStatusDefault = nullptr;
    QPushButton* FKeyCard = nullptr;
    QComboBox* FCountry = nullptr;
    QWidget* FSerialBox = nullptr;
    QButtonGroup* FSearchFor = nullptr;
    TSearchCriteriaCardRead FCardRead;
};

} // namespace vendrix
