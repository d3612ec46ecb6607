// Writing a whole file so that a crash, a full disk or a power cut at any moment leaves either
// the old file or the new one, complete: never a mix, never a short file.
#pragma once

#include <string>
#include <string_view>

namespace vash {

// Writes beside the target, flushes the data to the disk, renames over the target, then flushes
// the folder so that the rename itself survives a power cut. On failure the target is
// untouched, the temporary file is removed and `pourquoi` (when given) says why, in the
// system's words ("No space left on device").
// `pauseEssai` (microseconds after every 64 KiB) only slows the write for the tests that cut
// the power in its middle; the game passes 0.
bool EcritFichierSur(const std::string& chemin, std::string_view octets,
                     std::string* pourquoi = nullptr, int pauseEssai = 0);

}  // namespace vash
