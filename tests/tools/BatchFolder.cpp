/*
 * Prepares input for the batch tests and takes their output apart: a folder is emptied and remade,
 * sox writes tones into it, and the resulting tables are split first into lines and then into
 * fields.
 */
#include "BatchFolder.h"

#include "SoundFixtures.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

std::string freshFolder(const std::string &name)
{
    const std::string path = tempPath(name);
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

std::string soxTone(const std::string &folder, const std::string &name, double hz, double seconds, int bits)
{
    const std::string path = folder + "/" + name;
    const std::string command = "sox -n -r 8000 -c 1 -b " + std::to_string(bits) + " '" + path + "' synth " +
                                std::to_string(seconds) + " sine " + std::to_string(hz) + " gain -6";
    // Throws on any non-zero status, so a test stops here instead of analysing a file that was not
    // made.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("sox failed: " + command);
    return path;
}

std::vector<std::string> lines(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    // A final newline adds no empty line, so the size is the number of rows including the header.
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> fields(const std::string &line, char separator)
{
    // Starts with one empty field, so an empty line gives one field and a trailing separator gives
    // a last empty one, as in a summary row without an error.
    std::vector<std::string> out(1);
    for (const char c : line) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}
