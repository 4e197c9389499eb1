/*
 * Replaces old built-in defaults still stored in a database with the present ones. Apply walks the
 * list from Corrections, takes each setting's key and present default from TSettingsTable and
 * hands the old and new text to THotelSetupFX, adding up the counts it returns.
 */
#include "settings/SettingDefaultsCorrection.h"

#include "settings/HotelSetupFX.h"

namespace vendrix {

const QList<TSettingDefaultsCorrection::TCorrection>& TSettingDefaultsCorrection::Corrections()
{
    // Holds the old text alone; the new one comes from the settings table at run time, so a later
    // change of a default there also changes what Apply writes.
    static const QList<TCorrection> corrections = {
        {hsNTreeHTTPAddress, QStringLiteral("0")},
        {hsOdenseCPRNrUserId, QStringLiteral("0")},
        {hsInterface_ShortMessageServices_ID, QStringLiteral("0")},
        {hsInterface_ShortMessageServices_PartnerId, QStringLiteral("0")},
        {hsInterface_ShortMessageServices_GateId, QStringLiteral("0")},
        {hsInterface_ShortMessageServices_CallbackId, QStringLiteral("0")},
        {hsOnlinePaymentAccessCodeDemo, QStringLiteral("0")},
        {hsMAPIFormat, QString()},
        {hsEmailExchangeWSOAuth2GrantTypeNonGUI, QString()},
        {hsRiROccHotelManagerOccAdded, QString()},
        {hsRiROccHotelManagerOccSubtracted, QString()},
        {hsRiROccHotelManagerOccNotUsed, QString()},
        {hsRiROccOccupancyOccSubtracted, QString()},
        {hsRiROccOccupancyOccNotUsed, QString()},
    };
    return corrections;
}

int TSettingDefaultsCorrection::Apply(TDbState& AState, const TSchemaProgress& AProgress)
{
    int rewritten = 0;
    for (const TCorrection& correction : Corrections()) {
        const TSettingRecord& record = TSettingsTable::Record(correction.Setting);
        rewritten += THotelSetupFX::ReplaceStoredValue(&AState, record.SearchKey, correction.OldDefault, record.Default);
    }
    // AProgress may be left empty.
    if (AProgress)
        AProgress(QStringLiteral("Corrected %1 stored setting values").arg(rewritten));
    return rewritten;
}

} // namespace vendrix
