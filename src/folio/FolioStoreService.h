#pragma once
// The folio store's answers to the customer register (IFolioStoreService of
// customers/services/FolioStoreService.h), installed by RegisterFolio().

void InstallFolioStoreService();
