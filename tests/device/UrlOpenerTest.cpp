/*
 * Checks which addresses may be opened and how an accepted one is handed to an outside program.
 * The table runs against RecordingUrlOpener, which keeps the addresses it is given, so no program
 * is started. The XdgUrlOpener tests start a real process: StandInBrowser writes a shell script
 * that records its arguments in a file, and the test waits for that file. Together they pin down
 * that a refused address is logged and goes no further, and that an accepted one arrives
 * unchanged.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/device/ScratchFolder.h"
#include "platform/device/desktop/XdgUrlOpener.h"
#include "platform/device/recording/RecordingUrlOpener.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// The address is a std::string rather than a C string so that one case can carry a NUL.
struct AddressCase {
  const char* label;
  std::string address;
  bool opens;
};

class WebAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddresses, OnlyHttpAndHttpsAddressesReachTheBackend) {
  plat::RecordingUrlOpener opener;
  testing_support::LogCapture log;
  EXPECT_EQ(opener.Open(GetParam().address), GetParam().opens);
  if (GetParam().opens) {
    // The backend gets the text exactly as given: capitals, port, query and quotes are not
    // rewritten.
    EXPECT_EQ(opener.opened, std::vector<std::string>{GetParam().address});
    EXPECT_TRUE(log.Lines().empty());
  } else {
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    // The set is built with a length of 2, since a plain literal would end before the NUL and
    // search for the newline alone.
    EXPECT_EQ(log.Lines()[0].find_first_of(std::string("\n\0", 2)), std::string::npos) << "one call, one line";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebAddresses,
    testing::Values(AddressCase{"Https", "https://driftscale.example/store", true},
                    AddressCase{"Http", "http://driftscale.example", true},
                    AddressCase{"SchemeInCapitals", "HTTPS://DRIFTSCALE.EXAMPLE/", true},
                    AddressCase{"PortAndQuery", "https://driftscale.example:8443/p?id=1&x=%20#top", true},
                    AddressCase{"ShellLookingCharacters", "https://driftscale.example/a;b$(c)`d`'e'|f", true},
                    AddressCase{"Empty", "", false}, AddressCase{"NoScheme", "driftscale.example", false},
                    AddressCase{"File", "file:///etc/passwd", false},
                    AddressCase{"Script", "javascript:alert(1)", false},
                    AddressCase{"Mail", "mailto:player@driftscale.example", false},
                    AddressCase{"Ftp", "ftp://driftscale.example", false},
                    AddressCase{"SchemeLookalike", "httpsx://driftscale.example", false},
                    AddressCase{"OneSlash", "https:/driftscale.example", false},
                    AddressCase{"NoHost", "https://", false}, AddressCase{"EmptyHost", "https:///etc/passwd", false},
                    AddressCase{"QueryForHost", "https://?q", false},
                    AddressCase{"LeadingSpace", " https://driftscale.example", false},
                    AddressCase{"LeadingDash", "-https://driftscale.example", false},
                    AddressCase{"InnerSpace", "https://driftscale.example/a b", false},
                    AddressCase{"Newline", "https://driftscale.example/\n--help", false},
                    AddressCase{"Nul", std::string("https://driftscale.example/\0x", 29), false},
                    AddressCase{"NonAscii", "https://driftscale.example/\xc3\xa9", false}),
    [](const testing::TestParamInfo<AddressCase>& param) { return std::string(param.param.label); });

// A stand-in for xdg-open that writes down how it was called: its argument count, each argument
// in brackets, and whether a descriptor the game held open reached it.
class StandInBrowser {
 public:
  // The script writes to a ".part" file and then renames it within the same folder, so the record
  // appears under its final name only when complete. It looks for the descriptor under its own
  // process in /proc, which ties this to Linux.
  explicit StandInBrowser(int watchedDescriptor) {
    std::ofstream(program_) << "#!/bin/sh\n"
                            << "{ echo \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done;"
                            << " if [ -e /proc/$$/fd/" << watchedDescriptor << " ]; then echo inherited; fi; }"
                            << " > '" << record_.string() << ".part' && mv '" << record_.string() << ".part' '"
                            << record_.string() << "'\n";
    // Without the execute permission the script could not be started as a program. The stream
    // above was a temporary and is closed by now.
    fs::permissions(program_, fs::perms::owner_all);
  }

  const fs::path& program() const { return program_; }

  // What the stand-in wrote, once it has run (it runs detached, so this waits for it).
  std::string Record() const {
    // The deadline uses the steady clock, so a change of the system time cannot stretch it. After
    // 10 seconds without a record the result is an empty string, which fails the caller's
    // comparison instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(record_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(record_);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  // Members are initialised in the order they are declared, and both paths below are built from
  // this folder, so it has to stay first.
  plat::ScratchFolder scratch_;
  fs::path program_ = scratch_.Path() / "browser";
  fs::path record_ = scratch_.Path() / "record";
};

TEST(XdgUrlOpener, PassesTheAddressAsItsOneArgumentWithoutAShell) {
  const int opened = open("/dev/null", O_RDONLY);
  // F_DUPFD returns the lowest free descriptor from 50 up, or -1 on failure, which the assertion
  // below catches.
  const int held = fcntl(opened, F_DUPFD, 50);  // not close-on-exec, far from the shell's own
  close(opened);
  ASSERT_GE(held, 50);
  StandInBrowser browser(held);
  plat::XdgUrlOpener opener(browser.program().string());

  // A shell would split this at the semicolon and run the parts in $() and backquotes. It holds no
  // space, so it still passes the address check.
  const std::string address = "https://driftscale.example/a;touch${IFS}x$(id)`id`'&|>b";
  EXPECT_TRUE(opener.Open(address));
  // One argument, then the address in brackets, and nothing more: a leaked descriptor would add
  // the line "inherited".
  EXPECT_EQ(browser.Record(), "1\n[" + address + "]\n");
  close(held);
}

TEST(XdgUrlOpener, AMissingProgramOpensNothingAndSaysSo) {
  plat::ScratchFolder scratch;
  plat::XdgUrlOpener opener((scratch.Path() / "no-such-browser").string());
  testing_support::LogCapture log;
  // The address itself is fine, so the false result comes from the program that could not be
  // started, and the caller learns of it at once.
  EXPECT_FALSE(opener.Open("https://driftscale.example"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
