// Test fixture: each test gets an empty settings store of its own
// (XDG_CONFIG_HOME points at a new folder, restored afterwards), with a
// helper that stores values under the program's key as another run would.
#pragma once

#include "CKVRegistry.h"
#include "resources/sigtone/SigtoneTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class FreshSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char *saved = std::getenv("XDG_CONFIG_HOME"))
            m_saved = saved;
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orux-sigtone-XXXXXX";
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

    static CKVRegistry programKey()
    {
        CKVRegistry key;
        EXPECT_EQ(key.OpenCreate(orux::settings::Hive::CurrentUser, sigtone_text::kSettingsKey), 1);
        return key;
    }
    static void storeInteger(const char *name, std::int32_t value)
    {
        EXPECT_EQ(programKey().SetDWORDValue(static_cast<std::uint32_t>(value), name), 1) << name;
    }
    static void storeText(const char *name, const char *value)
    {
        EXPECT_EQ(programKey().SetStringValue(QString::fromUtf8(value), name), 1) << name;
    }

private:
    std::filesystem::path m_home;
    std::optional<std::string> m_saved;
};
