#pragma once
// The database objects the folio content reads: the count function
// GetTransactionCount (GetTransactionCount.h). Made by a numbered migration;
// safe to run again.

#include "data/DbState.h"

// The migration that makes them ("FOLIO_CONTENT_VIEWS").
extern const char* const kFolioContentMigration;

void CreateFolioContentObjects(TDbState& AState);
