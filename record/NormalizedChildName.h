#pragma once

#include "core/ChildName.h"

#include <string>
#include <string_view>
#include <variant>

// The one way a name that comes in (typed in the name box, read from a CSV file) becomes a
// child's: the core's rules over the toolkit's NFKC, which the core does not carry.
std::variant<std::string, NameRule> NormalizedChildName(std::string_view name);

// The toolkit's NFKC of UTF-8 text, for the core's readers of names.
std::string CompatibilityComposed(std::string_view utf8);
