#include "folio/controller/VendrixUtilityMX.h"

#include "cashbox/cards/CreditCardMX.h"
#include "core/Log.h"
#include "data/sets/BasicClient.h"
#include "data/Nexus.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QSet>
#include <utility>

namespace vendrix {

namespace {

const QString kClassName = QStringLiteral("TVendrixUtilityMX");

} // namespace

TVendrixUtilityMX::TVendrixUtilityMX(QObject* AOwner)
    : TComponent(kClassName), FOwner(AOwner), FFolioComp(std::make_unique<TFolioFX>())
{
}

TVendrixUtilityMX::~TVendrixUtilityMX() = default;

TVendrixUtilityMX& TVendrixUtilityMX::Shared()
{
    const QString name = kClassName + QStringLiteral("_Shared");
    return GetNexus().FindOrCreate<TVendrixUtilityMX>(name, [] { return std::make_unique<TVendrixUtilityMX>(); });
}

bool TVendrixUtilityMX::CloseFolios(TDbState* AState, int ACustomerNumber)
{
    if (!FFolioComp)
        return false;
    TFolioFX& folios = *FFolioComp;
    // Whatever happens, the query lets go of the caller's state and of its
    // unwritten changes, so the next close starts clean.
    struct TRelease {
        TFolioFX& Folios;
        ~TRelease()
        {
            if (Folios.HasClient()) {
                Folios.Client().CancelUpdates();
                Folios.Client().Close();
            }
            Folios.Close();
            Folios.SetState(nullptr);
        }
    };
    folios.Close();
    folios.SetState(AState);
    TRelease release{folios};
    TBasicClient& rows = folios.Client();
    rows.Open();
    // Criteria that name no folio close nothing; that is no close done.
    if (rows.IsEmpty()) {
        Log().Add(letWarning, kClassName + QStringLiteral(".CloseFolios"), QStringLiteral("No folio to close"));
        return false;
    }
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.SetFieldByName(TFoliosDef::OpenFolio(), false);
        rows.Post();
    }
    return CardCleanup(ACustomerNumber) && rows.ExtApplyUpdates();
}

bool TVendrixUtilityMX::CardCleanup(int ACustomerNumber)
{
    if (THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0) && ACustomerNumber < 0)
        return true;
    if (!TCreditCardMX::SystemExists(ACustomerNumber) || !TCreditCardMX::Active(ACustomerNumber))
        return true;
    TLoginSMX* login = GetLoginSMX();
    const int loginHotel = login->HotelCustomerNumber();
    const int user = login->UserIDNumber();
    TBasicClient& rows = FFolioComp->Client();
    QSet<std::pair<int, int>> seen;
    // Every key must pass: a cancel refused for one guest keeps all the folios
    // open, and the walk stops there so no further authorisation is let go for a
    // close that will not be written.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int reference = rows.FieldByName(TFoliosDef::ReferenceNumber()).toInt();
        const std::pair<int, int> key = reference > 0
                                            ? std::pair{reference, rows.FieldByName(TFoliosDef::GuestNumber()).toInt()}
                                            : std::pair{rows.FieldByName(TFoliosDef::FolioNumber()).toInt(), -1};
        if (seen.contains(key))
            continue;
        seen.insert(key);
        bool passed = false;
        if (key.first < 1 || TCreditCardMX::ChargedOnlyTransactionCount(key.first, key.second) > 0)
            passed = false;
        else if (ACustomerNumber == -1 || rows.FieldByName(TFoliosDef::HotelCustomerNumber()).toInt() == loginHotel)
            passed = TCreditCardMX::CancelUnusedCreditCards(key.first, key.second, ACustomerNumber, user);
        if (!passed) {
            Log().Add(letWarning, kClassName + QStringLiteral(".CloseFolios"), QStringLiteral("Card clean-up refused"),
                      QStringLiteral("Key1;Key2;CustomerNumber"), TConstArray{key.first, key.second, ACustomerNumber},
                      ppsBasic);
            return false;
        }
    }
    return true;
}

} // namespace vendrix
