// Feeds arbitrary bytes to the save-file reader. Whatever it accepts must survive a write and a
// second read unchanged; everything else must be refused without a crash or a read past the end.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/profile/NrbfReader.h"
#include "core/profile/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<User> user = NrbfReader::ReadUser(std::span<const uint8_t>(data, size));
    if (!user) return 0;
    std::optional<User> again = NrbfReader::ReadUser(NrbfWriter::WriteUser(*user));
    if (!again || !(*again == *user)) std::abort();
    return 0;
}
