// Test fixture: each test gets an empty settings store of its own
// (XDG_CONFIG_HOME points at a new folder, restored afterwards).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class FreshProfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char *saved = std::getenv("XDG_CONFIG_HOME"))
            m_saved = saved;
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orux-items-XXXXXX";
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
        std::filesystem::remove_all(m_home);
    }

private:
    std::filesystem::path m_home;
    std::optional<std::string> m_saved;
};
