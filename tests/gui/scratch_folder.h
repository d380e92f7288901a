#pragma once
// A temporary game folder made current for one test: files the code reads
// under "data/" come from here, and nothing touches the repository's data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/log.h"

class ScratchFolder {
public:
    ScratchFolder()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("gh-gui-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "data");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
    }
    ~ScratchFolder()
    {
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

// True when a message containing `text` was logged since `from`.
inline bool loggedSince(size_t from, const std::string& text)
{
    const auto& list = EngineLogInternal.errors;
    for (size_t i = from; i < list.size(); i++)
        if (list[i].text.find(text) != std::string::npos)
            return true;
    return false;
}

inline size_t logMark()
{
    return EngineLogInternal.errors.size();
}
