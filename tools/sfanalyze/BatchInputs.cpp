#include "BatchInputs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

// The folders of path, nearest first, then its stem.
struct NameParts {
    std::string stem;
    std::vector<std::string> folders;
    std::string folder; // the whole folder, to tell inputs side by side
};

NameParts nameParts(const std::string &input)
{
    const std::filesystem::path path = std::filesystem::path(input).lexically_normal();
    NameParts parts{path.stem().string(), {}, path.parent_path().string()};
    for (std::filesystem::path folder = path.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path())
        parts.folders.push_back(folder.filename().string());
    return parts;
}

std::string nameAt(const NameParts &parts, std::size_t depth)
{
    std::string name = parts.stem;
    for (std::size_t k = 0; k < depth; ++k)
        name = parts.folders[k] + "_" + name;
    return name;
}

} // namespace

bool readInputList(const std::string &list, std::vector<std::string> &inputs, std::string &error)
{
    std::ifstream file;
    if (list != "-") {
        file.open(list);
        if (!file) {
            error = "cannot read " + list + ": " + std::strerror(errno);
            return false;
        }
    }
    std::istream &in = list == "-" ? std::cin : file;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            inputs.push_back(line);
    }
    if (in.bad()) {
        error = "cannot read " + list;
        return false;
    }
    return true;
}

std::vector<std::string> resultNames(const std::vector<std::string> &inputs)
{
    std::vector<NameParts> parts;
    for (const std::string &input : inputs)
        parts.push_back(nameParts(input));
    std::vector<std::size_t> depth(inputs.size(), 0);
    // Deepen every member of a clashing group that still has a folder to
    // take, until no group can be set apart further. Inputs in one folder
    // (the same file twice, or one name with two extensions) never can be.
    for (bool deepened = true; deepened;) {
        deepened = false;
        std::map<std::string, std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            groups[nameAt(parts[i], depth[i])].push_back(i);
        for (const auto &[name, members] : groups) {
            const auto sideBySide = [&](std::size_t i) { return parts[i].folder == parts[members[0]].folder; };
            if (members.size() < 2 || std::all_of(members.begin(), members.end(), sideBySide))
                continue;
            for (const std::size_t i : members) {
                if (depth[i] < parts[i].folders.size()) {
                    ++depth[i];
                    deepened = true;
                }
            }
        }
    }
    std::vector<std::string> names;
    std::map<std::string, bool> taken;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string name = nameAt(parts[i], depth[i]);
        names.push_back(taken[name] ? std::string() : name);
        taken[name] = true;
    }
    return names;
}
