#pragma once
// The database function GetTransactionCount(FolioNumber, FolioReference,
// FolioGuest, Printed, Behind): how many live lines (not moved or deleted) a
// folio, or the folios of a reservation guest, has. The folio counters and the
// "has the reservation anything posted" checks read it.
//
// - FolioNumber above 0: the lines of that folio. Otherwise the lines of the
//   folios of reservation FolioReference (above 0) whose guest is FolioGuest; a
//   FolioGuest below 0 takes every guest of the reservation. Neither: 0.
// - Printed means "on a live bill": true counts only lines whose posting's shown
//   line in the folio is linked to a bill that is neither of ReceiptType 0 nor
//   cancelled; false only the others; NULL both.
// - Behind means "counter-lines included": false counts the shown lines
//   (ShowOnBillFlag) only, true every line of the postings as well.
//
// The SQLite C function and the PostgreSQL text side by side; registered by
// RegisterFolio(), created on PostgreSQL by the schema maintenance.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetTransactionCountFunction();

} // namespace vendrix
