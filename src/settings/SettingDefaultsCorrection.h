#pragma once
// Settings whose built-in default once did not fit the setting's kind (a text
// setting that read "0", an integer setting that read ""). A database that
// stored the old default gets the corrected one; values changed by a person are
// kept.

#include "schema/DatabaseSchema.h"
#include "settings/SettingsTable.h"

#include <QList>

namespace vendrix {

class TSettingDefaultsCorrection {
public:
    struct TCorrection {
        TSetting Setting;
        QString OldDefault;
    };
    static const QList<TCorrection>& Corrections();
    // Rewrites the stored values that hold an old default on AState (inside the
    // caller's unit of work); returns the number of values rewritten.
    static int Apply(TDbState& AState, const TSchemaProgress& AProgress = {});
};

} // namespace vendrix
