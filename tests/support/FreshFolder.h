#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

// A new, empty folder of its own under the system's temporary folder, its name starting with
// "driftscale-" and `label`, removed when the test program ends. Several checkouts run their
// tests side by side and process ids come round again, so a folder named after a test or a pid
// can hold what another run left there (once: a link to a fonts folder since deleted).
std::filesystem::path FreshFolder(std::string_view label);

}  // namespace testing_support
