// The bundled sample logs are what okom-samplegen makes with the arguments
// given in samples/README.md: the generator is reproducible, and the
// samples can be made again after a change to it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "replay/file_io.h"
#include "tests/plugin/temp_working_folder.h"

namespace {

TEST(SampleLogs, TheGeneratorMakesThemAgain) {
    if (!std::ifstream("/usr/share/hamradio-files/MASTER.SCP").good())
        GTEST_SKIP() << "hamradio-files is not installed";
    struct Case {
        const char* sample;
        const char* args;
    } cases[] = {
        {"ok-station.cbr", "--qsos 600"},
        {"dx-station.adi", "--station DX --qsos 400 --seed 7 --adif"},
    };
    TempWorkingFolder work;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        std::string command = std::string(OKOM_SAMPLEGEN) + " " + c.args + " --out made";
        ASSERT_EQ(0, std::system(command.c_str()));
        std::string made, bundled, error;
        ASSERT_TRUE(ReadWholeFile("made", made, error)) << error;
        ASSERT_TRUE(ReadWholeFile(std::string(SAMPLES_DIR) + "/" + c.sample, bundled, error)) << error;
        EXPECT_TRUE(made == bundled) << "samples/" << c.sample << " is not what okom-samplegen makes";
    }
}

}  // namespace
