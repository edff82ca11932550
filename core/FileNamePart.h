#pragma once

#include <string>
#include <string_view>

// `text` (a host's or a child's name) as one part of a file name offered to an adult: never
// empty, a folder (".", ".."), a path or a wildcard; what would be one becomes "_", and a name
// is cut at the longest a child's may be.
std::string FileNamePart(std::string_view text);
