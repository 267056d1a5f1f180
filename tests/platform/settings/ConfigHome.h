// Test fixture: XDG_CONFIG_HOME points at a fresh, empty folder for each test
// and is restored afterwards, with file helpers for looking at the store.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The environment belongs to the whole process, so a forked child sees the same temporary folder
// and tests in one process can't run side by side.
class ConfigHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Left empty when the variable is not set, so that TearDown can tell unset from set to an
        // empty text.
        if (const char *saved = std::getenv("XDG_CONFIG_HOME"))
            m_saved = saved;
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orux-settings-XXXXXX";
        // mkdtemp replaces the six X in place and creates the folder, so pattern holds the real
        // path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        ::setenv("XDG_CONFIG_HOME", m_home.c_str(), 1);
    }

    void TearDown() override
    {
        if (m_saved)
            ::setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        // Deletes everything the test stored, after the environment points elsewhere again.
        std::filesystem::remove_all(m_home);
    }

    // The fixture creates only m_home. This folder appears with the first write, which lets tests
    // check that reading creates nothing.
    std::filesystem::path userFolder() const { return m_home / "Orux"; }
    std::filesystem::path machineFolder() const { return userFolder() / "LocalMachine"; }

    // Sorted names of the folder's entries; none when it is missing.
    static std::vector<std::string> entries(const std::filesystem::path &folder)
    {
        std::vector<std::string> names;
        std::error_code error;
        // The error_code overloads don't throw: a missing folder ends the loop at once. Sorting is
        // needed because directory order is unspecified, and tests compare whole lists.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            names.push_back(it->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string readFile(const std::filesystem::path &path)
    {
        // A file that can't be opened reads as an empty text.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void writeFile(const std::filesystem::path &path, std::string_view bytes)
    {
        // Missing parent folders are made first, so a test can place a file before the store has
        // written any. The stream is closed at the end of the statement.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path m_home;

private:
    std::optional<std::string> m_saved;
};
