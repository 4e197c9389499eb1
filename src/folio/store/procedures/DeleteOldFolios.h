#pragma once

namespace vendrix {

// The procedure DeleteOldFolios(DeletedFrom): removes the folios that are closed
// and were left without anything: no transaction line (not even a moved or
// deleted one, whose history stays with its folio), no split folio, no table and
// no card link. DeletedFrom names the module asking (TProgramPart). Outputs:
// Deleted and TotalRowsAffected (the folio rows removed) and TimeSpent (the
// milliseconds the deletion took). Runs on the caller's state, inside its
// transaction. Registered by RegisterStore().

void RegisterDeleteOldFolios();

} // namespace vendrix
