// Test fixture: an empty settings store for each test (ConfigHome), with
// helpers that store values under the program's key as an earlier run would.
#pragma once

#include "CKVRegistry.h"
#include "ConfigHome.h"
#include "resources/sigtone/SigtoneTexts.h"

#include <cstdint>

class FreshSettings : public ConfigHome {
protected:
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
};
