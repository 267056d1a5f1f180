/*
 * Walks the arguments once, looking each option up first in the program's table and then, if
 * asked, in Qt's. Help or version returns at once, while the first unknown option or missing value
 * is only remembered, so that a later "--help" still wins over it. The lookup also tells whether
 * the next argument is a value and must be stepped over.
 */
#include "CommandLineScan.h"

#include <algorithm>
#include <array>

namespace {

// QApplication takes these out of argv itself; name and whether a value follows.
constexpr std::array<CliOption, 19> kQtOptions{{
    {"-platform", true},   {"-platformpluginpath", true}, {"-platformtheme", true},
    {"-plugin", true},     {"-qwindowgeometry", true},    {"-qwindowicon", true},
    {"-qwindowtitle", true}, {"-session", true},          {"-display", true},
    {"-geometry", true},   {"-name", true},               {"-style", true},
    {"-stylesheet", true}, {"-qmljsdebugger", true},      {"-reverse", false},
    {"-widgetcount", false}, {"-nograb", false},          {"-dograb", false},
    {"-sync", false},
}};

// Matches the whole name, case included. The pointer leads into the caller's table and lives no
// longer than that; nullptr means not found.
const CliOption *find(std::span<const CliOption> options, std::string_view name)
{
    const auto it = std::find_if(options.begin(), options.end(),
                                 [&](const CliOption &o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

// Qt accepts "-style" and "--style" alike.
const CliOption *findQt(std::string_view name)
{
    // Takes off one dash only, so "--style" becomes "-style", the spelling used in the table.
    if (name.starts_with("--"))
        name.remove_prefix(1);
    return find(kQtOptions, name);
}

} // namespace

CliScan scanCommandLine(const std::vector<std::string> &arguments, std::span<const CliOption> options,
                        bool qtOptions, bool refuseUnknown)
{
    CliScan unknown;
    for (size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        if (argument == "--")
            break;
        if (argument == "--help")
            return {CliRequest::Help, {}};
        if (argument == "--version")
            return {CliRequest::Version, {}};
        // Too short to be an option, or without a dash: an operand, which the scan passes over. An
        // empty argument lands here too, before its first character is read.
        if (argument.size() < 2 || argument[0] != '-')
            continue;
        // "--name=value" carries its value with it.
        const size_t equals = argument.find('=');
        // Without '=' the length is npos and the name is the whole argument.
        const std::string_view name = argument.substr(0, equals);
        // The program's own options come first, so its takesValue counts when Qt has an option of
        // the same name.
        const CliOption *known = find(options, name);
        if (!known && qtOptions)
            known = findQt(name);
        if (!known) {
            if (unknown.request == CliRequest::Run)
                unknown = {CliRequest::Unknown, std::string(argument)};
            continue;
        }
        // The increment runs only for an option whose value is a separate argument, and steps onto
        // that value; the loop's own increment then passes it. With 3 arguments and such an option
        // at k = 2, k becomes 3 and the value is missing. A "--" in the value's place is taken as
        // the value and does not end the scan.
        if (known->takesValue && equals == std::string_view::npos && ++k == arguments.size()) {
            if (unknown.request == CliRequest::Run)
                unknown = {CliRequest::MissingValue, std::string(argument)};
        }
    }
    // Without refuseUnknown a missing value is dropped as well, and the result is Run.
    return refuseUnknown ? unknown : CliScan{};
}
