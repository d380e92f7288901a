#pragma once
// Tests that check log lines read the run's log file: it goes to a private
// folder for this test process (set before the first message, which fixes the
// log's path), so what a test looks for is what a player's logs.txt would say.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/config.h"

inline const std::string& logCaptureFolder()
{
    // Made on first use, removed when the test process ends.
    struct Folder {
        std::string path;
        Folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "gh-testlog-XXXXXX").string();
            const char* made = mkdtemp(pattern.data());
            path = made ? std::string(made) + "/" : std::string();
        }
        ~Folder()
        {
            std::error_code ec;
            if (!path.empty())
                std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Call in SetUp, before anything logs.
inline void logCaptureInit()
{
    std::snprintf(Config.prefPath, sizeof Config.prefPath, "%s", logCaptureFolder().c_str());
    Config.writeLogsToRootFolder = 0;
}

inline std::string logText()
{
    std::ifstream in(logCaptureFolder() + "logs.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline size_t logMark()
{
    return logText().size();
}

// True when a message containing `text` was logged since `mark`.
inline bool loggedSince(size_t mark, const std::string& text)
{
    std::string log = logText();
    return log.size() > mark && log.find(text, mark) != std::string::npos;
}
