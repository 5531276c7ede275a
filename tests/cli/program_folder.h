// What the tests of the command-line programs share: a work folder of the
// test's own, files written and read there, and a shell command run in it
// with its exit status and what it printed.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "replay/file_io.h"
#include "tests/plugin/temp_working_folder.h"

struct ProgramOutcome {
    int status = -1;  // the exit status, -1 when the program did not exit (a signal)
    std::string out, err;
};

class ProgramFolder : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        std::string error;
        ASSERT_TRUE(WriteWholeFile(name, text, error)) << error;
    }
    std::string Read(const std::string& name) {
        std::string text, error;
        EXPECT_TRUE(ReadWholeFile(name, text, error)) << name << ": " << error;
        return text;
    }
    // Runs the command through the shell, its standard output and error
    // caught in out.txt and err.txt of the folder.
    ProgramOutcome RunCommand(const std::string& command) {
        ProgramOutcome r;
        int raw = std::system((command + " >out.txt 2>err.txt").c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Read("out.txt");
        r.err = Read("err.txt");
        return r;
    }

    TempWorkingFolder work;
};
