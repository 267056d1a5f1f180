/*
 * Translates the module's C++ exceptions into Python ones. The translator rethrows the pending
 * exception to sort it by type; the text of a ValueError first goes through keywordWording, as the
 * tool's messages name options in command-line form.
 */
#include "PythonErrors.h"

#include <pybind11/pybind11.h>

#include <cctype>

namespace py = pybind11;

namespace {

// message with each option the tool names as "--colour-map" written as the
// keyword "colour_map" that the module's caller passed.
std::string keywordWording(const std::string &message)
{
    std::string out;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // A name counts only at the start or after a space, and with a lower-case letter
        // following, so "a--b" and a lone "--" stay as they are.
        const bool option = message.compare(i, 2, "--") == 0 && i + 2 < message.size() &&
                            std::islower(static_cast<unsigned char>(message[i + 2])) &&
                            (i == 0 || message[i - 1] == ' ');
        if (!option) {
            out += message[i];
            continue;
        }
        for (i += 2; i < message.size() && (std::islower(static_cast<unsigned char>(message[i])) || message[i] == '-');
             ++i)
            out += message[i] == '-' ? '_' : message[i];
        // The name loop stops one past the name; stepping back lets the outer loop copy that
        // character.
        --i;
    }
    return out;
}

} // namespace

void registerErrorTranslation()
{
    // A type not caught here leaves the lambda and goes on to the next translator, which is how
    // std::bad_alloc becomes MemoryError.
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown)
                std::rethrow_exception(thrown);
        } catch (const FileError &e) {
            if (e.error == 0) {
                PyErr_SetString(PyExc_OSError, e.what());
                return;
            }
            // OSError(errno, reason, filename) becomes the subclass of errno.
            const py::tuple args = py::make_tuple(e.error, e.reason, e.path);
            PyErr_SetObject(PyExc_OSError, args.ptr());
        } catch (const std::invalid_argument &e) {
            PyErr_SetString(PyExc_ValueError, keywordWording(e.what()).c_str());
        }
    });
}
