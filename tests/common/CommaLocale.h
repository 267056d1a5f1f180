// Switches LC_NUMERIC to a locale whose decimal separator is a comma (de_DE,
// built into TMPDIR with localedef) for the lifetime of the object, as host
// programs do when they adopt the user's locale. Test code only.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

class CommaLocale {
public:
    CommaLocale()
    {
        const char *tmp = std::getenv("TMPDIR");
        const std::string dir = std::string(tmp != nullptr ? tmp : "/tmp") + "/locales";
        const std::string build = "mkdir -p " + dir + " && localedef -i de_DE -f UTF-8 " + dir +
                                  "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(build.c_str()) != 0)
            return;
        ::setenv("LOCPATH", dir.c_str(), 1);
        m_saved = std::setlocale(LC_NUMERIC, nullptr);
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale()
    {
        if (m_active)
            std::setlocale(LC_NUMERIC, m_saved.c_str());
        ::unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

    // False when the locale could not be built (Debian package locales missing).
    bool active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active = false;
};
