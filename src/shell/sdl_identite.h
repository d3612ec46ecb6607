// Which data a session was played with: a recording names it so that its replay uses the same.
#pragma once

#include <string>

namespace vash {

// "N files, B bytes, crc32 XXXXXXXX" over the data's files (those of the folder's subfolders and
// its music), in path order: every path and size, and the contents of the small files; "absent"
// when the folder cannot be read.
std::string IdentiteDossier(const std::string& dossier);

}  // namespace vash
