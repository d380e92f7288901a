/*
 * Switches the process's working directory when constructed and restores it when destroyed, so
 * relative paths used in between resolve inside the test's own folder. It also sets up log
 * capture, so a test holding one can use logMark at once.
 */
#pragma once
// A temporary game folder made current for one test: files the code reads
// under "data/" come from here, and nothing touches the repository's data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "log_capture.h"

class ScratchFolder {
public:
    ScratchFolder()
    {
        logCaptureInit();
        // Null outside a running test, so construct this only inside one.
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("gh-gui-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // Clears leftovers from an earlier run with the same name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "data");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
    }
    ~ScratchFolder()
    {
        // Leave the folder before deleting it. The error_code overload keeps a failed removal from
        // throwing out of the destructor.
        std::filesystem::current_path(previous);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void write(const std::string& relative, const std::string& text)
    {
        std::ofstream(path / relative, std::ios::binary) << text;
    }
    std::string read(const std::string& relative)
    {
        std::ifstream in(path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path path, previous;
};
