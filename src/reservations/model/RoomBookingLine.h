#pragma once
// The room booking lines of one reservation in memory, with their links to the
// reservation's persons. The link set (ReservationRoomLineXTab) leads: moving,
// counting and the current guest are the links'; the line set follows the
// current link. Loaded by reference number, the line set holds one copy of a
// line per linked person, so a line shared by two persons is there twice.
//
// Reads of a closed set give fixed defaults; writes are taken only while the
// line (or link) set is in edit or insert state, and 0 in an optional number
// column is written as NULL. Nothing is written to the database before
// ApplyUpdates, which runs in the caller's unit of work and never commits it.
//
// A head line (reached through a link of guest 0) is priced again after a post
// when its stay, guests or price changed since this set last priced it; the mark
// belongs to this set alone, so a change left unposted in one reservation never
// re-prices another's. One thread uses an object.

#include "reservations/model/BaseReservation.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"

#include <memory>

namespace vendrix {

class TBaseProductsFX;
class TBasicClient;
class TRoomFX;
class TRoomTypeFX;
class TqxObserver;
struct TGenerateArrangementParams;

class TRoomBookingLine : public TBaseReservationPerson {
public:
    explicit TRoomBookingLine(TDbState* AState = nullptr);
    ~TRoomBookingLine() override;
    TRoomBookingLine(const TRoomBookingLine&) = delete;
    TRoomBookingLine& operator=(const TRoomBookingLine&) = delete;

    static QString ClassName() { return QStringLiteral("TRoomBookingLine"); }

    // ------------------------------------------------------------ the dataset protocol
    TDbState* XState() const override;
    // Ignored while the object is open.
    void SetXState(TDbState* AValue) override;
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    // Open only when both sets are. Opening loads the lines and links of the
    // search reference number (of the search guest, -1 all), else of the search
    // line number, else of the open room lookup's room; without any of them the
    // object stays closed.
    bool Active() const override;
    void SetActive(bool AValue) override;
    // Closes the sets and has them loaded again as opening does on their next use
    // (a move, a read, a write, either query); meanwhile the object counts as open
    // with nothing pending. For an owner that reads its rows back after a write
    // and need not pay for lines nobody looks at again.
    void OpenOnNextUse();
    int Count() const override { return RecordCount(); }
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    // A new line of the search reference with a head link, numbered from the
    // series and placed after the last line; left in insert state.
    void Insert() override;
    void Edit() override;
    void Browse() override {}
    void Post() override;
    void Cancel() override;
    // Deletes the current link's line and the line's first link; the lines after
    // a deleted head line move up one place.
    void Delete() override;
    // Drops rows that never got a line number, then writes lines before links
    // (amInsert) or links before lines (amDelete).
    void ApplyUpdates() override;
    void CommitUpdates() override {}
    void CancelUpdates() override;
    bool UpdatesPending() const;

    QByteArray GetBookmark() override;
    void GotoBookmark(const QByteArray& ASavePlace) override;
    void FreeBookmark(const QByteArray&) override {}

    // ------------------------------------------------------------ moving
    int RecordCount() const;
    int LineRecordCount() const;
    int LineCount() const { return LineRecordCount(); }
    bool LineBOF() const;
    bool LineEOF() const;
    void LineFirst();
    void LinePrior();
    void LineNext();
    void LineLast();
    // The first link of the guest; true when found (the line set then stands on its line).
    bool GotoGuest(int AGuestNumber);
    // The first link of the line number ALine; false below 1 or while closed.
    bool GotoScreenLine(int ALine);
    // The line in the line set alone, for a line whose links are gone.
    bool GotoScreenLineWhereXTabDeleted(int ALine);
    bool LookUpByReferenceNumber(int AReferenceNumber);
    // A posted link of the person to the line. A link that fails is taken back,
    // logged and answers false.
    bool CreateNewLink(int AReferenceNumber, int AGuestNumber, int ALineNumber);
    bool DropLink(int AReferenceNumber, int AGuestNumber, int ALineNumber);
    TDataSetState DSState() const;

    // ------------------------------------------------------------ search
    int SearchReferenceNumber() const { return FSearchReferenceNumber; }
    int SearchLineNumber() const { return FSearchLineNumber; }
    // Taken only while the line set is closed.
    void SetSearchReferenceNumber(int AValue);
    void SetSearchLineNumber(int AValue);
    int SearchGuestNumber() const { return FSearchGuestNumber; }
    void SetSearchGuestNumber(int AValue)
    {
        // Lines left for their next use load by the guest they were left with.
        OpenIfDeferred();
        FSearchGuestNumber = AValue;
    }

    // ------------------------------------------------------------ the line's fields
    int ReferenceNumber() const;
    // Every link of another reference takes the value.
    void SetReferenceNumber(int AValue);
    int GuestNumber() const;
    void SetGuestNumber(int AValue);
    int LineNumber() const;
    int ScreenLine() const;
    void SetScreenLine(int AValue);
    int BookedTypeNumber() const;
    void SetBookedTypeNumber(int AValue);
    int NumberOfRooms() const;
    void SetNumberOfRooms(int AValue);
    int InitialNumberOfRooms() const;
    void SetInitialNumberOfRooms(int AValue);
    int RoomNumber() const;
    void SetRoomNumber(int AValue);
    QString AllocatedType() const { return {}; }
    TReservationStatus StatusRL() const;
    void SetStatusRL(TReservationStatus AValue);
    void SetNameListSetting(TNameListSetting AValue);
    bool NameListCreateFlag() const;
    // Written whenever the line set is open; the caller puts the line in edit state.
    void SetNameListCreateFlag(bool AValue);
    bool AllocationLocked() const;
    void SetAllocationLocked(bool AValue);
    bool IsChangedManually() const;
    void SetIsChangedManually(bool AValue);
    QString KeyPinCode() const;
    void SetKeyPinCode(const QString& AValue);
    int OldRoomumber = 0;

    bool AutoPlusProduct() const override;
    void SetAutoPlusProduct(bool AValue) override;
    int ProductNumber() const override;
    void SetProductNumber(int AValue) override;
    int PeriodProductNumber(int APeriod) const override;
    void SetPeriodProductNumber(int APeriod, int AValue) override;
    int Day(int APeriod) const override;
    void SetDay(int APeriod, int AValue) override;
    TCurrency FirstPrice(int APeriod) const override;
    void SetFirstPrice(int APeriod, const TCurrency& AValue) override;
    TCurrency PeriodTotalPrice(int APeriod) const override;
    void SetPeriodTotalPrice(int APeriod, const TCurrency& AValue) override;
    bool PeriodPriceOverwritten(int APeriod) const override;
    void SetPeriodPriceOverwritten(int APeriod, bool AValue) override;
    int SplitBillNumber(int APeriod) const override;
    void SetSplitBillNumber(int APeriod, int AValue) override;
    TCurrency Price() const override;
    void SetPrice(const TCurrency& AValue) override;
    TCurrency TotalPrice() const override;
    void SetTotalPrice(const TCurrency& AValue) override;
    QDate ArrivalDate() const override;
    void SetArrivalDate(const QDate& AValue) override;
    QTime ArrivalTime() const override;
    void SetArrivalTime(const QTime& AValue) override;
    QDate DepartureDate() const override;
    void SetDepartureDate(const QDate& AValue) override;
    QTime DepartureTime() const override;
    void SetDepartureTime(const QTime& AValue) override;
    int Adults() const override;
    void SetAdults(int AValue) override;
    int Children1() const override;
    void SetChildren1(int AValue) override;
    int Children2() const override;
    void SetChildren2(int AValue) override;
    int ReservationGroup() const override;
    void SetReservationGroup(int AValue) override;
    TReservationState SendState() const override;
    void SetSendState(TReservationState AValue) override;
    int PricingRoomTypeNumber() const override { return BookedTypeNumber(); }
    TNameListSetting NameListSetting() override;
    // The reservation's hotel while the links are open, else the stored one.
    int HotelNumber() const override;
    // Ignored while the line set is open.
    void SetHotelNumber(int AValue) override;
    TRowSet* RowDataSet() override;

    // ------------------------------------------------------------ lookups, made on first use
    // Each follows the current line when read; closed when the line has none.
    TRoomTypeFX* BookedType();
    void SetBookedType(TRoomTypeFX* AValue);
    TRoomFX* Room();
    void SetRoom(TRoomFX* AValue);
    TBaseProductsFX* Product();
    void SetProduct(TBaseProductsFX* AValue);

    // ------------------------------------------------------------ other reads
    // The hotel of the room, else of the booked room type; -1 without either.
    int GetRealHotelNumber();
    QString GetRoomNumbersAsCSV();
    void GenerateArrangement(TGenerateArrangementParams& AArrParams);

    // ------------------------------------------------------------ prices
    // The current line priced with its present values; the line stays as it is.
    // ARoomTypeNumber -1 prices the booked room type.
    void CalculatePrices(TCurrency& ADayPrice, TCurrency& ATotalPrice, int ARoomTypeNumber);
    // Every line (each copy of a shared line) gets the product; nothing below 1.
    void ReplaceAllProducts(int ANewProduct, const TCurrency& ARateCap, const TCurrency& AFlatDiscount);
    // Each line's prices converted once, however many persons share it (the
    // base's walk over the links would convert a shared line once per person).
    bool UpdatePricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate, const TCurrency& ANewCurrencyRate);
    // A value the line's price depends on changed since this set last priced it.
    bool RoomLineStayChanged() const { return FRoomLineStayChanged; }
    void SetRoomLineStayChanged(bool AValue) { FRoomLineStayChanged = AValue; }

    TReservationRoomLineXTabFX& qLineCrossTable()
    {
        OpenIfDeferred();
        return *FLinkSet;
    }
    TReservationRoomLineFX& qLineTable()
    {
        OpenIfDeferred();
        return *FLineSet;
    }

protected:
    void CancelRoomLineRecalculation() override { FRoomLineStayChanged = false; }

private:
    // Loads the sets when OpenOnNextUse left them for their next use.
    void OpenIfDeferred() const;
    TBasicClient& Lines() const;
    TBasicClient& Links() const;
    bool LinesOpen() const;
    bool LinksOpen() const;
    bool LineEditing() const;
    bool LinkEditing() const;
    bool HasLine() const;
    bool HasLink() const;
    // Puts the line set on the current link's line.
    void FollowLink();
    QVariant LineValue(const QString& AField) const;
    int LineInt(const QString& AField, int AClosed = 0) const;
    bool LineFlag(const QString& AField) const;
    TCurrency LineMoney(const QString& AField) const;
    void SetLineValue(const QString& AField, const QVariant& AValue);
    void SetLineNullFor0(const QString& AField, int AValue);
    void SetLineMoneyNullFor0(const QString& AField, const TCurrency& AValue);
    // A written value the price depends on raises the change mark when it differs.
    void SetLinePriceInput(const QString& AField, const QVariant& AValue);
    void Renumber(int AFromScreenLine);
    void DeleteRowsWithoutLineNumber(TBasicClient& ARows);
    void RecalculateAfterPost();

    std::unique_ptr<TReservationRoomLineXTabFX> FLinkSet;
    std::unique_ptr<TReservationRoomLineFX> FLineSet;
    std::unique_ptr<TqxObserver> FLinkObserver;
    std::unique_ptr<TqxObserver> FLineObserver;
    std::unique_ptr<TRoomTypeFX> FBookedType;
    std::unique_ptr<TRoomFX> FRoom;
    std::unique_ptr<TBaseProductsFX> FProduct;
    bool DoSyncBookedType = false;
    bool DoSyncProduct = false;
    bool DoSyncRoom = false;
    int FSearchLineNumber = 0;
    int FSearchReferenceNumber = 0;
    int FSearchGuestNumber = -1;
    bool FRoomLineStayChanged = false;
    mutable bool FOpenDeferred = false;
};

} // namespace vendrix
