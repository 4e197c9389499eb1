#pragma once
// The button bars of the till's main window: one enumeration per bar (ordinals as
// stored), its set and the captions the options dialog shows, and the reading of a
// stored bar text back into a set. The enumerations live in TVendrix so that their
// names stay apart from the main window's own bar widgets.

#include "core/EnumSet.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace vendrix {

class TVendrix {
    Q_DECLARE_TR_FUNCTIONS(vendrix::TVendrix)

public:
    enum TTopBar {
        btbSales,
        btbInvoices,
        btbInvoice,
        btbRooms,
        btbRes,
        btbTables,
        btbTabRm,
        btbBowling,
        btbKitchen,
        btbExchange,
        btbPrecharge,
        btbTodo,
        btbBill,
        btbCheckout
    };
    enum TActionFolioBar { afbCustomer, afbOpenRes, afbEarlyPayout, afbZoom, afbNewFolio, afbFolioSplit };
    enum TActionTransactionBar {
        atbMarkWares,
        atbMarkAll,
        atbChargeHeat,
        atbChargeProduct,
        atbChargePower,
        atbCancelCards,
        atbEnviromentFee,
        atbDiscount,
        atbServicecharge,
        atbDeleteTrans,
        atbMultiply,
        atbMove,
        atbCreditCityTax
    };
    enum TActionReceiptBar {
        arbNote,
        arbInvoiceSpec,
        arbReprint,
        arbBillCopy,
        arbStatement,
        arbPrebill,
        arbCancel,
        arbAddImage
    };
    enum TRightReportBar {
        brbSettlement,
        brbTurnover,
        brbBillNo,
        brbTransactions,
        brbDebtor,
        brbBonusPoints,
        brbXZReport
    };
    enum TRightOtherBar { bobChangeProject, bobKeyboard, bobEnter, bobCashbox };
    enum TRightSystemBar { bsbRefresh, bsbPrint, bsbPreview, bsbExcel, bsbFile, bsbEmail, bsbClose };

    using TTopBarSet = TEnumSet<TTopBar>;
    using TActionFolioBarSet = TEnumSet<TActionFolioBar>;
    using TActionTransactionBarSet = TEnumSet<TActionTransactionBar>;
    using TActionReceiptBarSet = TEnumSet<TActionReceiptBar>;
    using TRightReportBarSet = TEnumSet<TRightReportBar>;
    using TRightOtherBarSet = TEnumSet<TRightOtherBar>;
    using TRightSystemBarSet = TEnumSet<TRightSystemBar>;

    // The number of members of each bar.
    static constexpr int TopBarCount = btbCheckout + 1;
    static constexpr int ActionFolioBarCount = afbFolioSplit + 1;
    static constexpr int ActionTransactionBarCount = atbCreditCityTax + 1;
    static constexpr int ActionReceiptBarCount = arbAddImage + 1;
    static constexpr int RightReportBarCount = brbXZReport + 1;
    static constexpr int RightOtherBarCount = bobCashbox + 1;
    static constexpr int RightSystemBarCount = bsbClose + 1;

    // A stored bar text: ordinals separated by "," or blanks (double quotes group
    // an item); every ordinal of the bar is taken, anything else is skipped.
    static TTopBarSet CSV2TopBarSet(const QString& ACsv) { return Read<TTopBar>(ACsv, TopBarCount); }
    static TActionFolioBarSet CSV2ActionFolioBarSet(const QString& ACsv)
    {
        return Read<TActionFolioBar>(ACsv, ActionFolioBarCount);
    }
    static TActionTransactionBarSet CSV2ActionTransactionBarSet(const QString& ACsv)
    {
        return Read<TActionTransactionBar>(ACsv, ActionTransactionBarCount);
    }
    static TActionReceiptBarSet CSV2ActionReceiptBarSet(const QString& ACsv)
    {
        return Read<TActionReceiptBar>(ACsv, ActionReceiptBarCount);
    }
    static TRightReportBarSet CSV2RightReportBarSet(const QString& ACsv)
    {
        return Read<TRightReportBar>(ACsv, RightReportBarCount);
    }
    static TRightOtherBarSet CSV2RightOtherBarSet(const QString& ACsv)
    {
        return Read<TRightOtherBar>(ACsv, RightOtherBarCount);
    }
    static TRightSystemBarSet CSV2RightSystemBarSet(const QString& ACsv)
    {
        return Read<TRightSystemBar>(ACsv, RightSystemBarCount);
    }

    // A set as stored: its ordinals ascending, joined by ",".
    template <typename Enum>
    static QString SetToCSV(TEnumSet<Enum> ASet, int ACount)
    {
        return EnumSetToCSV(ASet, Enum(0), Enum(ACount - 1));
    }
    template <typename Enum>
    static TEnumSet<Enum> Full(int ACount)
    {
        TEnumSet<Enum> set;
        for (int i = 0; i < ACount; ++i)
            set.Include(Enum(i));
        return set;
    }

    // The captions of each bar's members, in member order, translated.
    static QStringList TopBarCaptions();
    static QStringList ActionFolioBarCaptions();
    static QStringList ActionTransactionBarCaptions();
    static QStringList ActionReceiptBarCaptions();
    static QStringList RightReportBarCaptions();
    static QStringList RightOtherBarCaptions();
    static QStringList RightSystemBarCaptions();

private:
    // The items of a comma text: separated by "," or blanks, quotes group.
    static QStringList CommaTextItems(const QString& AText);
    template <typename Enum>
    static TEnumSet<Enum> Read(const QString& ACsv, int ACount)
    {
        TEnumSet<Enum> set;
        for (const QString& item : CommaTextItems(ACsv)) {
            bool ok = false;
            const int value = item.toInt(&ok);
            if (ok && value >= 0 && value < ACount)
                set.Include(Enum(value));
        }
        return set;
    }
};

} // namespace vendrix
