#pragma once
// The reservation model's view of one person's arrangement lines (the head,
// guest 0, sees every line of the reservation): the rows of
// TArrangementLineFX::SelectForReservation loaded into a client dataset, walked,
// edited and applied through the dataset protocol of the model, with the current
// line's columns as properties, and the bulk operations that run in the
// database beside the rows.
//
// While closed nothing moves or changes; a property write that cannot reach a
// row is kept in a field of its own and read back from it (the load filter Date
// among them), as kept in the source beside each property. Opening twice loads
// once; the state, the person and the day take effect at the next opening.
// Writes reach a row only while it is being edited or inserted. Priority takes 1
// to 3, any other value clears it; DepartureTime 0 (an invalid time) clears it.
//
// The currency step converts an extra's Price (no packet item) and leaves packet
// lines and TotalPrice alone. ClearManualLines deletes the reservation's lines
// without room link outside the stay with all four kinds of links. CopyExtras
// copies to each listed person but the source, true when it copied to one.

#include "conference/arrangements/ArrangementLineFX.h"
#include "core/Currency.h"
#include "reservations/model/BaseReservation.h"

#include <QDate>
#include <QList>
#include <QTime>
#include <memory>

namespace vendrix {

class TBasicClient;

class TArrangementLines : public TBaseReservation {
public:
    explicit TArrangementLines(TDbState* AState = nullptr);
    ~TArrangementLines() override;
    TArrangementLines(const TArrangementLines&) = delete;
    TArrangementLines& operator=(const TArrangementLines&) = delete;

    // ------------------------------------------------------------ the dataset protocol
    TDbState* XState() const override;
    // Only while closed.
    void SetXState(TDbState* AValue) override;
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    bool Active() const override;
    void SetActive(bool AValue) override;
    int Count() const override;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    void Insert() override;
    void Edit() override;
    void Browse() override {}
    void Post() override;
    void Cancel() override;
    void Delete() override;
    void ApplyUpdates() override;
    void CommitUpdates() override {}
    void CancelUpdates() override;
    bool UpdatesPending() const;
    QByteArray GetBookmark() override;
    void GotoBookmark(const QByteArray& ASavePlace) override;
    void FreeBookmark(const QByteArray&) override {}
    void UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                            const TCurrency& ANewCurrencyRate) override;
    bool Find(int ALineNumber);
    // While open, the last identity an insert made on the lines' state; 0 else.
    int GetLastIdentity() const;
    // False below 1 and while closed.
    bool GotoScreenLine(int ALine);
    int GetPax() const { return 1; }

    // ------------------------------------------------------------ whose lines
    int ReferenceNumber = 0;
    int GuestNumber = 0;

    // ------------------------------------------------------------ the current line
    int LineNumber() const;
    void SetLineNumber(int AValue);
    QDate Date() const;
    void SetDate(const QDate& AValue);
    QTime Time() const;
    void SetTime(const QTime& AValue);
    QTime DepartureTime() const;
    void SetDepartureTime(const QTime& AValue);
    int PacketItemNumber() const;
    void SetPacketItemNumber(int AValue);
    int WareNumber() const;
    void SetWareNumber(int AValue);
    int HallNumber() const;
    void SetHallNumber(int AValue);
    TCurrency Price() const;
    void SetPrice(const TCurrency& AValue);
    TCurrency TotalPrice() const;
    void SetTotalPrice(const TCurrency& AValue);
    int Pieces() const;
    void SetPieces(int AValue);
    QString PacketContents() const;
    void SetPacketContents(const QString& AValue);
    QString Place() const;
    void SetPlace(const QString& AValue);
    QString Note() const;
    void SetNote(const QString& AValue);
    int SpecPieces() const;
    void SetSpecPieces(int AValue) { FSpecPieces = AValue; }
    int Priority() const;
    void SetPriority(int AValue);
    bool IsPiecesUserModified() const;
    void SetIsPiecesUserModified(bool AValue);
    bool IsUserModified() const;
    void SetIsUserModified(bool AValue);
    bool WareHasRule() const;
    void SetWareHasRule(bool AValue);
    int PiecesModifiedDiff() const;
    void SetPiecesModifiedDiff(int AValue);
    int FK_PacketChargeDepartment() const;
    void SetFK_PacketChargeDepartment(int AValue);
    int FK_ExDepartment() const;
    void SetFK_ExDepartment(int AValue);
    int FK_HallNumber() const;
    void SetFK_HallNumber(int AValue);
    int FK_HallLineNumber() const;
    void SetFK_HallLineNumber(int AValue);
    QString ExDepartment() const;
    QString PacketChargeDepartment() const;
    QString Packet() const;
    QString WareGroupName() const;
    QString PLUNumber() const;
    int WareGroupNumber() const;
    int WareSortNumber() const;
    int GroupSortNumber() const;
    bool Required() const;

    // ------------------------------------------------------------ in the database
    bool ClearManualLines(const QDate& AMainResArrival, const QDate& AMainResDeparture, int AReferenceNumber);
    void CopyArrangementDay(int AReferencenumber, const QDate& ASourcedate, const QDate& ADestDate,
                            bool AKeepExistingData);
    void CopyArrangementDayNotes(int AReferencenumber, const QDate& ASourcedate, const QDate& ADestDate);
    void CopyArrangementLineNotes(int ASourceArrLine, int ADestArrLine);
    static bool CopyExtras(TDbState* AXState, int AReferenceNumber, int AFromGuestNumber,
                           const QList<int>& AToGuestNumbers);

private:
    TBasicClient& Rows() const;
    bool Open_() const;
    bool Editing() const;
    QVariant Column(const char* AName) const;
    // Writes the column while editing; true when it did.
    bool Write(const char* AName, const QVariant& AValue);

    std::unique_ptr<TArrangementLineFX> QryLinesTable;
    bool FShowPacketArrangementOnSubres = false;
    int FArrangementLineNumber = 0;
    QDate FDate;
    int FPacketItemNumber = 0;
    int FWareNumber = 0;
    QTime FTime;
    TCurrency FPrice;
    TCurrency FTotalPrice;
    int FPieces = 0;
    QString FPacketContents;
    QString FPlace;
    int FHallNumber = 0;
    QString FNote;
    int FSpecPieces = 0;
};

} // namespace vendrix
