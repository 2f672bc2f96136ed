// How the page's log store (web/log_store.js) fails, by number. The page's
// JavaScript takes the numbers and names from this table, written into a
// module of its own by the build (cmake/tools/page_facts.cpp).
#pragma once

#include <string_view>

#include "platform/web/named_numbers.h"

enum class StoreFailure { None = 0, Exists, Full, Unavailable, Failed, Cleared };

struct StoreFailureName {
  StoreFailure value;
  std::string_view name;
};

// Every failure once, with its name on the page.
inline constexpr StoreFailureName kStoreFailureNames[] = {
    {StoreFailure::None, "None"},     {StoreFailure::Exists, "Exists"},
    {StoreFailure::Full, "Full"},     {StoreFailure::Unavailable, "Unavailable"},
    {StoreFailure::Failed, "Failed"}, {StoreFailure::Cleared, "Cleared"},
};
static_assert(namesEveryNumberOnce(kStoreFailureNames));
