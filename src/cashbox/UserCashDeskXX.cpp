#include "cashbox/UserCashDeskXX.h"

#include "data/sets/DataSet.h"

#include <QCoreApplication>

namespace vendrix {

namespace {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
} // namespace

TUserCashDeskXX::TUserCashDeskXX(TDataSet* AList) : FList(AList) {}

int TUserCashDeskXX::RowCount() const
{
    return FList && FList->Active() ? FList->RecordCount() : 0;
}

QStringList TUserCashDeskXX::HiddenFields() const
{
    const bool staffLinks = FList && FList->FieldExists(QStringLiteral("FK_Personel"));
    return staffLinks ? QStringList{QStringLiteral("FK_CashBox"), QStringLiteral("FK_Personel"), QStringLiteral("PK_CashBox")}
                      : QStringList{QStringLiteral("FkCashBox"), QStringLiteral("FkTerminal"), QStringLiteral("PK_CashBox")};
}

QString TUserCashDeskXX::StatusText() const
{
    const int rows = RowCount();
    if (rows == 1)
        return {};
    if (rows > 1)
        return QCoreApplication::translate("TFormUserCashDesk",
                                           "Several CashDesks found (Register by click in amount column). ")
               + StatusHint();
    return QCoreApplication::translate("TFormUserCashDesk", "No User related Fiscal printer CashDesk found. ")
           + StatusHint();
}

QString TUserCashDeskXX::StatusHint() const
{
    const int rows = RowCount();
    if (rows == 1)
        return {};
    if (rows > 1)
        return QCoreApplication::translate("TFormUserCashDesk", "Choose one by mouseclick or arrow keys and enter.");
    return QCoreApplication::translate("TFormUserCashDesk", "Setup of CashDesk relation in Staff needed.");
}

void TUserCashDeskXX::GoUpdateAmount()
{
    FPettyCashMode = true;
    if (RowCount() == 1)
        FillPad(0);
}

int TUserCashDeskXX::GetChoosenCashDeskId(int ASelectedRow) const
{
    if (ASelectedRow < 0 || ASelectedRow >= RowCount())
        return 0;
    FList->SetRecNo(ASelectedRow);
    return FList->FieldByName(QStringLiteral("PK_CashBox")).toInt();
}

void TUserCashDeskXX::FillPad(int ARow)
{
    TCurrency amount;
    if (ARow >= 0 && ARow < RowCount()) {
        FList->SetRecNo(ARow);
        amount = TCurrency::VarToCurrencyDef(FList->FieldByName(QStringLiteral("Amount")), TCurrency());
    }
    FPadText = TextOfAmount(amount);
    FDisplay = AmountOfText(FPadText);
    FPadVisible = true;
    // The drawer opens once, as the petty cash entry starts.
    if (auto open = std::exchange(OnOpenDrawer, nullptr))
        open();
    FTypedStart = static_cast<int>(FPadText.size());
}

bool TUserCashDeskXX::Editable(const QString& AFieldName)
{
    return AFieldName.compare(QLatin1String("Amount"), Qt::CaseInsensitive) == 0;
}

TCashDeskEnd TUserCashDeskXX::GridMouseDown(int ARow, bool AOnAmount)
{
    if (RowCount() == 0)
        return cdeClose;
    if (ARow < 0)
        return cdeNone;
    if (AOnAmount || FPettyCashMode) {
        FillPad(ARow);
        return cdeNone;
    }
    return cdeOk;
}

TCashDeskEnd TUserCashDeskXX::GridKeyDown(int AKey, int ARow)
{
    if (AKey == kEscape)
        return cdeClose;
    if (AKey != kEnter)
        return cdeNone;
    if (RowCount() == 0)
        return cdeCancel;
    if (FPettyCashMode) {
        FillPad(ARow);
        return cdeNone;
    }
    return cdeOk;
}

TCashDeskEnd TUserCashDeskXX::PadKeyDown(int AKey, QString& APadText)
{
    if (!FPadVisible)
        return cdeNone;
    // The first key replaces the stored amount: only what was typed after it stays.
    if (FTypedStart > 0 && (AKey != kEnter || AmountOfText(APadText) != FDisplay)) {
        APadText = APadText.mid(FTypedStart);
        FTypedStart = 0;
    }
    FPadText = APadText;
    FDisplay = AmountOfText(APadText);
    if (AKey == kEscape)
        return cdeClose;
    if (AKey == kEnter)
        return RowCount() > 0 || !FList ? cdeOk : cdeCancel;
    return cdeNone;
}

TCurrency TUserCashDeskXX::AmountOfText(const QString& AText)
{
    QString text = AText.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return TCurrency::FromString(text).value_or(TCurrency());
}

QString TUserCashDeskXX::TextOfAmount(const TCurrency& AAmount)
{
    QString text = QString::number(AAmount.ToDouble(), 'f', 4);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace vendrix
