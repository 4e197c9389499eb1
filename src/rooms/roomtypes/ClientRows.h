#pragma once
// Marks rows of a query's open client as pending deletes: every row the test
// accepts, those a filter hides too; the filter stays as it was.

#include <functional>

namespace vendrix {

class TBasicClient;

void DeleteClientRows(TBasicClient& ARows, const std::function<bool(const TBasicClient&)>& AAccept);

} // namespace vendrix
