#pragma once
// " Decorate Selected Transactions...": the number pad that decides how much of the
// selected folio lines an action takes. Move takes them whole, Reduction takes a
// number of pieces or an amount, Split divides the folio into a number of bills.
// The folio controller asks it through SelectionNumberPad: Init prepares the pages
// (false: nothing to ask, the lines go whole), OK writes the choice back through
// Decorate, and any other close leaves the selection's Result false.

#include "core/Currency.h"
#include "dialogs/DlgKeyGen.h"

class QLabel;
class QTabWidget;

namespace vendrix {

class TKeyGenProperty;
class TRCADigital;
class TSelectedProperties;

class TTransactionDecoratorCalcForm : public TDlgKeyGen {
    Q_OBJECT
public:
    explicit TTransactionDecoratorCalcForm(QWidget* AOwner = nullptr);

    enum TDecoratePage { dpMove, dpReduction, dpSplit };

    // A selection may be reduced when its price is not negative and it holds one
    // line, or several lines of equal pieces.
    static bool ReductionPossible(const TSelectedProperties& ASelection);
    // The controller's number-pad step. A selection without items, or a deletion
    // that cannot be reduced, takes its lines whole without a dialog. AShow runs the
    // prepared dialog and answers its modal result (by default ShowModal).
    static void SelectionNumberPad(TSelectedProperties& ASelection, QWidget* AOwner,
                                   const std::function<int(TTransactionDecoratorCalcForm&)>& AShow = {});

    // Prepares pages and fields; false when only a whole move is possible.
    bool Init(TSelectedProperties* ASelection);
    // Writes the choice of the active page into the selection; Result := true.
    void Decorate(TSelectedProperties* ATransactionInfo);

    int Pieces() const;
    int Count() const;
    int Total() const;
    // rdAmount rounded to two decimals, half away from zero.
    TCurrency Amount() const;

    TDecoratePage ActivePage() const;
    void SetActivePage(TDecoratePage APage);
    bool PageEnabled(TDecoratePage APage) const { return FPageEnabled[APage]; }

    void SetActiveCtrl(QWidget* AValue) override;
    void UpdateActiveCtrl(QObject* ASender) override { BufferChanged(ASender); }
    void BufferChanged(QObject* ASender);
    void Navigate(TNavigateDirection ADirection) override;
    void HandleKey(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift) override
    {
        KeyDown(ASender, AKey, AShift);
    }
    void KeyDown(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift);
    void PanelClick(QWidget* AField);
    void FormShow();

    QTabWidget* pcDecorateKind() const { return FPages; }
    TRCADigital* rdPieces() const { return FFields[0]; }
    TRCADigital* rdAmount() const { return FFields[1]; }
    TRCADigital* rdCount() const { return FFields[2]; }
    TRCADigital* rdTotal() const { return FFields[3]; }
    QLabel* Marker(const TRCADigital* AField) const;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void pcDecorateKindChanging();
    void pcDecorateKindChange();
    void CountAndTotal(TKeyGenProperty* ASender);
    TKeyGenProperty* Bind(TRCADigital* AField, double ALow, double AHigh, double AValue);
    int FieldIndex(const QWidget* AField) const;
    TSelectedProperties* FSelectedPropertiesInitial = nullptr;
    TDecoratePage FPrevActivePage = dpMove;
    bool FPageEnabled[3] = {true, true, true};
    // The closed range each bound field keeps: the pad's bounds treat 0 as "no
    // bound", which alone would let a sign change through.
    double FLow[4] = {0, 0, 0, 0};
    double FHigh[4] = {0, 0, 0, 0};
    bool FBounce = false;
    bool FShown = false;
    QTabWidget* FPages;
    TRCADigital* FFields[4];
    QLabel* FCaptions[4];
    QLabel* FMarkers[4];
};

} // namespace vendrix
