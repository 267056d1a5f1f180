#include "PythonErrors.h"

#include <pybind11/pybind11.h>

namespace py = pybind11;

void registerFileError()
{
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
        }
    });
}
